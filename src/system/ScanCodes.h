// The scan codes of the extended keys: such a key reaches the program as two
// characters, 0 and its scan code. Every platform's key translation and the
// program's own key names take them from here.
#pragma once

namespace mishen::scanCodes {

constexpr int up = 72;
constexpr int down = 80;
constexpr int left = 75;
constexpr int right = 77;
constexpr int home = 71;
constexpr int end = 79;
constexpr int pageUp = 73;
constexpr int pageDown = 81;
constexpr int insert = 82;
constexpr int del = 83;
constexpr int f1 = 59;  // F2 to F10 follow in order
constexpr int f3 = f1 + 2;
constexpr int f11 = 133;
constexpr int f12 = 134;
// The arrows with Shift held: the codes a PC keyboard gives for them with
// Ctrl, which no other key gives here.
constexpr int shiftUp = 141;
constexpr int shiftDown = 145;
constexpr int shiftLeft = 115;
constexpr int shiftRight = 116;

}  // namespace mishen::scanCodes
