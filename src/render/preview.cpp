/*
 * Draws a part file straight from its text, without building a drawing from it. Each line is
 * parsed into a record, and the overload of take for its type draws it or keeps what later records
 * need. The order of the records matters: the extents must come first, because they turn the size
 * of the box into the scale, and a polygon or pattern must come before the edges or steps that
 * continue it.
 */
#include "render/preview.h"

#include "common/text.h"
#include "model/file/records.h"
#include "render/pen/pen.h"
#include "render/text/text.h"

namespace moxten {
namespace {

// In millimetres after scaling: anything smaller would only be a blot.
constexpr double shortest_shown_line = 1.0;
constexpr double smallest_shown_size = 2.0;

// An extent below this is taken as flat, which avoids dividing by nearly nothing.
constexpr double least_extent = 0.001;
constexpr int origin_colour = 2;

class PartPreview {
public:
    PartPreview(Pen& pen, const Box& box) : pen_(pen), origin_(box.min), factor_{box.width(), box.height()} {}

    void draw(std::string_view text) {
        for (const std::string_view line : split_lines(text)) {
            const Record parsed = parser_.parse(line);
            // The header is asked for after parsing, so it belongs to the current line. Nothing
            // from the viewpoint on is drawn.
            if (parser_.header() == Header::VIEWPOINT) return;
            if (parser_.header() == Header::CONTROL || parser_.header() == Header::PART) continue;
            std::visit([this](const auto& r) { this->take(r); }, parsed);
        }
    }

private:
    // Catches the record types without an overload of their own; for the others the exact overload
    // wins over the template.
    template <typename Other>
    void take(const Other&) {}

    // Until here the factors are the size of the box.
    void take(const record::Extents& r) {
        const auto fitting = [](double room, double extent) {
            return extent < least_extent ? 1.0 : room / extent;
        };
        // The smaller factor serves both directions, so that the part keeps its proportions.
        // Extents of 120 by 40 in a box of 60 by 40 give min(0.5, 1.0) = 0.5.
        const double factor = std::min(fitting(factor_.x, r.box.width()), fitting(factor_.y, r.box.height()));
        factor_ = {factor, factor};
        // This brings the lower corner of the extents onto that of the box: with the box at 10,
        // the extents at 20 and a factor of 0.5, the origin becomes 0, and 20 * 0.5 + 0 is 10
        // again.
        origin_ -= r.box.min * factor;

        set_stroke({.colour = origin_colour});
        for (const Point arm : {Point{6, 3}, Point{6, -3}, Point{3, 6}, Point{3, -6}}) {
            // The arms are counted in pixels, so the mark doesn't grow or shrink with the part.
            const Point reach = arm * pen_.view().pixel_size();
            pen_.world_line({origin_ - reach, origin_ + reach});
        }
    }

    void take(const record::Stream& r) { draw_line(r.segment, r.line); }
    void take(const record::Line& r) { draw_line(r.segment, r.line); }
    void take(const record::Polygon& r) { vertex_ = mapped(r.position); }

    void take(const record::Edge& r) {
        const Segment edge{vertex_, mapped(r.position)};
        // Moved on before the colour is tested, so that the edge after an undrawn one starts at
        // the right vertex.
        vertex_ = edge.end;
        if (r.line.colour == 0) return;
        set_stroke(r.line);
        pen_.world_line(edge);
    }

    void take(const record::Arc& r) {
        if (r.radius * factor_.y <= smallest_shown_size) return;
        pen_.draw_arc({mapped(r.centre), r.radius * factor_.x, r.begin, r.end, r.aspect}, thin(r.line));
    }

    void take(const record::Pattern& r) {
        // Kept for the steps that follow, which have neither a starting line nor a stroke of their
        // own.
        pattern_ = {mapped(r.segment.start), mapped(r.segment.end)};
        pattern_line_ = r.line;
        draw_line(r.segment, r.line);
    }

    void take(const record::PatternStep& r) {
        set_stroke(pattern_line_);
        for (int copy = 0; copy < r.repeat; ++copy) {
            // Steps are distances, so they are scaled without adding the origin. The sum stays in
            // pattern_, and the next step record goes on from the last copy.
            pattern_ = {pattern_.start + scaled(r.start_step), pattern_.end + scaled(r.end_step)};
            pen_.world_line(pattern_);
        }
    }

    void take(const record::Text& r) {
        const Point cell = scaled({r.label.width, r.label.height});
        if (cell.y <= smallest_shown_size) return;
        set_stroke({.colour = r.colour});
        draw_stroke_text(pen_, mapped(r.label.position), {cell.y, cell.x, r.label.angle}, r.text);
    }

    // A line that is too short takes its sub-records with it.
    void draw_line(Segment segment, const LineFields& line) {
        const Segment shown{mapped(segment.start), mapped(segment.end)};
        if (within(shown.start, shown.end, shortest_shown_line)) return parser_.drop_header();
        set_stroke(line);
        pen_.world_line(shown);
    }

    // Attributes other than style and colour keep their defaults, whatever the file says.
    static LineAttributes thin(const LineFields& line) {
        return {.style = line.style, .colour = line.colour};
    }
    void set_stroke(const LineFields& line) { pen_.set_stroke(thin(line)); }
    Point scaled(Point p) const { return {p.x * factor_.x, p.y * factor_.y}; }
    Point mapped(Point p) const { return scaled(p) + origin_; }

    Pen& pen_;
    RecordParser parser_;
    Point origin_;
    Point factor_;
    Point vertex_;
    Segment pattern_;
    LineFields pattern_line_;
};

}  // namespace

// A new object for each call, so no scale or parser state passes from one preview to the next.
void draw_part_preview(Pen& pen, std::string_view text, const Box& box) {
    PartPreview(pen, box).draw(text);
}

}  // namespace moxten
