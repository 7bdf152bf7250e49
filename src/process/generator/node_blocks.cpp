/*
 * Turns a connection point into the simulator block that its numbers of inlets and outlets call
 * for. The class is settled first, because the heading, the port names, the variable checks and
 * the closing line depend on it. The text goes through one Ports object, which also gathers the
 * stream names for the check at the end.
 */
#include "common/text.h"
#include "process/generator/blocks.h"
#include "process/generator/ports.h"
#include "process/tags.h"

namespace moxten {
namespace {

using enum UnitType;

// NONE for an elbow, and for a point that only dormant streams reach.
UnitType node_class(Generation& generation, const ConnectionPoint& point) {
    // An end point may have one stream only: one inlet and no outlet is a SINK, but no inlet and
    // three outlets fail. With streams on both sides, two in and one out make an ADDER, one in and
    // two out a DIVIDER, two and two a HEADER.
    const std::size_t inlets = point.in_list.size();
    const std::size_t outlets = point.out_list.size();
    if (inlets == 0 || outlets == 0) {
        if (inlets + outlets > 1) {
            generation.fail(formatted("# CONNECTIONS WRONG: POINT ID=%d at (%.1f,%.1f) #IN=%zu #OUT=%zu",
                                      point.point_id, point.position.x, point.position.y, inlets, outlets));
        }
        return inlets == 1 ? SINK : outlets == 1 ? SOURCE : NONE;
    }
    if (inlets > 1) return outlets > 1 ? HEADER : ADDER;
    if (outlets > 1) return DIVIDER;
    // One stream in and one out is a mere elbow while the fluid stays the same; a change of fluid
    // there needs a block.
    return fluid_class(*point.in_list.front()) == fluid_class(*point.out_list.front()) ? NONE : INTERCHANGE;
}

// The streams of an adder are all of one fluid, or the walk would have stopped before it.
std::string heading(const Flowsheet& flowsheet, const ConnectionPoint& point, UnitType node,
                    const std::string& name) {
    const std::size_t inlets = point.in_list.size();
    const std::size_t outlets = point.out_list.size();
    const char* id = name.c_str();
    switch (node) {
        case HEADER:
            return formatted("HEADER   ID=%s        NINLETS=%zu NOUTLETS=%zu\n", id, inlets, outlets);
        case ADDER: return formatted("ADDER    ID=%s        NINLETS=%zu\n", id, inlets);
        case DIVIDER: return formatted("DIVIDER  ID=%s        NOUTLETS=%zu\n", id, outlets);
        case SOURCE: return formatted("SOURCE   ID=%s\n", id);
        case SINK: return formatted("SINK     ID=%s\n", id);
        // Only INTERCHANGE gets here, since NONE has returned before the heading is made. It has
        // one stream on each side, so both calls of front() find one.
        default:
            return formatted("INTERCHANGE ID=%s     NSTREAMS=1\n    SIDIN=%s\n    SIDOUT=%s\n", id,
                             flowsheet.fluid_of(*point.in_list.front()).id.c_str(),
                             flowsheet.fluid_of(*point.out_list.front()).id.c_str());
    }
}

}  // namespace

void write_node_block(Generation& generation, SpecChecks& checks, const ConnectionPoint& point) {
    const UnitType node = node_class(generation, point);
    if (node == NONE) return;

    const int outlets = static_cast<int>(point.out_list.size());
    generation.user.show_progress(formatted("point %s ID=%d NINLETS=%zu NOUTLETS=%d",
                                            unit_keyword(node).data(), point.point_id, point.in_list.size(),
                                            outlets));
    if (node == SOURCE) {
        // A SOURCE has exactly one outlet, so the front one is the whole list; likewise the inlet
        // of a SINK below.
        generation.user.mark_terminal(point.out_list.front()->as<StreamLine>(), Terminal::SOURCE);
    }
    if (node == SINK) generation.user.mark_terminal(point.in_list.front()->as<StreamLine>(), Terminal::SINK);

    Ports ports(generation, point);
    ports.write(heading(generation.flowsheet, point, node, ports.name()));
    ports.write_inlet_streams();
    // A divider with three outlets gets OUT1, OUT2 and OUT3, while an adder's single outlet is
    // plain OUT.
    ports.write_all_outlets(node == SOURCE ? FirstPort::FEED
                            : outlets == 1 ? FirstPort::OUT
                                           : FirstPort::OUT1);
    if (node != SINK) {
        checks.check_all_variables({.unit_class = node, .point = &point},
                                   block_degrees(node, generation.fluid(), outlets));
    }
    if (node == INTERCHANGE) ports.write(" ENDINTERCHANGE\n");
    // This comes last because the names are gathered while the inlets and outlets are written.
    ports.check_unique_names();
}

}  // namespace moxten
