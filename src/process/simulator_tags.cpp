/*
 * Gathers the NORVAKE tags of the drawing as lines in item order and goes through them twice. The
 * first pass, DefinitionPass, starts one fluid per class at a heading, feeds it the lines behind
 * that, and copies the accepted lines into the definitions. The second picks out the ESTIMATE and
 * PRINT blocks. It must come after finish(), because the selection lines it writes are asked of
 * the finished fluids.
 */
#include "process/simulator_tags.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/text.h"
#include "process/simulator_text.h"

namespace moxten {
namespace {

constexpr std::string_view definition_word = "SDEF";

// In the order of ProcessType, which is also the order in which they are looked for.
constexpr std::array<std::string_view, 9> process_words = {"PROCESS", "FLUID",    "PAPER", "PULP", "MINERAL",
                                                           "FOOD",    "CHEMICAL", "GASES", "FUELS"};

enum class Opening { NOTHING, TITLE, ENGUNITS, ESTIMATE, PRINT };

// The text is a view of a tag, so the items must stay unchanged while the lines are in use.
struct TagLine {
    std::string_view text;
    FluidClass fluid;
    Opening opening;
};

Opening opening_of(std::string_view line) {
    if (has_prefix_nocase("TITLE", line)) return Opening::TITLE;
    if (has_prefix_nocase("ENGUNITS", line)) return Opening::ENGUNITS;
    if (has_prefix_nocase("ESTIMATE", line)) return Opening::ESTIMATE;
    return has_prefix_nocase("PRINT", line) ? Opening::PRINT : Opening::NOTHING;
}

std::vector<TagLine> tag_lines(const ItemList& items) {
    std::vector<TagLine> lines;
    constexpr ItemKind tagged = ITEM_STREAM_LINE | ITEM_PLAIN_LINE | ITEM_UNIT_POLYGON | ITEM_PART_MARKER |
                                ITEM_ARC | ITEM_POLYLINE | ITEM_TEXT_GROUP;
    for (const DrawItem* item : items.of_kind(tagged)) {
        for (const TextRecord& tag : item->texts) {
            if (tag.tag_type != TagType::NORVAKE) continue;
            lines.push_back({tag.text, fluid_class(tag.layer), opening_of(tag.text)});
        }
    }
    return lines;
}

void append_line(std::string& text, std::string_view line) {
    text.append(line).push_back('\n');
}

// The name behind the first "ID" that is not the end of the word FLUID, as a view of the line.
std::string_view fluid_id(std::string_view line) {
    for (std::size_t place = 0; place < line.size(); ++place) {
        const std::string_view rest = line.substr(place);
        if (has_prefix_nocase("ID", rest)) return leading_name(skip_blanks_and_equals(rest, 2));
        // The loop's own step adds the last character, so the search goes on right behind the
        // word. In "FLUID ID = STEAM" it jumps from 0 to 5, finds "ID" at 6 and returns STEAM.
        if (has_prefix_nocase("FLUID", rest)) place += std::string_view("FLUID").size() - 1;
    }
    // The empty result still points into the line, at its end, because process_type subtracts the
    // line's start from it.
    return line.substr(line.size());
}

// The ID may hold any word, so it is left out of the search.
ProcessType process_type(std::string_view line, std::string_view id) {
    std::string words(line);
    // The offset is valid only because the ID is a view of this same line. An empty ID has nothing
    // replaced and just adds a blank.
    words.replace(id.data() - line.data(), id.size(), " ");
    for (std::size_t index = 0; index < process_words.size(); ++index) {
        // The first word of the table that is found wins, wherever it stands in the line: one with
        // both FLUID and PROCESS is a PROCESS. Index 0 stands for the enum value 1, so the table
        // and ProcessType must change together.
        if (find_substring_nocase(process_words[index], words)) return static_cast<ProcessType>(index + 1);
    }
    return ProcessType::NONE;
}

// Each fluid class has its own definition and open flag, so lines of different classes may be
// mixed. Whether any definition has been met is shared by all classes.
class DefinitionPass {
public:
    void read(const TagLine& line) {
        Class& fluid = classes_.at(line.fluid);
        // Taken before the flag is cleared below, so that a TITLE which closes a definition is
        // still written. Once a started definition is closed, later lines of its class are ignored
        // here.
        const bool belongs = fluid.open || !fluid.definition.is_started();
        if (line.opening != Opening::NOTHING) {
            fluid.open = false;
            // ENGUNITS is written only ahead of the first definition of any class.
            const bool first_units = line.opening == Opening::ENGUNITS && !met_definition_;
            if (belongs && (line.opening == Opening::TITLE || first_units)) write(line.text);
        } else if (fluid.open) {
            fluid.definition.read_line(line.text);
            write(line.text);
        } else if (belongs) {
            read_heading(line);
        }
    }

    SimulatorTags finish() && {
        for (std::size_t fluid = 0; fluid < classes_.size(); ++fluid) {
            tags_.fluids.classes[fluid] = std::move(classes_[fluid].definition).finish();
        }
        return std::move(tags_);
    }

private:
    struct Class {
        FluidDefinition definition;
        bool open = false;
    };

    void write(std::string_view line) { append_line(tags_.definitions, line); }

    // All fluids go under the one SDEF of the first.
    void read_heading(const TagLine& line) {
        const auto word = find_substring_nocase(definition_word, line.text);
        // A second fluid's "SDEF FLUID ID=AIR" is written as " FLUID ID=AIR". This comes before
        // the search for a process type, so a heading without one is written too, but starts no
        // fluid.
        write(word && tags_.fluids.fluid_count > 0 ? line.text.substr(*word + definition_word.size())
                                                   : line.text);
        met_definition_ = met_definition_ || word;

        const std::string_view given_id = fluid_id(line.text);
        const ProcessType type = process_type(line.text, given_id);
        if (type == ProcessType::NONE) return;

        std::string id = copy_bounded(given_id, max_name_length);
        // A fluid without an ID gets one from its class number, such as PROCESS2 for class 2, and
        // the line that gives it is written behind the heading to keep text and definition in
        // step.
        if (id.empty()) {
            id = formatted("PROCESS%d", line.fluid);
            write("  ID = " + id);
        }
        Class& fluid = classes_.at(line.fluid);
        fluid.definition.start(type, id);
        fluid.open = met_definition_ = true;
        ++tags_.fluids.fluid_count;
    }

    std::array<Class, fluid_class_count> classes_;
    bool met_definition_ = false;
    SimulatorTags tags_;
};

std::string estimate_and_print_blocks(const std::vector<TagLine>& lines, const Fluids& fluids) {
    const bool several_estimates = std::ranges::count(lines, Opening::ESTIMATE, &TagLine::opening) > 1;
    std::bitset<fluid_class_count> has_block;
    for (const TagLine& line : lines) {
        if (line.opening == Opening::ESTIMATE || line.opening == Opening::PRINT) has_block.set(line.fluid);
    }

    std::string text;
    // One block is open at a time over all classes. Lines of another class are left out of it, and
    // a TITLE, ENGUNITS or SDEF line closes it, even one of another class.
    std::optional<FluidClass> open;
    for (const TagLine& line : lines) {
        // A class without any ESTIMATE or PRINT is passed over first, so its lines can't close the
        // block of another.
        if (!has_block[line.fluid]) continue;
        if (line.opening == Opening::ESTIMATE || line.opening == Opening::PRINT) {
            open = line.fluid;
        } else if (line.opening != Opening::NOTHING || find_substring_nocase(definition_word, line.text)) {
            open.reset();
        }
        // With two or more ESTIMATE lines each is preceded by the selection line of its fluid; a
        // single one goes without.
        if (line.opening == Opening::ESTIMATE && several_estimates) {
            text += fluids.select_fluid_class(line.fluid).selection_line();
        }
        if (open == line.fluid) append_line(text, line.text);
    }
    return text;
}

}  // namespace

SimulatorTags scan_simulator_tags(const ItemList& items) {
    const std::vector<TagLine> lines = tag_lines(items);
    DefinitionPass pass;
    for (const TagLine& line : lines) pass.read(line);

    SimulatorTags tags = std::move(pass).finish();
    tags.blocks = estimate_and_print_blocks(lines, tags.fluids);
    return tags;
}

}  // namespace moxten
