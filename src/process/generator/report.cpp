/*
 * Collects the FORMAT tags of streams and units into groups and writes them out in one of two
 * forms. The REPGEN section gives each group one format statement followed by a line for every
 * tag, made of a reference to the value and the text record that will show it. The names file has
 * only the records, each with its reference as the visible text. Both forms share the grouping,
 * the record layout and the references, so a change to one of these alters both outputs.
 */
#include "process/generator/report.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "common/file_names.h"
#include "common/fixed_point.h"
#include "common/text.h"
#include "process/generator/format_line.h"
#include "process/month_names.h"
#include "process/names.h"
#include "process/simulator_text.h"
#include "process/tags.h"

namespace moxten {
namespace {

// A line too short to be seen, to which the texts that follow are attached.
constexpr const char* carrier_record = "LN  0.0 0.0 0.0 0.001 1 0 0 0.1 0.0";

// A tag's text falls into two parts at its first bracket: "(F6.1)T,P" has the format "(F6.1)" and
// the variables "T,P". Without a ')' the format would be empty and the whole text taken for
// variables, which is why collect_format_tags passes over such tags. Both pointers lead into the
// drawing, so its items and texts must stay put while a report is written.
struct FormatTag {
    DrawItem* item;
    const TextRecord* tag;

    std::string_view text() const { return tag->text; }
    std::string_view format() const { return text().substr(0, text().find(')') + 1); }
    std::string_view variables() const { return text().substr(format().size()); }
};

using FormatGroup = std::vector<FormatTag>;

// Streams of different fluids have different variables, so the report cannot put them in one list.
enum class Grouping { BY_TEXT, BY_TEXT_AND_FLUID };

std::vector<FormatTag> collect_format_tags(const Flowsheet& flowsheet, ItemKind kind) {
    std::vector<FormatTag> tags;
    for (DrawItem* item : flowsheet.drawing().elements.items.of_kind(kind)) {
        if (flowsheet.is_dormant(*item)) continue;
        for (const TextRecord& tag : item->texts) {
            if (tag.tag_type == TagType::FORMAT && tag.text.find(')') != std::string::npos) {
                tags.push_back({item, &tag});
            }
        }
    }
    return tags;
}

// A tag joins the first group whose first tag it begins with.
std::vector<FormatGroup> format_groups(const Flowsheet& flowsheet, ItemKind kind, Grouping grouping) {
    // The result depends on the order of the tags. For streams, "(F6.1)T,P" joins a group begun by
    // "(F6.1)T", but the other way round they make two groups. Units compare the format alone,
    // since each unit names its own variable in its reference.
    std::vector<FormatGroup> groups;
    for (const FormatTag& tag : collect_format_tags(flowsheet, kind)) {
        const auto group = std::ranges::find_if(groups, [&](const FormatGroup& candidate) {
            const FormatTag& first = candidate.front();
            return tag.text().starts_with(kind == ITEM_STREAM_LINE ? first.text() : first.format()) &&
                   (grouping == Grouping::BY_TEXT || fluid_class(*tag.item) == fluid_class(*first.item));
        });
        (group != groups.end() ? *group : groups.emplace_back()).push_back(tag);
    }
    return groups;
}

// The fields of the text record that a result will be, in just the 41 columns that the report prints.
std::string text_record(const TextRecord& text, int layer) {
    // The widths add up as 1 + 7 + 7 for the T and the position, 6 + 6 for the sizes, 5 for the
    // angle, 3 for the colour, 4 for the layer and 2 for the type: 41. The leading blanks are
    // appended separately, so they are not part of the field widths.
    const Label& label = text.label;
    // "T%7.1f%7.1f %5.2f %5.2f%5.0f %2d %3d %1d"
    std::string record = "T";
    append_fixed(record, label.position.x, 7, 1);
    append_fixed(record, label.position.y, 7, 1);
    append_fixed(record += ' ', label.height, 5, 2);
    append_fixed(record += ' ', label.width, 5, 2);
    append_fixed(record, label.angle, 5, 0);
    append_int(record += ' ', text.colour, 2);
    append_int(record += ' ', layer, 3);
    append_int(record += ' ', static_cast<int>(TagType::RESULTS), 1);
    return record;
}

struct TitleKey {
    std::string_view key;
    std::string value;
};

// In the order in which they are tried.
std::vector<TitleKey> title_keys(std::string_view drawing_name, Date now) {
    // ?MONTH_NAME must stand before ?MONTH: the shorter key also matches the start of the longer
    // one and would leave "_NAME" in the title.
    return {{"?FILENAME", std::string(base_name(drawing_name))},
            {"?MONTH_NAME", std::string(month_name(now.month))},
            {"?MONTH", std::to_string(now.month)},
            {"?DAY", std::to_string(now.day)},
            {"?YEAR", std::to_string(now.year)},
            {"?HR", formatted("%02d", now.hour)},
            {"?MIN", formatted("%02d", now.minute)}};
}

// Nothing when the text holds no key.
std::optional<std::string> filled_title(std::string_view text, std::span<const TitleKey> keys) {
    std::string title;
    bool has_key = false;
    while (!text.empty()) {
        // At each position either a whole key is replaced or one character is copied. On the 5th,
        // "Run ?DAY" becomes "Run 5". The value goes straight to the title and is not searched for
        // keys again.
        const auto key = std::ranges::find_if(
            keys, [text](const TitleKey& entry) { return has_prefix_nocase(entry.key, text); });
        const bool is_key = key != keys.end();
        title += is_key ? std::string_view(key->value) : text.substr(0, 1);
        text.remove_prefix(is_key ? key->key.size() : 1);
        has_key = has_key || is_key;
    }
    return has_key ? std::optional(title) : std::nullopt;
}

// A quote inside the text is doubled, so that it does not end the literal: it's becomes 'it''s'.
std::string quoted_literal(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) literal.append(c == '\'' ? 2 : 1, c);
    return literal + '\'';
}

// Builds one report and gives it away. Both write methods move report_ out, so they can be called
// only on a temporary or moved writer, and each report needs a new one.
class ReportWriter {
public:
    ReportWriter(const Flowsheet& flowsheet, int layer) : flowsheet_(flowsheet), layer_(layer) {}

    Report write_section(Date now) && {
        report_.text.append("REPGEN FILE = ").append(base_name(flowsheet_.drawing_name())).append(".RES\n");
        // The carrier record has to come before the titles and results, which are texts that
        // attach to it.
        append_formatted(report_.text, "ALPHA \"(' %s')\"\n", carrier_record);
        write_titles(title_keys(flowsheet_.drawing_name(), now));
        for (const FormatGroup& group :
             format_groups(flowsheet_, ITEM_STREAM_LINE, Grouping::BY_TEXT_AND_FLUID)) {
            // The first tag speaks for its whole group: its format and variable list are the ones
            // written, and the other tags add only their references and records.
            report_.text += format_statement(group.front().text()) + "\nVLIST " +
                            variable_list(group.front()) + "\nSPRINT\n";
            write_results(group);
        }
        for (const FormatGroup& group : format_groups(flowsheet_, ITEM_UNIT_POLYGON, Grouping::BY_TEXT)) {
            report_.text += format_statement(group.front().text()) + "\nPRINT\n";
            write_results(group);
        }
        report_.text += "ENDREPGEN\n\n";
        return std::move(report_);
    }

    Report write_names(double reposition) && {
        report_.text.append(carrier_record).push_back('\n');
        for (const ItemKind kind : {ITEM_STREAM_LINE, ITEM_UNIT_POLYGON}) {
            // Fluids are not told apart here, because no variable list is written that the streams
            // of a group would have to share.
            for (const FormatGroup& group : format_groups(flowsheet_, kind, Grouping::BY_TEXT)) {
                for (const FormatTag& tag : group) write_name(tag, reposition);
            }
        }
        return std::move(report_);
    }

private:
    // A format on a layer of its own has its result on a layer of its own too.
    int label_layer(const TextRecord& text) const {
        // A tag on the drawing's usual layer for formats gives its result the layer the caller
        // chose. Otherwise layer 130 gives 30 and layer 12 gives 13.
        constexpr int offset = 100;
        if (text.layer == flowsheet_.drawing().attributes.slot(DrawingMode::FORMAT).text_layer) return layer_;
        return text.layer >= offset ? text.layer - offset : text.layer + 1;
    }

    void write_titles(std::span<const TitleKey> keys) {
        for (const DrawItem* group : flowsheet_.drawing().elements.items.of_kind(ITEM_TEXT_GROUP)) {
            for (const TextRecord& text : group->texts) {
                const auto title = filled_title(text.text, keys);
                if (!title) continue;
                // The literal goes on a line of its own, set in by seven blanks, which the empty
                // string padded to width 7 provides.
                append_formatted(report_.text, "ALPHA \"('  %s',1x,\n%7s%s)\"\n",
                                 text_record(text, label_layer(text)).c_str(), "",
                                 quoted_literal(*title).c_str());
            }
        }
    }

    void write_results(const FormatGroup& group) {
        for (const FormatTag& tag : group) {
            // The reference comes first and the record on the next line. A unit without the
            // variable has an empty reference, but its record is still written.
            report_.text +=
                reference(tag) + "\n        \"" + text_record(*tag.tag, label_layer(*tag.tag)) + "\"\n";
        }
    }

    void write_name(const FormatTag& tag, double reposition) {
        // The shift is made on a copy, so the tag in the drawing keeps its place.
        TextRecord moved = *tag.tag;
        Label& label = moved.label;
        // The shift is square to the text's own direction, so it also suits slanted tags. With a
        // height of 2 and a reposition of 0.5 the text moves by 1.
        label.position = stored(Point(label.position) -
                                perpendicular(direction(label.angle)) * (reposition * label.height));
        std::string record = text_record(moved, layer_);

        // This file is read by the editor, for which a y that fills its field must not run into the x.
        const std::size_t y_field = formatted("T%7.1f", label.position.x).size();
        if (is_digit(record[y_field])) record.insert(y_field, " ");
        report_.text += ' ' + record + ' ' + reference(tag) + '\n';
    }

    std::string variable_list(const FormatTag& tag) {
        const StreamVariableList& variables = flowsheet_.fluid_of(*tag.item).variables;
        std::string list;
        for (std::string_view rest = tag.variables(); !rest.empty();) {
            const std::string_view name = rest.substr(0, rest.find(','));
            // The comma goes with the name, but the last name has none, hence the min: for "T,P"
            // the first step removes two characters and the second only one.
            rest.remove_prefix(std::min(name.size() + 1, rest.size()));
            // A shortened name is looked up among the variables of the stream's fluid and written
            // out in full. An unknown one is left out of the list with a complaint, and the rest
            // still follow.
            if (const StreamVariable* variable = find_abbreviated(variables, name)) {
                list += ' ' + variable->name;
            } else {
                complain(name, tag);
            }
        }
        return list;
    }

    // The stream, or the unit's variable; empty when the unit has no such variable.
    std::string reference(const FormatTag& tag) {
        // A stream is referred to as a whole, since its variables have been listed for the group
        // by VLIST.
        if (tag.item->is<StreamLine>()) return stream_reference(flowsheet_, *tag.item);

        const EquipmentParameterList parameters = equipment_parameters(flowsheet_, *tag.item);
        const EquipmentParameter* parameter = find_abbreviated(parameters, tag.variables());
        if (parameter == nullptr) {
            // A unit with no parameters at all gets an empty reference without a complaint.
            if (!parameters.empty()) complain(tag.variables(), tag);
            return {};
        }
        return variable_block_name(flowsheet_, *tag.item, parameter->source) + ' ' +
               quote_name(parameter->name, max_name_length);
    }

    // An unknown stream variable is reported once for its group, because only the first tag's list
    // is read, but a unit's is reported for each tag. The names file does not check the variables
    // of streams.
    void complain(std::string_view name, const FormatTag& tag) {
        const StoredPoint at = tag.tag->label.position;
        report_.complaints.push_back(formatted("no such variable %s in format %s at %.0f,%.0f",
                                               std::string(name).c_str(), tag.tag->text.c_str(), at.x, at.y));
    }

    const Flowsheet& flowsheet_;
    int layer_;
    Report report_;
};

}  // namespace

// Does not itself ask whether an item is dormant or a tag has its ')', so a true answer does not
// promise that the report will have any group.
bool has_result_formats(const ItemList& items) {
    return std::ranges::any_of(
        items, [](const DrawItem& item) { return !tag_texts(item, TagType::FORMAT).empty(); });
}

Report write_repgen_section(const Flowsheet& flowsheet, int results_layer, Clock& clock) {
    return ReportWriter(flowsheet, results_layer).write_section(clock.today());
}

Report write_format_names(const Flowsheet& flowsheet, int names_layer, double reposition) {
    return ReportWriter(flowsheet, names_layer).write_names(reposition);
}

}  // namespace moxten
