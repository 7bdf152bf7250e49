// The row of command words under the message lines. Word 0 is always "Quit", with the key 'Q'.
// A command only says what the words are: the bar is drawn when the editor next waits for the user.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/scoped_value.h"
#include "platform/pixel.h"
#include "render/text/bitmap_fonts.h"

namespace moxten {

class Device;

struct CommandWord {
    std::string_view word;
    char key = 0;
};

class CommandBar {
public:
    struct Word {
        std::string text;
        char key = 0;

        bool operator==(const Word&) const = default;
    };

    explicit CommandBar(Device& device);

    // The words behind "Quit": set({{"View", 'V'}, {"Zoom", 'Z'}}), or from a table. They are copied.
    void set(std::span<const CommandWord> words);
    void set(std::initializer_list<CommandWord> words) { set(std::span(words.begin(), words.size())); }
    void append(CommandWord word);

    // "Quit" stays.
    void clear_command_bar();
    void insert_command_word(CommandWord word, int n);

    // Puts the present words back at the end of the scope.
    ScopedValue<std::vector<Word>> keep_words() { return ScopedValue(words_); }

    // With two blanks between the words.
    std::string text() const;

    // Pixels for each character.
    int pitch() const;

    // Of the word at a pixel column. The blanks in front of a word belong to it.
    char key_at(int x) const { return words_[word_at(x)].key; }

    // Only when the words changed, or the screen was cleared.
    void redraw_command_bar();
    void screen_was_cleared();

    void highlight_word_at(int x);
    void remove_highlight();

private:
    struct Lettering {
        UiFont font = UiFont::LARGE;
        int pitch = 0;
    };

    Lettering lettering() const;
    std::size_t word_at(int x) const;
    int first_character(std::size_t word) const;
    int end_character(std::size_t word) const;
    void draw_bands();
    void set_highlight(std::optional<PixelBox> box);

    Device& device_;
    std::vector<Word> words_;
    std::vector<Word> drawn_;
    std::optional<PixelBox> highlight_;
};

}  // namespace moxten
