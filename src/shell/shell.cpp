/*
 * Ties the parts of the editor together in one object and gives two outside callers a narrow way
 * into it. The model reaches the screen through a listener that draws, erases, reports notices and
 * asks about the audit trail. Macros reach it through a console for messages, prompts, clicks and
 * pointer moves. Both adapters keep a reference to the Shell that owns them, so what they do
 * depends on its current state. The constructor builds the members, some of which take earlier
 * ones as arguments, and then fills in the device and the view.
 */
#include "shell/shell.h"

#include <utility>

#include "shell/input/pointing.h"
#include "shell/input/prompts.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"

namespace moxten {
namespace {

class ScreenListener final : public ModelListener {
public:
    explicit ScreenListener(Shell& shell) : shell_(shell) {}

    void draw(DrawItem& item) override { shell_.renderer.draw_element(item); }
    void erase(DrawItem& item) override { shell_.renderer.erase_element(item); }
    void erase_texts(DrawItem& item) override { shell_.renderer.erase_item_texts(item); }

    void notify(Notice notice) override {
        switch (notice) {
            case Notice::LINE_TOO_SHORT: return complain(shell_, Message::LINE_TOO_SHORT);
            case Notice::NOTHING_TO_CHANGE: return complain(shell_, Message::NOTHING_TO_CHANGE);
            case Notice::MARKED_FOR_DELETE:
                return shell_.messages.show_message(2, Align::LEFT, "Control element marked for delete");
            case Notice::LOADING: return shell_.messages.show_status_word("loading");
        }
    }

    void acknowledge(std::string_view text) override { acknowledge_message(shell_, text); }

    AuditChoice ask_about_audit_trail() override {
        // Closing the popup counts as keeping the trail. The number that choose returns is cast
        // straight to AuditChoice, so the order of the menu's entries has to agree with the values
        // of that enum.
        const PopupOptions options = {.on_close = static_cast<int>(AuditChoice::KEEP_TRAIL)};
        return static_cast<AuditChoice>(choose(shell_, shell_.state.menus.audit_delete_menu, options));
    }

private:
    Shell& shell_;
};

class ShellConsole final : public MacroConsole {
public:
    explicit ShellConsole(Shell& shell) : shell_(shell) {}

    void show(int line, std::string_view text) override {
        shell_.messages.show_message(line, Align::LEFT, text);
    }
    void acknowledge(std::string_view text) override { acknowledge_message(shell_, text); }

    std::optional<std::string> ask(int line, std::string_view prompt) override {
        return ask_text_or_quit(shell_, line, prompt);
    }
    std::optional<std::string> ask_key(std::string_view prompt) override {
        return ask_text_or_quit(shell_, 3, prompt, {.max_length = 1});
    }

    std::optional<Pixel> ask_click() override {
        // Held in a local so that the arrow look lasts for the whole wait, whichever return ends
        // it.
        const auto look = shell_.pointer.with_look({PointerShape::ARROW});
        while (true) {
            const InputEvent event = shell_.input.next_event_with_keys(ClickTiming::AT_RELEASE);
            // The event is taken before it is judged, so a key or a click outside the drawing area
            // is used up and the wait goes on.
            shell_.input.take_event();
            // The result is the pointer's position at this moment in pixels, not something read
            // from the click.
            if (std::holds_alternative<Click>(event) && shell_.pointer.in_drawing_area()) return pointer();
            if (std::holds_alternative<CloseRequest>(event)) return std::nullopt;
            if (is_nothing(event)) shell_.input.idle();
        }
    }

    Pixel pointer() override { return shell_.pointer.position(); }
    void move_pointer(Pixel position) override { shell_.pointer.set_pointer_position(position); }
    void move_pointer_to_first_point() override {
        pointer_to_world_point(shell_, shell_.drawing.first_point);
    }

    void wait(int milliseconds) override { shell_.input.wait_ticks(milliseconds); }

    PixelSize display_size() override { return shell_.device.screen().size(); }
    CommandBarLayout command_bar() override { return {shell_.bar.text(), shell_.bar.pitch()}; }

private:
    Shell& shell_;
};

}  // namespace

// Members are built in the order in which the class declares them, whatever the order here. The
// device needs the settings already in state, and the player and recorder need the console. The
// listener and the console receive a Shell that is still half built, so their constructors may
// store the reference but must not use it.
Shell::Shell(Host& machine, Screen& screen, ShellSetup setup)
    : host(machine),
      observer(setup.observer),
      state(std::move(setup.settings)),
      device(screen, state.settings.line_styles),
      pen(device, drawing),
      renderer(pen, drawing),
      messages(host, device, observer),
      bar(device),
      listener_(std::make_unique<ScreenListener>(*this)),
      console_(std::make_unique<ShellConsole>(*this)),
      player(*console_, host.files(), state.settings.macros_library),
      recorder(*console_, host.files(), host.clock(), state.settings.macros_library),
      pointer(host, device, recorder, setup.pointing),
      input(host, pointer, bar, player, recorder) {
    device.fonts = setup.fonts;
    // The settings were moved into state above, so from here on they are read there and not from
    // setup.
    device.load_palette(state.settings.palette);
    device.clip_to_drawing_area();

    drawing.line_styles = state.settings.line_styles;
    drawing.view.display_width = screen.width();
    drawing.view.display_height = screen.height();
    drawing.view.mm_per_pixel = state.settings.mm_per_pixel;
    // Comes after the size and the scale are set, because the transform is worked out from the
    // view's fields.
    drawing.view.update_view_transform();
}

ReadContext Shell::read_context(Point insertion) {
    return {listener(),         audit_lines, host.files(), state.settings.groups_library,
            state.drawing_name, insertion};
}

}  // namespace moxten
