/*
 * Builds the short texts that stand for control elements, specifications and measurements, each a
 * glyph followed by part of a name, a letter or a number. The functions keep no state and read
 * only the element passed in.
 */
#include "render/control_symbols.h"

#include "common/stroke_font.h"
#include "common/text.h"

namespace moxten {
namespace {

constexpr std::size_t shown_name_length = 4;

std::string bubble_with_name(char glyph, const std::string& name) {
    return glyph == '\0' ? std::string() : glyph + name.substr(0, shown_name_length);
}

}  // namespace

std::string name_symbol(const ControlElement& element) {
    // front() needs a non-empty list, so a kind other than BEING_BUILT has to mean that there is
    // at least one specification.
    const bool shared =
        element.control_kind == ControlKind::BOTH && element.spec_kind() != SpecKind::BEING_BUILT;
    return bubble_with_name(control_glyph(element.control_kind),
                            shared ? element.specifications.front().name : element.name);
}

std::string name_symbol(const SpecNode& specification) {
    return bubble_with_name(specification_glyph, specification.name);
}

std::string name_symbol(const MeasurementNode& measurement) {
    return bubble_with_name(measurement_glyph, measurement.name);
}

std::string mark_symbol(char letter) {
    return {mark_glyph, letter};
}

std::string value_symbol(const MeasurementNode& measurement) {
    return value_glyph + formatted("%g", measurement.measured);
}

std::string specification_letters(const ControlElement& element) {
    std::string letters;
    char letter = spec_glyph(element.spec_kind());
    for (const SpecNode& specification : element.specifications) {
        if (specification.being_built()) break;
        const SpecKind kind = specification.spec_kind;
        if (kind == SpecKind::LIMITLT || kind == SpecKind::LIMITGT) letter = spec_glyph(kind);
        letters += letter;

        // With G as the glyph throughout, four SPLINEAR specifications give GgGg, since an even
        // length starts a new pair, while four of a kind that is neither SPLINEAR nor a limit give
        // Gggg.
        const bool pair_complete = kind == SpecKind::SPLINEAR && letters.size() % 2 == 0;
        letter = pair_complete ? spec_glyph(kind) : lower_case(letter);
    }
    return letters;
}

}  // namespace moxten
