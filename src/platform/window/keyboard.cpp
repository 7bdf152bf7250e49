/*
 * Sorts each SDL key press into an extended code, a control character or nothing, and passes the
 * result to Input. Printable characters are left to the text event that follows the press.
 * drop_text_ carries the decision from the press to that text, so the two must be handed over in
 * the order in which they arrive.
 */
#include "platform/window/keyboard.h"

#include <utility>

namespace moxten {
namespace {

struct CursorKey {
    SDL_Keycode key;
    SDL_Keycode keypad_key;
    int code;
};

constexpr auto cursor_keys = std::to_array<CursorKey>({
    {SDLK_UP, SDLK_KP_8, scan_code::up},
    {SDLK_DOWN, SDLK_KP_2, scan_code::down},
    {SDLK_LEFT, SDLK_KP_4, scan_code::left},
    {SDLK_RIGHT, SDLK_KP_6, scan_code::right},
    {SDLK_HOME, SDLK_KP_7, scan_code::home},
    {SDLK_END, SDLK_KP_1, scan_code::end},
    {SDLK_PAGEUP, SDLK_KP_9, scan_code::page_up},
    {SDLK_PAGEDOWN, SDLK_KP_3, scan_code::page_down},
    {SDLK_INSERT, SDLK_KP_0, scan_code::insert},
    {SDLK_DELETE, SDLK_KP_PERIOD, scan_code::del},
});

// The right Alt key is AltGr, which types characters.
constexpr int command_alt = KMOD_LALT;

bool held(const SDL_Keysym& key, int modifiers) {
    return (key.mod & modifiers) != 0;
}

bool is_letter(const SDL_Keysym& key) {
    return key.sym >= SDLK_a && key.sym <= SDLK_z;
}

// The first code of the row for the modifier held, with Alt before Ctrl before Shift. The caller
// adds the distance from F1, so Shift+F3 is shift_f1 + 2.
int f1_code(const SDL_Keysym& key) {
    if (held(key, KMOD_ALT)) return scan_code::alt_f1;
    if (held(key, KMOD_CTRL)) return scan_code::control_f1;
    return held(key, KMOD_SHIFT) ? scan_code::shift_f1 : scan_code::f1;
}

std::optional<int> alt_code(const SDL_Keysym& key) {
    if (is_letter(key)) return alt_scan_code(static_cast<char>(key.sym));
    // By their place, since some layouts have the digits only with Shift.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) {
        // SDL numbers these keys 1 to 9 and then 0, the order of the string, so the 0 key has
        // index 9.
        return alt_scan_code("1234567890"[key.scancode - SDL_SCANCODE_1]);
    }
    return std::nullopt;
}

std::optional<int> extended_code(const SDL_Keysym& key) {
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return f1_code(key) + key.sym - SDLK_F1;
    if (held(key, command_alt)) return alt_code(key);
    // Shift reverses Num Lock for the moment, so the keypad then moves the cursor.
    const bool keypad_types_digits = held(key, KMOD_NUM) && !held(key, KMOD_SHIFT);
    for (const CursorKey& cursor : cursor_keys) {
        if (key.sym == cursor.key || (key.sym == cursor.keypad_key && !keypad_types_digits)) {
            return cursor.code;
        }
    }
    return std::nullopt;
}

std::optional<int> control_character(const SDL_Keysym& key) {
    if (held(key, command_alt)) return std::nullopt;
    // Ctrl+A is 1, Ctrl+C is 3 and Ctrl+Z is 26.
    if (held(key, KMOD_CTRL) && is_letter(key)) return key.sym - SDLK_a + 1;
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return enter_key;
        case SDLK_BACKSPACE: return backspace_key;
        case SDLK_TAB: return tab_key;
        case SDLK_ESCAPE: return escape_key;
        default: return std::nullopt;
    }
}

}  // namespace

void Keyboard::key_pressed(const SDL_Keysym& key) {
    // Set afresh by every press, so a press that no text followed cannot swallow the text of a
    // later one.
    drop_text_ = held(key, command_alt | KMOD_CTRL | KMOD_GUI);
    if (held(key, KMOD_GUI)) return;
    if (const auto code = extended_code(key)) {
        input_.add_extended_key(*code);
        // A keypad key might still bring its digit as text, and one press would then count twice.
        drop_text_ = true;
    } else if (const auto character = control_character(key)) {
        input_.add_key(*character);
    }
}

void Keyboard::text_entered(std::string_view text) {
    if (std::exchange(drop_text_, false)) return;
    for (const char character : text) {
        // The bytes of a longer UTF-8 sequence fail this test whether char is signed or not: they
        // are either negative or above '~'.
        if (character >= ' ' && character <= '~') input_.add_key(character);
    }
}

}  // namespace moxten
