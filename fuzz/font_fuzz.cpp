// Fuzz target for the PSF font reader the build runs on its font: any bytes
// are a font file. A file it accepts must give the 256 x 16 bytes that follow
// its header, one it refuses a blank table; anything else, or a read outside
// the file (AddressSanitizer), aborts. The seeds in corpus/font/ are written
// by make_font_seeds.py.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "display/PsfFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mishen;
    const PsfFont font = parsePsf({data, size});
    const std::uint8_t* rows = &font.glyphs.rows[0][0];
    if (font.problem == PsfProblem::none) {
        // Where the glyphs start, read here without the reader: after the
        // 4-byte PSF1 header, or at the PSF2 header's 32-bit size field.
        std::uint64_t at = 4;
        if (data[0] == 0x72)
            at = std::uint64_t(data[8]) | std::uint64_t(data[9]) << 8 | std::uint64_t(data[10]) << 16 |
                 std::uint64_t(data[11]) << 24;
        // The table's rows beyond them are the letters the build adds, blank here.
        constexpr std::size_t codePageBytes = codePageGlyphCount * psf::glyphBytes;
        if (at + codePageBytes > size || std::memcmp(rows, data + at, codePageBytes) != 0) std::abort();
        for (std::size_t i = codePageBytes; i < sizeof font.glyphs.rows; ++i)
            if (rows[i] != 0) std::abort();
    } else {
        for (std::size_t i = 0; i < sizeof font.glyphs.rows; ++i)
            if (rows[i] != 0) std::abort();
    }
    return 0;
}
