/*
 * Proposes a position and angle for a FORMAT tag, lets the user accept, change or abandon it, and
 * adds the text to the item. A stream's proposal lies beside the line and follows its angle; a
 * unit's is the picked point or the next line below its last format. Each round of the loop copies
 * the proposal into the working point and angle, picks, and lets other commands alter the
 * proposal. The mode's settings are loaded again at the end, whether or not a tag was made.
 */
#include "process/dialogs/format_placement.h"

#include <algorithm>

#include "dialogs/line_editor.h"
#include "model/constructors.h"
#include "model/geometry.h"
#include "process/dialogs/bubble.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

struct Proposal {
    Point position;
    double angle = 0.0;

    // Downwards, as the text reads.
    Proposal moved_across(double distance) const {
        return {position - perpendicular(direction(angle)) * distance, angle};
    }
};

// A text on an upright stream reads upwards, whichever way that flows.
Proposal beside_stream(Segment stream, Point on_it, const ModeSettings& settings) {
    const double angle = line_midpoint_and_angle(stream).angle;
    // An angle that rounds to -90 would read downwards, so it becomes 90.
    const Proposal on_the_line{on_it, stored(angle) <= -90.0F ? 90.0 : angle};
    // A spacing above 1 gives a negative distance, which lifts the text off the line by half the
    // gap between lines of text. With a spacing of 1.5 and a height of 2 the distance is -0.5.
    return on_the_line.moved_across((1.0 - settings.text_line_spacing) * settings.text_height / 2.0);
}

// Near the end of the stream that a text reads away from, and clear of the arrowhead.
Point reading_start(const StreamLine& stream, double text_width, double tolerance) {
    const Segment line = stream.segment();
    const Point run = line.vector();
    const double length = point_distance(line.start, line.end);
    // A stream of no length has no direction; the zero vector avoids the division and makes the
    // result its end point.
    const Point along = length > 0.0 ? run / length : Point();
    // Upright streams are judged by y, within the tolerance, as their x says nothing about the
    // reading direction.
    const bool reads_with_flow = run.x > tolerance || (run.y > tolerance && run.x >= -tolerance);
    // With a text width of 2 and an arrowhead of 1, a stream from (0,0) to (10,0) gives (2,0), and
    // one from (10,0) to (0,0) gives (3,0). Both start near the left end, the second beyond its
    // arrowhead.
    return reads_with_flow ? line.start + along * text_width
                           : line.end - along * (text_width + stream.arrowhead);
}

// The formats of a unit stand in a column.
Proposal at_unit(const DrawItem& unit, Point picked, const ModeSettings& settings) {
    // Searched from the back, so a new tag goes under the latest one. A spacing of 1.5 and a
    // height of 2 put it 3 lower, at the same angle.
    const auto last = std::find_if(unit.texts.rbegin(), unit.texts.rend(),
                                   [](const TextRecord& text) { return text.tag_type == TagType::FORMAT; });
    if (last == unit.texts.rend()) return {picked, settings.text_angle};
    return Proposal{last->label.position, last->label.angle}.moved_across(settings.text_line_spacing *
                                                                          settings.text_height);
}

class FormatPlacement {
public:
    FormatPlacement(Shell& shell, DrawItem& item, Point picked)
        : shell_(shell), drawing_(shell.drawing), item_(item), picked_(picked) {}

    // False leaves the item without a new text.
    bool run(std::string_view text) {
        propose(first_proposal());
        while (true) {
            const PickResult pick = pick_place();
            if (pick.is('Q', Button::RIGHT)) return false;
            if (pick.is('P', Button::MIDDLE)) break;
            obey(pick);
        }
        attach(text);
        return true;
    }

private:
    // The working angle is that of the proposal, so the mode's own settings are read from their slot.
    const ModeSettings& settings() const {
        return drawing_.attributes.slot(drawing_.attributes.drawing_mode);
    }

    // A stream's first proposal is beside the point on it nearest to the pick, not at its reading
    // start, which is what the automatic position gives. For a unit the two are the same.
    Proposal first_proposal() const {
        const auto* stream = item_.get_if<StreamLine>();
        if (stream == nullptr) return automatic_proposal();
        return beside_stream(stream->segment(), point_segment_distance(picked_, stream->segment()).point,
                             settings());
    }

    Proposal automatic_proposal() const {
        const auto* stream = item_.get_if<StreamLine>();
        if (stream == nullptr) return at_unit(item_, picked_, settings());
        const Point start = reading_start(*stream, settings().text_width, drawing_.view.tolerance);
        return beside_stream(stream->segment(), start, settings());
    }

    void propose(const Proposal& proposal) {
        proposal_ = proposal;
        aim_at(shell_, proposal.position);
    }

    PickResult pick_place() {
        shell_.messages.show_status_word("format");
        shell_.bar.set({{"View", 'V'}, {"Zoom", 'Z'}, {"Set", 'S'}});
        shell_.messages.show_message(
            3, Align::LEFT, "format & results position:  Auto-position <left mouse>  Place <middle mouse>");
        // Set in each round, because a side command or a new proposal may have changed them.
        // attach() takes the angle from these working attributes.
        drawing_.first_point = proposal_.position;
        drawing_.attributes.current.text_angle = proposal_.angle;
        return pick_with_text_frame(shell_,
                                    item_.is<StreamLine>() ? Feedback::POINTER : Feedback::RUBBER_LINE);
    }

    void obey(const PickResult& pick) {
        if (pick.is('A', Button::LEFT)) return propose(automatic_proposal());
        const double angle_before = settings().text_angle;
        if (!run_side_command(shell_, pick.key())) beep(shell_);
        // Taken over just when the command changed the mode's angle. Otherwise a mere zoom would
        // replace the angle of the stream with that of the mode.
        if (settings().text_angle != angle_before) proposal_.angle = settings().text_angle;
        // The aim returns to the proposal, whatever the command left in the second point.
        drawing_.second_point = proposal_.position;
    }

    // A pointer that rests on the proposal means the proposal, not the middle of that pixel.
    void attach(std::string_view text) {
        const bool as_proposed =
            screen_point(shell_, drawing_.second_point) == screen_point(shell_, proposal_.position);
        const Point place = as_proposed ? proposal_.position : drawing_.second_point;
        item_.texts.push_back(create_text_record(text, TagType::FORMAT, place, drawing_.attributes.current));
        drawing_.drawing_changed = true;
        flash_item(shell_, item_, flash_pause);
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    DrawItem& item_;
    Point picked_;
    Proposal proposal_;
};

}  // namespace

bool place_format_tag(Shell& shell, DrawItem& item, Point picked, std::string_view text) {
    const bool placed = FormatPlacement(shell, item, picked).run(text);
    // Must follow run(), which makes the tag with the proposal's angle in the working attributes.
    // This puts the mode's own angle back.
    shell.drawing.attributes.load_mode_settings();
    return placed;
}

}  // namespace moxten
