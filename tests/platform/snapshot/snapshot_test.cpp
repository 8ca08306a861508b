// Snapshots: the file holds the picture pixel for pixel in the shown colours,
// names never clobber one another, a folder that cannot be written gives a
// message instead of an exception, and the pictures folder is found where the
// desktop says it is.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "demo/Demonstration.h"
#include "platform/snapshot/Snapshot.h"
#include "shell/Shell.h"
#include "support/Rig.h"

namespace mishen::test {
namespace {

namespace fs = std::filesystem;

// A fresh folder of its own for each test, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a named,
        // writable string that ends in them.
        std::string pattern = (fs::temp_directory_path() / "mishen-snapshot-XXXXXX").string();
        // The folder already exists when mkdtemp returns. The pointer it gives leads into the
        // pattern, so the path takes its own copy before the pattern goes out of scope.
        path = mkdtemp(pattern.data());
    }
    // remove_all deletes a symbolic link itself and not what it points to, so a test may leave a
    // link to a device in the folder.
    ~TempFolder() { fs::remove_all(path); }
};

// One fixed moment, 5 March 2024 at 09:08:07, so that file names can be written out in full. The
// one-digit values show the zero padding: 20240305-090807.
std::tm march5() {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0: 124 stands for 2024, and 2 for March.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 8;
    t.tm_sec = 7;
    return t;
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
};

// Reads in libpng's two steps: the first takes the header and gives the size, the second converts
// the pixels into a buffer of that size. Failure in either gives nullopt.
std::optional<Decoded> decode(const std::string& path) {
    png_image image{};
    // libpng wants the structure zeroed and its version set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Set after the header is read, this asks for 8-bit RGB however the file stores its colours.
    // PNG_IMAGE_SIZE depends on the format, so it has to be set before the buffer is sized: 640 x
    // 480 x 3 = 921600 bytes.
    image.format = PNG_FORMAT_RGB;
    Decoded out;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which the (y * 640 + x) * 3 indexing below
    // relies on.
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return std::nullopt;
    return out;
}

// Each pixel of the PNG is the display's attribute through its palette entry,
// each 6-bit component shown as v * 255 / 63.
::testing::AssertionResult pngShows(const std::string& path, const Display& display) {
    const std::optional<Decoded> png = decode(path);
    if (!png) return ::testing::AssertionFailure() << path << " is not a readable PNG";
    // Checked before the loop, whose indexing takes 640 x 480 for granted and would read the wrong
    // pixels, or past the end, at another size.
    if (png->width != 640 || png->height != 480)
        return ::testing::AssertionFailure() << "the PNG is " << png->width << "x" << png->height;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const Rgb6& entry = display.palette()[display.pixel(x, y)];
            // Integer division, rounding down: 63 gives 255, 42 gives 170, 21 gives 85, and 32
            // gives 129 (from 129.5). Whatever writes the file must round the same way, as the
            // comparison is exact.
            const int expected[3] = {entry.r * 255 / 63, entry.g * 255 / 63, entry.b * 255 / 63};
            const std::uint8_t* got = &png->rgb[(std::size_t(y) * 640 + std::size_t(x)) * 3];
            for (int c = 0; c < 3; ++c)
                if (got[c] != expected[c])
                    return ::testing::AssertionFailure()
                           << "first difference at (" << x << ", " << y << "): PNG " << int(got[0]) << ","
                           << int(got[1]) << "," << int(got[2]) << ", picture " << expected[0] << ","
                           << expected[1] << "," << expected[2];
        }
    return ::testing::AssertionSuccess();
}

// Gives one pixel as text, so that a failed comparison prints a readable colour. The picture must
// be 640 wide and the point inside it, as neither is checked here.
std::string pixelOf(const Decoded& png, int x, int y) {
    const std::uint8_t* p = &png.rgb[(std::size_t(y) * 640 + std::size_t(x)) * 3];
    // Seven characters, such as #AA5500, and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", p[0], p[1], p[2]);
    return text;
}

TEST(Snapshot, TheMenusPngHoldsItsPicturePixelForPixel) {
    TempFolder folder;
    Rig rig;
    // Filled in by the callback through a reference, so it has to outlive the drive call below.
    SnapshotResult result;
    // Saved while the menu waits for a key, which the script never gives.
    rig.platform.then([&] { result = saveSnapshot(rig.display, folder.path.string(), march5()); });
    // No choice comes back, since the menu never gets its key; the display is still there to
    // compare with the file.
    EXPECT_EQ(rig.drive(runMainMenu(rig.lesson)), std::nullopt);
    // An assertion that ends the test, because everything below needs the file.
    ASSERT_TRUE(result.saved) << result.message;
    EXPECT_EQ(result.path, (folder.path / "mishen-20240305-090807.png").string());
    EXPECT_EQ(result.message, "mishen: snapshot saved to " + result.path);
    // Compares with the display as it is now, not as it was at the save, so it also needs the
    // picture to have stayed unchanged since.
    EXPECT_TRUE(pngShows(result.path, rig.display));
    const std::optional<Decoded> png = decode(result.path);
    ASSERT_TRUE(png);
    // A colour written out by hand, so that the file is also checked without the display's
    // palette: components 42, 21, 0 become 170, 85, 0.
    EXPECT_EQ(pixelOf(*png, 250, 130), "#AA5500");  // the menu's brown frame
    // The first pixel of the last row, which also pins the bottom edge of the picture.
    EXPECT_EQ(pixelOf(*png, 0, 479), "#000000");
}

TEST(Snapshot, TheDemonstrationsPngShowsItsOwnPalette) {
    // The demonstration shows colour 0 as bright blue: the file must too.
    TempFolder folder;
    Rig rig;
    SnapshotResult result;
    // Saved mid-run, and the run stopped there with the picture as it was.
    rig.platform.after(3).then([&] {
        // Saving comes before stop(), and both happen in one callback, so the demonstration draws
        // nothing between them.
        result = saveSnapshot(rig.display, folder.path.string(), march5());
        rig.platform.stop();
    });
    // A run cut short by stop() reports false.
    EXPECT_FALSE(rig.drive(rig.demonstration.run()));
    ASSERT_TRUE(result.saved) << result.message;
    EXPECT_TRUE(pngShows(result.path, rig.display));
    const std::optional<Decoded> png = decode(result.path);
    ASSERT_TRUE(png);
    // Full blue, 63 in the palette, becomes 255 in the file.
    EXPECT_EQ(pixelOf(*png, 20, 5), "#0000FF");  // the readouts' box
}

TEST(Snapshot, NamesTakeTheNextFreeCopyNumberAndNeverClobber) {
    TempFolder folder;
    // Takes the name that copy number 1 would have. Both saves below use the same second, so they
    // have to move on to -2 and then -3.
    const fs::path first = folder.path / "mishen-20240305-090807.png";
    { std::ofstream(first) << "keep"; }
    Display display;
    const SnapshotResult a = saveSnapshot(display, folder.path.string(), march5());
    const SnapshotResult b = saveSnapshot(display, folder.path.string(), march5());
    ASSERT_TRUE(a.saved && b.saved) << a.message << " / " << b.message;
    EXPECT_EQ(fs::path(a.path).filename(), "mishen-20240305-090807-2.png");
    EXPECT_EQ(fs::path(b.path).filename(), "mishen-20240305-090807-3.png");
    std::ifstream kept(first);
    // The whole file is read back: the saves must neither replace its text nor add to it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

TEST(Snapshot, AHostileFolderNameIsShownAsOneHarmlessLine) {
    // A folder name that would retitle the terminal and forge a line of its own.
    TempFolder folder;
    // ESC ] 0 ; starts the terminal sequence that sets the window title and BEL ends it; the
    // newline would then begin a line that looks like the program's own.
    const fs::path hostile = folder.path / "x\x1b]0;PWNED\a\nmishen: fake line";
    fs::create_directory(hostile);
    Display display;
    const SnapshotResult saved = saveSnapshot(display, hostile.string(), march5());
    ASSERT_TRUE(saved.saved) << saved.message;
    // The path keeps the raw bytes, since it has to open the real file. Only the message is
    // escaped.
    EXPECT_EQ(saved.path, (hostile / "mishen-20240305-090807.png").string());
    // Each control byte turns into four visible characters: 0x1b into \x1b, BEL into \x07, newline
    // into \x0a. The printable text between them stays as it was.
    EXPECT_EQ(saved.message, "mishen: snapshot saved to " + folder.path.string() +
                                 "/x\\x1b]0;PWNED\\x07\\x0amishen: fake line/mishen-20240305-090807.png");
    // Refused the same way where it cannot be written.
    const SnapshotResult refused = saveSnapshot(display, (hostile / "\x9bgone").string(), march5());
    ASSERT_FALSE(refused.saved);
    EXPECT_EQ(refused.message.find_first_of("\x1b\a\n\r"), std::string::npos) << refused.message;
    // The refusal escapes the folder name too, and the reason follows after the colon.
    EXPECT_NE(refused.message.find("\\x0amishen: fake line/\\x9bgone: "), std::string::npos)
        << refused.message;
}

TEST(Snapshot, NameIsTheLocalDateAndTime) {
    std::tm t = march5();
    // Copy number 1 is left out of the name; higher numbers go at the end, as in -12.
    EXPECT_EQ(snapshotName(t, 1), "mishen-20240305-090807.png");
    EXPECT_EQ(snapshotName(t, 12), "mishen-20240305-090807-12.png");
    // The optional label stands between the program's name and the date, and the copy number still
    // comes last.
    EXPECT_EQ(snapshotName(t, 1, "v7"), "mishen-v7-20240305-090807.png");
    EXPECT_EQ(snapshotName(t, 2, "own"), "mishen-own-20240305-090807-2.png");
    // The last second of a year: month 11 has to come out as 12, with no field running over into
    // the next.
    t.tm_year = 1999 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 59;
    EXPECT_EQ(snapshotName(t, 1), "mishen-19991231-235959.png");
}

TEST(Snapshot, AFolderThatCannotBeWrittenGivesAMessageNamingItAndNoException) {
    TempFolder folder;
    // A file where the folder should be, and a folder that is not there:
    // neither can be written into, not even by root.
    const fs::path file = folder.path / "plain-file";
    { std::ofstream(file) << "x"; }
    const fs::path missing = folder.path / "no" / "such" / "folder";
    Display display;
    for (const fs::path& target : {file, missing}) {
        SnapshotResult result;
        // The assignment sits inside the macro so that the result can be examined after the call
        // is shown not to throw.
        EXPECT_NO_THROW(result = saveSnapshot(display, target.string(), march5()));
        EXPECT_FALSE(result.saved);
        // rfind with position 0 tries only the start of the message, so 0 means that it begins
        // with this text; the system's reason may follow.
        EXPECT_EQ(result.message.rfind("mishen: cannot save the snapshot in " + target.string() + ": ", 0),
                  0u)
            << result.message;
        EXPECT_EQ(result.message.find('\n'), std::string::npos);
    }
    // A failed save must not create the missing folders on its way.
    EXPECT_FALSE(fs::exists(missing));
}

// The environment the pictures folder is read from, put back after each case.
struct PicturesFolderTest : ::testing::Test {
    TempFolder home;
    // nullopt marks a variable that was not set at all, which differs from one set to an empty
    // text.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;

    PicturesFolderTest() {
        for (const char* name : {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            // The value is copied, because a later setenv or unsetenv may invalidate the pointer
            // from getenv.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // Runs even when an ASSERT ends the test early. The environment is put back before the home
    // member removes its folder, as members are destroyed after this body.
    ~PicturesFolderTest() override {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    // An empty value unsets the variable, which is how the table below writes "not set".
    void set(const char* name, const std::string& value) {
        value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
    }
    void write(const std::string& relative, const std::string& text) {
        const fs::path path = home.path / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(PicturesFolderTest, ChosenFromTheEnvironmentTheUserDirsFileAndTheHomeFolder) {
    // What stands where user-dirs.dirs is read from.
    enum class Kind { text, linkToDevZero, pipe, tooLong };
    struct Case {
        const char* what;
        std::string pictures;      // XDG_PICTURES_DIR ("" unset; "@" is the home folder)
        std::string configHome;    // XDG_CONFIG_HOME, likewise
        std::string userDirsFile;  // where under the home folder user-dirs.dirs is written ("" none)
        std::string userDirs;      // its text ("@" is the home folder)
        bool picturesFolder;       // ~/Pictures exists
        std::string expected;      // "@" is the home folder
        // This and the kind have defaults, so most rows can leave them out.
        std::string folder = "";   // a folder made under the home folder
        Kind kind = Kind::text;
    };
    const std::string named = ".config/user-dirs.dirs";
    // The sources are tried in the order of the test's name. The first row expects @/shots though
    // only Bilder is made: a folder from the environment need not exist, while one named in
    // user-dirs.dirs must, or ~/Pictures is next and the home folder last. Relative values are
    // passed over in both.
    const std::vector<Case> cases = {
        {"the environment first", "@/shots", "", named, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", true,
         "@/shots", "Bilder"},
        {"then user-dirs.dirs, $HOME expanded", "", "", named,
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "  XDG_PICTURES_DIR=\"$HOME/Изображения\"\n",
         true, "@/Изображения", "Изображения"},
        {"an absolute folder in user-dirs.dirs", "", "", named, "XDG_PICTURES_DIR=\"@/class/pictures\"\n",
         false, "@/class/pictures", "class/pictures"},
        {"user-dirs.dirs in XDG_CONFIG_HOME", "", "@/cfg", "cfg/user-dirs.dirs",
         "XDG_PICTURES_DIR=\"$HOME/from-cfg\"\n", false, "@/from-cfg", "from-cfg"},
        {"XDG_CONFIG_HOME without the file: not ~/.config", "", "@/cfg", named,
         "XDG_PICTURES_DIR=\"$HOME/not-this\"\n", true, "@/Pictures", "not-this"},
        {"$HOME alone is the home folder", "", "", named, "XDG_PICTURES_DIR=\"$HOME\"\n", true, "@"},
        {"a relative value is ignored", "shots", "", named, "XDG_PICTURES_DIR=\"Pictures2\"\n", false, "@",
         "Pictures2"},
        {"a value without its closing quote is ignored", "", "", named, "XDG_PICTURES_DIR=\"$HOME/half\n",
         true, "@/Pictures", "half"},
        {"a named folder that is missing: ~/Pictures", "", "", named, "XDG_PICTURES_DIR=\"$HOME/Gone\"\n",
         true, "@/Pictures"},
        {"a named folder that is missing, no ~/Pictures: the home folder", "", "", named,
         "XDG_PICTURES_DIR=\"/nowhere/at/all\"\n", false, "@"},
        {"user-dirs.dirs a link to /dev/zero", "", "", named, "", true, "@/Pictures", "",
         Kind::linkToDevZero},
        {"user-dirs.dirs a pipe nobody writes into", "", "", named, "", true, "@/Pictures", "", Kind::pipe},
        {"user-dirs.dirs longer than any real one", "", "", named, "XDG_PICTURES_DIR=\"$HOME/big\"\n", true,
         "@/Pictures", "big", Kind::tooLong},
        {"no setting: ~/Pictures when it exists", "", "", "", "", true, "@/Pictures"},
        {"no setting and no ~/Pictures: the home folder", "", "", "", "", false, "@"},
    };
    const std::string homePath = home.path.string();
    // Puts the temporary home folder in place of each @, in the settings and in the expected
    // answer alike, since its path is known only at run time.
    const auto expand = [&](const std::string& s) {
        std::string out;
        for (const char c : s) out += c == '@' ? homePath : std::string(1, c);
        return out;
    };
    for (const Case& c : cases) {
        // Each case starts from an empty home folder at the same path, so nothing left by the case
        // before can decide the answer.
        fs::remove_all(home.path);
        fs::create_directories(home.path);
        if (c.picturesFolder) fs::create_directories(home.path / "Pictures");
        if (!c.folder.empty()) fs::create_directories(home.path / c.folder);
        if (!c.userDirsFile.empty()) {
            const fs::path file = home.path / c.userDirsFile;
            fs::create_directories(file.parent_path());
            switch (c.kind) {
                case Kind::text: std::ofstream(file) << expand(c.userDirs); break;
                // The link yields zero bytes without end, so a reader with no limit would never
                // finish.
                case Kind::linkToDevZero: fs::create_symlink("/dev/zero", file); break;
                // Opening a pipe for reading normally waits for a writer; with none, a plain open
                // would hang the test here.
                case Kind::pipe: ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << c.what; break;
                case Kind::tooLong:
                    // The setting at the top is valid and its folder exists, so only the 102400
                    // extra characters can be why ~/Pictures is expected.
                    std::ofstream(file) << expand(c.userDirs) << std::string(100 * 1024, '#') << "\n";
                    break;
            }
        }
        set("HOME", homePath);
        set("XDG_PICTURES_DIR", expand(c.pictures));
        set("XDG_CONFIG_HOME", expand(c.configHome));
        EXPECT_EQ(picturesFolder(), expand(c.expected)) << c.what;
    }
}

}  // namespace
}  // namespace mishen::test
