/*
 * Turns a result format into a FORMAT statement, one character at a time. format_statement strips
 * the parentheses and hands each remaining character to FormatConverter as part of a number field
 * or as literal text; finish then closes whatever is still open. After the opening, "#.## t/d"
 * becomes '>',F10.2,'> t/d' and the closing characters.
 */
#include "process/generator/format_line.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "process/result_format.h"

namespace moxten {
namespace {

constexpr std::string_view opening = "FORMAT \"(2X,A41,1X,";
constexpr std::size_t last_column = 80;
constexpr int max_decimals = 9;

class FormatConverter {
public:
    void take_field_character(char c) {
        if (after_point_ && c == '#') ++decimals_;
        if (!marker_open_) {
            open_literal();
            put_wrapped_char('>');
            marker_open_ = true;
        }
        // A literal is open here, either for the marker just written or left by take_literal, and
        // must be closed before the field. In "#/#" this ends the slash, and both numbers share
        // one pair of markers.
        if (!in_field_) {
            put_wrapped_char('\'');
            put_wrapped_char(',');
        }
        after_point_ = after_point_ || c == '.';
        in_field_ = true;
        in_literal_ = false;
    }

    void take_literal(char c) {
        end_field();
        open_literal();
        if (c == ' ') close_marker();
        if (c == '\'') put_wrapped_char(c);
        put_wrapped_char(c);
    }

    std::string finish() && {
        end_field();
        // After a field no literal is open, and the closing '>' has to stand inside quotes.
        if (marker_open_) open_literal();
        close_marker();
        if (in_literal_) put_wrapped_char('\'');
        put_wrapped_char(')');
        put_wrapped_char('"');
        return std::move(text_);
    }

private:
    void put_wrapped_char(char c) { put(std::string_view(&c, 1)); }

    // The piece stays on one line.
    void put(std::string_view piece) {
        // A piece of six characters still fits at column 74 but wraps at 75.
        if (column_ + piece.size() > last_column) {
            text_ += '\n';
            column_ = 0;
        }
        text_ += piece;
        column_ += piece.size();
    }

    void open_literal() {
        if (!std::exchange(in_literal_, true)) put_wrapped_char('\'');
    }

    void close_marker() {
        if (std::exchange(marker_open_, false)) put_wrapped_char('>');
    }

    void end_field() {
        // The decimals are known only once the field has ended, so its descriptor is written here;
        // the cap keeps their count to one digit.
        if (in_field_) put(formatted("F10.%d,", std::min(decimals_, max_decimals)));
        in_field_ = after_point_ = false;
        decimals_ = 0;
    }

    std::string text_{opening};
    std::size_t column_ = opening.size();
    bool in_field_ = false;
    bool in_literal_ = false;
    bool marker_open_ = false;
    bool after_point_ = false;
    int decimals_ = 0;
};

}  // namespace

std::string format_statement(std::string_view format) {
    if (format.starts_with('(')) format.remove_prefix(1);
    while (format.starts_with(' ')) format.remove_prefix(1);
    // Without a ')' find returns npos, and the whole remainder is kept.
    format = format.substr(0, format.find(')'));

    FormatConverter converter;
    for (std::size_t place = 0; place < format.size(); ++place) {
        if (is_field_character(format, place)) {
            converter.take_field_character(format[place]);
        } else {
            converter.take_literal(format[place]);
        }
    }
    return std::move(converter).finish();
}

}  // namespace moxten
