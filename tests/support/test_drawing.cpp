/*
 * Runs drawing text through the reader and writer without an editor, and brings the written text
 * into a form that tests can compare with literals. What is read goes into one drawing, from which
 * saved() writes the whole file; items() then filters and compacts that.
 */
#include "support/test_drawing.h"

#include <stdexcept>

#include "common/text.h"
#include "model/constructors.h"
#include "model/file/writer.h"

namespace moxten {
namespace {

// "10.500" becomes "10.5", "3.000" becomes "3" and "-0.000" becomes "0". A word without a point,
// such as "100", stays whole, since its zeros count.
std::string_view without_idle_zeros(std::string_view word) {
    const bool is_real = word.find_first_not_of("-0123456789.") == std::string_view::npos &&
                         std::ranges::count(word, '.') == 1 && word.size() > 1;
    if (!is_real) return word;
    word = word.substr(0, word.find_last_not_of('0') + 1);
    if (word.ends_with('.')) word.remove_suffix(1);
    return word == "-0" ? "0" : word;
}

}  // namespace

ReadResult TestDrawing::read(std::string_view text, ReadMode mode) {
    return read_drawing_file(drawing, text, mode,
                             {listener, audit_lines, files, groups_library, drawing_name});
}

DrawItem& TestDrawing::merge(std::string_view text, std::string_view part_name) {
    DrawItem& start = create_part_marker(drawing.elements, part_name);
    read(text, READ_MERGE);
    create_part_marker(drawing.elements, start);
    return start;
}

std::string TestDrawing::saved() {
    return write_drawing_records(drawing, audit_lines).value();
}

std::string TestDrawing::items() {
    return item_records(saved());
}

DrawItem& TestDrawing::item(std::size_t index) {
    // The items are a linked sequence walked by std::next, which would run past the end unchecked.
    if (index >= drawing.elements.items.size()) throw std::out_of_range("the drawing has no such item");
    return *std::next(drawing.elements.items.begin(), static_cast<std::ptrdiff_t>(index));
}

// Each blank or line end closes a word, so a run of blanks gives empty words whose separators are
// dropped: "L  0.500" becomes "L 0.5". Line ends are all kept.
std::string compact(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find_first_of(" \n"));
        result += without_idle_zeros(word);
        if (word.size() == text.size()) break;
        const char separator = text[word.size()];
        if (separator == '\n' || !result.ends_with(' ')) result += separator;
        text.remove_prefix(word.size() + 1);
    }
    return result;
}

std::string item_records(std::string_view file) {
    constexpr std::array<std::string_view, 7> other_codes = {"E ", "NA", "UN", "IN", "GS", "TT", "TB"};
    std::string result;
    for (const std::string_view line : split_lines(file)) {
        // The first line that begins with S ends the items; nothing behind it is looked at.
        if (line.starts_with('S')) break;
        if (std::ranges::count(other_codes, line.substr(0, 2)) == 0) (result += line) += '\n';
    }
    return compact(result);
}

}  // namespace moxten
