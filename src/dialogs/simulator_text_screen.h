// The screen on which the lines for the top and the bottom of the simulator input are edited.
#pragma once

#include <string>
#include <string_view>

namespace moxten {

class Shell;

// Takes and gives the TT and TB lines as they stand at the head of a drawing file, each with its line end.
// Puts the view back and repaints the drawing at the end.
std::string edit_simulator_text(Shell& shell, std::string_view leading_lines);

}  // namespace moxten
