// The texts at the top of the screen: message lines 1 and 2 side by side, line 3 beneath them, and the title
// and status fields to their right.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/pixel.h"

namespace moxten {

class Device;
class Host;
class ShellObserver;

enum class Align { LEFT, CENTRED, RIGHT };

class MessageArea {
public:
    MessageArea(Host& host, Device& device, ShellObserver* observer)
        : host_(host), device_(device), observer_(observer) {}

    // On line 1, 2 or 3. A text too long for line 1 or 2 takes both.
    void show_message(int line, Align align, std::string_view text);
    void clear_message(int line) { show_message(line, Align::LEFT, ""); }

    void show_window_title(std::string_view text);
    void show_status_word(std::string_view text);

    // A prompt with its answer so far, of which the end stays in view. Gives the cell behind it.
    PixelBox show_entry(int line, std::string_view text);

    // The frame and both fields, on a cleared screen. The message lines are empty afterwards.
    void draw_frame();

    // What is there now, uncut and without padding.
    const std::string& message(int line) const { return lines_.at(line - 1); }
    const std::string& title() const { return title_; }
    const std::string& status() const { return status_; }

private:
    struct Field {
        Pixel baseline;
        int characters = 0;
    };

    Field take_field(int line, std::string text, int spare_cells = 0);
    void write(Field field, Align align, std::string_view text);
    void write_small(int baseline, std::string_view text);
    void draw_half_row_separator();

    Host& host_;
    Device& device_;
    ShellObserver* observer_;

    std::array<std::string, 3> lines_;
    std::string title_;
    std::string status_;
    bool top_row_joined_ = false;
};

}  // namespace moxten
