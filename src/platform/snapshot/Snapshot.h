// Snapshots of the picture for a worksheet: a PNG named after the local time
// in the user's pictures folder, never overwriting a file that is there.
#pragma once

#include <ctime>
#include <string>

namespace mishen {

class Display;

struct SnapshotResult {
    bool saved = false;
    std::string path;     // the file written, when saved
    std::string message;  // one line for standard error: where it went, or why not
};

// The user's pictures folder: XDG_PICTURES_DIR from the environment, else from
// user-dirs.dirs (in XDG_CONFIG_HOME, else ~/.config) if that folder exists,
// else ~/Pictures if it exists, else the home folder (see PicturesFolder.h).
// On Windows the known Pictures folder.
std::string picturesFolder();

// "mishen-YYYYMMDD-HHMMSS.png", with "-2", "-3" ... before ".png" for later
// copies; a problem's tag comes after "mishen-" ("mishen-v7-…png").
std::string snapshotName(const std::tm& localTime, int copy, const std::string& problemTag = "");

// Saves the picture as it is now into the folder, named after the local time
// with the first copy number free (the file is created exclusively, so two
// snapshots never write into one file). Never throws: a folder that cannot be
// written gives saved == false and a message naming it.
SnapshotResult saveSnapshot(const Display& display, const std::string& folder, const std::tm& localTime,
                            const std::string& problemTag = "");
// The same at the present local time into `folder`, or into the pictures
// folder when it is "".
SnapshotResult saveSnapshot(const Display& display, const std::string& problemTag = "",
                            const std::string& folder = "");

}  // namespace mishen
