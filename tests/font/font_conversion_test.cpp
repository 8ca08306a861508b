// The build's font conversion run as the build runs it (cmake/EmbedFont.cmake,
// then the compiler on the source it writes): a bad font file fails with one
// message that names the file and what is wrong with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "PsfFixtures.h"

namespace mishen::test {
namespace {

// Runs the conversion as shell commands and judges it by exit status and printed text. A test
// empties its own folder, puts a font there or leaves it absent, and hands the path to convert(),
// which runs the CMake script and then, if that succeeded, the compiler on the generated source. A
// refusal may therefore come from either step, and the tests look for the same form of message in
// both cases. One test configures the whole project instead.
struct Outcome {
    // This is what pclose returns, not a plain exit code (on Linux an exit code of 1 arrives as
    // 256), so compare it only with 0. It stays -1 when the command could not be started.
    int status;
    std::string output;  // standard output and error
};

Outcome run(const std::string& command) {
    Outcome result{-1, {}};
    if (std::FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
        // Reading to the end first lets the command finish writing; pclose then waits for it and
        // gives its status.
        result.status = pclose(pipe);
    }
    return result;
}

// Single quotes keep spaces and dollar signs literal in the shell. The text itself must hold no
// single quote, which would end the quoting early.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// A folder of its own for each test, under the build's test folder.
std::string freshFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string folder = std::string(MISHEN_TEST_WORK_DIR) + "/" + test->name();
    // Files left by an earlier run must go: an old .gz would get in the way of gzip, and
    // absent.psf has to be absent.
    run("rm -rf " + quoted(folder) + " && mkdir -p " + quoted(folder));
    return folder;
}

void write(const std::string& path, const Bytes& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next command reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Writes font_data.cpp for the font, then compiles it as the build would (syntax only).
Outcome convert(const std::string& font, const std::string& folder) {
    const std::string source = folder + "/font_data.cpp";
    Outcome step =
        run(quoted(MISHEN_CMAKE_COMMAND) + " -DINPUT=" + quoted(font) + " -DOUTPUT=" + quoted(source) +
            " -P " + quoted(std::string(MISHEN_SOURCE_DIR) + "/cmake/EmbedFont.cmake"));
    // Stopping here keeps a font_data.cpp left by an earlier case in the same folder from being
    // compiled in place of this font's.
    if (step.status != 0) return step;
    return run(quoted(MISHEN_CXX_COMPILER) + " -std=c++20 -fsyntax-only -I" +
               quoted(std::string(MISHEN_SOURCE_DIR) + "/src") + " " + quoted(source));
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Counts matches that do not overlap, as the search resumes after each one; an empty part
    // would never advance.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(FontConversion, RefusesEachBadFileNamingItAndWhatIsWrong) {
    Psf2Header smallHeader, wide, fatGlyphs, fewGlyphs;
    smallHeader.headerSize = 16;
    wide.width = 16;
    // The file gets 512 glyphs of 16 bytes, which is the 256 x 32 = 8192 bytes this header
    // promises, so only the glyph size is wrong.
    fatGlyphs.glyphBytes = 32;
    fewGlyphs.glyphCount = 128;
    // The Unicode table makes the file long: 128 x 16 + 128 x 24 = 5120 bytes after the header,
    // more than the 4096 of 256 glyphs. Length alone thus cannot reveal the missing glyphs.
    fewGlyphs.flags = 1;
    const struct {
        const char* fileName;
        Bytes file;
        std::string problem;
    } cases[] = {
        {"text.psf", {'f', 'o', 'n', 't', '\n'}, "not a PSF1 or PSF2 font"},
        {"magic-only.psf", {0x36, 0x04}, "file ends inside its PSF header"},
        {"small-header.psf", psf2(smallHeader, 256), "PSF2 header size below 32 bytes"},
        {"8x14.psf", psf1(0, 14, 256), "glyphs are not 8x16 pixels"},
        {"16x16.psf", psf2(wide, 256), "glyphs are not 8x16 pixels"},
        {"fat-glyphs.psf", psf2(fatGlyphs, 512), "PSF2 glyph size is not the 16 bytes of an 8x16 glyph"},
        {"128-glyphs.psf", psf2(fewGlyphs, 128, unicodeTable(128, 24)), "fewer than 256 glyphs"},
        {"header-only.psf", psf1(0, 16, 0), "file shorter than its header says (glyphs cut off)"},
        {"last-glyph-cut.psf", cut(psf1(0, 16, 256), 3),
         "file shorter than its header says (glyphs cut off)"},
    };
    const std::string folder = freshFolder();
    for (const auto& c : cases) {
        const std::string font = folder + "/" + c.fileName;
        write(font, c.file);
        const Outcome result = convert(font, folder);
        EXPECT_NE(result.status, 0) << c.fileName << ":\n" << result.output;
        EXPECT_NE(result.output.find("mishen: font " + font + ": " + c.problem), std::string::npos)
            << c.fileName << ":\n"
            << result.output;
        // A bad font must give one error, without others following from it in the compiler.
        EXPECT_EQ(occurrences(result.output, "error:"), 1u) << c.fileName << ":\n" << result.output;
    }
}

TEST(FontConversion, NamesAGzippedFileByItsOwnName) {
    Psf2Header fewGlyphs;
    fewGlyphs.glyphCount = 255;
    const std::string folder = freshFolder();
    write(folder + "/255-glyphs.psf", psf2(fewGlyphs, 255));
    // gzip replaces the plain file with the .gz. Without it the conversion would fail for a
    // missing file instead, so the test stops here.
    ASSERT_EQ(run("gzip " + quoted(folder + "/255-glyphs.psf")).status, 0);

    const Outcome result = convert(folder + "/255-glyphs.psf.gz", folder);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("mishen: font " + folder + "/255-glyphs.psf.gz: fewer than 256 glyphs"),
              std::string::npos)
        << result.output;
}

TEST(FontConversion, RefusesAMissingFileByName) {
    const std::string folder = freshFolder();
    const Outcome result = convert(folder + "/absent.psf", folder);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("mishen: font " + folder + "/absent.psf: not found"), std::string::npos)
        << result.output;
}

// Configuring with a font that is not there stops at once with the same
// message, before any rule of the build could miss the file.
TEST(FontConversion, AMissingFileStopsTheConfigurationByName) {
    const std::string folder = freshFolder();
    const Outcome result = run(
        quoted(MISHEN_CMAKE_COMMAND) + " -S " + quoted(MISHEN_SOURCE_DIR) + " -B " +
        quoted(folder + "/build") + " -DMISHEN_FONT_FILE=" + quoted(folder + "/absent.psf") +
        " -DMISHEN_BUILD_SDL=OFF -DMISHEN_BUILD_TESTS=OFF -DMISHEN_BUILD_BENCH=OFF -DMISHEN_BUILD_TOOLS=OFF");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("mishen: font " + folder + "/absent.psf: not found"), std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("No rule to make target"), std::string::npos) << result.output;
}

TEST(FontConversion, AcceptsAPsf2FontWhoseHeaderSizeIsAbove255) {
    Psf2Header bigHeader;
    // 300 needs two bytes (0x012C); a reader using only the low one would look for glyphs at
    // offset 44, inside the 0xEE filling.
    bigHeader.headerSize = 300;
    const std::string folder = freshFolder();
    write(folder + "/header-300.psf", psf2(bigHeader, 256));
    const Outcome result = convert(folder + "/header-300.psf", folder);
    EXPECT_EQ(result.status, 0) << result.output;
    // On success convert() returns only the compiler's output, so this also rules out warnings
    // about the generated source.
    EXPECT_EQ(result.output, "");
}

}  // namespace
}  // namespace mishen::test
