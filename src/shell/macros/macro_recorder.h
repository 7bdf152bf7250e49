// Records what the user does as a keyboard macro. While nothing is being recorded, every call but
// start_macro_recording does nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/files.h"
#include "shell/input/input_event.h"
#include "shell/macros/macro_console.h"

namespace moxten {

class MacroRecorder {
public:
    MacroRecorder(MacroConsole& console, const Files& files, Clock& clock, std::string macros_library);

    // Asks for the letter and the rest, and tells whether the recording has begun.
    bool start_macro_recording();

    // Writes the pending line first.
    void stop_macro_recording();

    bool recording() const { return recording_; }

    // Each event is recorded before it moves the pointer.
    void record_key(char character);
    void record_alt_key(char character);
    void record_arrow(Arrow arrow);
    void record_click(Click click);

    // Of the pointer since the last event. Every event begins with it.
    void record_movement();

    // A pick of the word under the pointer. `key` is the letter that the pick gives.
    void record_command_pick(char key);

    // The editor has put the pointer somewhere, as it will again when the macro is played; so that is no
    // movement of the user's.
    void pointer_placed(Pixel position);

private:
    bool may_overwrite(const std::string& name);
    int take_delay();
    void record_pause();
    void record_character(char character);
    void flush_macro_line();

    MacroConsole& console_;
    const Files& files_;
    Clock& clock_;
    std::string macros_library_;

    bool recording_ = false;
    bool record_delays_ = false;
    bool write_failed_ = false;
    std::string file_name_;
    std::string written_;
    std::string line_;
    Milliseconds last_time_{};
    Pixel last_position_;  // where playing the macro so far leaves the pointer
};

}  // namespace moxten
