/*
 * Checks the arithmetic between a 640 by 480 screen and its window, the turning of SDL key events
 * into the bytes a PC keyboard gave, and a host that runs on SDL drivers without a display. The
 * cases are tables of input and expected result.
 */
#include <gtest/gtest.h>

#include "platform/viewport.h"
#include "platform/window/keyboard.h"
#include "platform/window/system_host.h"
#include "support/scoped_variable.h"

namespace moxten {
namespace {

// 1920 by 1080 holds the screen twice, not three times: 1280 by 960, with borders of (1920 - 1280)
// / 2 = 320 and (1080 - 960) / 2 = 60. A window 1279 wide is one short of doubling and stays at 1.
// Height 240 halves both sides.
TEST(Viewport, ShowsWholeMultiplesOrShrinksInProportion) {
    const struct {
        PixelSize window;
        PixelSize size;
        WindowPoint corner;
    } cases[] = {
        {{640, 480}, {640, 480}, {0, 0}},
        {{1920, 1080}, {1280, 960}, {320, 60}},
        {{1279, 2000}, {640, 480}, {319, 760}},
        {{1000, 240}, {320, 240}, {340, 0}},
        {{1, 1}, {1, 1}, {0, 0}},
    };
    for (const auto& [window, size, corner] : cases) {
        const Viewport viewport({640, 480}, window, window);
        EXPECT_EQ(viewport.size(), size);
        EXPECT_EQ(viewport.corner(), corner);
    }
}

// Screen rows count upwards: window row 62 is 2 below the corner at 60, so 1 screen pixel down,
// which is 479 - 1 = 478. Points in the borders go to the nearest edge.
TEST(Viewport, MapsTheMouseThroughScaleBordersAndDensity) {
    const Viewport plain({640, 480}, {1920, 1080}, {1920, 1080});
    EXPECT_EQ(plain.to_screen({321, 61}), (Pixel{0, 479}));
    EXPECT_EQ(plain.to_screen({322, 62}), (Pixel{1, 478}));
    EXPECT_EQ(plain.to_screen({-5, 1070}), (Pixel{0, 0}));

    // Here the mouse counts in units of two window pixels: (170, 40) is pixel (340, 80), (20, 20)
    // from the corner, and so (10, 10) on the screen before the row is flipped to 469.
    const Viewport dense({640, 480}, {1920, 1080}, {960, 540});
    EXPECT_EQ(dense.to_screen({170, 40}), (Pixel{10, 469}));

    for (const Pixel pixel : {Pixel{0, 0}, Pixel{639, 479}, Pixel{123, 77}}) {
        EXPECT_EQ(plain.to_screen(plain.to_window(pixel)), pixel);
        EXPECT_EQ(dense.to_screen(dense.to_window(pixel)), pixel);
    }
}

TEST(Keyboard, GivesKeysAsThePcDid) {
    const struct {
        SDL_Keycode key;
        int modifiers;
        const char* text;
        std::vector<int> expected;
        // Set for the digit row, where Alt goes by the key's place: the key that types & still
        // gives 120, the code of Alt-1.
        SDL_Scancode place = SDL_SCANCODE_UNKNOWN;
    } cases[] = {
        {SDLK_a, KMOD_LSHIFT, "A", {'A'}},
        {SDLK_KP_ENTER, 0, "", {13}},
        {SDLK_k, KMOD_RCTRL, "", {11}},
        {SDLK_F1, KMOD_NUM, "", {0, 59}},
        {SDLK_F2, KMOD_RSHIFT, "", {0, 85}},
        {SDLK_F3, KMOD_LCTRL, "", {0, 96}},
        {SDLK_F1, KMOD_RALT, "", {0, 104}},
        {SDLK_LEFT, 0, "", {0, 75}},
        {SDLK_KP_8, 0, "", {0, 72}},
        {SDLK_KP_8, KMOD_NUM, "8", {'8'}},
        {SDLK_q, KMOD_LALT, "q", {0, 16}},
        {SDLK_m, KMOD_LALT, "m", {0, 50}},
        {SDLK_0, KMOD_LALT, "0", {0, 129}, SDL_SCANCODE_0},
        {SDLK_AMPERSAND, KMOD_LALT, "&", {0, 120}, SDL_SCANCODE_1},
        {SDLK_q, KMOD_RALT, "@", {'@'}},
        {SDLK_e, KMOD_MODE, "\xE2\x82\xAC", {}},
        {SDLK_TAB, KMOD_LALT, "", {}},
        {SDLK_LSHIFT, KMOD_LSHIFT, "", {}},
    };
    Input input;
    Keyboard keyboard(input);
    for (const auto& [key, modifiers, text, expected, place] : cases) {
        keyboard.key_pressed({.scancode = place, .sym = key, .mod = static_cast<Uint16>(modifiers)});
        // SDL reports the text apart from the key press. With the left Alt the letter arrives as
        // well and must add nothing to the two bytes.
        if (*text != '\0') keyboard.text_entered(text);
        std::vector<int> keys;
        while (const auto byte = input.take_key()) keys.push_back(*byte);
        EXPECT_EQ(keys, expected) << "key " << key << " with " << modifiers;
    }
}

TEST(SystemHost, OffScreenHasAScreenButNeverWaitsForInput) {
    for (const char* driver : {"dummy", "offscreen"}) {
        const ScopedVariable variable("SDL_VIDEODRIVER", driver);
        // Made after the variable is set, because SDL picks its driver when its video starts.
        SystemHost host;
        const Screen* screen = host.set_mode(mode_for_desktop(host.desktop_size().value()));
        ASSERT_NE(screen, nullptr);
        host.move_pointer({5000, 7});
        EXPECT_EQ(host.poll_input().pointer(), (Pixel{1023, 7}));
        EXPECT_THROW(host.idle(), InputExhausted);
    }
}

}  // namespace
}  // namespace moxten
