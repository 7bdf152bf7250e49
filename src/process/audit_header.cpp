/*
 * Builds the line from left to right: date, keyword, then the values that the kind of
 * specification calls for. Each piece brings its own blank behind it, so the next piece, or the
 * user's typing, can follow directly.
 */
#include "process/audit_header.h"

#include "common/text.h"
#include "process/month_names.h"
#include "process/spec_keywords.h"

namespace moxten {
namespace {

using enum SpecKind;

// No further term is begun in a line of this length.
constexpr std::size_t full_line = 60;

void append_value(std::string& line, const char* sign, float value) {
    append_formatted(line, "%s%g ", sign, value);
}

// Terms are numbered from 1.
void append_term(std::string& line, SpecKind kind, const SpecNode& term, int number) {
    // The first LINEAR term adds nothing, not even its data records. A second one with the value
    // 2.5 and a data record of 10 adds "*2.5 10 ".
    if (kind == LINEAR && number == 1) return;
    if (kind == PRODUCT) append_value(line, "**", term.value);
    if (kind == LINEAR || (kind == SPLINEAR && number % 2 == 1)) append_value(line, "*", term.value);
    if (kind == STOICH || (kind == RATIO && number == 2)) append_value(line, "", term.value);
    // Leaves before the loop, so a STOICH term shows its value alone.
    if (kind == STOICH) return;
    for (const Vertex& vertex : term.vertices) {
        // For a data record, position.x is printed as a number; other vertices are passed over.
        if (vertex.is_data_record()) append_value(line, "", vertex.position.x);
    }
}

void append_terms(std::string& line, const ControlElement& element) {
    int number = 0;
    for (const SpecNode& term : element.specifications) {
        // The date and keyword count towards the length too. At 59 characters one more term is
        // still begun and added whole, so the line can end up longer than full_line.
        if (line.size() >= full_line) return;
        append_term(line, element.spec_kind(), term, ++number);
    }
}

}  // namespace

std::string audit_header(const ControlElement& element, Date date) {
    // The width of 3 supplies the blank behind the month: day 5 of June 2004 gives "Jun  5/04 ".
    std::string line =
        copy_bounded(month_name(date.month), 3) + formatted("%3d/%02d ", date.day, date.year % 100);
    const std::string_view keyword = spec_keyword(element.spec_kind());
    if (!keyword.empty()) line.append(keyword).append(" ");
    switch (element.spec_kind()) {
        case SET:
        case SPLIT:
        case SPLITS:
        case SPLITI:
        case SPLITV:
        case LIMITLT:
        // These kinds need at least one specification, because front() must not be called on an
        // empty list.
        case LIMITGT: append_value(line, "", element.specifications.front().value); break;
        case RATIO:
        case PRODUCT:
        case LINEAR:
        case SPLINEAR:
        case STOICH: append_terms(line, element); break;
        default: break;
    }
    return line;
}

}  // namespace moxten
