// The choice of the pictures folder and the reading of user-dirs.dirs.
#include "platform/snapshot/PicturesFolder.h"

namespace mishen {
namespace {

constexpr std::string_view picturesKey = "XDG_PICTURES_DIR=";
constexpr std::string_view homeWord = "$HOME";

// The folder a quoted value names; empty when the value is not closed by its
// quote or is not an absolute folder.
std::string quotedFolder(std::string_view text, std::string_view home) {
    if (text.empty() || text[0] != '"') return {};
    std::string value;
    std::size_t i = 1;
    for (; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
    }
    if (i >= text.size()) return {};
    if (value.compare(0, homeWord.size(), homeWord) == 0 &&
        (value.size() == homeWord.size() || value[homeWord.size()] == '/'))
        value = std::string(home) + value.substr(homeWord.size());
    return !value.empty() && value[0] == '/' ? value : std::string();
}

}  // namespace

std::string picturesDirInUserDirs(std::string_view text, std::string_view home) {
    std::string found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line.compare(start, picturesKey.size(), picturesKey) != 0)
            continue;
        found = quotedFolder(line.substr(start + picturesKey.size()), home);  // the last line counts
    }
    return found;
}

std::string choosePicturesFolder(const PicturesFolderSources& sources,
                                 const std::function<bool(const std::string&)>& isFolder) {
    if (!sources.environment.empty() && sources.environment[0] == '/') return sources.environment;
    std::string home = sources.home;
    if (home.empty()) return ".";  // nowhere else to go: the working folder
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    // A folder user-dirs.dirs still names after it was removed or renamed is
    // passed over: the snapshot goes where the next choice says.
    const std::string configured = picturesDirInUserDirs(sources.userDirs, home);
    if (!configured.empty() && isFolder(configured)) return configured;
    const std::string pictures = home == "/" ? "/Pictures" : home + "/Pictures";
    return isFolder(pictures) ? pictures : home;
}

}  // namespace mishen
