// Turns the presses and releases of the mouse into clicks, double clicks and held buttons.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "shell/input/input_event.h"

namespace moxten {

class Host;

inline constexpr Milliseconds double_press_window{500};

// Where it makes no difference how a button was pressed, there is no need to wait for a second press.
enum class ClickTiming { WHOLE_WINDOW, AT_RELEASE };

struct MouseClick {
    Click click;
    Pixel position;
};

class ClickReader {
public:
    explicit ClickReader(Host& host) : host_(host) {}

    // Nothing, at once, when no button was pressed. Otherwise it waits until the window has passed, or until
    // a key, another button or a move of the mouse shows that no second press is coming.
    std::optional<MouseClick> read_click(Input& input, ClickTiming timing);

    void mouse_travelled(Pixel distance);
    void discard(Input& input);

private:
    // The rest of the window of a click that was given out early. A press in it belongs to that click.
    struct Echo {
        Button button = Button::LEFT;
        Milliseconds until{};
        Pixel travel;
    };

    bool is_echo(const ButtonActivity& activity) const;
    MouseClick await_end(ButtonActivity sequence, Milliseconds deadline, ClickTiming timing);

    Host& host_;
    ButtonActivity next_sequence_;
    std::optional<Echo> echo_;
};

}  // namespace moxten
