// The lines that join a control element to the labels of its specifications and measurements, and the
// constants that a specification keeps among their vertices.
#pragma once

#include <array>
#include <vector>

#include "common/control_element.h"

namespace moxten {

class Shell;

// The places on a bubble at which a control line may start or end.
using SymbolOutline = std::array<Point, 3>;

SymbolOutline control_symbol_outline(const Label& label);

// Lets the user draw from the element's bubble to the other one, with the working line attributes. The lines
// stay on the screen, and the caller gives them to their specification or measurement. There may be none.
std::vector<ControlLineVertex> enter_control_lines(Shell& shell, const Label& element, const Label& label);

// The specification must have its kind already.
void add_spec_data_record(SpecNode& specification, double first, double second = 0.0);

// Its label and its lines are gone for a pause and back for another. Loads the mode settings.
void flash_specification(Shell& shell, const ControlElement& element, SpecNode& specification,
                         int milliseconds);

}  // namespace moxten
