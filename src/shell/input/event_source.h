// The one source of input. Whoever reads from it cannot tell the window from a macro, and whatever is taken
// from it goes into the macro that is being recorded.
#pragma once

#include <optional>

#include "shell/input/click_reader.h"
#include "shell/input/input_event.h"

namespace moxten {

class CommandBar;
class MacroPlayer;
class MacroRecorder;
class Pointer;

class EventSource {
public:
    EventSource(Host& host, Pointer& pointer, CommandBar& bar, MacroPlayer& player, MacroRecorder& recorder)
        : host_(host), pointer_(pointer), bar_(bar), player_(player), recorder_(recorder), clicks_(host) {}

    // Looks once, without waiting for the user. An event is the answer of every call until it is taken.
    InputEvent next_event(ClickTiming timing = ClickTiming::WHOLE_WINDOW);

    // As next_event, but arrow keys only move the pointer, and meaningless keys only beep.
    InputEvent next_event_with_keys(ClickTiming timing = ClickTiming::WHOLE_WINDOW);

    void take_event();

    // For a pass that found nothing to do: shows the screen, and rests unless a macro plays.
    void idle();

    // Lets the time pass with the screen up to date and the pointer alive. Events stay where they are.
    void wait_ticks(int milliseconds);

    // For long work: takes the next typed key, if there is one, and never rests.
    std::optional<char> poll_typed_key();

    // Whether what the user does is being recorded just now.
    bool recording() const;
    bool macro_active() const;  // playing or recording

private:
    InputEvent macro_event();
    InputEvent poll_event(ClickTiming timing);
    void follow_mouse(const Input& input);
    void record(const InputEvent& event);
    void track_pointer();

    Host& host_;
    Pointer& pointer_;
    CommandBar& bar_;
    MacroPlayer& player_;
    MacroRecorder& recorder_;
    ClickReader clicks_;
    InputEvent pending_;
};

}  // namespace moxten
