// The names by which the simulator knows units, nodes, streams and blocks of variables, quoted as needed.
#pragma once

#include <string>

#include "process/flowsheet.h"
#include "process/parameters.h"

namespace moxten {

// Made of the NAME tags of the unit and of its part. Empty when it has no name.
std::string build_element_name(const Flowsheet& flowsheet, const DrawItem& unit);

// The name of the block that holds a unit's variables from one source.
std::string variable_block_name(const Flowsheet& flowsheet, const DrawItem& unit, ParameterSource source);

// The name of a point without a unit: its ID, unless it is a source tagged FROM or a sink tagged TO.
std::string point_name(const ConnectionPoint& point);

// The unit or the node that the stream of a line leaves.
std::string get_node_name(const Flowsheet& flowsheet, DrawItem& line);

// That name and the port, such as "PUMP OUT".
std::string stream_reference(const Flowsheet& flowsheet, DrawItem& line);

}  // namespace moxten
