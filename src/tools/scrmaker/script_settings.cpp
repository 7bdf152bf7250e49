/*
 * Reads scrmaker.ini into a ScriptSettings and answers lookups in its tables. For each line
 * take_line finds a key and hands the text behind it to the take function of that key, which
 * changes the settings and returns a Verdict; read_script_settings turns that into messages.
 * Thicknesses and parts gather in file order, so earlier lines win in thickness_of and mapping_of.
 * Both return pointers into the vectors, which hold only as long as nothing is added.
 */
#include "tools/scrmaker/script_settings.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "common/attributes.h"
#include "common/file_names.h"
#include "common/text.h"

namespace moxten {
namespace {

constexpr std::size_t shortest_name = 2;
constexpr std::size_t longest_line_type = 15;
constexpr int last_thin_colour = 15;
constexpr int last_script_colour = 255;
constexpr double greatest_width_factor = 5.0;
constexpr double greatest_rescale = 100000.0;

// The flags are reported separately, so one line can bring two messages: a LINE_THICKNESS line
// with only two numbers fails both.
struct Verdict {
    bool counted = true;  // the line has as many values as its key takes
    bool correct = true;
};

// A word of exactly max_text_length counts only when nothing follows it.
bool is_name(FirstWord word) {
    const std::size_t length = word.text.size();
    return length >= shortest_name &&
           (length < max_text_length || (length == max_text_length && word.rest.empty()));
}

Verdict take_thickness(ScriptSettings& settings, const std::string& values) {
    double lowest = 0.0;
    double highest = 0.0;
    int colour = 0;
    const bool counted = std::sscanf(values.c_str(), "%lf%lf%d", &lowest, &highest, &colour) == 3;
    const bool correct = counted && colour >= 1 && colour <= last_thin_colour && highest >= lowest;
    // The limits go through stored(), as does the width in thickness_of, so a width given as the
    // same number as a limit compares equal to it.
    if (correct) settings.thicknesses.push_back({stored(lowest), stored(highest), colour});
    return {counted, correct};
}

Verdict take_part(ScriptSettings& settings, const std::string& values) {
    const FirstWord part = first_word(values);
    const FirstWord block = first_word(part.rest);
    const bool correct = is_name(part) && is_name(block);
    // Looked for only behind the block name, so the names themselves may contain the word.
    const bool has_attributes = find_substring("ATTRIBUTES", block.rest).has_value();
    if (correct) settings.parts.push_back({std::string(part.text), std::string(block.text), has_attributes});
    return {!block.text.empty(), correct};
}

Verdict take_font(ScriptSettings& settings, const std::string& values) {
    const FirstWord font = first_word(values);
    // A bad name brings back the default font, even over a good one from an earlier line.
    settings.font = is_name(font) ? std::string(font.text) : ScriptSettings{}.font;
    return {!font.text.empty(), is_name(font)};
}

Verdict take_left_justify(ScriptSettings& settings, const std::string& values) {
    // sscanf writes straight into the settings: text that is no number leaves the factor of an
    // earlier line in place, while a number out of range brings back the default.
    double& factor = settings.text_width_factor;
    int colour = 0;
    const int count = std::sscanf(values.c_str(), "%lf%d", &factor, &colour);
    const bool factor_correct = factor > 0.0 && factor <= greatest_width_factor;
    const bool colour_correct = count < 2 || (colour >= 1 && colour <= last_script_colour);
    if (!factor_correct) factor = ScriptSettings{}.text_width_factor;
    settings.left_justify_colour = colour_correct ? colour : 0;
    return {count >= 1, factor_correct && colour_correct};
}

Verdict take_rescale(ScriptSettings& settings, const std::string& values) {
    const bool counted = std::sscanf(values.c_str(), "%lf", &settings.rescale) == 1;
    // As with the width factor, an unreadable value keeps the earlier scale and a wrong one, such
    // as 0, resets it to 1.
    const bool correct = settings.rescale > 0.0 && settings.rescale <= greatest_rescale;
    if (!correct) settings.rescale = ScriptSettings{}.rescale;
    return {counted, correct};
}

Verdict take_line_style(ScriptSettings& settings, const std::string& values) {
    const FirstWord style = first_word(values);
    const FirstWord name = first_word(style.rest);
    const bool correct =
        style.text.size() == 1 && style.text >= "1" && style.text <= "8" && !name.text.empty();
    // Style 3 fills entry 2, the one that ScriptWriter::set_line_type picks for style 3.
    if (correct) settings.line_types[style.text.front() - '1'] = copy_bounded(name.text, longest_line_type);
    // The count keeps its default, so a missing name is reported as incorrect options only.
    return {.correct = correct};
}

Verdict take_invisible(ScriptSettings& settings, const std::string& values) {
    int layer = 0;
    const bool counted = std::sscanf(values.c_str(), "%d", &layer) == 1;
    if (counted) settings.excluded.set(layer);
    return {counted, counted && is_layer(layer)};
}

struct Key {
    std::string_view word;
    Verdict (*take)(ScriptSettings&, const std::string& values);
};

// A key may stand anywhere in its line. The first of these that does decides.
constexpr std::array<Key, 7> keys = {{
    {"LINE_THICKNESS", take_thickness},
    {"PART", take_part},
    {"FONT", take_font},
    {"LEFT_JUSTIFY", take_left_justify},
    {"RESCALE", take_rescale},
    {"LINESTYLE", take_line_style},
    {"INVISIBLE", take_invisible},
}};

// Nothing when the line has no key.
std::optional<Verdict> take_line(ScriptSettings& settings, std::string_view line) {
    for (const Key& key : keys) {
        if (const auto position = find_substring(key.word, line)) {
            // What stands before the key is ignored. The copy gives sscanf the terminated string
            // it needs.
            return key.take(settings, std::string(line.substr(*position + key.word.size())));
        }
    }
    return std::nullopt;
}

}  // namespace

const Thickness* ScriptSettings::thickness_of(double width) const {
    // The lower limit is left out and the upper one is in, so ranges can join without overlap: of
    // 0.1 to 0.3, a width of 0.3 fits and 0.1 does not.
    const auto entry = std::ranges::find_if(thicknesses, [kept = stored(width)](const Thickness& t) {
        return t.lowest < kept && kept <= t.highest;
    });
    return entry == thicknesses.end() ? nullptr : &*entry;
}

const PartMapping* ScriptSettings::mapping_of(std::string_view part) const {
    const std::string_view base = base_name(part);
    const auto entry = std::ranges::find_if(parts, [&](const PartMapping& m) {
        // The mapping must cover the name up to its end or a dot: BOLT fits bolt.par but not
        // BOLT2.PAR. The prefix test comes first, which keeps the index within the name.
        return has_prefix_nocase(base, m.part) &&
               (m.part.size() == base.size() || m.part[base.size()] == '.');
    });
    return entry == parts.end() ? nullptr : &*entry;
}

ScriptSettings read_script_settings(std::string_view text, std::ostream& console) {
    ScriptSettings settings;
    for (const std::string_view line : split_lines(text)) {
        const auto report = [&](std::string_view fault) { console << fault << line << '\n'; };
        const bool has_line_end = line.end() != text.end();
        const auto verdict = take_line(settings, line);
        // A last line without a line end may lack a key unreported; its other faults are still
        // reported.
        if (!verdict && has_line_end) report("(scrmaker.ini) could not decipher: ");
        if (verdict && !verdict->counted) report("(scrmaker.ini) wrong number of options: ");
        if (verdict && !verdict->correct) report("(scrmaker.ini) incorrect options: ");
    }
    return settings;
}

}  // namespace moxten
