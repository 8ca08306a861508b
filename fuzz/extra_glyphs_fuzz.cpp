// Fuzz target for the reader of the added letters' table (ExtraGlyphs.txt),
// which the build and the catalogues' converter run: any bytes are a table. A
// table it accepts holds distinct characters up to U+10FFFF, no more than a
// text reaches; one it refuses names a line the text has (or the one after
// its end); anything else, or a read outside the bytes (AddressSanitizer),
// aborts. The seeds in corpus/extra_glyphs/ are the real table and small ones.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "display/ExtraGlyphs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mishen;
    const ExtraGlyphTable table = readExtraGlyphs({data, size});
    if (table.problem == ExtraGlyphProblem::none) {
        if (table.count > maxExtraGlyphs) std::abort();
        for (std::size_t k = 0; k < table.count; ++k) {
            if (table.glyphs[k].codePoint > 0x10FFFF) std::abort();
            for (std::size_t j = 0; j < k; ++j)
                if (table.glyphs[j].codePoint == table.glyphs[k].codePoint) std::abort();
        }
    } else {
        int lines = 1;
        for (std::size_t i = 0; i < size; ++i)
            if (data[i] == '\n') ++lines;
        if (table.line < 1 || table.line > lines + 1) std::abort();
    }
    return 0;
}
