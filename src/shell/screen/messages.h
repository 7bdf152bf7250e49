// The editor's standing messages, and the ways of making sure that the user notices one.
#pragma once

#include <string_view>

#include "shell/screen/message_area.h"

namespace moxten {

class Shell;

enum class Message {
    NAMES_TEMP_FILE = 1,
    FLOWS_TEMP_FILE = 2,
    LINE_TOO_SHORT = 3,
    NAME_NEEDED = 4,
    FORMAT_TOO_LONG = 5,
    NO_FLOW_COMPONENTS = 6,
    NO_EQUIPMENT_VARIABLES = 7,
    LAYER_NOT_VALID = 8,
    NO_FORMATS = 9,
    SPECS_TEMP_FILE = 10,
    NOT_NUMERIC = 11,
    NOTHING_TO_TAG = 12,
    INSUFFICIENT_MEMORY = 13,
    NOTHING_TO_DELETE = 14,
    OPTIMIZE_TEMP_FILE = 15,
    ALTERNATE_SPECS_TEMP_FILE = 16,
    VARY_WITHOUT_OPTIMIZE = 17,
    OPTIMIZE_WITHOUT_VARY = 18,
    AUDIT_TEMP_FILE = 19,
    TAG_TYPE_UNCHANGED = 20,
    NOTHING_FOUND = 21,
    NOTHING_TO_CHANGE = 22,
    UNCHANGED = 23,
    TEXT_TEMP_FILE = 24,
    NO_VARIABLES = 25,
};

std::string_view message_text(Message message);

void beep(Shell& shell);

void show_numbered_message(Shell& shell, int line, Align align, Message message);

// The usual refusal: a beep, and the message at the left of line 2.
void complain(Shell& shell, Message message);

// In a popup that any click closes.
void acknowledge_message(Shell& shell, std::string_view text);
void acknowledge_message(Shell& shell, Message message);

// On line 2 and in a popup, since the repaint that follows clears the message lines.
void report_failure(Shell& shell, std::string_view text);

// Clears the whole screen, and draws the frame, the fields and the command bar on it.
void draw_message_area(Shell& shell);

}  // namespace moxten
