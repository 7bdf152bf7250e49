// The one object that every dialogue and command receives: the drawing, the editor's state, the screen and
// the input. The dialogues that all of them share are functions of it:
//   screen/messages.h  beep, numbered messages, acknowledge_message
//   menus/popup.h      popup_menu, choose
//   input/pointing.h   pick_point, pick_second_point, pointer_to_world_point
//   input/prompts.h    ask_text, ask_real
//   input/digitize.h   digitize_position
//   screen/repaint.h   repaint_drawing, flash_item, blink_until_event
#pragma once

#include <memory>

#include "common/drawing_globals.h"
#include "model/file/audit_line_store.h"
#include "model/file/reader.h"
#include "model/listener.h"
#include "platform/host.h"
#include "render/device/device.h"
#include "render/pen/pen.h"
#include "render/renderer.h"
#include "shell/editor_state.h"
#include "shell/input/event_source.h"
#include "shell/input/pointer.h"
#include "shell/macros/macro_player.h"
#include "shell/macros/macro_recorder.h"
#include "shell/screen/command_bar.h"
#include "shell/screen/message_area.h"

namespace moxten {

struct ShellSetup {
    Settings settings = {};
    BitmapFonts fonts = {};
    PointingDevice pointing = PointingDevice::MOUSE;  // the keyboard all the same when the host has no mouse
    ShellObserver* observer = nullptr;
};

class Shell {
public:
    // Takes the display's size, the palette, the dash patterns and the size of a pixel into the device and
    // the view. Nothing is drawn yet.
    Shell(Host& machine, Screen& screen, ShellSetup setup = {});
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // For the model's operations: it draws and erases through the renderer, and opens popups.
    ModelListener& listener() { return *listener_; }

    // For reading a file into the drawing.
    ReadContext read_context(Point insertion = {});

    Host& host;
    ShellObserver* const observer;

    DrawingGlobals drawing;
    EditorState state;
    AuditLineStore audit_lines;

    Device device;  // clipped to the drawing area
    Pen pen;
    Renderer renderer;
    MessageArea messages;
    CommandBar bar;

private:
    std::unique_ptr<ModelListener> listener_;
    std::unique_ptr<MacroConsole> console_;

public:
    MacroPlayer player;
    MacroRecorder recorder;
    Pointer pointer;
    EventSource input;
};

}  // namespace moxten
