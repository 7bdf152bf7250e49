// The screen on which the lines for the top and the bottom of the simulator input are edited.
#pragma once

#include <string>
#include <vector>

namespace moxten {

class Shell;

// Takes and gives the TT and TB lines as they stand at the head of a drawing file, without their line ends.
// Repaints the drawing at the end.
std::vector<std::string> edit_simulator_text(Shell& shell, std::vector<std::string> leading_lines);

}  // namespace moxten
