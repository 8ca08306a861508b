// Where the settings come from, in the order they are read (a later one over
// an earlier one). Linux and other Unix systems: /etc/mishen/mishen.conf for
// the whole machine, then mishen/mishen.conf in the user's configuration
// folder (XDG_CONFIG_HOME, else ~/.config). Windows: the policy's values
// under HKLM\Software\Policies\Mishen (as Group Policy or the installer
// writes them), then mishen.ini beside the program for a portable copy.
#pragma once

#include <string>
#include <vector>

#include "settings/Settings.h"

namespace mishen {

struct SettingsSources {
    std::vector<SettingsText> texts;  // the sources found, in order
    // Each place looked at and what was there, for --settings: "read
    // /etc/mishen/mishen.conf", "no /home/u/.config/mishen/mishen.conf".
    std::vector<std::string> looked;
    std::vector<std::string> complaints;  // a source that is there but cannot be read
};

SettingsSources findSettingsSources();

// The user's file of a Unix system, from XDG_CONFIG_HOME and HOME as given
// ("" unset); "" when neither names an absolute folder.
std::string userSettingsFile(const std::string& configHome, const std::string& home);

}  // namespace mishen
