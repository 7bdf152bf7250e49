/*
 * Gathers button activity into one click and names its kind from the totals of presses and
 * releases. read_click starts from a sequence set aside in next_sequence_ or else from fresh
 * input, and await_end polls until the kind is settled or the window ends. A click given out early
 * leaves echo_ behind, which makes later presses of that button in the same window go unreported.
 */
#include "shell/input/click_reader.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/host.h"

namespace moxten {
namespace {

// A hand that clicks twice does not hold the mouse quite still.
constexpr int double_press_reach = 4;

struct ClickPattern {
    int presses = 0;
    int releases = 0;
    bool down = false;
    ClickKind kind = ClickKind::NONE;
};

// The button's state tells apart sequences with equal totals: one press and one release with the
// button down means that the release came first.
constexpr auto click_patterns = std::to_array<ClickPattern>({
    {1, 0, true, ClickKind::HELD},
    {1, 1, false, ClickKind::CLICK},
    {1, 1, true, ClickKind::RELEASE_THEN_HELD},
    {1, 2, false, ClickKind::RELEASE_THEN_CLICK},
    {2, 1, true, ClickKind::CLICK_THEN_HELD},
    {2, 2, false, ClickKind::DOUBLE_CLICK},
    {3, 2, true, ClickKind::DOUBLE_CLICK_THEN_HELD},
});

std::optional<ClickKind> click_kind(const ButtonActivity& sequence, const Input& input) {
    for (const ClickPattern& pattern : click_patterns) {
        if (pattern.presses == sequence.presses && pattern.releases == sequence.releases &&
            pattern.down == input.any_button_down()) {
            return pattern.kind;
        }
    }
    return std::nullopt;
}

// Each axis is judged alone, and the limit itself is still near: {4, 4} is near, {5, 0} is far.
bool is_far(Pixel distance) {
    return std::abs(distance.x) > double_press_reach || std::abs(distance.y) > double_press_reach;
}

bool begins_another(const ButtonActivity& more, const ButtonActivity& sequence) {
    return more.presses > 0 && (more.button != sequence.button || is_far(more.position - sequence.position));
}

bool user_has_gone_on(const Input& input, const ButtonActivity& sequence) {
    return input.key_ready() || input.close_requested() || is_far(input.pointer() - sequence.position);
}

}  // namespace

std::optional<MouseClick> ClickReader::read_click(Input& input, ClickTiming timing) {
    const ButtonActivity sequence =
        next_sequence_.any() ? std::exchange(next_sequence_, {}) : input.take_button_activity();
    // A release alone ends a press that has been given out already.
    if (sequence.presses == 0 || is_echo(sequence)) return std::nullopt;

    const Milliseconds deadline = host_.clock().elapsed() + double_press_window;
    MouseClick result = await_end(sequence, deadline, timing);
    echo_.reset();
    // With the buttons up, the kind found so far is overridden. A button still down at the
    // deadline keeps its kind and leaves no echo.
    if (timing == ClickTiming::AT_RELEASE && !input.any_button_down()) {
        result.click.kind = ClickKind::CLICK;
        echo_ = Echo{sequence.button, deadline};
    }
    return result;
}

MouseClick ClickReader::await_end(ButtonActivity sequence, Milliseconds deadline, ClickTiming timing) {
    ClickKind kind = ClickKind::CLICK;
    while (true) {
        Input& input = host_.poll_input();
        const ButtonActivity more = input.take_button_activity();
        if (begins_another(more, sequence)) {
            next_sequence_ = more;
            break;
        }
        sequence.presses += more.presses;
        sequence.releases += more.releases;
        if (more.any()) sequence.position = more.position;
        // Totals without a pattern keep the last kind: a third release after
        // DOUBLE_CLICK_THEN_HELD gives 3 and 3, which is not in the table.
        kind = click_kind(sequence, input).value_or(kind);

        const bool settled = timing == ClickTiming::AT_RELEASE || user_has_gone_on(input, sequence);
        if ((settled && !input.any_button_down()) || host_.clock().elapsed() >= deadline) break;
        host_.idle();
    }
    return {{sequence.button, kind}, sequence.position};
}

bool ClickReader::is_echo(const ButtonActivity& activity) const {
    return echo_ && echo_->button == activity.button && host_.clock().elapsed() < echo_->until;
}

void ClickReader::mouse_travelled(Pixel distance) {
    if (!echo_) return;
    // The sum is signed, so a tremor to and fro cancels out. Once the net travel is far, a new
    // press counts as a click of its own.
    echo_->travel = echo_->travel + distance;
    if (is_far(echo_->travel)) echo_.reset();
}

// The sequence set aside has to go too, or the next read_click would still report it.
void ClickReader::discard(Input& input) {
    input.take_button_activity();
    next_sequence_ = {};
}

}  // namespace moxten
