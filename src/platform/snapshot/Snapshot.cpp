// Snapshot files: the pictures folder, the names, and exclusive creation.
#include "platform/snapshot/Snapshot.h"

#include <fcntl.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <shlobj.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "display/Printable.h"
#include "platform/png/PngWriter.h"
#include "platform/snapshot/PicturesFolder.h"

namespace mishen {
namespace {

// Enough copies for any number of snapshots in one second.
constexpr int maxCopies = 1000;

// An unset variable and one set to "" both give "", so callers need only test for empty. The value
// is copied at once into a string of its own.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

#ifdef _WIN32

// The first call only measures: with length -1 it counts the closing null too, so "abc" gives n =
// 4 and the last resize leaves 3 characters. A failed conversion counts 0 and gives an empty
// string, which then fails as a path when it is opened.
std::wstring wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out.data(), n);
    out.resize(std::size_t(n - 1));
    return out;
}

// The same two steps as wide(), the other way round; the closing null that WideCharToMultiByte
// counts is cut off at the end.
std::string utf8(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.resize(std::size_t(n - 1));
    return out;
}

// _O_EXCL makes an existing file fail with EEXIST, which saveSnapshot answers with the next copy
// number. _O_BINARY is needed for a PNG: in text mode each byte 10 would be written as 13, 10.
int createExclusive(const std::string& path) {
    return _wopen(wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

// A write may take only part of the bytes, so the loop goes on from `done` until all are out. On
// false, errno is left for the caller to read.
bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const int n = _write(fd, bytes.data() + done, unsigned(bytes.size() - done));
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

int closeFile(int fd) { return _close(fd); }
void removeFile(const std::string& path) { _wremove(wide(path).c_str()); }
constexpr char separator = '\\';

#else

bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The text of user-dirs.dirs: a regular file only (never a device or a pipe
// put in its place, which could block or never end), and no longer than any
// real one is; empty otherwise.
std::string readUserDirs(const std::string& home) {
    std::string config = environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over like an unset one, so the result doesn't depend on
    // the working folder.
    if (config.empty() || config[0] != '/') config = home + "/.config";
    // O_NONBLOCK keeps the open itself from waiting when the name is a pipe with no writer; the
    // kind of file is checked only afterwards, on the descriptor, so the file checked is the file
    // read.
    const int fd = open((config + "/user-dirs.dirs").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A read error drops what came before it: half a file could lack the last
                // XDG_PICTURES_DIR line, the one that counts.
                if (n < 0) text.clear();
                break;
            }
            text.append(buffer, std::size_t(n));
            // Tested after each block of at most 4096 bytes, so memory stays bounded. A text of
            // exactly 65536 bytes is kept; one byte more discards it all rather than cutting it.
            if (text.size() > userDirsSizeLimit) {
                text.clear();
                break;
            }
        }
    }
    close(fd);
    return text;
}

// O_CREAT with O_EXCL tests and creates in one step, so no other program can slip a file in
// between. The umask narrows the 0666.
int createExclusive(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        // A signal that came before any byte was written is no failure: the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

int closeFile(int fd) { return close(fd); }
void removeFile(const std::string& path) { std::remove(path.c_str()); }
constexpr char separator = '/';

#endif

// The folder and the reason come from outside (the environment, the file
// system): shown as the terminal can take them, on one line.
std::string failure(const std::string& folder, const char* why) {
    return "mishen: cannot save the snapshot in " + printableText(folder) + ": " + printableText(why);
}

}  // namespace

std::string picturesFolder() {
#ifdef _WIN32
    PWSTR path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &path) == S_OK) folder = utf8(path);
    // Freed whether or not the call succeeded, as SHGetKnownFolderPath requires; a null pointer is
    // allowed.
    CoTaskMemFree(path);
    if (folder.empty()) folder = environment("USERPROFILE");
    return folder.empty() ? std::string(".") : folder;
#else
    PicturesFolderSources sources;
    sources.environment = environment("XDG_PICTURES_DIR");
    sources.home = environment("HOME");
    // Without a home folder the file isn't looked for, even if XDG_CONFIG_HOME is set:
    // choosePicturesFolder would return "." before using its text.
    if (!sources.home.empty()) sources.userDirs = readUserDirs(sources.home);
    return choosePicturesFolder(sources, isFolder);
#endif
}

std::string snapshotName(const std::tm& localTime, int copy, const std::string& problemTag) {
    char stamp[32];
    // tm counts years from 1900 and months from 0: tm_year 124, tm_mon 2, tm_mday 5 at 14:07:09
    // give "20240305-140709".
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", localTime.tm_year + 1900,
                  localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour, localTime.tm_min,
                  localTime.tm_sec);
    std::string name = "mishen-" + (problemTag.empty() ? "" : problemTag + "-") + stamp;
    // The first copy carries no number: with the tag "v7", copy 1 ends in "-140709.png" and copy 2
    // in "-140709-2.png".
    if (copy > 1) name += "-" + std::to_string(copy);
    return name + ".png";
}

SnapshotResult saveSnapshot(const Display& display, const std::string& folder, const std::tm& localTime,
                            const std::string& problemTag) {
    SnapshotResult result;
    try {
        // Encoded before any file is created, so a picture that fails to encode leaves nothing on
        // the disk.
        const std::vector<std::uint8_t> bytes = encodePng(display);
        if (bytes.empty()) {
            result.message = failure(folder, "the picture could not be encoded");
            return result;
        }
        std::string base = folder;
        // An empty folder gets no separator, which would turn the name into one at the root. '/'
        // is accepted on Windows as well.
        if (!base.empty() && base.back() != separator && base.back() != '/') base += separator;
        int fd = -1;
        int error = 0;
        std::string path;
        for (int copy = 1; copy <= maxCopies && fd < 0; ++copy) {
            path = base + snapshotName(localTime, copy, problemTag);
            fd = createExclusive(path);
            error = fd < 0 ? errno : 0;
            // Only a taken name is worth another try; a missing folder or a refused permission
            // would fail alike for all 1000 copies.
            if (fd < 0 && error != EEXIST) break;
        }
        if (fd < 0) {
            result.message =
                failure(folder, error == EEXIST ? "too many snapshots in one second" : std::strerror(error));
            return result;
        }
        const bool written = writeAll(fd, bytes);
        // errno is taken before closeFile, which may change it.
        error = written ? 0 : errno;
        // Some file systems report a failed write only at close, so a failed close counts as a
        // failed save. After a failed write the earlier error is kept as the real reason.
        if (closeFile(fd) != 0 && written) error = errno;
        if (error != 0 || !written) {
            removeFile(path);
            // A write that took 0 bytes may leave errno at 0; EIO then stands in, so the message
            // never reports success as the reason.
            result.message = failure(folder, std::strerror(error != 0 ? error : EIO));
            return result;
        }
        result.saved = true;
        result.path = path;
        result.message = "mishen: snapshot saved to " + printableText(path);
    } catch (const std::exception& e) {
        // Starts from a fresh result, so that no path or saved flag set before the exception
        // remains beside the failure message.
        result = SnapshotResult{};
        result.message = failure(folder, e.what());
    }
    return result;
}

SnapshotResult saveSnapshot(const Display& display, const std::string& problemTag,
                            const std::string& chosenFolder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    std::string folder = chosenFolder;
    try {
        // Inside the try because finding the folder builds strings and may throw; the other
        // overload catches only what happens within itself.
        if (folder.empty()) folder = picturesFolder();
    } catch (const std::exception& e) {
        SnapshotResult result;
        result.message = "mishen: cannot find the pictures folder: " + printableText(e.what());
        return result;
    }
    return saveSnapshot(display, folder, local, problemTag);
}

}  // namespace mishen
