/*
 * Paints the strip of text at the top of the display and remembers what it says. A message first
 * claims its field through take_field, which stores the text and settles whether the upper row is
 * split or joined; write then blanks that field and puts the cut, aligned text in it. Title and
 * status go through write_small instead. Rows are measured down from the device's height, since y
 * grows upward here. Because the texts are stored, draw_frame can restore title and status after a
 * clear.
 */
#include "shell/screen/message_area.h"

#include <algorithm>

#include "common/view.h"
#include "platform/host.h"
#include "render/device/device.h"
#include "render/text/text.h"
#include "shell/observer.h"
#include "shell/screen/screen_layout.h"

namespace moxten {
namespace {

constexpr int character_width = 6;
constexpr int small_character_width = 5;
constexpr int margin = 3;

// In rows below the top of the display.
constexpr int top_baseline = 10;
constexpr int top_rule = 12;
constexpr int second_baseline = 21;
constexpr int second_rule = 23;

// Both corners are inclusive: ten rows, from one below the baseline to eight above it. On the
// upper row that is height - 11 to height - 2, exactly between the rules at height - 12 and height
// - 1.
PixelBox cells(Pixel baseline, int count) {
    return {baseline - Pixel{0, 1}, baseline + Pixel{count * character_width - 1, 8}};
}

// An odd remainder puts the extra blank on the right: 5 blanks, centred, give 2 in front.
int blanks_before(Align align, int blanks) {
    if (align == Align::LEFT) return 0;
    return align == Align::RIGHT ? blanks : blanks / 2;
}

}  // namespace

void MessageArea::show_message(int line, Align align, std::string_view text) {
    const Field field = take_field(line, std::string(text));
    write(field, align, message(line));
    // The observer gets the whole text, even where the field cut it.
    if (observer_ != nullptr) observer_->message_shown(line, message(line));
    host_.present();
}

PixelBox MessageArea::show_entry(int line, std::string_view text) {
    const Field field = take_field(line, std::string(text), 1);
    // One cell stays free behind the text, so in a field of 92 characters an entry of 100 shows
    // its last 91.
    const std::size_t shown = std::min<std::size_t>(text.size(), field.characters - 1);
    write(field, Align::LEFT, text.substr(text.size() - shown));
    return cells(field.baseline + Pixel{static_cast<int>(shown) * character_width, 0}, 1);
}

MessageArea::Field MessageArea::take_field(int line, std::string text, int spare_cells) {
    const int half = compute_screen_layout(device_).half_row_characters;
    const bool too_long = std::ssize(text) + spare_cells > half;
    lines_.at(line - 1) = std::move(text);
    if (line == 3) return {{margin, device_.height() - second_baseline}, 2 * half};

    const Pixel left{margin, device_.height() - top_baseline};
    // With 46 characters to a half, the left cells end at x = 278, the separator stands at 279 and
    // the right cells begin at 282.
    const Pixel right = left + Pixel{half * character_width + margin, 0};
    if (too_long || top_row_joined_) {
        // The fill below also wipes what the other line showed, so its stored text must go too, or
        // message() would report words that are no longer there.
        lines_[line == 1 ? 1 : 0].clear();
        device_.screen().fill({cells(left, half).min, cells(right, half).max}, {ui_colour::background});
        if (!too_long) draw_half_row_separator();
    }
    top_row_joined_ = too_long;
    if (too_long) return {left, 2 * half};
    return {line == 1 ? left : right, half};
}

void MessageArea::write(Field field, Align align, std::string_view text) {
    const PixelBox box = cells(field.baseline, field.characters);
    const auto clip = device_.with_clip_window(box);
    const auto mode = device_.with_write_mode(WriteMode::REPLACE);
    device_.fill_box(box, ui_colour::background);

    // Cut before the blanks are counted, so that their number cannot be negative.
    text = text.substr(0, field.characters);
    const int blanks = blanks_before(align, field.characters - static_cast<int>(text.size()));
    draw_ui_text(device_, field.baseline.x + blanks * character_width, field.baseline.y,
                 {UiFont::MEDIUM, ui_colour::message}, text);
}

void MessageArea::show_window_title(std::string_view text) {
    title_ = text;
    write_small(top_baseline, title_);
}

void MessageArea::show_status_word(std::string_view text) {
    status_ = text;
    write_small(second_baseline, status_);
}

void MessageArea::write_small(int baseline, std::string_view text) {
    const ScreenLayout layout = compute_screen_layout(device_);
    const Pixel start{layout.width - layout.title_width + margin, device_.height() - baseline};
    const PixelBox box{start - Pixel{0, 1},
                       start + Pixel{layout.field_characters * small_character_width - 1, 7}};
    const auto clip = device_.with_clip_window(box);
    const auto mode = device_.with_write_mode(WriteMode::REPLACE);
    device_.fill_box(box, ui_colour::background);
    draw_ui_text(device_, start.x, start.y, {UiFont::SMALL, ui_colour::message},
                 text.substr(0, layout.field_characters));
}

void MessageArea::draw_frame() {
    const ScreenLayout layout = compute_screen_layout(device_);
    const int height = device_.height();
    const auto rule = [this](Pixel from, Pixel to) { device_.screen().fill({from, to}, {ui_colour::frame}); };
    for (const int depth : {1, top_rule, second_rule, message_area_height}) {
        rule({0, height - depth}, {layout.width, height - depth});
    }
    for (const int x : {0, layout.width}) rule({x, height - message_area_height}, {x, height - 1});
    const int fields = layout.width - layout.title_width;
    rule({fields, height - second_rule}, {fields, height - 1});
    draw_half_row_separator();

    write_small(top_baseline, title_);
    write_small(second_baseline, status_);
    // The clear took the message lines with it, and the separator drawn above means that the upper
    // row is split again.
    lines_ = {};
    top_row_joined_ = false;
}

void MessageArea::draw_half_row_separator() {
    const int x = compute_screen_layout(device_).half_row_characters * character_width + margin;
    device_.screen().fill({{x, device_.height() - top_rule}, {x, device_.height() - 1}}, {ui_colour::frame});
}

}  // namespace moxten
