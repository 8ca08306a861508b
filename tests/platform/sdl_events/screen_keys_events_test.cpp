// SDL's pointer events on the on-screen keys, without a window: fingers act
// like the mouse, and the mouse events SDL makes up from a touch are ignored,
// so that one touch types one key. A 640 x 480 drawable area: the keys in a
// column at x 512-627, «Вверх» from y 3, «Вниз» from y 40, 30 pixels each.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/sdl/SdlScreenKeys.h"

namespace mishen {
namespace {

SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 3) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x / 640.0f;
    event.tfinger.y = y / 480.0f;
    return event;
}

SDL_Event mouseFromTouch(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

TEST(SdlScreenKeys, ATouchTypesOnceAndItsMadeUpMouseClickNothing) {
    SdlScreenKeys keys(nullptr, ScaleMode::fill);
    ASSERT_EQ(keys.scene(640, 480).keys, nullptr) << "keys shown before any touch";
    std::vector<ScreenKey> typed;

    // The first touch, with the click SDL makes up from it, only shows the keys.
    keys.handle(finger(SDL_FINGERDOWN, 300, 200), 0, typed);
    keys.handle(mouseFromTouch(SDL_MOUSEBUTTONDOWN, 300, 200), 0, typed);
    keys.handle(finger(SDL_FINGERUP, 300, 200), 0, typed);
    keys.handle(mouseFromTouch(SDL_MOUSEBUTTONUP, 300, 200), 0, typed);
    ASSERT_NE(keys.scene(640, 480).keys, nullptr) << "no keys after the first touch";
    EXPECT_TRUE(typed.empty());

    keys.handle(finger(SDL_FINGERDOWN, 610, 20), 1, typed);
    keys.handle(mouseFromTouch(SDL_MOUSEBUTTONDOWN, 610, 20), 1, typed);
    EXPECT_EQ(typed, std::vector<ScreenKey>{ScreenKey::up});

    // Sliding down onto «Вниз», then lifting: one more key, no repeat after.
    keys.handle(finger(SDL_FINGERMOTION, 610, 60), 1.1, typed);
    keys.handle(finger(SDL_FINGERUP, 610, 60), 1.2, typed);
    keys.repeat(3.0, typed);
    EXPECT_EQ(typed, (std::vector<ScreenKey>{ScreenKey::up, ScreenKey::down}));
}

}  // namespace
}  // namespace mishen
