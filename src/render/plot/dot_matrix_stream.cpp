#include "render/plot/dot_matrix_stream.h"

#include <cmath>

#include "common/numbers.h"

namespace moxten {
namespace {

using namespace unsafe_byte;

// Columns, where the count's high byte would be unsafe: the first counts columns, the second bytes.
constexpr int safe_long_run = 2048;
constexpr int safe_long_run_of_bytes = 683;

constexpr bool is_unsafe(int byte) {
    return byte == tab || byte == line_feed || byte == end_of_file;
}

// Nothing for a head that always moves on by a whole line.
std::string line_spacing(const DotCommands& commands, int dots) {
    if (commands.dot_spacing.empty()) return {};
    return std::string(commands.dot_spacing) + static_cast<char>(dots);
}

// One sweep of the head: its columns from left to right, each with its bytes in row order.
class Pass {
public:
    Pass(const PrintHead& head, const RasterRows& rows, int first_row)
        : commands_(head.commands.value()),
          depth_(head.pass_group),
          space_(head.dots_per_space),
          bytes_(rows[first_row].size() * depth_) {
        for (int row = 0; row < depth_; ++row) {
            const std::span<const std::uint8_t> columns = rows[first_row + row];
            for (std::size_t at = 0; at < columns.size(); ++at) bytes_[at * depth_ + row] = columns[at];
        }
        columns_ = std::max((inked_length(bytes_) + depth_ - 1) / depth_, 1);
        move_unsafe_dots();
    }

    // Blank stretches go as spaces, which the head crosses faster than graphics.
    void append_to(std::string& stream) const {
        int column = 0;
        while (column < columns_) {
            for (; column + space_ < columns_ && is_blank_space(column); column += space_) stream += ' ';
            const int length = with_safe_count(run_length(column));
            stream += commands_.graphics;
            stream += count_bytes(count_of(length));
            stream += commands_.graphics_mode;
            const std::span<const std::uint8_t> run = bytes_of(column, length);
            stream.append(run.begin(), run.end());
            column += length;
        }
    }

private:
    // The lowest dot of an unsafe byte goes to the next column. If that turns unsafe, it loses its bit 8.
    void move_unsafe_dots() {
        for (std::size_t at = 0; at < bytes_.size(); ++at) {
            if (!is_unsafe(bytes_[at])) continue;
            const int dot = bytes_[at] == tab ? 1 : 2;
            bytes_[at] -= dot;
            if (at + depth_ >= bytes_.size()) continue;
            std::uint8_t& next = bytes_[at + depth_];
            next |= dot;
            if (is_unsafe(next)) next -= 8;
        }
    }

    std::span<const std::uint8_t> bytes_of(int column, int length) const {
        const auto depth = static_cast<std::size_t>(depth_);
        return std::span(bytes_).subspan(column * depth, std::min(length, columns_ - column) * depth);
    }

    bool is_blank_space(int column) const { return inked_length(bytes_of(column, space_)) == 0; }

    int run_length(int column) const {
        int end = column + space_;
        while (end < columns_ && !is_blank_space(end)) end += space_;
        return std::min(end, columns_) - column;
    }

    bool counts_bytes() const { return !commands_.graphics_mode.empty(); }
    int count_of(int length) const { return counts_bytes() ? depth_ * length + 1 : length; }

    int with_safe_count(int length) const {
        const int count = count_of(length);
        if (is_unsafe(count / 256)) return counts_bytes() ? safe_long_run_of_bytes : safe_long_run;
        if (count % 256 == line_feed) return length - 2;
        return is_unsafe(count % 256) ? length - 1 : length;
    }

    const DotCommands& commands_;
    int depth_;
    int space_;
    std::vector<std::uint8_t> bytes_;
    int columns_ = 0;  // up to the last dot before any was moved; an empty pass has one
};

}  // namespace

std::string count_bytes(int count) {
    return {static_cast<char>(count % 256), static_cast<char>(count / 256)};
}

std::string dot_matrix_set_up(const PrintHead& head) {
    const DotCommands& commands = head.commands.value();
    return std::string(commands.set_up) + line_spacing(commands, head.dots_per_line());
}

std::string dot_matrix_band(const PrintHead& head, const RasterRows& rows) {
    const DotCommands& commands = head.commands.value();
    std::string stream;
    for (int row = 0; row < rows.count(); row += head.pass_group) {
        const bool ends_line = (row + head.pass_group) % head.rows_per_line() == 0;
        stream += commands.line_end;
        stream += line_spacing(commands, ends_line ? head.dots_per_line() - head.interleave + 1 : 1);
        Pass(head, rows, row).append_to(stream);
    }
    return stream;
}

std::string dot_matrix_end(const PrintHead& head, int rows_written) {
    const DotCommands& commands = head.commands.value();
    std::string stream = std::string(commands.line_end) + line_spacing(commands, head.dots_per_line());

    const int lines_fed = rows_written / head.rows_per_line() + 1;
    const double page = head.lines_per_page();
    const int lines_left = truncate_to_int(page + 0.5 - std::fmod(lines_fed, page));
    for (int line = 0; line < lines_left; ++line) stream += commands.line_end;
    return stream.append(commands.reset);
}

}  // namespace moxten
