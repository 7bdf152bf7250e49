// The attributes that new elements get, kept separately for each drawing mode and saved with the drawing.
#pragma once

#include <array>

#include "common/attributes.h"

namespace moxten {

enum class DrawingMode { PROCESS, NONPROCESS, POLYGON, CONTROL, FORMAT };
inline constexpr int drawing_mode_count = 5;

inline constexpr double min_text_size = 0.01;
inline constexpr double max_text_size = 12.5;

// The ratio of an arrowhead's length to its half width.
inline constexpr double default_arrowhead_length = 4.5;

// Left clear on each side of a crossing stream.
inline constexpr double default_crossing_gap = 1.5;

struct ModeSettings {
    int line_colour = 6;
    int layer = 1;
    int text_colour = 7;
    int text_layer = 2;
    int line_style = 1;
    double line_width = 0.1;
    double arrowhead_size = 3.0;
    double text_height = 2.5;
    double text_width = 2.0;
    double text_angle = 0.0;
    double text_line_spacing = 1.5;  // in text heights
    int cursor_style = 4;

    LineAttributes line() const { return {line_style, line_colour, layer, stored(line_width)}; }

    Label label_at(Point position) const {
        return {stored(position), stored(text_height), stored(text_width), stored(text_angle)};
    }

    // From the start of one line of text to that of the next.
    Point line_feed() const {
        return -perpendicular(direction(text_angle)) * (text_line_spacing * text_height);
    }
};

inline constexpr std::array<ModeSettings, drawing_mode_count> default_mode_settings = {{
    {.line_colour = 6, .layer = 1, .text_colour = 7, .text_layer = 2},
    {.line_colour = 4, .layer = 5, .text_colour = 6, .text_layer = 6},
    {.line_colour = 1, .layer = 3, .text_colour = 3, .text_layer = 4, .line_width = 0.75},
    {.line_colour = 4,
     .layer = 201,
     .text_colour = 4,
     .text_layer = 201,
     .line_style = 4,
     .text_height = 2.0},
    {.line_colour = 4, .layer = 200, .text_colour = 15, .text_layer = 200, .text_line_spacing = 2.0},
}};

// A change to the working values lasts only until the next load, unless it is stored first.
struct Attributes {
    DrawingMode drawing_mode = DrawingMode::PROCESS;

    ModeSettings current = default_mode_settings[0];
    double arrowhead_length = default_arrowhead_length;
    double crossing_gap = default_crossing_gap;

    std::array<ModeSettings, drawing_mode_count> modes = default_mode_settings;
    double kept_arrowhead_length = default_arrowhead_length;
    double kept_crossing_gap = default_crossing_gap;

    ModeSettings& slot(DrawingMode mode) { return modes[static_cast<int>(mode)]; }
    const ModeSettings& slot(DrawingMode mode) const { return modes[static_cast<int>(mode)]; }

    void load_mode_settings();
    void store_mode_settings();

    // Stores the settings of the old mode and loads those of the new one.
    void switch_mode(DrawingMode mode);
};

// Works in another drawing mode until the end of the scope. Whatever was stored in it stays stored.
class [[nodiscard]] ScopedDrawingMode {
public:
    ScopedDrawingMode(Attributes& attributes, DrawingMode mode);
    ScopedDrawingMode(const ScopedDrawingMode&) = delete;
    ScopedDrawingMode& operator=(const ScopedDrawingMode&) = delete;
    ~ScopedDrawingMode();

private:
    Attributes& attributes_;
    DrawingMode previous_;
};

}  // namespace moxten
