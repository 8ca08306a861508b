// How a held on-screen «Вверх» or «Вниз» repeats, like a keyboard's
// auto-repeat: the same in the desktop window and on the page (which the
// browser platform hands these numbers at its start).
#pragma once

namespace mishen::screenKeyRepeat {

constexpr double firstDelay = 0.4;  // seconds from the press to the first repeat
constexpr double perSecond = 15;    // repeats a second from then on

}  // namespace mishen::screenKeyRepeat
