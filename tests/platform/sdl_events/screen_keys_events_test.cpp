// SDL's pointer events on the on-screen keys, without a window: fingers act
// like the mouse, and the mouse events SDL makes up from a touch are ignored,
// so that one touch types one key; and a language chosen while the keys are
// shown brings their labels in that language. A 640 x 480 drawable area: the
// keys in a column at x 512-627, 25 pixels high and 31 apart from y 10:
// «Вверх» from y 10, «Вниз» from y 41, «Язык», the last, from y 444.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/SdlScreenKeys.h"
#include "texts/Texts.h"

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

TEST(SdlScreenKeys, ALanguageChosenWhileTheKeysAreShownRelabelsThem) {
    setLanguage(0);
    SdlScreenKeys keys(nullptr, ScaleMode::fill);
    keys.scene(640, 480);
    std::vector<ScreenKey> typed;
    keys.handle(finger(SDL_FINGERDOWN, 300, 200), 0, typed);
    keys.handle(finger(SDL_FINGERUP, 300, 200), 0, typed);
    keys.handle(finger(SDL_FINGERDOWN, 570, 456), 1, typed);
    keys.handle(finger(SDL_FINGERUP, 570, 456), 1, typed);
    ASSERT_EQ(typed, std::vector<ScreenKey>{ScreenKey::language});
    const std::vector<std::uint8_t> russian = *keys.scene(640, 480).keys;
    const std::uint64_t russianRevision = keys.revision();

    // The lesson takes F6 and shows the next language: the window must draw
    // the keys again, with no pointer event to tell it.
    setLanguage(nextLanguage());
    EXPECT_NE(keys.revision(), russianRevision);
    const std::vector<std::uint8_t> english = *keys.scene(640, 480).keys;
    EXPECT_NE(english, russian);
    const std::uint64_t englishRevision = keys.revision();
    keys.scene(640, 480);
    EXPECT_EQ(keys.revision(), englishRevision) << "drawn again with nothing changed";

    setLanguage(0);
    EXPECT_NE(keys.revision(), englishRevision);
    EXPECT_EQ(*keys.scene(640, 480).keys, russian);
}

}  // namespace
}  // namespace mishen
