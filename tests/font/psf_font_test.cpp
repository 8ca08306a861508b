// Reading PSF fonts: each way a file can be wrong is refused, well-formed PSF1
// and PSF2 files give their first 256 glyphs, and the build's own font reads
// the same in either version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PsfFixtures.h"
#include "display/Font.h"
#include "display/PsfFont.h"

namespace mishen::test {
namespace {

// Builds PSF files in memory and checks what parsePsf makes of them: the problem it names and, for
// well-formed ones, the glyphs it gives. The first two tests run through tables of such files. The
// last two read the build's font file from disk and compare it with fontGlyphs, the table compiled
// into the program, once directly and once through parsePsf after the glyphs are wrapped as PSF2.
struct BadFont {
    std::string what;
    Bytes file;
    PsfProblem problem;
};

// change is a plain function pointer, so the lambdas given here cannot capture anything. Each call
// starts from a fresh header, so no case affects another.
Psf2Header with(void (*change)(Psf2Header&)) {
    Psf2Header h;
    change(h);
    return h;
}

TEST(PsfFont, RefusesEachBadFileWithItsProblem) {
    // The last two sizes would slip past a 32-bit sum. Header size 0xFFFFFFF0 plus 4096 glyph
    // bytes wraps to 4080, and 32 header bytes plus 16 x (2^32 - 1) wrap to 16; both are less than
    // a file with 256 glyphs holds, so the end of the glyphs must be checked without wrapping.
    const std::vector<BadFont> cases = {
        {"empty file", {}, PsfProblem::notPsf},
        {"text file", {'f', 'o', 'n', 't', '\n'}, PsfProblem::notPsf},
        {"PSF2 magic with one byte wrong",
         [] {
             Bytes f = psf2({}, 256);
             // Byte 3 is the last of the PSF2 magic, so a reader that compares fewer than all four
             // bytes would let this file through.
             f[3] = 0x87;
             return f;
         }(),
         PsfProblem::notPsf},
        {"PSF1 magic only", {0x36, 0x04}, PsfProblem::headerCut},
        {"PSF2 header cut at 31 bytes", cut(psf2({}, 0), 1), PsfProblem::headerCut},
        {"PSF2 header size 16", psf2(with([](Psf2Header& h) { h.headerSize = 16; }), 256),
         PsfProblem::headerTooSmall},
        {"PSF1 8x14", psf1(0, 14, 256), PsfProblem::glyphNot8x16},
        {"PSF2 8x14", psf2(with([](Psf2Header& h) { h.height = 14; }), 256), PsfProblem::glyphNot8x16},
        {"PSF2 9x16", psf2(with([](Psf2Header& h) { h.width = 9; }), 256), PsfProblem::glyphNot8x16},
        {"PSF2 8x16 in 32-byte glyphs", psf2(with([](Psf2Header& h) { h.glyphBytes = 32; }), 512),
         PsfProblem::glyphNot16Bytes},
        {"PSF2 255 glyphs", psf2(with([](Psf2Header& h) { h.glyphCount = 255; }), 255),
         PsfProblem::fewerThan256Glyphs},
        {"PSF2 100 glyphs", psf2(with([](Psf2Header& h) { h.glyphCount = 100; }), 100),
         PsfProblem::fewerThan256Glyphs},
        // The table is longer than the 128 glyphs missing: the file holds 256 x 16 bytes after the header.
        {"PSF2 128 glyphs and a Unicode table",
         psf2(with([](Psf2Header& h) {
                  // 128 x 16 = 2048 bytes of glyphs are missing, but the table makes up the
                  // length, so it is the count in the header that gives the file away.
                  h.glyphCount = 128;
                  h.flags = 1;
              }),
              128, unicodeTable(128, 24)),
         PsfProblem::fewerThan256Glyphs},
        {"PSF1 header only", psf1(0, 16, 0), PsfProblem::glyphsCut},
        {"PSF2 header only", psf2({}, 0), PsfProblem::glyphsCut},
        {"PSF1 last glyph 3 bytes short", cut(psf1(0, 16, 256), 3), PsfProblem::glyphsCut},
        {"PSF1 of 512 glyphs with 256", psf1(1, 16, 256), PsfProblem::glyphsCut},
        {"PSF2 of 512 glyphs with 511", psf2(with([](Psf2Header& h) { h.glyphCount = 512; }), 511),
         PsfProblem::glyphsCut},
        {"PSF2 header size beyond the file",
         psf2(with([](Psf2Header& h) { h.headerSize = 0xFFFFFFF0u; }), 256), PsfProblem::glyphsCut},
        {"PSF2 glyph count 2^32 - 1", psf2(with([](Psf2Header& h) { h.glyphCount = 0xFFFFFFFFu; }), 256),
         PsfProblem::glyphsCut},
    };
    for (const BadFont& c : cases) EXPECT_EQ(parsePsf(c.file).problem, c.problem) << c.what;
}

TEST(PsfFont, WellFormedFilesGiveTheirFirst256Glyphs) {
    const struct {
        std::string what;
        Bytes file;
    } cases[] = {
        {"PSF1", psf1(0, 16, 256)},
        {"PSF1 with a Unicode table after the glyphs",
         [] {
             Bytes f = psf1(2, 16, 256);
             const Bytes table = unicodeTable(256, 2);
             f.insert(f.end(), table.begin(), table.end());
             return f;
         }()},
        {"PSF1 of 512 glyphs", psf1(1, 16, 512)},
        {"PSF2", psf2({}, 256)},
        // 300 is 0x12C: its low byte alone would put the glyphs at 44, inside the header.
        {"PSF2 header size 300", psf2(with([](Psf2Header& h) { h.headerSize = 300; }), 256)},
        {"PSF2 header size 65536", psf2(with([](Psf2Header& h) { h.headerSize = 65536; }), 256)},
        {"PSF2 of 512 glyphs and a Unicode table", psf2(with([](Psf2Header& h) {
                                                            h.glyphCount = 512;
                                                            h.flags = 1;
                                                        }),
                                                        512, unicodeTable(512, 3))},
    };
    // One table serves every case: the 512-glyph files must give the same first 256 glyphs, and a
    // longer header or a table behind the glyphs must not show.
    const Bytes expected = testGlyphTable();
    for (const auto& c : cases) {
        const PsfFont font = parsePsf(c.file);
        EXPECT_EQ(font.problem, PsfProblem::none) << c.what;
        EXPECT_TRUE(glyphsAre(font.glyphs, expected)) << c.what;
    }
}

TEST(PsfFont, TheBuildEmbedsTheGlyphsOfItsFontFile) {
    const Bytes file = realFontFile();
    // 4 + 256 x 16 = 4100 bytes. A failure has to end the test here, as the indexing and the range
    // below would run past the end of a shorter file.
    ASSERT_GE(file.size(), 4u + 256 * 16) << MISHEN_FONT_FILE;
    ASSERT_EQ(file[0], 0x36) << "the build's font is PSF1";
    ASSERT_EQ(file[1], 0x04) << "the build's font is PSF1";
    // PSF1: four header bytes, then 16 bytes a glyph.
    EXPECT_TRUE(glyphsAre(fontGlyphs, Bytes(file.begin() + 4, file.begin() + 4 + 256 * 16)));
}

TEST(PsfFont, ThePsf2FormOfTheBuildsFontReadsTheSame) {
    const Bytes file = realFontFile();
    ASSERT_GE(file.size(), 4u + 256 * 16) << MISHEN_FONT_FILE;
    // Made with 0 glyphs, so that the real ones can be appended where the 300-byte header ends.
    Bytes psf2File = psf2(with([](Psf2Header& h) {
                              h.headerSize = 300;
                              h.flags = 1;
                          }),
                          0);
    psf2File.insert(psf2File.end(), file.begin() + 4, file.begin() + 4 + 256 * 16);
    const Bytes table = unicodeTable(256, 3);
    psf2File.insert(psf2File.end(), table.begin(), table.end());

    const PsfFont font = parsePsf(psf2File);
    ASSERT_EQ(font.problem, PsfProblem::none);
    // Reads the 256 rows of 16 bytes as one run of 4096, which needs them to lie in memory without
    // gaps.
    EXPECT_TRUE(glyphsAre(font.glyphs, Bytes(&fontGlyphs.rows[0][0], &fontGlyphs.rows[0][0] + 256 * 16)));
}

}  // namespace
}  // namespace mishen::test
