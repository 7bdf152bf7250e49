/*
 * Reads a drawing line by line: the parser turns each line into a record, and std::visit picks the
 * take overload for it. A main record makes an item and leaves it in element_, where the
 * sub-records that follow add to it. The next main record, or the end of the text, finishes that
 * item, and only then do its extents, drawing and network follow. A full load sets up the drawing
 * and its network, while an insert or a merge adds to a drawing that exists and leaves its layers
 * and grid alone.
 */
#include "model/file/reader.h"

#include <utility>

#include "common/lines.h"
#include "common/text.h"
#include "model/constructors.h"
#include "model/file/part_reader.h"
#include "model/file/records.h"
#include "model/network/network_loader.h"

namespace moxten {
namespace {

// A stream whose ends are closer than this in x and in y is dropped.
constexpr double shortest_stream = 0.3;

// The range of the scale at which a file is shown while it is read.
constexpr double least_loading_scale = 0.5;
constexpr double greatest_loading_scale = 5.0;
constexpr double screen_rows_per_scale = 256.0;

// The finest scale that a view record can hold. Anything below it would divide by zero.
constexpr double least_usable_scale = 0.000001;

class DrawingReader {
public:
    DrawingReader(DrawingGlobals& drawing, ReadMode mode, const ReadContext& context)
        : drawing_(drawing),
          elements_(drawing.elements),
          mode_(mode),
          context_(context),
          parser_(drawing),
          parts_(drawing.elements, mode, context) {
        drawing_.view.tolerance = least_tolerance;
        // Whether network_ holds a value is the test for a full load from here on.
        if (mode == READ_FULL) network_.emplace(elements_, least_tolerance);
    }

    void read_line(std::string_view line) {
        line_ = line;
        // A new main record closes the item before it, and this must happen before take puts
        // another one in element_.
        if (!is_sub_record(line)) {
            finish_element();
        } else if (parser_.header() == Header::VIEWPOINT && mode_ != READ_FULL) {
            return;
        }
        const Record parsed = parser_.parse(line);
        // Anything but a part's start or end counts as content, even a line that is not
        // recognised. The waiting start marker is made first, so that it stands in front of the
        // items of its part.
        if (!std::holds_alternative<record::PartStart>(parsed) &&
            !std::holds_alternative<record::PartEnd>(parsed)) {
            parts_.settle_start();
        }
        std::visit([this](const auto& r) { this->take(r); }, parsed);
    }

    ReadResult finish() {
        // The last item has no main record behind it to finish it.
        finish_element();
        parts_.finish();
        // Left to the end, when the rows for all modes have been read.
        drawing_.attributes.load_mode_settings();
        drawing_.view.update_view_transform();
        // The second value is the shift that would bring the first point to the origin: (3, 4)
        // gives (-3, -4). A file without such a point gives no shift.
        return {needs_names_, first_point_ ? -*first_point_ : Point{}, has_viewpoint_};
    }

private:
    void take(const record::Unrecognised&) { report_unrecognised(); }

    void take(const record::Extents& r) {
        if (mode_ == READ_MERGE) return;
        View& view = drawing_.view;
        if (mode_ == READ_INSERT) {
            drawing_.grow_extents(r.box.min);
            drawing_.grow_extents(r.box.max);
        } else {
            const Point area = view.world_size();
            // The larger ratio makes the whole box fit. A box of 400 by 100 in an area of 100 by
            // 50 gives 4 and 2, so 4; a display height of 512 then caps it at 512 / 256 = 2, which
            // lies within the loading range.
            const double fitting =
                std::max(std::abs(r.box.width()) / area.x, std::abs(r.box.height()) / area.y);
            view.centre = r.box.centre();
            view.drawing_scale = std::min(fitting, view.display_height / screen_rows_per_scale);
            // Emptied so that the extents grow from the elements that are read, not from the box
            // in the file.
            drawing_.extents = {};
        }
        // Applies to an insert too, where it limits the scale that the view already had.
        view.drawing_scale = std::clamp(view.drawing_scale, least_loading_scale, greatest_loading_scale);
        view.update_view_transform();
        view.tolerance = least_tolerance;
    }

    void take(const record::Stream& r) {
        // A dropped stream leaves element_ empty, which is why accept_line also makes the parser
        // drop the header.
        if (!accept_line(r.segment, shortest_stream)) return;
        const LineData data{r.segment, r.line.attributes(), r.arrowhead};
        const PointIds ids{r.start_id, r.end_id};
        element_ = network_ ? &network_->add_stream(data, ids) : &create_loose_stream(elements_, data, ids);
    }

    void take(const record::Bend& r) {
        // Bends come in pairs of records. The first is held as the place where the line stops, the
        // second says where it resumes: positions 10 and 12 make one gap from 10 to 12.
        if (const auto stop = std::exchange(gap_start_, std::nullopt)) {
            element_->as<StreamLine>().bends.push_back({*stop, stored(r.position)});
        } else {
            gap_start_ = stored(r.position);
        }
    }

    void take(const record::Line& r) {
        if (!accept_line(r.segment, shortest_plain_line)) return;
        element_ = &create_plain_line(elements_, {r.segment, r.line.attributes(), r.arrowhead});
    }

    void take(const record::Polygon& r) {
        note_first_point(r.position);
        drawing_.first_point = r.position;
        draft_ = create_polygon(elements_, r.position, r.line.attributes());
        element_ = draft_.item;
        // The part's start marker has been settled by now, so the answer is about the part that
        // this unit is in.
        element_->as<UnitPolygon>().set_group_marker(parts_.group_marker());
    }

    void take(const record::Edge& r) {
        drawing_.grow_extents(r.position);
        add_polygon_vertex(draft_, context_.listener, r.position, r.line.attributes(), least_tolerance);
        // Both points follow the vertex as the draft holds it, which need not be the position in
        // the record.
        drawing_.first_point = drawing_.second_point = draft_.last;
        // One edge on a layer without unique names is enough to tell the caller that names are
        // needed.
        if (!drawing_.layers.unique_names[r.line.layer]) needs_names_ = true;
    }

    void take(const record::Texts&) { create_text_group(elements_); }

    void take(const record::Text& r) {
        // The marker itself was not made, so the text would land on whichever item happens to be
        // last.
        if (parser_.header() == Header::PART && mode_ == READ_MERGE) return;
        // The last item in the list, not element_: part markers and text groups take texts too but
        // do not set element_.
        DrawItem* item = elements_.items.last();
        if (!item) return report_unrecognised();

        const LabelFields& label = r.label;
        // Five characters of width 2 and height 3 give a size of (10, 3). The extents take in the
        // label's position and the opposite corner, turned by its angle.
        const Point size{static_cast<double>(r.text.size()) * label.width, label.height};
        drawing_.second_point = label.position;
        drawing_.grow_extents(label.position);
        drawing_.grow_extents(label.position + turned(size, direction(label.angle)));
        item->texts.push_back(create_text_record(r.text, r.tag_type, label.label(), r.colour, r.layer));
    }

    void take(const record::Arc& r) {
        note_first_point(r.centre);
        drawing_.first_point = r.centre;
        // The box of the full circle, whatever part of it the arc covers.
        drawing_.grow_extents(r.centre - Point{r.radius, r.radius});
        drawing_.grow_extents(r.centre + Point{r.radius, r.radius});
        element_ = &create_arc_element(elements_, {stored(r.centre), stored(r.radius), stored(r.begin),
                                                   stored(r.end), stored(r.aspect), r.line.attributes()});
    }

    void take(const record::Pattern& r) {
        note_first_point(r.segment.start);
        drawing_.first_point = r.segment.start;
        drawing_.second_point = r.segment.end;
        drawing_.grow_extents(r.segment.start);
        drawing_.grow_extents(r.segment.end);
        element_ = &create_polyline(elements_, r.segment, r.line.attributes());
    }

    void take(const record::PatternStep& r) {
        add_polyline_segment(element_->as<Polyline>(), r.start_step, r.end_step, r.repeat);
    }

    void take(const record::Control& r) {
        drawing_.second_point = r.label.position;
        const std::string name = trim_to_length(r.name, max_name_length);
        element_ = &create_control_element(elements_, r.kind, name, r.label.label(), r.colour, r.layer);
    }

    void take(const record::Spec& r) {
        // Asked before the new specification joins the list, since the question is about the next
        // one.
        const bool shares_position = control().next_shares_bubble();
        SpecNode& spec = control().specifications.emplace_back(
            SpecNode{r.label.label(), stored(r.value), {}, trim_to_length(r.name, max_name_length), r.kind});
        if (shares_position) spec.label.position = control().label.position;
        // Points into the newest entry. Adding another may move the entries in memory, but that
        // record sets the pointer anew before its own vertices arrive.
        control_lines_ = &spec.vertices;
    }

    void take(const record::Measurement& r) {
        control().measurements.push_back({r.label.label(),
                                          stored(r.measured),
                                          stored(r.weighting),
                                          {},
                                          trim_to_length(r.name, max_name_length),
                                          r.colour,
                                          r.layer,
                                          r.completion});
        control_lines_ = &control().measurements.back().vertices;
    }

    void take(const record::ControlVertex& r) {
        control_lines_->push_back({stored(r.position), r.line.attributes()});
    }
    void take(const record::ControlData& r) {
        control_lines_->push_back({stored(r.position), r.line.attributes()});
    }
    void take(const record::Optimisation& r) { control().optimisation = r.values; }

    void take(const record::AuditLine& r) {
        if (const auto number = context_.audit_lines.append_audit_line(r.text)) {
            control().audit_lines.push_back({*number});
        } else if (!std::exchange(audit_lines_lost_, true)) {
            context_.listener.acknowledge("Cannot store audit trail lines; saving would lose them");
        }
    }

    void take(const record::PartStart& r) {
        if (parts_.keeps_markers()) return parts_.start(r);
        skip_marker();
    }

    void take(const record::PartEnd& r) {
        if (!parts_.keeps_markers()) return skip_marker();
        // An end without a start makes no marker, so the header is dropped to keep what follows it
        // from being taken for a marker's.
        if (!parts_.end(r)) parser_.drop_header();
    }

    void take(const record::Orientation& r) {
        if (parts_.orient(r.point)) return;
        parser_.drop_header();
        report_unrecognised();
    }

    void take(const record::OrientationLine& r) { parts_.add_orientation_line(r.segment); }

    void take(const record::LayerFlag& r) {
        // Flags of an inserted or merged file must not change the layers of the drawing that
        // receives it.
        if (mode_ != READ_FULL) return;
        switch (r.flag) {
            case record::Flag::INVISIBLE: return drawing_.layers.invisible.set(r.layer);
            case record::Flag::UNIQUE_NAMES: return drawing_.layers.unique_names.set(r.layer);
            case record::Flag::DORMANT: return drawing_.layers.dormant.set(r.layer);
        }
    }

    void take(const record::Grid& r) {
        if (mode_ != READ_FULL) return;
        drawing_.guide_spacing = r.guide_spacing;
        drawing_.snap_spacing = r.snap_spacing;
    }

    // These stay in the file: saving and the generator take them from there.
    void take(const record::SimulatorText&) {}

    void take(const record::Viewpoint& r) {
        has_viewpoint_ = true;
        drawing_.first_point = r.first_point;
        drawing_.second_point = r.second_point;
        drawing_.view.centre = r.centre;
        // A smaller scale, zero and negative ones among them, is passed over and the view keeps
        // the one it had.
        if (r.drawing_scale >= least_usable_scale) drawing_.view.drawing_scale = r.drawing_scale;
    }

    void take(const record::Settings& r) {
        drawing_.attributes.kept_arrowhead_length = r.arrowhead_length;
        drawing_.attributes.kept_crossing_gap = r.crossing_gap;
        // Taken as the file gives it, replacing any count reached so far.
        elements_.next_point_id = r.next_point_id;
    }

    void take(const record::ModeRow& r) { drawing_.attributes.slot(r.mode) = r.settings; }

    ControlElement& control() const { return element_->as<ControlElement>(); }
    void report_unrecognised() const { context_.listener.acknowledge(unrecognised_line_message(line_)); }

    void note_first_point(Point point) {
        if (!first_point_) first_point_ = point;
    }

    // A merge passes over the texts of a marker in silence; elsewhere they have nothing to belong to.
    void skip_marker() {
        if (mode_ != READ_MERGE) parser_.drop_header();
    }

    bool accept_line(Segment segment, double shortest) {
        // Noted even when the line is then dropped, so a line too short can still decide the shift
        // that finish returns.
        note_first_point(segment.start);
        // Both directions must be short: with 0.3, a line from (0, 0) to (0.2, 0.2) goes, and one
        // to (0.2, 1) stays.
        if (!within(segment.start, segment.end, shortest)) return true;
        parser_.drop_header();
        context_.listener.acknowledge(zero_length_message(segment));
        return false;
    }

    // As drawing the line does, so that the file that is saved does not depend on there being a screen.
    void grow_extents_by_line(Segment last_stretch, int layer) {
        // Visibility follows the layer flags read up to this line.
        if (!drawing_.layers.visible(layer)) return;
        drawing_.grow_extents(last_stretch.start + context_.insertion);
        drawing_.grow_extents(last_stretch.end + context_.insertion);
    }

    void finish_element() {
        gap_start_.reset();  // half of a gap is none
        // Emptying element_ makes a second call harmless, and read_line and finish both call this
        // without asking whether an item is open.
        DrawItem* item = std::exchange(element_, nullptr);
        if (!item) return;

        if (const auto* stream = item->get_if<StreamLine>()) {
            // With a start at 0, a gap from 4 to 6 and an end at 10, the last stretch runs from 6
            // to 10. This waits for the finish because the bends arrive after the stream.
            const Point from = stream->bends.empty() ? stream->start->position : stream->bends.back().resume;
            grow_extents_by_line({from, stream->end->position}, stream->line.layer);
        } else if (const auto* plain = item->get_if<PlainLine>()) {
            grow_extents_by_line(plain->segment(), plain->line.layer);
        }
        // An insert or a merge stops here: its items are neither drawn nor connected by this
        // reader.
        if (!network_) return;

        if (includes(ITEM_STREAM_LINE | ITEM_PLAIN_LINE | ITEM_UNIT_POLYGON | ITEM_ARC, item->kind())) {
            context_.listener.draw(*item);
        }
        // A unit joins the network only now, when all its edges are known.
        if (item->is<UnitPolygon>()) network_->add_unit(*item);
    }

    DrawingGlobals& drawing_;
    Elements& elements_;
    ReadMode mode_;
    const ReadContext& context_;
    RecordParser parser_;
    PartReader parts_;
    std::optional<NetworkLoader> network_;  // only a full load connects

    // A view into the caller's text, kept for the message about a line that is not recognised.
    std::string_view line_;
    DrawItem* element_ = nullptr;  // what the sub-records add to; the parser lets only its own through
    PolygonDraft draft_;
    std::optional<BendPoint> gap_start_;
    std::vector<ControlLineVertex>* control_lines_ = nullptr;

    std::optional<Point> first_point_;
    bool needs_names_ = false;
    bool has_viewpoint_ = false;
    bool audit_lines_lost_ = false;
};

}  // namespace

ReadResult read_drawing_file(DrawingGlobals& drawing, std::string_view text, ReadMode mode,
                             const ReadContext& context) {
    DrawingReader reader(drawing, mode, context);
    context.listener.notify(Notice::LOADING);
    for_each_line(text, [&](std::string_view line) { reader.read_line(line); });
    return reader.finish();
}

bool check_memory_for_file(std::string_view name, std::size_t length, std::int64_t free_bytes,
                           ModelListener& listener) {
    // Adds a twentieth and rounds up to a multiple of four: 100 bytes become 105, then 108. An
    // empty file needs 0 and is refused with the same message.
    const auto with_margin = static_cast<std::int64_t>(length + length / 20);
    const std::int64_t needed = (with_margin + 3) / 4 * 4;
    if (needed > 0 && needed <= free_bytes) return true;

    listener.acknowledge("Insufficient memory to load file " + std::string(name) + ".  NOT LOADED!");
    return false;
}

}  // namespace moxten
