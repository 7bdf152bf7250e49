/*
 * Merges keys, mouse clicks and macro playback into one stream of InputEvents, and passes on to
 * the recorder what readers take. next_event fills pending_ from the macro while one plays and
 * otherwise from the host, then brings the command bar and the pointer up to date. The event stays
 * in pending_ until take_event clears it, so a reader must take one before it can see the next.
 * Recording happens at that moment, not when the event arrives. Mouse movement is no event: it
 * goes straight to pointer_, and a pass that moved it may still give nothing.
 */
#include "shell/input/event_source.h"

#include <algorithm>
#include <utility>

#include "common/overloaded.h"
#include "platform/files.h"
#include "platform/host.h"
#include "shell/input/pointer.h"
#include "shell/macros/macro_player.h"
#include "shell/macros/macro_recorder.h"
#include "shell/screen/command_bar.h"

namespace moxten {
namespace {

constexpr int menu_arrow_step = 8;  // pixels
constexpr Milliseconds pointer_refresh{20};

InputEvent key_event(int code) {
    // In a text, either of these would cut short the file that the text is saved in.
    if (code == '\n' || code == end_of_text) return UnknownKey{};
    return TypedKey{static_cast<char>(code)};
}

// An extended key comes as two codes, the prefix and then its scan code. If the second is not
// there yet, 0 stands in for it.
InputEvent read_key(Input& input) {
    const std::optional<int> code = input.take_key();
    if (!code) return {};
    return *code == extended_key ? extended_key_event(input.take_key().value_or(0)) : key_event(*code);
}

MacroEvent take_macro_event(MacroPlayer& player) {
    const MacroEvent event = player.next_macro_event();
    if (!std::holds_alternative<std::monostate>(event)) player.take_event();
    return event;
}

}  // namespace

InputEvent EventSource::next_event(ClickTiming timing) {
    // The timing counts just for an event that is still to be polled; one already pending is
    // returned as it was first read.
    if (is_nothing(pending_)) pending_ = player_.playing() ? macro_event() : poll_event(timing);
    track_pointer();
    return pending_;
}

InputEvent EventSource::next_event_with_keys(ClickTiming timing) {
    while (true) {
        const InputEvent event = next_event(timing);
        if (const auto* arrow = std::get_if<Arrow>(&event)) {
            // Taking the arrow first lets it be recorded as an arrow. The move below then counts
            // as the editor's own.
            take_event();
            pointer_.set_pointer_position(pointer_.position() + arrow_step(*arrow, menu_arrow_step));
        } else if (std::holds_alternative<AltKey>(event) || std::holds_alternative<UnknownKey>(event)) {
            take_event();
            host_.bell();
        } else {
            return event;
        }
    }
}

void EventSource::take_event() {
    const InputEvent event = std::exchange(pending_, {});
    if (recording()) record(event);
}

// The keys that start and stop macros, and picks in the command bar, are left to the pointing loop.
void EventSource::record(const InputEvent& event) {
    std::visit(Overloaded{[this](TypedKey key) {
                              if (key.character != control_k_key) recorder_.record_key(key.character);
                          },
                          [this](Arrow arrow) { recorder_.record_arrow(arrow); },
                          [this](Click click) {
                              if (pointer_.in_drawing_area()) recorder_.record_click(click);
                          },
                          [](auto) {}},
               event);
}

InputEvent EventSource::macro_event() {
    // Only a request to close the window outlasts the macro.
    Input& input = host_.poll_input();
    while (input.key_ready()) input.take_key();
    clicks_.discard(input);
    // The travel is thrown away, but the call still resets the reference point, so that moving the
    // mouse during a macro does not make the pointer jump once the macro ends.
    pointer_.take_mouse_travel(input.pointer());

    const MacroEvent event = take_macro_event(player_);
    if (const auto* click = std::get_if<MacroClick>(&event)) return Click{click->button, click->kind};
    const auto* key = std::get_if<MacroKey>(&event);
    if (key == nullptr) return {};
    if (key->code != extended_key) return key_event(key->code);

    const MacroEvent second = take_macro_event(player_);
    const auto* scan = std::get_if<MacroKey>(&second);
    return extended_key_event(scan != nullptr ? scan->code : 0);
}

InputEvent EventSource::poll_event(ClickTiming timing) {
    Input& input = host_.poll_input();
    if (pointer_.has_mouse()) {
        // This must come before the area test, which decides the click timing from where the
        // pointer is now.
        follow_mouse(input);
        if (!pointer_.in_drawing_area()) timing = ClickTiming::AT_RELEASE;
        if (const auto click = clicks_.read_click(input, timing)) {
            pointer_.follow(click->position);
            return click->click;
        }
    }
    if (input.key_ready()) return read_key(input);
    if (input.take_close_request()) return CloseRequest{};
    return {};
}

void EventSource::follow_mouse(const Input& input) {
    const Pixel travel = pointer_.take_mouse_travel(input.pointer());
    // A mouse at rest must not pull the pointer back from where the arrow keys or a command have
    // put it.
    if (travel == Pixel{}) return;
    pointer_.follow(input.pointer());
    clicks_.mouse_travelled(travel);
}

void EventSource::track_pointer() {
    // Someone who types ahead is not held up by command bars that they never look at.
    if (!std::holds_alternative<TypedKey>(pending_) || macro_active()) bar_.redraw_command_bar();
    if (pointer_.on_command_bar()) {
        bar_.highlight_word_at(pointer_.position().x);
    } else {
        bar_.remove_highlight();
    }
    pointer_.refresh_pointer();
}

void EventSource::idle() {
    pointer_.refresh_pointer();
    if (player_.playing()) {
        host_.present();
    } else {
        host_.idle();
    }
}

void EventSource::wait_ticks(int milliseconds) {
    track_pointer();
    if (player_.playing()) return host_.clock().sleep(Milliseconds{milliseconds});
    // Sleeps in slices so that the pointer keeps moving: 50 ms become 20, 20 and 10. Zero or less
    // does not sleep at all.
    for (Milliseconds left{milliseconds}; left.count() > 0; left -= pointer_refresh) {
        pointer_.show_with_mouse(host_.poll_input().pointer());
        host_.clock().sleep(std::min(left, pointer_refresh));
    }
}

// Uses up at most one key for each call. An arrow or another key without a character is dropped
// and gives nothing, and neither pending_ nor the recorder sees what was read here.
std::optional<char> EventSource::poll_typed_key() {
    const InputEvent event = read_key(host_.poll_input());
    const auto* key = std::get_if<TypedKey>(&event);
    return key != nullptr ? std::optional(key->character) : std::nullopt;
}

// False while a macro runs, so that the events it produces are not recorded a second time.
bool EventSource::recording() const {
    return recorder_.recording() && !player_.running();
}

bool EventSource::macro_active() const {
    return recorder_.recording() || player_.playing();
}

}  // namespace moxten
