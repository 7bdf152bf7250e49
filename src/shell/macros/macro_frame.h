// The text of one running keyboard macro: the place reached in it, the blocks being run there, and the chain
// of cases that runs through them.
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
};

// Whether a case of the running chain of "[CASE]" blocks has run. The player keeps one for all its macros and
// blocks, so a case inside a block that a case runs goes on with the chain outside it.
struct CaseChain {
    bool has_run = false;
    bool after_block = false;  // the last item ended a block, run or skipped

    // For every character and command. The chain ends at the first one, other than a case, behind a block.
    void item(bool is_case) {
        if (after_block && !is_case) has_run = false;
        after_block = false;
    }

    // Whether the block of "[CASE n letter]" runs, with switch n at `setting`.
    bool runs(char letter, char setting);
};

class MacroFrame {
public:
    MacroFrame(char letter, std::string text) : letter_(letter), text_(std::move(text)) {}

    char letter() const { return letter_; }
    int line() const { return line_; }

    // The next character, blocks repeated as often as they ask. Nothing at the end of the file.
    std::optional<char> next(CaseChain& chain);

    // The rest of a command whose '[' was just read, without its ']'.
    std::string read_command();

    // Finds the block that follows and runs it `count` times; 0 skips it. False when there is no whole block.
    [[nodiscard]] bool read_repeat_block(int count, CaseChain& chain);

private:
    std::size_t limit() const { return blocks_.empty() ? text_.size() : blocks_.back().end; }
    void finish_blocks(CaseChain& chain);
    bool before_next_case() const;

    char letter_;
    std::string text_;
    std::size_t position_ = 0;
    int line_ = 1;
    std::vector<RepeatFrame> blocks_;  // the innermost last
    bool after_block_ = false;         // nothing but line ends read since a block was left
};

}  // namespace moxten
