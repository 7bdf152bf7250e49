// The texts by which control elements are shown: a glyph for the bubble or the place, then what stands there.
#pragma once

#include <string>

#include "common/control_element.h"

namespace moxten {

// A bubble with the first four characters of a name. Empty for an element of a kind that has no bubble.
std::string name_symbol(const ControlElement& element);
std::string name_symbol(const SpecNode& specification);
std::string name_symbol(const MeasurementNode& measurement);

std::string mark_symbol(char letter);
std::string value_symbol(const MeasurementNode& measurement);

// A letter for each specification before the first one that is still being built. The leading ones are in
// upper case and those that follow them in lower case.
std::string specification_letters(const ControlElement& element);

}  // namespace moxten
