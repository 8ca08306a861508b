// Reading an 8x16 PSF font (version 1 or 2) into the 256 glyphs the display
// draws, refusing a file that is not one. Everything is constexpr: the build
// runs it over the font's bytes at compile time (the generated font_data.cpp),
// the tests and the fuzz target at run time, so the format has one reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "display/Font.h"

namespace mishen {

// What is wrong with a font file; none for a font the display can draw.
enum class PsfProblem : std::uint8_t {
    none,
    notPsf,              // neither magic number at its start
    headerCut,           // the file ends inside its header
    headerTooSmall,      // a PSF2 header size below the 32 bytes of its own fields
    glyphNot8x16,        // glyph width or height
    glyphNot16Bytes,     // a PSF2 glyph size that is not the 16 bytes 8x16 takes
    fewerThan256Glyphs,  // code page 866 needs all 256
    glyphsCut,           // shorter than the header says: its glyphs do not all fit
};

struct PsfFont {
    PsfProblem problem = PsfProblem::none;
    FontGlyphs glyphs{};  // the first 256 glyphs (the rest blank); all blank unless problem is none
};

namespace psf {

inline constexpr std::uint8_t psf1Magic[] = {0x36, 0x04};
inline constexpr std::uint8_t psf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
inline constexpr std::size_t psf1HeaderSize = 4;
inline constexpr std::size_t psf2HeaderFields = 32;  // the least a PSF2 header size can be
inline constexpr std::uint8_t psf1Mode512 = 0x01;    // PSF1 mode bit: 512 glyphs, not 256
inline constexpr std::size_t glyphBytes = 16;        // 8 pixels wide: one byte per row

constexpr bool startsWith(std::span<const std::uint8_t> file, std::span<const std::uint8_t> magic) {
    if (file.size() < magic.size()) return false;
    for (std::size_t i = 0; i < magic.size(); ++i)
        if (file[i] != magic[i]) return false;
    return true;
}

// PSF2 header fields are 32-bit little-endian whatever the machine.
constexpr std::uint32_t field32(std::span<const std::uint8_t> file, std::size_t at) {
    return std::uint32_t(file[at]) | std::uint32_t(file[at + 1]) << 8 | std::uint32_t(file[at + 2]) << 16 |
           std::uint32_t(file[at + 3]) << 24;
}

}  // namespace psf

constexpr PsfFont parsePsf(std::span<const std::uint8_t> file) {
    PsfFont font;
    const auto refused = [&font](PsfProblem problem) {
        font.problem = problem;
        return font;
    };
    // 64-bit sums: a PSF2 header may give any 32-bit header size and glyph count.
    std::uint64_t glyphsAt = 0;
    std::uint64_t glyphCount = 0;
    if (psf::startsWith(file, psf::psf1Magic)) {
        if (file.size() < psf::psf1HeaderSize) return refused(PsfProblem::headerCut);
        if (file[3] != 16) return refused(PsfProblem::glyphNot8x16);  // PSF1 glyphs are 8 wide
        glyphsAt = psf::psf1HeaderSize;
        glyphCount = (file[2] & psf::psf1Mode512) ? 512 : 256;
    } else if (psf::startsWith(file, psf::psf2Magic)) {
        if (file.size() < psf::psf2HeaderFields) return refused(PsfProblem::headerCut);
        glyphsAt = psf::field32(file, 8);
        glyphCount = psf::field32(file, 16);
        if (glyphsAt < psf::psf2HeaderFields) return refused(PsfProblem::headerTooSmall);
        if (psf::field32(file, 24) != 16 || psf::field32(file, 28) != 8)
            return refused(PsfProblem::glyphNot8x16);
        if (psf::field32(file, 20) != psf::glyphBytes) return refused(PsfProblem::glyphNot16Bytes);
        if (glyphCount < 256) return refused(PsfProblem::fewerThan256Glyphs);
    } else {
        return refused(PsfProblem::notPsf);
    }
    if (file.size() < glyphsAt + glyphCount * psf::glyphBytes) return refused(PsfProblem::glyphsCut);

    const std::span<const std::uint8_t> glyphs = file.subspan(std::size_t(glyphsAt));
    for (std::size_t ch = 0; ch < 256; ++ch)
        for (std::size_t y = 0; y < psf::glyphBytes; ++y)
            font.glyphs.rows[ch][y] = glyphs[ch * psf::glyphBytes + y];
    return font;
}

}  // namespace mishen
