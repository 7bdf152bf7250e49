/*
 * Translates between characters and Alt scan codes, and keeps what the host reports until the
 * editor takes it. Key bytes queue in order, while button events are merged into counts plus the
 * last button and its position. The take functions empty what they return, so nothing is seen
 * twice.
 */
#include "platform/input.h"

#include <string_view>
#include <utility>

namespace moxten {
namespace {

struct KeyRow {
    std::string_view characters;
    int first_code;
};

// Codes count up by one along a row from its first: 'E' is third in its row, so 16 + 2 = 18.
constexpr std::array<KeyRow, 4> KeyRows = {
    {{"1234567890", 120}, {"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}}};

}  // namespace

std::optional<int> alt_scan_code(char character) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
    for (const KeyRow& row : KeyRows) {
        const std::size_t place = row.characters.find(character);
        if (place != std::string_view::npos) return row.first_code + static_cast<int>(place);
    }
    return std::nullopt;
}

std::optional<char> alt_character(int code) {
    for (const KeyRow& row : KeyRows) {
        const int place = code - row.first_code;
        if (place >= 0 && place < std::ssize(row.characters)) return row.characters[place];
    }
    return std::nullopt;
}

std::optional<int> Input::take_key() {
    if (keys_.empty()) return std::nullopt;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
}

bool Input::any_button_down() const {
    return std::ranges::count(down_, true) > 0;
}

// Resets the counts but not down_, so a button still held goes on counting as down.
ButtonActivity Input::take_button_activity() {
    return std::exchange(activity_, {});
}

bool Input::take_close_request() {
    return std::exchange(close_requested_, false);
}

void Input::add_key(int character) {
    keys_.push_back(character);
}

// Takes two calls of take_key to read: first the 0, then the code.
void Input::add_extended_key(int code) {
    keys_.push_back(extended_key);
    keys_.push_back(code);
}

void Input::press(MouseButton button) {
    down_[static_cast<std::size_t>(button)] = true;
    activity_ = {activity_.presses + 1, activity_.releases, button, pointer_};
}

void Input::release(MouseButton button) {
    // The press may have gone to another window.
    if (!std::exchange(down_[static_cast<std::size_t>(button)], false)) return;
    activity_ = {activity_.presses, activity_.releases + 1, button, pointer_};
}

}  // namespace moxten
