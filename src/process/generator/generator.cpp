/*
 * Builds the simulator's input text from a flowsheet. Generator::run writes the tags, then a block
 * for each point's unit or node, then the units that no point led to; the block writers share one
 * Generation, whose sections are checked and joined only after the last block. A GenerationStopped
 * thrown at any depth ends the run and is caught in generate_simulator_input, which still hands
 * back the text so far. The remaining functions frame that text with the drawing's own lines and
 * name the data file.
 */
#include "process/generator/generator.h"

#include <algorithm>
#include <utility>

#include "common/file_names.h"
#include "common/text.h"
#include "model/network/walks.h"
#include "process/generator/blocks.h"
#include "process/generator/groups.h"
#include "process/generator/report.h"
#include "process/simulator_text.h"
#include "process/streams.h"
#include "process/tags.h"

namespace moxten {
namespace {

// The first vertex is skipped, so the polygon must have at least one.
bool has_mixed_edges(const UnitPolygon& unit, FluidClass fluid) {
    return std::any_of(unit.vertices.begin() + 1, unit.vertices.end(), [fluid](const PolygonVertex& vertex) {
        return fluid_class(vertex.line.layer) != fluid;
    });
}

class Generator {
public:
    Generator(const Flowsheet& flowsheet, const AuditLineStore& audit_lines, Clock& clock,
              GeneratorUser& user)
        : generation_(flowsheet, audit_lines, user),
          targets_(generation_),
          flowsheet_(flowsheet),
          drawing_(flowsheet.drawing()),
          out_(generation_.sections),
          clock_(clock),
          user_(user) {}

    void run() {
        user_.show_progress(" ");
        user_.show_status_word("initialize");
        write_simulator_tags();
        // The user is asked only when there are measurements to use. Any answer but
        // USE_MEASUREMENTS clears the flag, which drops the MEASUREMENTS section and lets an
        // optimisation pass check_optimisation.
        if (generation_.measurements_present) {
            generation_.measurements_present = user_.ask_data_file_type() == DataFileType::USE_MEASUREMENTS;
        }
        show_control_layers();
        out_.data += '\n';

        SpecChecks checks(generation_, targets_);
        for (const ConnectionPoint& point : drawing_.elements.points) write_point(checks, point);
        write_unconnected_units(checks);

        // This has to wait for the last block, since the objective and variation texts are judged
        // by whether they are empty.
        check_optimisation();
        join_sections();
        write_report();
        out_.data += "DEVICE NARROW\n";
        offer_unused_elements();
    }

    std::string take_text() { return std::move(out_.data); }

private:
    void write_simulator_tags() {
        out_.data += flowsheet_.tags().definitions;
        // With no fluid defined, only the definitions are written: the tag blocks and group files
        // are left out and no control elements are attached.
        if (std::ranges::none_of(flowsheet_.fluids().classes, &Fluid::is_defined)) return;
        out_.data += flowsheet_.tags().blocks;
        targets_.attach_control_elements();
        out_.data += flowsheet_.include_group_files();
    }

    // The checks point at control elements by flashing them.
    void show_control_layers() {
        const ModeSettings& control = drawing_.attributes.slot(DrawingMode::CONTROL);
        LayerInvisible& invisible = drawing_.layers.invisible;
        // With both layers visible already, the repaint is spared.
        if (!invisible[control.layer] && !invisible[control.text_layer]) return;
        invisible.set(control.layer, false);
        invisible.set(control.text_layer, false);
        user_.repaint();
    }

    void write_point(SpecChecks& checks, const ConnectionPoint& point) {
        DrawItem* unit = feeding_unit(point);
        // mark succeeds once per unit, so a unit that feeds three points is written at the first
        // of them. The later points still pass the fluid check below, but write neither a unit nor
        // a node block.
        const bool is_new_unit = unit != nullptr && generation_.mark(unit->serial());
        const std::optional<FluidClass> fluid = point_fluid(point, is_new_unit ? unit : nullptr);
        // The expected class starts at 0, so without has_fluid_ a drawing whose first fluid is of
        // class 0 would never get its selection line. The line must precede the block that relies
        // on it.
        if (fluid && (!has_fluid_ || *fluid != generation_.expected_fluid_class)) {
            generation_.select_fluid_class(*fluid, point);
            out_.data += generation_.fluid().selection_line();
            has_fluid_ = true;
        }
        if (is_new_unit) write_unit_block(generation_, checks, *unit, point);
        if (unit == nullptr) write_node_block(generation_, checks, point);
    }

    // That of the unit which is about to be written, else that of the first stream, outlets first.
    std::optional<FluidClass> point_fluid(const ConnectionPoint& point, const DrawItem* new_unit) {
        const std::vector<DrawItem*> outlets = streams_in(point.out_list);
        const std::vector<DrawItem*> inlets = streams_in(point.in_list);
        // A point with no streams and no new unit has no say, and the current fluid stays.
        if (outlets.empty() && inlets.empty() && new_unit == nullptr) return std::nullopt;

        FluidClass fluid = generation_.expected_fluid_class;
        if (!outlets.empty() || !inlets.empty()) {
            fluid = fluid_class(*(outlets.empty() ? inlets : outlets).front());
        }
        // The streams are compared with the first stream's class, before the unit's own class
        // replaces it. A unit may therefore differ from its streams, as long as these agree among
        // themselves and its edges match the unit.
        bool mixed = !count_unit_streams(outlets, fluid).same_fluid_class ||
                     !count_unit_streams(inlets, fluid).same_fluid_class;
        if (new_unit != nullptr) {
            fluid = fluid_class(*new_unit);
            mixed = mixed || has_mixed_edges(new_unit->as<UnitPolygon>(), fluid);
        }

        const StoredPoint at = point.position;
        if (mixed && feeding_unit(point) != nullptr) {
            generation_.fail(formatted("POLYGON PROCESS LAYERS WRONG: at point ID=%d at (%.1f,%.1f)",
                                       point.point_id, at.x, at.y));
        }
        // A node with one stream in and one out may change the fluid: an inlet of class 1 and an
        // outlet of class 2 pass, and 2 is returned. With more streams on either side a mixture
        // ends the run.
        if (mixed && (inlets.size() > 1 || outlets.size() > 1)) {
            generation_.fail(formatted("PROCESS LAYERS WRONG: POINT ID=%d at (%.1f,%.1f) #IN=%zu #OUT=%zu",
                                       point.point_id, at.x, at.y, inlets.size(), outlets.size()));
        }
        return fluid;
    }

    void write_unconnected_units(SpecChecks& checks) {
        for (DrawItem* unit : drawing_.elements.items.of_kind(ITEM_UNIT_POLYGON)) {
            // What is still unmarked was not met as the feeding unit of any point. No fluid is
            // selected here, so the one chosen last stays current.
            if (generation_.is_marked(*unit) || flowsheet_.is_dormant(*unit)) continue;
            write_group_use(generation_, checks, *unit);
            write_group_block(generation_, checks, *unit);
        }
    }

    void check_optimisation() {
        const bool optimize_found = !out_.objective.empty();
        const bool vary_found = !out_.variation.empty();
        if (vary_found && !optimize_found) {
            generation_.fail("Variables found to VARY, but no OPTIMIZE variable found");
        }
        if (optimize_found && !vary_found) {
            generation_.fail("OPTIMIZE variable initiated, but no variables found to VARY");
        }
        if (optimize_found && generation_.measurements_present) {
            generation_.fail("OPTIMIZE cannot be used with MEASUREMENTS");
        }
    }

    void join_sections() {
        std::string& data = out_.data;
        data.append("\nFLOWSHEET, CONNECT\n").append(out_.connections).append("ENDFLOWSHEET\n");
        data.append("\nSPECIFICATIONS\n").append(out_.specifications).append("ENDSPECIFICATIONS\n\n");
        if (generation_.measurements_present) {
            data += "MEASUREMENTS\n" + out_.measurements + "ENDMEASUREMENTS\n\n";
        }
        // The constraints belong to the OPTIMIZE block and go out only with an objective.
        // check_optimisation has already made sure that the list under VARY is not empty then.
        if (!out_.objective.empty()) {
            data += out_.objective + "    VARY\n" + out_.variation + out_.constraints + "ENDOPTIMIZE\n\n";
        }
    }

    void write_report() {
        if (!has_result_formats(drawing_.elements.items)) {
            user_.note_no_formats();
            return;
        }
        user_.show_status_word("repgen");
        const Report report = write_repgen_section(flowsheet_, user_.ask_results_layer(), clock_);
        // Complaints are shown but do not stop the run, and the report text is added regardless.
        for (const std::string& complaint : report.complaints) user_.acknowledge(complaint);
        out_.data += report.text;
    }

    // The file is complete by now, whatever becomes of them.
    void offer_unused_elements() {
        for (DrawItem* element : drawing_.elements.items.of_kind(ITEM_CONTROL_ELEMENT)) {
            if (generation_.is_marked(*element) ||
                drawing_.layers.dormant[element->as<ControlElement>().layer]) {
                continue;
            }
            user_.offer_to_delete(*element, " was not used", Flashing::SLOW);
        }
    }

    // The order of declaration matters: targets_ is built from generation_, and out_ refers to the
    // sections inside it, so generation_ must come first.
    Generation generation_;
    Targets targets_;
    const Flowsheet& flowsheet_;
    DrawingGlobals& drawing_;
    Sections& out_;
    Clock& clock_;
    GeneratorUser& user_;
    bool has_fluid_ = false;  // the simulator has been told of one
};

// The texts of the TT lines at the head of a drawing file, and of the TB lines directly behind them. They are
// the simulator's own, and are copied whole, however long.
struct Frame {
    std::string top;
    std::string bottom;
};

Frame read_frame(std::string_view saved_drawing, std::string_view name) {
    constexpr std::size_t text_start = std::string_view("TT ").size();
    Frame frame;
    while (!saved_drawing.empty()) {
        const std::string_view line = saved_drawing.substr(0, saved_drawing.find('\n'));
        // The last line may lack a line end; the minimum keeps the removal from running past the
        // end of the text.
        saved_drawing.remove_prefix(std::min(line.size() + 1, saved_drawing.size()));
        const bool is_top = line.starts_with("TT");
        // Each TB line adds at least a line end, so a bottom that is not empty shows that one was
        // seen, even a blank one. A TT line after that ends the frame like any foreign line.
        if (!(is_top || line.starts_with("TB")) || (is_top && !frame.bottom.empty())) break;

        std::string& lines = is_top ? frame.top : frame.bottom;
        for (const char c : without_first(text_start, line)) {
            // With the name PLANT, "TT UNIT ?" gives "UNIT PLANT". Without a name the question
            // mark stays.
            lines += c == '?' && !name.empty() ? name : std::string_view(&c, 1);
        }
        lines += '\n';
    }
    return frame;
}

}  // namespace

SimulatorInput generate_simulator_input(const Flowsheet& flowsheet, const AuditLineStore& audit_lines,
                                        Clock& clock, GeneratorUser& user) {
    // Constructed outside the try block, so that its text outlives a stopped run.
    Generator generator(flowsheet, audit_lines, clock, user);
    bool generation_ok = true;
    try {
        generator.run();
    } catch (const GenerationStopped&) {
        generation_ok = false;
    }
    // Reached after a completed run and a stopped one alike, because the handler does not rethrow.
    flowsheet.drawing().attributes.load_mode_settings();
    return {generator.take_text(), generation_ok};
}

std::string framed_simulator_input(std::string_view body, std::string_view saved_drawing,
                                   std::string_view drawing_name) {
    Frame frame = read_frame(saved_drawing, base_name(drawing_name));
    // With no TT or TB lines at the head of the drawing, the result is just the body followed by
    // RUN.
    return std::move(frame.top.append(body).append(frame.bottom).append("RUN\n"));
}

std::string data_file_name(std::string_view drawing_name) {
    const std::string_view base = base_name(drawing_name);
    // A name that base_name returns unchanged is treated like an empty one and gets the fixed file
    // name. Where base_name shortens it to PLANT, the result is PLANT.DAT.
    return base.empty() || base == drawing_name ? "NORVAKE.DAT" : std::string(base) + ".DAT";
}

}  // namespace moxten
