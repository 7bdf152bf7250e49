// The text of one running keyboard macro: the place reached in it, and the blocks being run there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace moxten {

// A command must be shorter than this, and a block no longer.
inline constexpr std::size_t macro_text_limit = 255;

struct RepeatFrame {
    std::size_t start = 0;  // behind the '{'
    std::size_t end = 0;    // at the '}'
    int count = 0;          // the runs left, this one included
    bool settles_chain = false;
};

class MacroFrame {
public:
    MacroFrame(char letter, std::string text) : letter_(letter), text_(std::move(text)) {}

    char letter() const { return letter_; }
    int line() const { return line_; }

    // The next character, blocks repeated as often as they ask. Nothing at the end of the file.
    std::optional<char> next();

    // The rest of a command whose '[' was just read, without its ']'.
    std::string read_command();

    // Finds the block that follows and runs it `count` times; 0 skips it. False when there is no whole block.
    [[nodiscard]] bool read_repeat_block(int count);

    // As read_repeat_block, for the block of "[CASE n letter]" with switch n at `setting`.
    [[nodiscard]] bool read_case_block(char letter, char setting);

    // For every character or command that is not a CASE.
    void end_case_chain() { case_has_run_ = false; }

private:
    std::size_t limit() const { return blocks_.empty() ? text_.size() : blocks_.back().end; }
    void finish_blocks();
    bool before_next_case() const;

    char letter_;
    std::string text_;
    std::size_t position_ = 0;
    int line_ = 1;
    std::vector<RepeatFrame> blocks_;  // the innermost last
    bool after_block_ = false;
    bool case_has_run_ = false;
};

}  // namespace moxten
