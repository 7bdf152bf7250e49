/*
 * Writes the user's keys, clicks and pointer movements as macro text that the player can read
 * back. Each event first records the movement or pause since the last one, then adds its own text
 * to line_; a flush moves that line to written_ and writes the whole file again. Movements are
 * relative, so last_position_ must follow the place where playback would have the pointer, not
 * simply where the pointer is. start_macro_recording sets the starting point and time on which the
 * later events build.
 */
#include "shell/macros/macro_recorder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/text.h"
#include "shell/macros/macro_player.h"

namespace moxten {
namespace {

// Checked after plain characters only, so a line can grow longer through commands. The break is
// harmless in playback, as the player gives no key for a line end.
constexpr std::size_t full_line = 61;
constexpr int longest_delay = 10000;  // milliseconds
constexpr int shortest_pause = 501;
// Indexed by the value of Arrow, and button_words by that of MouseButton, so the order must follow
// those enumerations.
constexpr std::array<std::string_view, 4> arrow_commands = {"[Left]", "[Right]", "[Up]", "[Down]"};
constexpr std::array<std::string_view, 3> button_words = {"LMB", "RMB", "MMB"};

bool is_yes(const std::optional<std::string>& answer) {
    return answer && has_prefix_nocase("Y", *answer);
}

// The place in the bar's text of the word at a pixel column.
std::size_t word_start(const CommandBarLayout& bar, int x) {
    // Left of the text counts as column 0, and a pitch of 0 must not divide.
    const auto column =
        static_cast<std::size_t>(std::max(x - CommandBarLayout::text_x, 0) / std::max(bar.pitch, 1));
    // In "File  Edit" with a pitch of 10, x = 77 is column 7; the blanks found at 4 put the word
    // at 6. A click on the first of those blanks already counts for "Edit".
    const std::size_t separator = trimmed(bar.text).rfind("  ", column);
    return separator == std::string::npos ? 0 : separator + 2;
}

}  // namespace

MacroRecorder::MacroRecorder(MacroConsole& console, const Files& files, Clock& clock,
                             std::string macros_library)
    : console_(console), files_(files), clock_(clock), macros_library_(std::move(macros_library)) {}

bool MacroRecorder::start_macro_recording() {
    const auto answer = console_.ask(3, "Enter letter/digit for keyboard macro file creation (K) :");
    if (!answer) return false;
    const char letter = answer->empty() ? 'K' : upper_case(answer->front());
    if (!is_digit(letter) && (letter < 'A' || letter > 'Z')) return false;
    file_name_ = macro_file_name(letter, macros_library_);
    // ALT-K.MAC is the scratch macro in effect: it is replaced without a question.
    if (letter != 'K' && !may_overwrite(file_name_)) return false;

    const bool created = files_.write(file_name_, "") == WriteResult::WRITTEN;
    if (created) {
        console_.show(3, "Start recording to keyboard macro file " + file_name_);
    } else {
        console_.acknowledge("Could not create keyboard macro file " + file_name_);
    }
    record_delays_ = is_yes(console_.ask(3, "Do you wish to record real time delays?  Y or (N) :"));

    // The first movement is measured from here, so playback has to begin with the pointer at the
    // same point.
    console_.move_pointer_to_first_point();
    last_position_ = console_.pointer();
    last_time_ = clock_.elapsed();
    written_.clear();
    write_failed_ = false;
    // Set last, so that the answers given above are not recorded as part of a new macro.
    recording_ = created;
    return recording_;
}

bool MacroRecorder::may_overwrite(const std::string& name) {
    return !files_.exists(name) || is_yes(console_.ask(2, name + " already exists.  Overwrite? Yes or No: "));
}

void MacroRecorder::stop_macro_recording() {
    if (!recording_) return;
    // Must come before the test of write_failed_, which this last write may still change.
    flush_macro_line();
    recording_ = false;
    if (write_failed_) {
        console_.acknowledge("Could not create keyboard macro file " + file_name_);
    } else {
        console_.show(2, "Recording ended to macro " + file_name_);
    }
}

void MacroRecorder::record_key(char character) {
    if (!recording_) return;
    record_movement();
    if (character != enter_key) return record_character(character);
    line_ += "[Enter]";
    flush_macro_line();
}

void MacroRecorder::record_alt_key(char character) {
    if (!recording_) return;
    record_movement();
    append_formatted(line_, "[Alt%c]", character);
    flush_macro_line();
}

void MacroRecorder::record_arrow(Arrow arrow) {
    if (!recording_) return;
    record_movement();
    line_ += arrow_commands[static_cast<int>(arrow)];
}

void MacroRecorder::record_character(char character) {
    // Written bare, a bracket would open a command.
    line_ += character == '[' ? "[[]" : std::string(1, character);
    if (line_.size() >= full_line) flush_macro_line();
}

void MacroRecorder::record_click(Click click) {
    if (!recording_) return;
    record_movement();
    const auto [button, kind, by_key] = click;
    // The movement up to such a click is already recorded; only the click itself is left out.
    if (button == MouseButton::LEFT && kind != ClickKind::CLICK && !by_key) return;
    line_ += '[';
    if (kind == ClickKind::DOUBLE_CLICK) line_ += "Double";
    if (kind == ClickKind::HELD) line_ += "Push";
    line_ += button_words[static_cast<int>(button)];
    line_ += ']';
    if (button == MouseButton::MIDDLE) flush_macro_line();
}

void MacroRecorder::record_command_pick(char key) {
    if (!recording_) return;
    const CommandBarLayout bar = console_.command_bar();
    const std::size_t word = word_start(bar, console_.pointer().x);
    // Playback finds a word by its initial alone and takes the first that fits. If that is a
    // different word from the one picked, the pick is recorded as its key instead.
    const auto replayed = command_word_position(console_, upper_case(bar.text[word]));
    if (replayed && word_start(bar, replayed->x) == word) {
        append_formatted(line_, "[Menubar%c %d][MMB]", bar.text[word], take_delay());
        // A popup puts the pointer back where it was, which must be the same place when the macro is played.
        console_.move_pointer(*replayed);
        last_position_ = *replayed;
    } else {
        // The pointer's travel to the bar is not recorded here. last_position_ stays as it was, so
        // the next movement covers the whole distance from there.
        record_pause();
        record_character(key);
    }
}

void MacroRecorder::pointer_placed(Pixel position) {
    last_position_ = position;
}

// The milliseconds since the last event, in whole hundredths of a second.
int MacroRecorder::take_delay() {
    if (!record_delays_) return 0;
    const Milliseconds before = std::exchange(last_time_, clock_.elapsed());
    // Each time is cut to hundredths before subtracting, so rounding does not add up over a
    // recording: from 1239 to 1751 ms gives 175 - 123 = 52, hence 520.
    const auto hundredths = last_time_.count() / 10 - before.count() / 10;
    return static_cast<int>(std::min<Milliseconds::rep>(hundredths * 10, longest_delay));
}

void MacroRecorder::record_movement() {
    if (!recording_) return;
    const Pixel position = console_.pointer();
    // The delay is taken once for each event, either as a pause or as the last number of the
    // movement, never as both.
    if (position == last_position_) return record_pause();
    append_formatted(line_, "[RelMove %d %d %d]", position.x - last_position_.x,
                     position.y - last_position_.y, take_delay());
    last_position_ = position;
}

void MacroRecorder::record_pause() {
    const int delay = take_delay();
    // Delays are multiples of 10, so 510 is the first one written. A shorter one is dropped and
    // not carried over to the next event, as take_delay has already moved last_time_ on.
    if (delay >= shortest_pause) append_formatted(line_, "[Wait %d]", delay);
}

void MacroRecorder::flush_macro_line() {
    if (line_.empty()) return;
    written_ += std::exchange(line_, {}) + '\n';
    // The file is written in full each time, so the last result speaks for all of it and a later
    // success makes up for an earlier failure.
    write_failed_ = files_.write(file_name_, written_) != WriteResult::WRITTEN;
}

}  // namespace moxten
