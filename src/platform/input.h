// What has come in from the keyboard, the mouse and the window frame and has not been taken yet.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "platform/pixel.h"

namespace moxten {

// Keys are bytes, as on the PC: a character, or `extended_key` and then a scan code.
inline constexpr int extended_key = 0;
inline constexpr int backspace_key = 8;
inline constexpr int tab_key = 9;
inline constexpr int control_k_key = 11;
inline constexpr int enter_key = 13;
inline constexpr int escape_key = 27;

namespace scan_code {
// F2 to F10 follow each F1.
inline constexpr int f1 = 59;
inline constexpr int shift_f1 = 84;
inline constexpr int control_f1 = 94;
inline constexpr int alt_f1 = 104;

inline constexpr int home = 71;
inline constexpr int up = 72;
inline constexpr int page_up = 73;
inline constexpr int left = 75;
inline constexpr int right = 77;
inline constexpr int end = 79;
inline constexpr int down = 80;
inline constexpr int page_down = 81;
inline constexpr int insert = 82;
inline constexpr int del = 83;
}  // namespace scan_code

// Between the scan code of Alt with a letter or a digit, and that letter (in upper case) or digit.
std::optional<int> alt_scan_code(char character);
std::optional<char> alt_character(int code);

enum class MouseButton { LEFT = 0, RIGHT = 1, MIDDLE = 2 };
inline constexpr std::array mouse_buttons = {MouseButton::LEFT, MouseButton::RIGHT, MouseButton::MIDDLE};

// What the buttons did, all three counted together.
struct ButtonActivity {
    int presses = 0;
    int releases = 0;
    MouseButton button = MouseButton::LEFT;  // of the last press or release
    Pixel position;                          // likewise

    bool any() const { return presses > 0 || releases > 0; }
};

class Input {
public:
    bool key_ready() const { return !keys_.empty(); }

    // The next byte, 0 to 255. The scan code of an extended key always waits right behind its 0.
    std::optional<int> take_key();

    // Always on the screen.
    Pixel pointer() const { return pointer_; }
    bool any_button_down() const;

    // Since the last call.
    ButtonActivity take_button_activity();

    // The user wants to close the window. It is not a key, so it never types into a text.
    bool close_requested() const { return close_requested_; }
    bool take_close_request();

    // The host's side. The editor moves the pointer with Host::move_pointer.
    void add_key(int character);
    void add_extended_key(int code);
    void set_pointer(Pixel position) { pointer_ = position; }
    void press(MouseButton button);
    void release(MouseButton button);
    void request_close() { close_requested_ = true; }

private:
    std::deque<int> keys_;
    Pixel pointer_;
    std::array<bool, mouse_buttons.size()> down_{};
    ButtonActivity activity_;
    bool close_requested_ = false;
};

}  // namespace moxten
