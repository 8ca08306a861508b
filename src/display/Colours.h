// The 16 colour attributes of the raster, named by what the standard palette
// shows for them. A screen that changes a palette entry still draws with the
// attribute; what it then shows is said where the entry is changed.
#pragma once

namespace mishen {

inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int magenta = 5;
inline constexpr int brown = 6;
inline constexpr int lightGrey = 7;
inline constexpr int darkGrey = 8;
inline constexpr int brightBlue = 9;
inline constexpr int brightGreen = 10;
inline constexpr int brightCyan = 11;
inline constexpr int brightRed = 12;
inline constexpr int brightMagenta = 13;
inline constexpr int yellow = 14;
inline constexpr int white = 15;

}  // namespace mishen
