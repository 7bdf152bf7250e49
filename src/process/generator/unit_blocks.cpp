/*
 * Writes the simulator's description of one unit: the use of its group, its own block when it has
 * streams, and the block of its group. The form of the own block is settled first, because the
 * heading, the fluid lines, the ports and the checks of variables all depend on it. That form may
 * differ from the drawn type, for instance when a unit has streams on one side only. An
 * interchange also changes the selected fluid on its way.
 */
#include <algorithm>

#include "common/lists.h"
#include "common/text.h"
#include "model/network/walks.h"
#include "process/generator/blocks.h"
#include "process/generator/groups.h"
#include "process/generator/ports.h"
#include "process/simulator_text.h"
#include "process/streams.h"
#include "process/tags.h"

namespace moxten {
namespace {

using enum UnitType;

constexpr std::size_t keyword_width = 9;
constexpr std::size_t name_width = 11;

// These know their streams by fixed names, which are not declared.
constexpr std::array fixed_port_classes = {EXCHANGER, FLASH, EJECTOR, BURNER, EVAPORATOR};

// These count their outlets from OUT1, as every general unit with several does.
constexpr std::array numbered_port_classes = {DIVIDER,  HEADER, SEPARATOR, EXCHANGER,
                                              TRANSFER, FLASH,  EVAPORATOR};

// Their streams may differ in fluid class, so write_block does not demand that they agree.
constexpr std::array mixing_classes = {ADDER, EXCHANGER, TRANSFER, BURNER, EVAPORATOR, INTERCHANGE};

// The name that an inlet begins with, and the word that then declares its fluid.
struct Side {
    std::string_view stream;
    std::string_view word;
};

// Serves one unit and one call of write. It keeps references to the generation, the checks, the
// unit and the point, which must outlive it.
class UnitBlock {
public:
    UnitBlock(Generation& generation, SpecChecks& checks, DrawItem& unit, const ConnectionPoint& point)
        : generation_(generation),
          flowsheet_(generation.flowsheet),
          checks_(checks),
          unit_(unit),
          polygon_(unit.as<UnitPolygon>()),
          point_(point),
          inlets_(inlet_streams(polygon_)),
          outlets_(outlet_streams(polygon_)),
          ports_(generation, unit) {}

    void write() {
        const bool has_streams = !inlets_.empty() || !outlets_.empty();
        // A unit without streams gets no block of its own, so its name is not demanded here.
        if (has_streams) require_name(generation_, unit_, ports_.name());
        write_group_use(generation_, checks_, unit_);
        if (has_streams) write_block();
        write_group_block(generation_, checks_, unit_);
        ports_.check_unique_names();
    }

private:
    // The keyword of the drawn type, which is not that of class_ when the unit is written as a
    // source, a sink or a general unit.
    std::string keyword() const { return std::string(unit_keyword(get_unit_type(unit_))); }

    // With a single fluid, a stray stream is reported at its own point as having no fluid at all.
    bool has_one_fluid() const {
        const FluidClass own = fluid_class(unit_);
        const auto agree = [own](const std::vector<DrawItem*>& streams) {
            return count_unit_streams(streams, own).same_fluid_class;
        };
        // With several fluids, the streams of the whole polygon are compared with the fluid class
        // of the unit, inlets and outlets separately.
        if (flowsheet_.fluids().several()) return agree(inlets_) && agree(outlets_);
        return agree(streams_in(point_.in_list)) && agree(streams_in(point_.out_list));
    }

    // The form that the block takes.
    UnitType block_class() const {
        // The caller must have made sure of at least one stream. With none, SOURCE would come out
        // and write_block would take the front of an empty list. One outlet alone makes a source
        // and one inlet alone a sink, while two inlets without an outlet are reported as wrong
        // connections.
        if (inlets_.empty() || outlets_.empty()) {
            if (inlets_.size() + outlets_.size() > 1) {
                generation_.fail(formatted("# CONNECTIONS WRONG: POLYGON %s #IN=%zu #OUT=%zu",
                                           ports_.name().c_str(), inlets_.size(), outlets_.size()));
            }
            return inlets_.empty() ? SOURCE : SINK;
        }
        const UnitType unit_class = get_unit_class(unit_);
        // Three cases become a general unit: a type without a class, an evaporator whose fluid is
        // not two-phase, and an interchange with the same fluid on both sides. They then also
        // follow the general rules for port names and degrees.
        const bool is_general = unit_class == NONE ||
                                (unit_class == EVAPORATOR && !generation_.fluid().two_phase) ||
                                (unit_class == INTERCHANGE && has_one_fluid());
        return is_general ? GENUNIT : unit_class;
    }

    void write_block() {
        generation_.user.show_progress(keyword() + " ID=" + ports_.name() + ' ' + inlet_count() + ' ' +
                                       outlet_count());
        // Must precede the calls below, which read class_.
        class_ = block_class();
        if (class_ == SOURCE) {
            // SOURCE is chosen only when there are no inlets, so with a stream present the outlets
            // cannot be empty. The same holds for SINK the other way round.
            generation_.user.mark_terminal(outlets_.front()->as<StreamLine>(), Terminal::SOURCE);
        }
        if (class_ == SINK) generation_.user.mark_terminal(inlets_.front()->as<StreamLine>(), Terminal::SINK);
        ports_.write(heading() + '\n');
        ports_.write(fluid_lines());
        write_ports();
        // This asks for the drawn class and not for class_, so that an evaporator written as a
        // general unit still counts as mixing.
        if (!is_among(mixing_classes, get_unit_class(unit_)) && !has_one_fluid()) {
            generation_.fail(formatted("PROCESS CONNECTION LAYERS WRONG: POLYGON %s (1st point ID=%d)",
                                       ports_.name().c_str(), point_.point_id));
        }
        // An interchange checks its variables itself, after the change of fluid. A sink has none
        // to check.
        if (class_ == INTERCHANGE) {
            write_interchange_equations();
        } else if (class_ != SINK) {
            check_variables();
        }
    }

    std::string inlet_count() const { return "NINLETS=" + std::to_string(inlets_.size()); }
    std::string outlet_count() const { return "NOUTLETS=" + std::to_string(outlets_.size()); }

    std::string header(std::string_view word) const {
        return padded(word, keyword_width) + "ID=" + ports_.name();
    }

    // Pads the name as well, so that what follows it begins in the same column for names shorter
    // than the width.
    std::string header_plus(std::string_view word, std::string_view rest) const {
        return padded(word, keyword_width) + "ID=" + padded(ports_.name(), name_width).append(rest);
    }

    // Sources, sinks and general units take the keyword of their form, the others that of their
    // drawn type. The ports of exchangers and evaporators are checked here, as their roles supply
    // the options.
    std::string heading() const {
        switch (class_) {
            case SOURCE:
            case SINK: return header(unit_keyword(class_));
            case ADDER: return header_plus(keyword(), inlet_count());
            case DIVIDER: return header_plus(keyword(), outlet_count());
            case HEADER:
            case SEPARATOR: return header_plus(keyword(), inlet_count() + ' ' + outlet_count());
            case GENUNIT: return header_plus(unit_keyword(GENUNIT), inlet_count() + ' ' + outlet_count());
            case EXCHANGER: return header_plus(keyword(), options(check_exchanger_ports(polygon_)));
            case EVAPORATOR: return header_plus(keyword(), options(check_evaporator_ports(polygon_)));
            case INTERCHANGE: return header(keyword()) + formatted(" NSTREAMS = %zu", inlets_.size());
            default: return header(keyword());
        }
    }

    static std::string options(const PortRoles& ports) {
        std::string words;
        // Each word brings its own leading space, so they can be joined in any combination:
        // condensate and a heater give SHELLCOND HEATER.
        if (ports.condensate) words += " SHELLCOND";
        if (ports.head_vapour) words += " HEADVAP";
        if (ports.vent) words += " SHELLVENT";
        if (ports.heater) words += " HEATER";
        return words;
    }

    std::string fluid_line(std::string_view word, const DrawItem& stream) const {
        return std::string("    ").append(word) + '=' + flowsheet_.fluid_of(stream).id + '\n';
    }

    // Tells the simulator which fluid comes in where.
    std::string fluid_lines() const {
        // Stands before the test for several fluids, because an interchange states both its fluids
        // regardless of it.
        if (class_ == INTERCHANGE) {
            return fluid_line("SIDIN", *inlets_.front()) + fluid_line("SIDOUT", *outlets_.front());
        }
        if (!flowsheet_.fluids().several()) return {};
        switch (class_) {
            case ADDER:
            case TRANSFER: return numbered_fluid_lines();
            case EXCHANGER: return named_fluid_lines({{"SHELLIN", "SIDSHELL"}, {"TUBEIN", "SIDTUBE"}});
            case BURNER: return named_fluid_lines({{"GASIN", "SIDGASIN"}, {"FUELIN", "SIDFUELIN"}});
            case EVAPORATOR: return named_fluid_lines({{"VAPIN", "SIDSHELL"}, {"LIQIN", "SIDTUBE"}});
            default: return {};
        }
    }

    std::string numbered_fluid_lines() const {
        std::string lines;
        for (std::size_t index = 0; index < inlets_.size(); ++index) {
            // An inlet of an adder that already has the expected class needs no line. The numbers
            // still count every inlet: when only the second of three differs, the one line written
            // is SIDIN2.
            if (class_ == ADDER && fluid_class(*inlets_[index]) == generation_.expected_fluid_class) continue;
            lines += fluid_line(formatted("SIDIN%zu", index + 1), *inlets_[index]);
        }
        return lines;
    }

    std::string named_fluid_lines(std::initializer_list<Side> sides) const {
        std::string lines;
        for (DrawItem* stream : inlets_) {
            const std::string name = trace_stream_name(flowsheet_, *stream, Trace::UPSTREAM);
            for (const Side& side : sides) {
                // Compared as a beginning, so an inlet traced as TUBEIN2 still yields a SIDTUBE
                // line. An inlet that matches no side adds nothing.
                if (name.starts_with(side.stream)) lines += fluid_line(side.word, *stream);
            }
        }
        return lines;
    }

    void write_ports() {
        const bool is_fixed = is_among(fixed_port_classes, class_);
        if (!is_fixed) ports_.write_inlet_streams();

        // A general unit or an interchange counts its outlets only when it has several; a single
        // one is plain OUT.
        const bool is_numbered = is_among(numbered_port_classes, class_) ||
                                 ((class_ == GENUNIT || class_ == INTERCHANGE) && outlets_.size() > 1);
        // stream_reference falls back on the same FEED, OUT and numbered names for streams without
        // a name of their own. A change here needs the same change there, or references would name
        // ports that the block does not have.
        const FirstPort first = class_ == SOURCE ? FirstPort::FEED
                                : is_numbered    ? FirstPort::OUT1
                                                 : FirstPort::OUT;
        // A TLIMITER is not among the exceptions, so its outlet lines are written.
        ports_.write_all_outlets(first, is_fixed || class_ == CLIMITER || class_ == FLIMITER
                                            ? PortLines::LEFT_OUT
                                            : PortLines::WRITTEN);
    }

    // The equations are those of the fluid that leaves. The simulator hears of it only outside the block.
    void write_interchange_equations() {
        const FluidClass leaving = fluid_class(*outlets_.front());
        // Taken before the selection below, so that it compares with the class in force until now.
        const bool changes = leaving != generation_.expected_fluid_class;
        // The checks that follow read the selected fluid to count degrees of freedom, so it must
        // be switched before them. Nothing here switches back.
        generation_.select_fluid_class(leaving, point_);
        check_variables();
        ports_.write(" ENDINTERCHANGE\n");
        if (changes) generation_.sections.data += generation_.fluid().selection_line();
    }

    void check_variables() {
        // Limiters are checked for their limits by name and skip the count of degrees and the
        // specifications of the group.
        if (class_ == CLIMITER || class_ == FLIMITER || class_ == TLIMITER) {
            check_limits();
            return;
        }
        const Fluid& fluid = generation_.fluid();
        // An ejector is checked under the class FLASH, though its degrees are still counted as
        // those of an ejector.
        const CheckedBlock block{.unit_class = class_ == EJECTOR ? FLASH : class_, .unit = &unit_};
        checks_.check_all_variables(block, unit_degrees(flowsheet_, unit_, class_, fluid));
        if (class_ == REACTOR) {
            // Relies on the order of reaction_variables and on its having at least four entries:
            // the first two are checked for any fluid, the next two only for one with a
            // temperature.
            for (const std::string_view name :
                 std::span(reaction_variables).first(fluid.temperature ? 4 : 2)) {
                checks_.check_named_parameter(block, name);
            }
        }
        check_group_specs(generation_, checks_, block, ports_.name(), type_parameters(unit_));
    }

    void check_limits() {
        const DrawItem* limited = outlet_tagged(polygon_, "OUT");
        // Without an outlet tagged OUT the first one is taken. It exists, because a unit without
        // outlets never keeps the class of a limiter.
        if (limited == nullptr) limited = outlets_.front();
        // Limits are looked up at the start point of the limited stream, not on the unit.
        const CheckedBlock block{.unit_class = class_, .point = limited->as<StreamLine>().start};
        checks_.check_named_parameter(block, "MAXIMUM");
        // The other two limiters need only the maximum.
        if (class_ == TLIMITER) checks_.check_named_parameter(block, "MINIMUM");
    }

    Generation& generation_;
    const Flowsheet& flowsheet_;
    SpecChecks& checks_;
    DrawItem& unit_;
    // Declared before the streams, which are initialised from it: members are set up in the order
    // of declaration.
    const UnitPolygon& polygon_;
    const ConnectionPoint& point_;
    std::vector<DrawItem*> inlets_;
    std::vector<DrawItem*> outlets_;
    Ports ports_;
    // Holds the form of the block, and stays NONE until write_block sets it.
    UnitType class_ = NONE;
};

}  // namespace

void write_unit_block(Generation& generation, SpecChecks& checks, DrawItem& unit,
                      const ConnectionPoint& point) {
    UnitBlock(generation, checks, unit, point).write();
}

}  // namespace moxten
