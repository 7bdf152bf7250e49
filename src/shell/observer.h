// Follows what the editor tells the user, in words instead of pixels.
#pragma once

#include <string_view>

namespace moxten {

struct Menu;

class ShellObserver {
public:
    virtual ~ShellObserver() = default;

    // Prompts are messages too.
    virtual void message_shown(int line, std::string_view text) = 0;
    virtual void popup_opened(const Menu& menu) = 0;
    virtual void popup_closed() {}
};

}  // namespace moxten
