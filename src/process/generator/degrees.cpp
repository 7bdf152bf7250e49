/*
 * Counts the specifications a block needs, first from its class and the current fluid, then
 * adjusted for the unit's own ports and side fluids. unit_degrees starts from block_degrees, adds
 * what optional ports bring, and has with_sides recount only when the flowsheet has several
 * fluids. No state is kept here between calls.
 */
#include "process/generator/degrees.h"

#include <algorithm>

#include "model/network/walks.h"
#include "process/streams.h"

namespace moxten {
namespace {

using enum UnitType;

// Each side of an exchanger or a transfer may carry a fluid of its own.
Degrees with_sides(Degrees degrees, const Flowsheet& flowsheet, const std::vector<DrawItem*>& sides) {
    // The class figures assumed the current fluid on both sides, so they are dropped and each side
    // counts for itself: one two-phase side and one single-phase side give a phase of 1.
    degrees.phase = degrees.pressure = 0;
    for (const DrawItem* side : sides) {
        const Fluid& fluid = flowsheet.fluid_of(*side);
        if (fluid.two_phase) ++degrees.phase;
        if (fluid.pressure) ++degrees.pressure;
        // One side without a temperature clears the count for the whole unit, and no other side
        // can raise it again.
        if (!fluid.temperature) degrees.temperature = 0;
    }
    return degrees;
}

std::vector<DrawItem*> exchanger_sides(const Flowsheet& flowsheet, const UnitPolygon& unit) {
    std::vector<DrawItem*> sides = inlet_streams(unit);
    // Inlets that trace back to neither SHELLIN nor TUBEIN are removed, or with_sides would count
    // them as further sides.
    std::erase_if(sides, [&](DrawItem* stream) {
        const std::string name = trace_stream_name(flowsheet, *stream, Trace::UPSTREAM);
        return !name.starts_with("SHELLIN") && !name.starts_with("TUBEIN");
    });
    return sides;
}

}  // namespace

Degrees block_degrees(UnitType block_class, const Fluid& fluid, int outlets) {
    const int t = fluid.temperature ? 1 : 0;
    const int p = fluid.pressure ? 1 : 0;
    const int ph = fluid.two_phase ? 1 : 0;
    const int splits = outlets - 1;
    switch (block_class) {
        case SOURCE: return {.components = 1, .phase = ph, .temperature = t, .pressure = p};
        case DIVIDER: return {.flow = splits, .per_phase = true};
        case HEADER: return {.flow = splits, .per_phase = true, .phase = ph, .pressure = p};
        case SEPARATOR: return {.components = splits, .per_phase = true, .pressure = p};
        case HEATER: return {.phase = ph, .temperature = 1, .pressure = p};
        case EXCHANGER: return {.phase = 2 * ph, .temperature = 1, .pressure = 2 * p};
        case TRANSFER: return {.components = 1, .phase = 2 * ph, .temperature = t, .pressure = 2 * p};
        case INTERCHANGE: return {.components = 1, .temperature = t, .pressure = p};
        case FLASH: return {.phase = 1, .pressure = p};
        case EJECTOR: return {.pressure = p};
        case EVAPORATOR: return {.phase = 2, .pressure = 2};
        case ADDER:
        case VALVE:
        case REACTOR:
        case BURNER: return {.phase = ph, .pressure = p};
        case PUMP:
        case TURBINE:
        case COMPRESSOR:
        case FAN: return {};
        default:
            // Three outlets of a two-phase fluid with temperature and pressure give 2 components,
            // 3 phases, 2 temperatures and 3 pressures. A single outlet leaves only a phase and a
            // pressure.
            return {.components = splits,
                    .phase = ph * outlets,
                    .temperature = t * splits,
                    .pressure = p * outlets};
    }
}

Degrees unit_degrees(const Flowsheet& flowsheet, const DrawItem& unit, UnitType block_class,
                     const Fluid& fluid) {
    const auto& polygon = unit.as<UnitPolygon>();
    Degrees degrees = block_degrees(block_class, fluid, polygon.classification.outlet_count);
    if (block_class == EVAPORATOR) {
        const PortRoles ports = check_evaporator_ports(polygon);
        if (ports.vent) ++degrees.flow;
        if (ports.heater) ++degrees.temperature;
        if (ports.heater) ++degrees.pressure;
    }
    // This flow survives with_sides, which replaces phase and pressure and may clear the
    // temperature, but touches nothing else.
    if (block_class == EXCHANGER && check_exchanger_ports(polygon).vent) ++degrees.flow;

    // With one fluid the doubled figures from block_degrees already hold for both sides.
    if (!flowsheet.fluids().several()) return degrees;
    if (block_class == EXCHANGER) return with_sides(degrees, flowsheet, exchanger_sides(flowsheet, polygon));
    if (block_class == TRANSFER) return with_sides(degrees, flowsheet, inlet_streams(polygon));
    return degrees;
}

}  // namespace moxten
