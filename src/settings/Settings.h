// The settings an administrator sets once for every classroom: texts of
// "key = value" lines ('#' or ';' starts a comment) read in turn, a later
// source over an earlier one, and the command line over them all. A bad entry
// is named with its source and line and leaves the setting as it was; the
// program goes on. Reading is plain text in and values out, so that it can be
// tested without files (settings/SettingsSources finds the texts).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "problem/Variant.h"
#include "shell/CommandLine.h"

namespace mishen {

// A value and where it was set: "" for the program's default, else
// "FILE:LINE" or "the command line".
template <typename T>
struct Setting {
    T value{};
    std::string origin;
};

struct Settings {
    Setting<bool> fullscreen;        // fullscreen = yes: start in desktop full screen
    Setting<bool> wholeFactorsOnly;  // scale = integer | fill
    Setting<ProblemChoice> choice;   // variant = N | problem = h=…,L=…,v0=…[,g=…]
    Setting<bool> keysShown;         // keys = yes: the on-screen keys shown from the start
    Setting<std::string> pictures;   // pictures = FOLDER for the snapshots; "" the user's pictures folder
    Setting<std::string> language;   // lang = ru | en | uk | be | kk; "" the system's language
    // One line for each bad entry or unreadable source, without the program's
    // name, printable as it stands.
    std::vector<std::string> complaints;
};

// One source: a file's path and its text, or a registry value's name and
// its "key = value" line (numbered false: its entries are named without a line).
struct SettingsText {
    std::string name;
    std::string text;
    bool numbered = true;
};

// The longest text a source may have: a settings file holds a few lines.
inline constexpr std::size_t settingsSizeLimit = 64 * 1024;

// Reads one source over what `settings` already holds.
void readSettings(const SettingsText& source, Settings& settings);
Settings readSettings(const std::vector<SettingsText>& sources);

// The command line's options over the settings: what it gives wins.
void applyCommandLine(const CommandLineOptions& options, Settings& settings);

// A file's or a registry value's name as a message shows it: printable
// (printableText), with a backslash left single, as Windows writes its paths.
std::string shownName(std::string_view name);

// What `mishen --settings` prints: each setting in force as a line of the
// file would give it, and where it comes from.
std::string describeSettings(const Settings& settings);

}  // namespace mishen
