// The administrator's settings: what each key takes, how a bad entry is named
// and left out, which source wins, and the command line over them all.
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/SettingsSources.h"

namespace mishen {
namespace {

// Reads a single text as if it were the machine's file. The fixed name matters, because origins
// and complaints are built from it and the tests below compare them literally, as in
// "/etc/mishen/mishen.conf:2".
Settings fromText(const std::string& text) { return readSettings({{"/etc/mishen/mishen.conf", text}}); }

TEST(Settings, EachKeyTakesItsValues) {
    const Settings s = fromText(
        "# a school's settings\n"
        "fullscreen = yes\n"
        "scale=integer\n"
        "\n"
        "; the pupils' variant\n"
        "variant = 7\n"
        "keys: on\n"
        "pictures = /srv/class/pictures\n"
        "lang = kk\n");
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(s.complaints.empty()) << s.complaints.front();
    EXPECT_TRUE(s.fullscreen.value);
    EXPECT_EQ(s.fullscreen.origin, "/etc/mishen/mishen.conf:2");
    EXPECT_TRUE(s.wholeFactorsOnly.value);
    EXPECT_EQ(s.choice.value, variantChoice(7));
    EXPECT_EQ(s.choice.origin, "/etc/mishen/mishen.conf:6");
    EXPECT_TRUE(s.keysShown.value);
    EXPECT_EQ(s.pictures.value, "/srv/class/pictures");
    EXPECT_EQ(s.language.value, "kk");
}

TEST(Settings, YesAndNoInEverySpelling) {
    for (const char* yes : {"yes", "YES", "true", "On", "1"})
        EXPECT_TRUE(fromText(std::string("keys = ") + yes).keysShown.value) << yes;
    for (const char* no : {"no", "False", "off", "0"}) {
        // Fullscreen is off by default, so a lone "no" would prove nothing. The first source turns
        // it on, and the origin b:1 shows that the second one turned it off.
        const Settings s =
            readSettings({{"a", "fullscreen = yes\n"}, {"b", std::string("fullscreen = ") + no}});
        EXPECT_FALSE(s.fullscreen.value) << no;
        EXPECT_EQ(s.fullscreen.origin, "b:1") << no;
    }
}

TEST(Settings, AProblemIsReadAsTheCommandLineReadsIt) {
    const Settings s = fromText("problem = h=2000,L=3000,v0=250,g=1.6\n");
    ASSERT_TRUE(s.complaints.empty()) << s.complaints.front();
    // Variant 0 marks a problem given by its own numbers; as a variant setting, 0 is refused.
    EXPECT_EQ(s.choice.value.variant, 0);
    EXPECT_EQ(s.choice.value.problem.height, 2000);
    EXPECT_EQ(s.choice.value.problem.distance, 3000);
    EXPECT_EQ(s.choice.value.problem.shellSpeed, 250);
    // Gravity is held in whole tenths, so 1.6 becomes 16 and the comparison is exact.
    EXPECT_EQ(s.choice.value.problem.gravityTenths, 16);
}

// Each bad entry is named with its file and line and changes nothing; the
// entries around it still count.
TEST(Settings, ABadEntryIsNamedWithItsLineAndLeftOut) {
    struct Case {
        const char* line;
        const char* complaint;
    };
    // Only the first equals sign divides key from value, so "h=50,L=3000,v0=250" stays whole as
    // the value of problem. Where an expected text stops after the value, the reason is left
    // unchecked. The last entry holds raw control bytes, which the complaint must spell out as
    // \x1b and \x07 instead of passing them to a terminal.
    const Case cases[] = {
        {"fullscreen = maybe", "f:2: fullscreen = maybe: expected yes or no; ignored"},
        {"fullscreen =", "f:2: fullscreen = : expected yes or no; ignored"},
        {"scale = 2", "f:2: scale = 2: expected integer or fill; ignored"},
        {"variant = 1000", "f:2: variant = 1000: "},
        {"variant = 7.0", "f:2: variant = 7.0: "},
        {"problem = h=50,L=3000,v0=250", "f:2: problem = h=50,L=3000,v0=250: "},
        {"pictures = Pictures", "f:2: pictures = Pictures: expected a folder's absolute path; ignored"},
        {"lang = xx", "f:2: lang = xx: expected one of ru, en, uk, be or kk; ignored"},
        {"language = kk", "f:2: unknown setting 'language'; ignored"},
        {"fullscreen", "f:2: not a setting (key = value); ignored"},
        {"fullscreen = \x1b]0;x\x07", "f:2: fullscreen = \\x1b]0;x\\x07: expected yes or no; ignored"},
    };
    for (const Case& c : cases) {
        const Settings s =
            readSettings({{"f", std::string("keys = yes\n") + c.line + "\nscale = integer\n"}});
        // An assertion, not an expectation, because the next line indexes the first complaint.
        ASSERT_EQ(s.complaints.size(), 1u) << c.line;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(s.complaints[0].rfind(c.complaint, 0), 0u) << c.line << "\n" << s.complaints[0];
        EXPECT_FALSE(s.fullscreen.value) << c.line;
        EXPECT_EQ(s.choice.value, ProblemChoice{}) << c.line;
        EXPECT_TRUE(s.pictures.value.empty()) << c.line;
        EXPECT_TRUE(s.keysShown.value) << c.line;
        EXPECT_TRUE(s.wholeFactorsOnly.value) << c.line;
    }
}

TEST(Settings, ASettingGivenTwiceInOneFileKeepsTheFirst) {
    const Settings s = fromText("variant = 3\nscale = fill\nproblem = h=2000,L=3000,v0=250\nvariant = 9\n");
    EXPECT_EQ(s.choice.value, variantChoice(3));
    ASSERT_EQ(s.complaints.size(), 2u);
    EXPECT_EQ(s.complaints[0],
              "/etc/mishen/mishen.conf:3: problem = h=2000,L=3000,v0=250: already set at "
              "/etc/mishen/mishen.conf:1; ignored");
    EXPECT_EQ(s.complaints[1].rfind("/etc/mishen/mishen.conf:4: variant = 9: already set", 0), 0u);
}

TEST(Settings, EntriesInASectionOrOnAnOverlongLineAreLeftOut) {
    const std::string longPath = "/" + std::string(300, 'p');
    // The section header draws no complaint itself; the entry under it does. The third line is in
    // the section too, but its length is what gets reported, and that complaint leaves out the
    // 301-character path.
    const Settings s = fromText("[classroom]\nfullscreen = yes\npictures = " + longPath + "\n");
    EXPECT_FALSE(s.fullscreen.value);
    ASSERT_EQ(s.complaints.size(), 2u);
    EXPECT_EQ(
        s.complaints[0],
        "/etc/mishen/mishen.conf:2: fullscreen = yes: the settings have no sections ([classroom]); ignored");
    EXPECT_EQ(s.complaints[1], "/etc/mishen/mishen.conf:3: the line is too long; ignored");
    EXPECT_TRUE(s.pictures.value.empty());
}

TEST(Settings, AByteOrderMarkAndWindowsLineEndsAreRead) {
    // The mark is a literal of its own because a hex escape takes every hex digit after it: joined
    // up, \xBF would swallow the f of fullscreen. If the mark or the carriage returns were kept,
    // they would become part of the first key and of the values.
    const Settings s = fromText(
        "\xEF\xBB\xBF"
        "fullscreen = yes\r\nvariant = 12\r\n");
    EXPECT_TRUE(s.complaints.empty()) << s.complaints.front();
    EXPECT_TRUE(s.fullscreen.value);
    EXPECT_EQ(s.choice.value, variantChoice(12));
}

TEST(Settings, ATextLargerThanASettingsFileIsRefusedWhole) {
    // The text exceeds the limit by the 17 bytes of its first line. That line is valid by itself,
    // so fullscreen staying off shows that nothing is taken from the part that would have fitted.
    const Settings s = fromText("fullscreen = yes\n" + std::string(settingsSizeLimit, '#'));
    EXPECT_FALSE(s.fullscreen.value);
    ASSERT_EQ(s.complaints.size(), 1u);
}

// The machine's file, then the user's: the later wins, setting by setting;
// the command line wins over both where it says anything.
TEST(Settings, ALaterSourceWinsAndTheCommandLineOverAll) {
    // Fullscreen and scale appear only in the first source, keys only in the second, and variant
    // in both, so the merge is seen for each of the three situations.
    Settings s =
        readSettings({{"/etc/mishen/mishen.conf", "fullscreen = yes\nvariant = 5\nscale = integer\n"},
                      {"/home/u/.config/mishen/mishen.conf", "variant = 8\nkeys = yes\n"}});
    EXPECT_TRUE(s.fullscreen.value);
    EXPECT_EQ(s.choice.value, variantChoice(8));
    EXPECT_EQ(s.choice.origin, "/home/u/.config/mishen/mishen.conf:1");
    EXPECT_TRUE(s.keysShown.value);

    CommandLineOptions quiet;  // a line that says nothing of them
    // Options that were not given must stay distinct from options given as off; otherwise this
    // call would reset fullscreen and scale to their defaults.
    applyCommandLine(quiet, s);
    EXPECT_TRUE(s.fullscreen.value);
    EXPECT_TRUE(s.wholeFactorsOnly.value);
    EXPECT_EQ(s.choice.value, variantChoice(8));

    // Covers both ways of passing a value, joined by an equals sign and as the next argument. Here
    // scale=fill is an explicit false, which must override the files' integer.
    const ParsedCommandLine line =
        parseCommandLine(Reader::program, {"--scale=fill", "--problem", "h=2000,L=3000,v0=250"});
    ASSERT_TRUE(line.valid()) << line.error;
    // This works on the settings left by the first call, changing them in place. The problem
    // replaces variant 8 whole, so variant drops to 0, while fullscreen keeps the file's value.
    applyCommandLine(line.options, s);
    EXPECT_FALSE(s.wholeFactorsOnly.value);
    EXPECT_EQ(s.wholeFactorsOnly.origin, "the command line");
    EXPECT_EQ(s.choice.value.variant, 0);
    EXPECT_EQ(s.choice.value.problem.shellSpeed, 250);
    EXPECT_EQ(s.choice.origin, "the command line");
    EXPECT_TRUE(s.fullscreen.value);
}

// A registry value is a source of one entry, named without a line.
TEST(Settings, AnUnnumberedSourceIsNamedWithoutALine) {
    // The false switches off line numbers, so the name is followed directly by the entry. Variant
    // 0 is used because it is refused, which yields a complaint to inspect.
    const Settings s = readSettings({{"HKLM\\Software\\Policies\\Mishen\\variant", "variant = 0\n", false}});
    ASSERT_EQ(s.complaints.size(), 1u);
    // Backslashes single, as Windows writes the key's name.
    EXPECT_EQ(s.complaints[0].rfind("HKLM\\Software\\Policies\\Mishen\\variant: variant = 0: ", 0), 0u)
        << s.complaints[0];
}

TEST(Settings, TheReportNamesEachSettingAndWhereItComesFrom) {
    Settings s = fromText("keys = yes\n");
    // Settings that no source gave are reported too, with their defaults; the default choice is
    // written out as a problem with its numbers. The trailing space in the searched texts makes
    // sure the value ends there, so "g=9.8" cannot match a longer number.
    const std::string report = describeSettings(s);
    EXPECT_NE(report.find("fullscreen = no "), std::string::npos) << report;
    EXPECT_NE(report.find("problem = h=2880,L=4230,v0=180,g=9.8 "), std::string::npos) << report;
    EXPECT_NE(report.find("keys = yes"), std::string::npos) << report;
    EXPECT_NE(report.find("# /etc/mishen/mishen.conf:1\n"), std::string::npos) << report;
}

TEST(SettingsSources, TheUsersFileFollowsTheConfigurationFolder) {
    EXPECT_EQ(userSettingsFile("/home/u/conf", "/home/u"), "/home/u/conf/mishen/mishen.conf");
    EXPECT_EQ(userSettingsFile("", "/home/u"), "/home/u/.config/mishen/mishen.conf");
    // A relative configuration folder is treated like an empty one, and the path falls back to
    // .config under the home folder.
    EXPECT_EQ(userSettingsFile("relative", "/home/u"), "/home/u/.config/mishen/mishen.conf");
    // With neither folder known the result is an empty path, not one starting at the root.
    EXPECT_EQ(userSettingsFile("", ""), "");
}

}  // namespace
}  // namespace mishen
