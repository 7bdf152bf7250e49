// Turns the window's key events into keys as the PC gave them.
#pragma once

#include <SDL_keyboard.h>

#include <string_view>

#include "platform/input.h"

namespace moxten {

// A character comes as a key press and then its text. All other keys come from the press alone.
class Keyboard {
public:
    explicit Keyboard(Input& input) : input_(input) {}

    void key_pressed(const SDL_Keysym& key);

    // In UTF-8. Only ASCII gets through: the fonts have nothing else, and higher codes mean other things.
    void text_entered(std::string_view text);

private:
    Input& input_;
    bool drop_text_ = false;
};

}  // namespace moxten
