// What kind of equipment a unit is. That follows from a keyword in its tags, its streams and its fluid.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "common/draw_item.h"
#include "process/fluids.h"

namespace moxten {

// The class of a unit is the type whose block it takes: a COOLER is of the class HEATER.
enum class UnitType {
    NONE,
    ADDER,
    BURNER,
    BUS,
    CLIMITER,
    COMPRESSOR,
    DIVIDER,
    EJECTOR,
    ESUPPLY,
    EVAPORATOR,
    EXCHANGER,
    FAN,
    FLASH,
    FLIMITER,
    GENERATOR,
    GENUNIT,
    HEADER,
    HEATER,
    HSUPPLY,
    INTERCHANGE,
    MOTOR,
    MSUPPLY,
    PUMP,
    REACTOR,
    RESISTOR,
    SEPARATOR,
    SHAFT,
    SHINE,
    SINK,
    SOURCE,
    TLIMITER,
    TRANSFER,
    TURBINE,
    VALVE,
    MIXER,
    SPLITTER,
    CONVERTER,
    COOLER,
    BOILER,
    CONDENSER,
    EXCHANGER_UA,
    TANK,
    EXPANDER,
    BLOWER,
    CASCADE,
    COMBUSTER,
};

// In the order of UnitType.
// clang-format off
inline constexpr std::array<std::string_view, 46> EquipmentKeywordTable = {
    "", "ADDER", "BURNER", "BUS", "CLIMITER", "COMPRESSOR", "DIVIDER",
    "EJECTOR", "ESUPPLY", "EVAPORATOR", "EXCHANGER", "FAN", "FLASH", "FLIMITER",
    "GENERATOR", "GENUNIT", "HEADER", "HEATER", "HSUPPLY", "INTERCHANGE", "MOTOR",
    "MSUPPLY", "PUMP", "REACTOR", "RESISTOR", "SEPARATOR", "SHAFT", "SHINE",
    "SINK", "SOURCE", "TLIMITER", "TRANSFER", "TURBINE", "VALVE", "MIXER",
    "SPLITTER", "CONVERTER", "COOLER", "BOILER", "CONDENSER", "EXCHANGER TYPE=UA", "TANK",
    "EXPANDER", "BLOWER", "CASCADE", "COMBUSTER",
};
// clang-format on

// The parameters of a unit are a run of these, the required ones first.
inline constexpr std::array<std::string_view, 39> EquipmentParameterTable = {
    "NOTHING", "HTEFF", "DUTY",  "DT",    "HTEFF", "AREA", "LMDT",    "U",        "HTEFF",   "DUTY",
    "POWER",   "CHEFF", "PEFF",  "POWER", "SEFF",  "TEFF", "PCFLASH", "HTEFF",    "AREA",    "U",
    "DT",      "HTEFF", "AREA",  "AHTR",  "U",     "DT",   "UHTR",    "LMDT",     "TAPPHTR", "POWER",
    "SEFF",    "CEFF",  "POWER", "CHEFF", "FEFF",  "EEFF", "HEATOUT", "EXCESSO2", "EXTENT"};

// A reactor has these beside its parameters; the last two only when its fluid has a temperature.
inline constexpr std::array<std::string_view, 4> reaction_variables = {"STOICHIOMETRY", "RLIMIT", "HTREACT",
                                                                       "TREF"};

constexpr std::string_view unit_keyword(UnitType type) {
    return EquipmentKeywordTable.at(static_cast<std::size_t>(type));
}

// These three read what the last classification stored in a unit.
UnitType get_unit_type(const DrawItem& unit);
UnitType get_unit_class(const DrawItem& unit);
std::span<const std::string_view> unit_parameters(const DrawItem& unit);

void classify_units(ItemList& items, const Fluids& fluids);

// The optional ports of an exchanger or an evaporator, known by the names of its streams.
struct PortRoles {
    bool condensate = false;
    bool head_vapour = false;
    bool vent = false;
    bool heater = false;
    bool fit = false;  // with these, the unit has just the streams that it should
};

PortRoles check_exchanger_ports(const UnitPolygon& unit);
PortRoles check_evaporator_ports(const UnitPolygon& unit);

// The first stream that leaves a unit with exactly this NAME tag, or null.
DrawItem* outlet_tagged(const UnitPolygon& unit, std::string_view role);

}  // namespace moxten
