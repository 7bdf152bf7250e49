/*
 * Converts a drawing to a script, with INSERT commands in place of the parts that the settings map
 * to blocks. script_converter_main reads the settings, chooses the layers and runs convert_drawing
 * on a ScriptConverter. Its note overloads follow the records to know the open part, its first
 * point and the line settings its block needs, while the convert methods pass elements to
 * ScriptWriter. Both sides share part_: while a mapped part is open converts_layer refuses its
 * layers, and the end of the part writes the block.
 */
#include "tools/scrmaker/script_converter.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "tools/converter.h"
#include "tools/scrmaker/script_settings.h"
#include "tools/scrmaker/script_writer.h"

namespace moxten {
namespace {

struct OpenPart {
    std::string name;
    const PartMapping* mapping = nullptr;  // null for a part whose elements are converted
    std::optional<Point> first_point;      // of its first element
};

class ScriptConverter : public Converter {
public:
    ScriptConverter(const ScriptSettings& settings, OutputFile& output, std::ostream& console)
        : settings_(settings), script_(settings, output), console_(console) {}

    bool converts_layer(int layer) const override { return !in_mapped_part() && is_wanted(layer); }
    // Without mappings note_record follows nothing and part_ stays empty, so the second condition
    // has to accept the orientation.
    bool accepts_orientation() const override { return part_ || settings_.parts.empty(); }

    void note_record(const Record& record) override {
        if (!settings_.parts.empty()) std::visit([this](const auto& r) { note(r); }, record);
    }

    void convert_line(const DrawnLine& line) override { script_.write_line(line); }
    void convert_arc(const record::Arc& arc) override { script_.write_arc(arc); }

    void convert_polygon(const UnitPolygon& polygon) override {
        const std::vector<PolygonVertex>& vertices = polygon.vertices;
        // The line of a vertex belongs to the edge that ends there, so that of vertex 0 is not
        // used. With four vertices and a hidden second edge, 0-1 and 2-3 become two outlines.
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            const LineAttributes& line = vertices[i].line;
            if (line.colour != 0 && converts_layer(line.layer)) {
                script_.write_edge({vertices[i - 1].position, vertices[i].position}, LineFields::of(line));
            } else {
                script_.end_outline();
            }
        }
        script_.end_outline();
    }

    void convert_text(const record::Text& text) override {
        // Asks is_wanted and not converts_layer, so a text that arrives here while a mapped part
        // is open is still written.
        if (is_wanted(text.layer) && !text.text.empty()) script_.write_text(text);
    }

    // For a part that is still open where it no longer may be.
    void abandon_part() {
        if (part_) console_ << "found no end of Part named " << part_->name << ", part ignored\n";
        part_.reset();
    }

private:
    bool is_wanted(int layer) const { return layer <= settings_.maximum_layer && !settings_.excluded[layer]; }
    bool in_mapped_part() const { return part_ && part_->mapping; }

    void note(const record::PartStart& start) {
        // Parts do not nest: a start while another part is open drops that one without an INSERT.
        abandon_part();
        part_ = OpenPart{start.name, settings_.mapping_of(start.name)};
    }

    // The insertion point of a part is kept as the way from its first point to its origin.
    void note(const record::PartEnd& end) {
        if (!part_) {
            console_ << "end of a Part named " << end.name
                     << " was found, there was no start to it; part ignored\n";
        } else if (part_->first_point && end.placement) {
            // first_point is set only in a mapped part, so mapping is not null here. A first point
            // of (10, 5) and an insertion of (-2, 1) put the block at (8, 6).
            script_.write_insert(*part_->mapping, *part_->first_point + end.placement->insertion,
                                 *end.placement);
        }
        part_.reset();
    }

    void note(const record::Stream& stream) { note_element(stream.segment.start, stream.line); }
    void note(const record::Line& line) { note_element(line.segment.start, line.line); }
    void note(const record::Arc& arc) { note_element(arc.centre, arc.line); }
    void note(const record::Pattern& pattern) { note_element(pattern.segment.start, pattern.line); }

    // A polygon's own layer field holds its group marker, so its layer is that of its first edge.
    void note(const record::Polygon& polygon) {
        note_first_point(polygon.position);
        polygon_line_ = polygon.line;
    }

    void note(const record::Edge& edge) {
        // The first edge takes the line out, in a mapped part or not, so later edges of the
        // polygon change nothing.
        auto line = std::exchange(polygon_line_, std::nullopt);
        if (!line || !in_mapped_part()) return;
        line->layer = edge.line.layer;
        script_.select_for_block(*line);
    }

    // Takes the records that have no overload of their own, texts among them. For the others the
    // plain overload wins over the template.
    template <typename Other>
    void note(const Other&) {}

    // The block will be inserted with the settings of the last element of its part.
    void note_element(Point point, const LineFields& line) {
        note_first_point(point);
        if (in_mapped_part()) script_.select_for_block(line);
    }

    void note_first_point(Point point) {
        if (in_mapped_part() && !part_->first_point) part_->first_point = point;
    }

    const ScriptSettings& settings_;
    ScriptWriter script_;
    std::ostream& console_;
    std::optional<OpenPart> part_;
    std::optional<LineFields> polygon_line_;  // until the first edge of the polygon
};

void choose_layers(ScriptSettings& settings, const Invocation& call) {
    if (call.arguments.size() > 1) settings.maximum_layer = whole_argument(call.arguments[1]);
    call.console << "Converting all layers up to " << settings.maximum_layer << '\n';
    // Capped after the message, which shows the number as given. The cap keeps the index of the
    // loop below layer_count.
    settings.maximum_layer = std::min(settings.maximum_layer, layer_count);
    for (int layer = 0; layer < settings.maximum_layer; ++layer) {
        if (settings.excluded[layer]) call.console << " except layer " << layer << '\n';
    }
}

}  // namespace

int script_converter_main(const Invocation& call) {
    if (call.arguments.empty() || call.arguments.size() > 2) {
        call.console << "Enter the filename to be converted and optional maximum layer"
                        "\n  Example: scrmaker FILENAME 99\n";
        return failure_exit_code;
    }
    return reporting_failure(call.console, [&] {
        const InputFile drawing = open_drawing(call.files, call.arguments.front());
        ScriptSettings settings =
            read_script_settings(call.files.read_text("scrmaker.ini").value_or(""), call.console);
        const std::string name = without_last_extension(drawing.name) + ".SCR";
        OutputFile output(call, name, {drawing.name}, "Could not open " + name);
        choose_layers(settings, call);

        // The constructor already writes the text style, so the settings must have been read by
        // now.
        ScriptConverter converter(settings, output, call.console);
        convert_drawing(drawing.content, converter, call.console);
        // A drawing may end inside a part, and then no further start comes to report it.
        converter.abandon_part();
        output.commit();
    });
}

}  // namespace moxten
