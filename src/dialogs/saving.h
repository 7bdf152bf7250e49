// Saving the drawing, and the update menu that offers it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace moxten {

class Shell;

// Gives a new drawing its content and its simulator text.
inline constexpr std::string_view environment_file = "MOXTEN.ENV";

// Twelve characters at most, in upper case, with the extension unless it has one.
std::string drawing_file_name(std::string_view typed, std::string_view extension = ".DRA");

// Asks when the file exists.
bool may_overwrite(Shell& shell, const std::string& name);

// "Cannot open " or "Cannot write " and `what`, on message line 3 and in a popup.
void report_write_failure(Shell& shell, WriteResult result, const std::string& what);

// The TT and TB lines at the head of the drawing's file.
enum class SimulatorTextLines { COPY, EDIT };

// How much of the old file a save reads first for those lines. They are few and short, so the start of a
// large drawing usually holds them all; the file is read again whole when they go on past it.
inline constexpr std::size_t simulator_text_first_look = 16384;

// Writes the drawing to the file `name`, whose old content becomes BACKUP.DRA, and clears drawing_changed.
// A failure is reported to the user. One before the new file takes the place of the old leaves that file,
// BACKUP.DRA and the flag as they were.
[[nodiscard]] bool save_drawing(Shell& shell, const std::string& name, SimulatorTextLines lines);

enum class UpdateResult { SAVED, SAVE_FAILED, OVERWRITE_REFUSED, RETURN_TO_DRAWING, QUIT_WITHOUT_UPDATING };

// What "SAVE file under new name" does with the name.
enum class NewName { NAMES_A_COPY, RENAMES_THE_DRAWING };

void show_menu_prompt(Shell& shell);

// Shows the menu until a choice is made, and carries that out.
UpdateResult run_update_menu(Shell& shell, NewName new_name);

}  // namespace moxten
