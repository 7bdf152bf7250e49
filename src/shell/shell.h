// The one object that every dialogue and command receives: the drawing, the editor's state, the screen and
// the input. The dialogues that all of them share are functions of it:
//   messages.h  beep, numbered messages, acknowledge_message
//   popup.h     popup_menu, choose
//   pointing.h  pick_point, pick_second_point, pointer_to_world_point
//   prompts.h   ask_text, ask_real
//   digitize.h  digitize_position
//   repaint.h   repaint_drawing, flash_item, blink_until_event
#pragma once

#include <memory>

#include "common/drawing_globals.h"
#include "model/audit_line_store.h"
#include "model/listener.h"
#include "model/reader.h"
#include "platform/host.h"
#include "render/device/device.h"
#include "render/pen/pen.h"
#include "render/renderer.h"
#include "shell/command_bar.h"
#include "shell/editor_state.h"
#include "shell/event_source.h"
#include "shell/macro_player.h"
#include "shell/macro_recorder.h"
#include "shell/message_area.h"
#include "shell/pointer.h"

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
