// The commands of an AutoCAD script. The colour, the layer, the line type and the width of polylines are
// written only when they change. In a script a blank ends an answer just as a line end does, so every blank
// counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/file/records.h"
#include "tools/converter.h"
#include "tools/scrmaker/script_settings.h"
#include "tools/tool.h"

namespace moxten {

class ScriptWriter {
public:
    // Writes the text style.
    ScriptWriter(const ScriptSettings& settings, OutputFile& output);

    // The layer, the colour and the line type of an element that a block stands for. A width that the
    // thickness table knows leaves the colour as it is.
    void select_for_block(const LineFields& line);

    void write_line(const DrawnLine& line);
    void write_arc(const record::Arc& arc);
    void write_text(const record::Text& text);
    void write_insert(const PartMapping& mapping, Point position, const record::Placement& placement);

    // Edges that follow each other share one command, until a setting changes or the outline ends.
    void write_edge(Segment edge, const LineFields& line);
    void end_outline() { end_command("\n"); }

private:
    // A thin line stands for its width by its colour alone. A wide one is a polyline.
    enum class Weight { THIN, WIDE };

    // A number that grows with the drawing. So do points; other numbers do not.
    struct Length {
        double value = 0.0;
    };

    Weight weight_of(const LineFields& line) const;
    void select(const LineFields& line);
    static std::string_view line_command(Weight weight) {
        return weight == Weight::THIN ? "LINE " : "PLINE ";
    }

    void set_colour(int colour);
    void set_colour_of(const LineFields& line);
    void set_layer(int layer);
    void set_line_type(int style);
    void end_command(std::string_view ending);

    void write_segment(Segment segment, const LineFields& line);
    void write_ends(Segment segment, const LineFields& line);
    void write_characters(std::string_view characters);

    template <typename... Pieces>
    void write(const Pieces&... pieces) {
        text_.clear();
        (put(pieces), ...);
        output_.append(text_);
    }

    void put(std::string_view words) { text_ += words; }
    void put(int number) { text_ += std::to_string(number); }
    void put(double number);
    void put(Length length) { put(length.value * settings_.rescale); }
    void put(Point point);

    const ScriptSettings& settings_;
    OutputFile& output_;
    std::string text_;
    std::optional<int> colour_;
    std::optional<int> layer_;
    std::optional<std::size_t> line_type_;
    std::optional<float> polyline_width_;
    std::optional<Weight> open_command_;  // of an outline
};

}  // namespace moxten
