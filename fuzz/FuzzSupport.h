// What the fuzz targets share: reading arguments from the input bytes, the
// rule that the program's own error stop is the only accepted way out of an
// operation, and raster checks kept out of the coverage the fuzzer steers by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>

#include "system/ProgramStop.h"

namespace mishen::fuzz {

[[noreturn]] inline void failure(const char* target, const char* what, const char* detail) {
    std::fprintf(stderr, "%s fuzz: %s: %s\n", target, what, detail);
    std::abort();
}

// Little-endian numbers and byte runs from the input; past its end every byte reads as 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return at_ >= size_; }
    std::uint8_t peek() const { return atEnd() ? 0 : data_[at_]; }
    std::uint8_t byte() { return atEnd() ? 0 : data_[at_++]; }
    std::int8_t signedByte() { return std::int8_t(byte()); }
    std::uint16_t word() { return std::uint16_t(byte() | byte() << 8); }
    std::int16_t int16() { return std::int16_t(word()); }
    std::uint32_t word32() { return std::uint32_t(word()) | std::uint32_t(word()) << 16; }
    std::int32_t int32() { return std::int32_t(word32()); }
    std::int64_t int64() { return std::int64_t(std::uint64_t(word32()) | std::uint64_t(word32()) << 32); }
    float single() {
        const std::uint32_t bits = word32();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // Up to n bytes, fewer at the end of the input.
    std::string_view bytes(std::size_t n) {
        const std::size_t from = at_ < size_ ? at_ : size_;
        n = n < size_ - from ? n : size_ - from;
        at_ = from + n;
        return {reinterpret_cast<const char*>(data_ + from), n};
    }
    // The bytes up to the next `end` byte (taken) or the end of the input.
    std::string_view until(std::uint8_t end) {
        const std::size_t from = at_ < size_ ? at_ : size_;
        std::size_t to = from;
        while (to < size_ && data_[to] != end) ++to;
        at_ = to < size_ ? to + 1 : to;
        return {reinterpret_cast<const char*>(data_ + from), to - from};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Runs one operation: returning or the program's error stop ("Illegal function
// call", "Out of memory") are the accepted ways out; true when it returned.
template <class Operation>
bool stopsOrReturns(const char* target, Operation operation) {
    try {
        operation();
        return true;
    } catch (const ProgramStop& stop) {
        if (std::strcmp(stop.what(), illegalFunctionCall) != 0 && std::strcmp(stop.what(), outOfMemory) != 0)
            failure(target, "unexpected stop", stop.what());
    } catch (const std::exception& e) {
        failure(target, "unexpected exception", e.what());
    } catch (...) {
        failure(target, "unexpected exception", "not a std::exception");
    }
    return false;
}

// The checks of the targets: their branches say nothing about the code under
// test, so the fuzzer is not steered by them.
#define MISHEN_FUZZ_UNSTEERED __attribute__((no_sanitize("coverage")))

// Whether the text is well-formed UTF-8 without control characters (C0, DEL,
// C1): nothing in it acts on a terminal or starts a line of its own.
MISHEN_FUZZ_UNSTEERED inline bool terminalSafe(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::uint8_t b = std::uint8_t(text[i]);
        if (b < 0x20 || b == 0x7F) return false;
        if (b < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        if (n == 0 || i + n > text.size()) return false;
        std::uint32_t point = b & (n == 2 ? 0x1Fu : n == 3 ? 0x0Fu : 0x07u);
        for (std::size_t k = 1; k < n; ++k) {
            if ((std::uint8_t(text[i + k]) & 0xC0) != 0x80) return false;
            point = point << 6 | (std::uint8_t(text[i + k]) & 0x3Fu);
        }
        const std::uint32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) || point <= 0x9F)
            return false;
        i += n;
    }
    return true;
}

// Plain loops over rows of the raster, which are valid memory by construction:
// kept out of the coverage the fuzzer steers by and out of the sanitizers, and
// eight bytes at a time, so that they run at memory speed.
#define MISHEN_FUZZ_PLAIN __attribute__((no_sanitize("address", "undefined", "coverage")))

inline std::uint8_t fold(std::uint64_t v) {
    v |= v >> 32;
    v |= v >> 16;
    v |= v >> 8;
    return std::uint8_t(v);
}

// The OR of all bytes.
MISHEN_FUZZ_PLAIN inline std::uint8_t orOfBytes(const std::uint8_t* p, std::size_t n) {
    std::uint64_t acc = 0;
    std::size_t i = 0;
    for (std::uint64_t x; i + 8 <= n; i += 8) acc |= (std::memcpy(&x, p + i, 8), x);
    for (; i < n; ++i) acc |= p[i];
    return fold(acc);
}

// The OR of all bytes of a ^ b.
MISHEN_FUZZ_PLAIN inline std::uint8_t orOfDifferences(const std::uint8_t* a, const std::uint8_t* b,
                                                      std::size_t n) {
    std::uint64_t acc = 0;
    std::size_t i = 0;
    for (std::uint64_t x, y; i + 8 <= n; i += 8)
        acc |= (std::memcpy(&x, a + i, 8), std::memcpy(&y, b + i, 8), x ^ y);
    for (; i < n; ++i) acc |= std::uint8_t(a[i] ^ b[i]);
    return fold(acc);
}

inline bool allZero(const std::uint8_t* p, std::size_t n) { return orOfBytes(p, n) == 0; }
inline bool allColours(const std::uint8_t* p, std::size_t n) { return (orOfBytes(p, n) & 0xF0) == 0; }
inline bool same(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    return orOfDifferences(a, b, n) == 0;
}

}  // namespace mishen::fuzz
