// Fuzz target for the choice of the pictures folder: any XDG_PICTURES_DIR,
// home folder and user-dirs.dirs text, and any answer to which folders exist.
// The choice is an absolute XDG_PICTURES_DIR as it is; else, with a home
// folder, the named folder if it exists, ~/Pictures if it exists, or the home
// folder, in that order; else ".". What user-dirs.dirs names is empty or
// absolute; a line added at its end names the folder written there, quoted
// and escaped as xdg-user-dirs-update writes it, whatever came before.
//
// Input: a byte of answers (bit 0: the first folder asked about exists, bit
// 1: the second ...), then XDG_PICTURES_DIR, the home folder and a folder
// for the added line, each ended by a 0 byte, then the text of user-dirs.dirs.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/snapshot/PicturesFolder.h"

namespace {

using namespace mishen;

constexpr const char* target = "pictures-folder";

MISHEN_FUZZ_UNSTEERED std::string quotedLine(std::string_view folder) {
    std::string line = "XDG_PICTURES_DIR=\"";
    for (const char c : folder) {
        if (c == '"' || c == '\\') line += '\\';
        line += c;
    }
    return line + "\"\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    const std::uint8_t answers = in.byte();
    PicturesFolderSources sources;
    sources.environment = std::string(in.until(0));
    sources.home = std::string(in.until(0));
    const std::string added(in.until(0));
    sources.userDirs = std::string(in.bytes(size));

    std::string trimmed = sources.home;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::string named = picturesDirInUserDirs(sources.userDirs, trimmed);
    if (!named.empty() && named[0] != '/')
        fuzz::failure(target, "user-dirs.dirs", "a folder that is not absolute");

    int asked = 0;
    std::string askedAbout[2];
    const std::string chosen = choosePicturesFolder(sources, [&](const std::string& folder) {
        if (asked >= 2) fuzz::failure(target, "choice", "asked about more than two folders");
        askedAbout[asked] = folder;
        return (answers >> asked++ & 1) != 0;
    });

    std::string expected;
    if (!sources.environment.empty() && sources.environment[0] == '/') {
        expected = sources.environment;
    } else if (sources.home.empty()) {
        expected = ".";
    } else {
        const std::string pictures = (trimmed == "/" ? "" : trimmed) + "/Pictures";
        int next = 0;
        if (!named.empty()) {
            if (askedAbout[next] != named)
                fuzz::failure(target, "choice", "the named folder not asked about");
            if (answers >> next++ & 1) expected = named;
        }
        if (expected.empty()) {
            if (askedAbout[next] != pictures) fuzz::failure(target, "choice", "~/Pictures not asked about");
            expected = (answers >> next & 1) ? pictures : trimmed;
        }
    }
    if (chosen != expected) fuzz::failure(target, "choice", "not the first folder in the order");

    // A line added at the end counts, when it names an absolute folder.
    if (added.find('\n') == std::string::npos && !added.empty() && added[0] == '/') {
        std::string text = sources.userDirs;
        if (!text.empty() && text.back() != '\n') text += '\n';
        if (picturesDirInUserDirs(text + quotedLine(added), trimmed) != added)
            fuzz::failure(target, "user-dirs.dirs", "the last line does not count");
    }
    return 0;
}
