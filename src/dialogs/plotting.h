// Getting the drawing onto paper: a plot at the printer's resolution, or a copy of the screen.
#pragma once

namespace moxten {

class Shell;

// The exit menu's "Plot drawing": asks for the printer and for what else it needs, and prints. The drawing
// and its view stay as they are.
void run_printer_menu(Shell& shell);

}  // namespace moxten
