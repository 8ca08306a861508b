// The settings' sources on this system: files read whole (up to the size a
// settings file can have), and on Windows the policy's registry values.
#include "settings/SettingsSources.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "display/Printable.h"

namespace mishen {
namespace {

// Collects the raw settings texts for this system without interpreting them. findSettingsSources
// asks each place in turn, and readFile and, on Windows, readPolicy append to one shared
// SettingsSources: texts to parse, a log of where it looked, and complaints. The order of the
// texts matters, because readSettings applies them one after another and a later one wins. Paths
// and registry names are held as UTF-8 and converted only at the Windows calls.
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileClose>;

#ifdef _WIN32
std::wstring wide(const std::string& text) {
    // The first call only measures and the second fills the string. The size is passed explicitly,
    // so no ending zero is counted; empty text gives 0 and an empty result.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(std::size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n);
    return out;
}

std::string utf8(const wchar_t* text, std::size_t size) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, int(size), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, int(size), out.data(), n, nullptr, nullptr);
    return out;
}

File openFile(const std::string& path) { return File(_wfopen(wide(path).c_str(), L"rb")); }
#else
File openFile(const std::string& path) { return File(std::fopen(path.c_str(), "rb")); }
#endif

// A file's text into the sources; a file that is not there is no complaint.
void readFile(const std::string& path, SettingsSources& sources) {
    // Cleared so that a failed open cannot be judged by an error left from an earlier call.
    errno = 0;
    const File file = openFile(path);
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR) {
            sources.looked.push_back("no " + shownName(path));
        } else {
            const std::string why = std::strerror(errno);
            sources.looked.push_back("cannot read " + shownName(path));
            sources.complaints.push_back(shownName(path) + ": cannot be read: " + printableText(why) +
                                         "; its settings are not used");
        }
        return;
    }
    std::string text;
    char block[4096];
    std::size_t n = 0;
    // Reading stops once the text is past the limit, not at it: 16 blocks make exactly 65536
    // bytes, and a 17th takes it over. An oversized file thus arrives too long and readSettings
    // refuses it whole, instead of parsing a shortened text.
    while (text.size() <= settingsSizeLimit && (n = std::fread(block, 1, sizeof block, file.get())) > 0)
        text.append(block, n);
    // fread returns 0 both at the end and on an error; on an error the part already read is
    // dropped.
    if (std::ferror(file.get())) {
        sources.looked.push_back("cannot read " + shownName(path));
        sources.complaints.push_back(shownName(path) + ": cannot be read; its settings are not used");
        return;
    }
    sources.looked.push_back("read " + shownName(path));
    sources.texts.push_back({path, std::move(text), true});
}

#ifdef _WIN32
constexpr wchar_t policyKey[] = L"Software\\Policies\\Mishen";
constexpr char policyName[] = "HKLM\\Software\\Policies\\Mishen";

// Each string or number value of the policy's key as a line of its own.
void readPolicy(SettingsSources& sources) {
    // Group Policy writes the 64-bit view; a 32-bit installer on 64-bit
    // Windows may have written the 32-bit one.
    HKEY key = nullptr;
    // The 32-bit view is opened only if the 64-bit one fails; values of the two are never merged.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, policyKey, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS &&
        RegOpenKeyExW(HKEY_LOCAL_MACHINE, policyKey, 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS) {
        sources.looked.push_back(std::string("no ") + policyName);
        return;
    }
    sources.looked.push_back(std::string("read ") + policyName);
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        // Both sizes are capacities going in and lengths coming out, so they must be reset for
        // each value.
        DWORD nameSize = DWORD(std::size(name));
        DWORD type = 0;
        BYTE data[2048];
        DWORD dataSize = sizeof data;
        const LONG status = RegEnumValueW(key, index, name, &nameSize, nullptr, &type, data, &dataSize);
        if (status == ERROR_NO_MORE_ITEMS) break;
        const std::string valueName = utf8(name, nameSize);
        const std::string where = std::string(policyName) + "\\" + valueName;
        std::string value;
        if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
            // The size is in bytes, and a stored string may or may not carry its ending zero:
            // "yes" with one is 8 bytes, 4 characters, trimmed to 3.
            std::size_t chars = dataSize / sizeof(wchar_t);
            const wchar_t* text = reinterpret_cast<const wchar_t*>(data);
            while (chars > 0 && text[chars - 1] == L'\0') --chars;
            value = utf8(text, chars);
        } else if (status == ERROR_SUCCESS && type == REG_DWORD && dataSize == sizeof(DWORD)) {
            DWORD number = 0;
            std::memcpy(&number, data, sizeof number);
            value = std::to_string(number);
        } else {
            sources.complaints.push_back(shownName(where) +
                                         ": not a string or a number (or too long); ignored");
            continue;
        }
        // Each value is a source of its own, so the duplicate check within a source does not span
        // values. A number 1 named fullscreen becomes "fullscreen = 1", which reads as yes.
        sources.texts.push_back({where, valueName + " = " + value + "\n", false});
    }
    RegCloseKey(key);
}

std::string programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return "";
        // A result equal to the buffer's size means the path was cut, so the buffer doubles and
        // the call is repeated.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? "" : utf8(path.data(), slash);
}
#endif

}  // namespace

std::string userSettingsFile(const std::string& configHome, const std::string& home) {
    // A relative configHome is passed over for home; with neither absolute, the empty result means
    // no user file.
    if (!configHome.empty() && configHome[0] == '/') return configHome + "/mishen/mishen.conf";
    if (!home.empty() && home[0] == '/') return home + "/.config/mishen/mishen.conf";
    return "";
}

SettingsSources findSettingsSources() {
    SettingsSources sources;
#ifdef _WIN32
    readPolicy(sources);
    if (const std::string folder = programFolder(); !folder.empty())
        readFile(folder + "\\mishen.ini", sources);
#else
    readFile("/etc/mishen/mishen.conf", sources);
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // getenv gives null for an unset variable, which must not reach a std::string.
    if (const std::string file = userSettingsFile(configHome ? configHome : "", home ? home : "");
        !file.empty())
        readFile(file, sources);
#endif
    return sources;
}

}  // namespace mishen
