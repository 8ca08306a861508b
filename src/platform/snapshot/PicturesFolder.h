// Which folder the snapshots go into, decided from what the environment,
// user-dirs.dirs and the home folder say: plain text and a question whether a
// folder exists, so that the choice can be tested and fuzzed without files.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mishen {

// user-dirs.dirs holds a dozen short lines; a longer file is not one.
inline constexpr std::size_t userDirsSizeLimit = 64 * 1024;

// The folder the last "XDG_PICTURES_DIR=..." line of a user-dirs.dirs text
// names: its value in double quotes, "$HOME" at its start standing for the
// home folder, a backslash escaping the next character. Empty when no line
// names an absolute folder.
std::string picturesDirInUserDirs(std::string_view text, std::string_view home);

struct PicturesFolderSources {
    std::string environment;  // XDG_PICTURES_DIR ("" unset)
    std::string home;         // HOME ("" unset)
    std::string userDirs;     // the text of user-dirs.dirs ("" none)
};

// XDG_PICTURES_DIR when it is an absolute path; else the folder user-dirs.dirs
// names, if it exists; else ~/Pictures, if it exists; else the home folder
// (without trailing slashes); "." with no home folder at all.
std::string choosePicturesFolder(const PicturesFolderSources& sources,
                                 const std::function<bool(const std::string&)>& isFolder);

}  // namespace mishen
