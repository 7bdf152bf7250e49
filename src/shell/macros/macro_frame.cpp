/*
 * Hands out a macro's text one character at a time, jumping back where a block repeats and ahead
 * where it is done, so the caller sees plain running text. Open blocks are kept as offsets into
 * that text, and the innermost one bounds how far a command or a nested block may reach. The
 * caller passes the same CaseChain to each call, because a default case depends on the blocks
 * before it.
 */
#include "shell/macros/macro_frame.h"

#include <algorithm>

#include "common/text.h"

namespace moxten {

bool CaseChain::runs(char letter, char setting) {
    const bool is_default = letter == '?';
    // With the switch at 'B', the cases A, B and ? give false, true and false: B has set has_run,
    // which shuts out the default.
    const bool runs = upper_case(letter) == upper_case(setting) || (is_default && !has_run);
    // A default case closes its chain as it is read: the cases in its block and behind it begin a new one.
    if (is_default) {
        has_run = false;
    } else if (runs) {
        has_run = true;
    }
    return runs;
}

std::optional<char> MacroFrame::next(CaseChain& chain) {
    finish_blocks(chain);
    if (before_next_case()) position_ = text_.find_first_not_of(" \t", position_);
    if (position_ == text_.size()) return std::nullopt;
    const char c = text_[position_++];
    if (c == '\n') {
        ++line_;
    } else {
        after_block_ = false;
    }
    return c;
}

void MacroFrame::finish_blocks(CaseChain& chain) {
    while (!blocks_.empty() && position_ == blocks_.back().end) {
        RepeatFrame& block = blocks_.back();
        chain.after_block = true;
        // An empty block is left at once, whatever its count, since jumping back would land on its
        // end again.
        if (--block.count > 0 && block.start != block.end) {
            position_ = block.start;
        } else {
            ++position_;
            after_block_ = true;
            blocks_.pop_back();
        }
    }
}

// Blanks between the cases of a chain are layout, not keys.
bool MacroFrame::before_next_case() const {
    if (!after_block_) return false;
    const std::size_t item = text_.find_first_not_of(" \t\n", position_);
    return item < limit() && has_prefix_nocase("[CASE", std::string_view(text_).substr(item));
}

std::string MacroFrame::read_command() {
    // A line end stays unread so that next() still counts the line, and a '}' so that
    // finish_blocks still sees the block's end.
    const std::size_t end = std::min(text_.find_first_of("]\n", position_), limit());
    std::string command = text_.substr(position_, std::min(end - position_, macro_text_limit));
    position_ = text_[end] == ']' ? end + 1 : end;
    return command;
}

bool MacroFrame::read_repeat_block(int count, CaseChain& chain) {
    const std::size_t open = text_.find_first_not_of(" ]", position_);
    if (open >= limit() || text_[open] != '{') return false;
    std::size_t end = open;
    for (int depth = 1; depth > 0;) {
        end = text_.find_first_of("{}\n", end + 1);
        // A nested block must close inside the one around it, and on the line where it opened.
        if (end >= limit() || text_[end] == '\n' || end - open > macro_text_limit) return false;
        depth += text_[end] == '{' ? 1 : -1;
    }
    if (count > 0) {
        blocks_.push_back({.start = open + 1, .end = end, .count = count});
        position_ = open + 1;
    } else {
        position_ = end + 1;
        after_block_ = true;
        chain.after_block = true;
    }
    return true;
}

}  // namespace moxten
