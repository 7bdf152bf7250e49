// A pen plotter as its HP-GL commands see it. It remembers what the plotter has been told and leaves out what
// would change nothing. Points and lengths are given in millimetres of the drawing.
#pragma once

#include <optional>
#include <string_view>

#include "common/point.h"
#include "model/file/records.h"
#include "tools/hpgl/dialect.h"
#include "tools/tool.h"

namespace moxten {

// The plotter obeys these two even in the middle of a label.
inline constexpr char label_terminator = '\003';
inline constexpr char device_escape = '\033';

struct PlotOptions {
    double scale = 1.0;
    Point origin;
    int single_pen = 0;  // 0 for a pen for each colour
};

class Plotter {
public:
    // Writes the initialisation.
    Plotter(const Dialect& dialect, const PlotOptions& options, OutputFile& output);

    // Ends the last line.
    void finish();

    void pen_up();
    void pen_down();
    void select_pen(int colour);
    void select_line_type(int style);
    void set_width(double width) { width_ = width; }

    // The pen, the line type and the width together.
    void select(const LineFields& line);

    bool is_at(Point point) const { return position_ == plotter_units(point); }

    // A move when the pen is up, and a line of the current width when it is down.
    void plot_to(Point point);

    void move_to(Point point);
    void draw_to(Point point);

    // An ellipse comes out as the circle of its radius.
    void plot_circle(const record::Arc& arc);

    void set_direction(double degrees);

    // Characters in the plotter's own font. `size` is their width and height in centimetres on paper.
    void label(Point position, Point size, std::string_view characters);

private:
    Point plotter_units(Point point) const;
    void fill_band(Point from, Point to);
    void plot_absolute(Point target);
    void plot_output(std::string_view item);
    bool advance_line(std::size_t item_length);

    template <int decimals = 0, typename... Numbers>
    void command(std::string_view name, Numbers... values);

    const Dialect& dialect_;
    PlotOptions options_;
    OutputFile& output_;
    std::size_t line_length_ = 0;

    bool pen_is_down_ = false;
    std::optional<int> pen_;
    std::optional<PlotLineType> line_type_;
    double width_ = 0.0;
    std::optional<Point> position_ = Point{};  // in plotter units; not known after an arc or a label
    double direction_ = 0.0;
    std::optional<Point> size_;
};

}  // namespace moxten
