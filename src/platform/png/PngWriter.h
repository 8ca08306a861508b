// PNG files of the tools and the snapshots: the raster in its palette colours,
// and 32-bit pictures with transparency (the icon), both through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mishen {

class Display;

// The whole raster as a 4-bit indexed PNG whose palette holds the 16 colours
// as shown (each 6-bit component as v * 255 / 63).
bool writePng(const char* path, const Display& display);
// The same PNG in memory (the snapshots' bytes); empty when libpng fails.
std::vector<std::uint8_t> encodePng(const Display& display);

// width x height pixels of 0xAARRGGBB, rows top to bottom, as an 8-bit RGBA PNG.
bool writeArgbPng(const char* path, const std::uint32_t* pixels, int width, int height);
// The same PNG in memory; empty when libpng fails.
std::vector<std::uint8_t> encodeArgbPng(const std::uint32_t* pixels, int width, int height);

}  // namespace mishen
