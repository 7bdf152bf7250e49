/*
 * Keeps the words of the command bar, paints them in one row near the top of the display and
 * highlights the word under the pointer. Changing the words touches just words_;
 * redraw_command_bar() compares them with drawn_, the words on the glass, and repaints if they
 * differ. Painting and pointer lookup both work from character positions times pitch(), which
 * keeps bands, letters and highlight aligned. The highlight is drawn by XOR, so highlight_ has to
 * match what is on the screen.
 */
#include "shell/screen/command_bar.h"

#include <algorithm>

#include "render/device/device.h"
#include "render/text/text.h"
#include "shell/macros/macro_console.h"
#include "shell/screen/screen_layout.h"

namespace moxten {
namespace {

constexpr std::string_view separator = "  ";
constexpr int text_x = CommandBarLayout::text_x;
// Covers the rows from band_top to band_bottom, 36 - 24 + 1 = 13, around band_middle.
constexpr int band_height = 13;

// In rows below the top of the display.
constexpr int band_top = 24;
constexpr int band_middle = 30;
constexpr int band_bottom = 36;

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

CommandBar::CommandBar(Device& device) : device_(device), words_{{"Quit", 'Q'}} {}

void CommandBar::set(std::span<const CommandWord> words) {
    clear_command_bar();
    for (const CommandWord& word : words) append(word);
}

void CommandBar::append(CommandWord word) {
    words_.push_back({std::string(word.word), word.key});
}

void CommandBar::clear_command_bar() {
    // Keeps the first word, "Quit", which the constructor put there.
    words_.resize(1);
}

void CommandBar::insert_command_word(CommandWord word, int n) {
    // The lower bound of 1 keeps "Quit" in front, and a number past the end appends.
    const int place = std::clamp(n, 1, static_cast<int>(words_.size()));
    words_.insert(words_.begin() + place, {std::string(word.word), word.key});
}

std::string CommandBar::text() const {
    std::string text;
    for (const Word& word : words_) {
        if (!text.empty()) text += separator;
        text += word.text;
    }
    // Cuts at the width of the bar, possibly inside a word. Code that turns words into positions
    // therefore also checks against the length of this text.
    text.resize(std::min(length(text), compute_screen_layout(device_).bar_characters));
    return text;
}

int CommandBar::pitch() const {
    return lettering().pitch;
}

CommandBar::Lettering CommandBar::lettering() const {
    const ScreenLayout layout = compute_screen_layout(device_);
    const int characters = length(text());
    const int room = layout.width - bar_margins;
    if (characters > layout.wide_text_characters) {
        return characters > room / 6 ? Lettering{UiFont::SMALL, 5} : Lettering{UiFont::MEDIUM, 6};
    }
    if (!device_.fonts.loaded()) return {UiFont::LARGE, 8};
    // Narrows the pitch once 7 pixels a character no longer fit: with room for 560 pixels, 80
    // characters keep 7 and 81 get 6.
    return {UiFont::LARGE, characters > room / 7 ? 6 : 7};
}

int CommandBar::first_character(std::size_t word) const {
    int characters = 0;
    // Counts in the uncut text, so the result can lie beyond what is shown. After "Quit" and the
    // separator the second word starts at 6.
    for (std::size_t n = 0; n < word; ++n) characters += length(words_[n].text) + length(separator);
    return characters;
}

int CommandBar::end_character(std::size_t word) const {
    return first_character(word) + length(words_[word].text);
}

std::size_t CommandBar::word_at(int x) const {
    // A place right of the text counts as its last character. The gap between two words belongs to
    // the later one, as the loop moves on at the end of a word.
    const int character = std::min((x - text_x) / pitch(), length(text()) - 1);
    std::size_t word = 0;
    while (word + 1 < words_.size() && character >= end_character(word)) ++word;
    return word;
}

void CommandBar::screen_was_cleared() {
    // Empty differs from words_, which has at least one word, so the next redraw paints. The
    // highlight is just forgotten, since toggling it now would draw it instead of removing it.
    drawn_.clear();
    highlight_.reset();
}

void CommandBar::redraw_command_bar() {
    if (drawn_ == words_) return;
    drawn_ = words_;
    // Must come before the fill. The highlight reaches one pixel beyond the band on both sides,
    // and the fill would leave those edges behind.
    remove_highlight();

    const int height = device_.height();
    const PixelBox band{{1, height - band_bottom},
                        {compute_screen_layout(device_).width - 1, height - band_top}};
    const auto clip = device_.with_clip_window(band);
    const auto mode = device_.with_write_mode(WriteMode::REPLACE);
    device_.fill_box(band, ui_colour::background);
    draw_bands();

    const Lettering letters = lettering();
    const int drop = letters.font == UiFont::LARGE ? 7 : 4;
    draw_ui_text(device_, text_x, height - band_middle - drop,
                 {letters.font, text_on_band(device_, ui_colour::frame), letters.pitch}, text());
}

void CommandBar::draw_bands() {
    const auto pen = device_.keep_pen();
    device_.set_draw_colour(ui_colour::band);
    device_.set_line_style(0);
    device_.set_line_width(band_height);

    const int y = device_.height() - band_middle;
    const int characters = length(text());
    const int step = pitch();
    // Stops at the first word that begins past the cut; one that is cut in the middle gets a band
    // up to the cut.
    for (std::size_t word = 0; word < words_.size() && first_character(word) < characters; ++word) {
        // The round ends of the line reach past the first and the last letter.
        device_.draw_line({text_x + 1 + first_character(word) * step, y},
                          {text_x + 1 + std::min(end_character(word), characters) * step - 5, y});
    }
}

void CommandBar::highlight_word_at(int x) {
    // While changed words wait for a redraw, positions computed from words_ would not match the
    // glass.
    if (drawn_ != words_) return;
    const std::size_t word = word_at(x);
    const int step = pitch();
    const int end = std::min(end_character(word), length(text()));
    set_highlight(PixelBox{{text_x - 1 + first_character(word) * step, device_.height() - band_bottom - 1},
                           {text_x - 1 + end * step, device_.height() - band_top + 1}});
}

void CommandBar::remove_highlight() {
    set_highlight(std::nullopt);
}

void CommandBar::set_highlight(std::optional<PixelBox> box) {
    // Toggling an unchanged box twice would waste both fills, so nothing is done. Otherwise the
    // old box is toggled off and the new one on, and either may be absent.
    if (box == highlight_) return;
    for (const std::optional<PixelBox>& changed : {highlight_, box}) {
        if (changed) device_.screen().fill(*changed, {ui_colour::highlight, WriteMode::XOR});
    }
    highlight_ = box;
}

}  // namespace moxten
