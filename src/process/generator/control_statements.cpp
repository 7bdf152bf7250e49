/*
 * Writes what one control element says into the sections of the simulator's input.
 * write_control_statements decides between measurements and terms; for terms, one TermWriter takes
 * them in order and chooses the wording by the element's kind. Many statements are spread over
 * several terms, where the first opens a line that a later term or a data record closes. The
 * writer therefore carries a count and a multiplier from term to term, and the order of the terms
 * matters. Statements that belong to a unit's block go into the data section.
 */
#include "process/generator/control_statements.h"

#include "common/fixed_point.h"
#include "common/text.h"
#include "process/names.h"
#include "process/streams.h"

namespace moxten {
namespace {

using enum SpecKind;

// Six decimals, unless they would turn a small constant into none at all.
std::string decimal(double value) {
    // With %f, 0.0000001 comes out as 0.000000, which has nothing but zeros, so it is written as
    // 1e-07 instead. A true zero keeps its six decimals.
    const std::string text = formatted("%f", value);
    const bool vanishes = value != 0.0 && text.find_first_not_of("-0.") == std::string::npos;
    return vanishes ? formatted("%g", value) : text;
}

std::vector<StoredPoint> data_records(const SpecNode& term) {
    std::vector<StoredPoint> records;
    for (const ControlLineVertex& vertex : term.vertices) {
        // Such a vertex holds numbers in its position: x is a constant, or x and y are one point
        // of a table.
        if (vertex.is_data_record()) records.push_back(vertex.position);
    }
    return records;
}

std::string bracketed(const SpecTarget& target) {
    return "[ " + target.reference + ' ' + target.variable + " ]";
}

// Writes the terms of one element, one after the other.
class TermWriter {
public:
    TermWriter(Generation& generation, UnitType block_class, VariableKind variable,
               const ControlElement& control)
        : flowsheet_(generation.flowsheet),
          out_(generation.sections),
          control_(control),
          block_class_(block_class),
          is_parameter_(variable == VariableKind::NAMED && block_class != UnitType::NONE),
          is_interchange_(block_class == UnitType::INTERCHANGE) {}

    void write(const SpecNode& term, const SpecTarget& target) {
        const Term next{term, target, bracketed(target), term.value};
        write_by_kind(next);
        // Raised after the writing, so that is_first holds throughout the first term. A term whose
        // kind writes nothing counts too.
        ++written_;
    }

private:
    struct Term {
        const SpecNode& node;
        const SpecTarget& target;
        std::string bracket;
        double value;

        const char* name() const { return target.variable.c_str(); }
        const char* variable() const { return bracket.c_str(); }
    };

    bool is_first() const { return written_ == 0; }

    void write_by_kind(const Term& term) {
        // The element's kind decides for all its terms; a term's own kind matters only in
        // write_constraint.
        switch (control_.spec_kind()) {
            case SET_ZERO:
            case SET: return write_setting(term);
            case EQUATE: return write_equation(term);
            case SPLIT: return write_split(term, "SR");
            case SPLITS: return write_split(term, "SRS");
            case SPLITI: return write_split(term, "SRI");
            case SPLITV: return write_split(term, "SRV");
            case RATIO: return write_ratio(term);
            case PRODUCT: return write_product(term);
            case LINEAR: return is_interchange_ ? write_conversion(term) : write_linear(term);
            case SPLINEAR: return write_linear_ratios(term);
            case TABLE: return write_table(term);
            case LIMITLT: return write_limit("MINIMUM", term);
            case LIMITGT: return write_maximum(term);
            case LIQ:
            case MIX:
            case VAP: return write_phase(term);
            case STOICH: return write_coefficient(term);
            case OPTIMIZE: return is_first() ? write_objective(term) : write_constraint(term);
            case VARY: return write_variation(term);
            default: return;
        }
    }

    void write_setting(const Term& term) {
        // Inside a unit's block the bare name is enough; in the specifications the variable needs
        // its reference, and so its bracket.
        if (is_parameter_ || is_interchange_) {
            out_.data.append("    ").append(term.target.variable).append(" = ").append(general(term.value)) +=
                '\n';
        } else {
            out_.specifications.append("SET       ")
                .append(term.bracket)
                .append(" = ")
                .append(general(term.value)) += '\n';
        }
    }

    void write_equation(const Term& term) {
        if (!is_parameter_ && !is_interchange_) {
            // The first term ends in an equals sign and leaves its line open, and the second
            // completes it.
            out_.specifications +=
                is_first() ? "EQUATE    " + term.bracket + "\n        = " : term.bracket + '\n';
        } else if (is_first()) {
            append_formatted(out_.data, "    %s = ", term.name());
        } else {
            // In an interchange, a variable that is not a parameter takes the form of a linear
            // conversion, here with factor one and no offset.
            out_.data += term.target.variable + (is_parameter_ ? "\n" : " * 1.0 + 0.0\n");
        }
    }

    // The port is that of the stream on which the element stands.
    void write_split(const Term& term, const char* ratio) {
        // Without a stream there is no node to look up, and the target's reference serves as its
        // name.
        DrawItem* stream = term.target.stream;
        const std::string node =
            stream != nullptr ? get_node_name(flowsheet_, *stream) : term.target.reference;
        // An element that does not stand on a stream takes port 1. With the ratio SR, port 2 and
        // the value 0.3 the line ends in "SR2 ] = 0.3".
        const int port =
            control_.owner->is<StreamLine>() ? stream_origin(flowsheet_, *control_.owner).port : 1;
        append_formatted(out_.specifications, "SET       [ %s %s%d ] = %g\n", node.c_str(), ratio, port,
                         term.value);
    }

    void write_ratio(const Term& term) {
        // The value of the first term is not written: the ratio is held by the second, which also
        // ends the line.
        if (is_first()) {
            append_formatted(out_.specifications, "RATIO     %s\n        / ", term.variable());
        } else {
            append_formatted(out_.specifications, "%s = %g\n", term.variable(), term.value);
        }
    }

    void write_product(const Term& term) {
        // The term's value is its exponent; the constant of the equation comes from a data record.
        append_formatted(out_.specifications, "%s%s ** %g\n", is_first() ? "PRODUCT   " : "        * ",
                         term.variable(), term.value);
        write_right_side(term);
    }

    // The user writes the later terms on the right of the equation, and the simulator wants them on the left.
    void write_linear(const Term& term) {
        // The equation A = 2 * B + 5 becomes A * 1, then + B * -2, then = 5.000000, with the
        // constant taken from a data record.
        append_formatted(out_.specifications, "%s%s * %g\n", is_first() ? "LINEAR    " : "        + ",
                         term.variable(), is_first() ? term.value : -term.value);
        write_right_side(term);
    }

    // A linear equation inside the block of an interchange.
    void write_conversion(const Term& term) {
        // The first term opens the line with its name. A later one ends in a plus sign, so its
        // data record has to supply the constant and the line end: factor 1.8 and record 32 give
        // "* 1.8 + 32.000000".
        if (is_first()) {
            append_formatted(out_.data, "    %s = ", term.name());
        } else {
            append_formatted(out_.data, "%s * %g + ", term.name(), term.value);
        }
        for (const StoredPoint record : data_records(term.node)) out_.data += decimal(record.x) + '\n';
    }

    // The terms are numerators and denominators in turn; a numerator holds the multiplier of its pair.
    void write_linear_ratios(const Term& term) {
        // Terms 0, 2 and 4 are numerators. The multiplier belongs behind the denominator, so it
        // waits in multiplier_ for the next term; the denominator's own value is not written.
        if (written_ % 2 == 0) {
            append_formatted(out_.specifications, "%s%s \n        / ",
                             is_first() ? "SPLINEAR  " : "        + ", term.variable());
            multiplier_ = term.value;
        } else {
            append_formatted(out_.specifications, "%s * %g\n", term.variable(), multiplier_);
        }
        write_right_side(term);
    }

    void write_right_side(const Term& term) {
        // A term without a data record adds nothing, so the right side appears behind the term
        // that holds the record.
        for (const StoredPoint record : data_records(term.node)) {
            out_.specifications += "        = " + decimal(record.x) + '\n';
        }
    }

    void write_table(const Term& term) {
        if (is_first()) {
            append_formatted(out_.specifications, "TABLE DEPENDENT %s <versus>\n", term.variable());
        } else {
            append_formatted(out_.specifications, "%16s%s", "", term.variable());
        }
        // The first lead ends the line of the name and brings the keyword; the later one is blanks
        // of the same width, so that the points stand in one column.
        const char* lead = "\n   POINTS ";
        for (const StoredPoint record : data_records(term.node)) {
            append_formatted(out_.specifications, "%s%g %g\n", lead, record.x, record.y);
            lead = "          ";
        }
        // Needed for a term without points, whose line is still open.
        if (!out_.specifications.ends_with('\n')) out_.specifications += '\n';
    }

    void write_block_line(const std::string& line) {
        out_.data.append(block_indent, ' ').append(line).push_back('\n');
    }

    void write_limit(const char* limit, const Term& term) {
        write_block_line(formatted("%s = %g", limit, term.value));
    }

    void write_maximum(const Term& term) {
        // Only a CLIMITER gets the name of its component, in a line ahead of the limit.
        if (block_class_ == UnitType::CLIMITER) write_block_line("COMPONENT = " + term.target.variable);
        write_limit("MAXIMUM", term);
    }

    // A flash or an evaporator has no phase variable: its outlets are saturated unless it says otherwise.
    void write_phase(const Term& term) {
        const SpecKind phase = control_.spec_kind();
        // FLASH and EVAPORATOR take a bare word in place of an assignment: VAP gives SUPERHEATED,
        // LIQ gives SUBCOOLED for an evaporator and LIQUID for a flash, and MIX writes nothing.
        if (block_class_ != UnitType::FLASH && block_class_ != UnitType::EVAPORATOR) {
            const char* word = phase == LIQ ? "LIQUID" : phase == MIX ? "MIXED" : "VAPOUR";
            append_formatted(out_.data, "%28s = %s\n", phase_variable(term.target.stream).c_str(), word);
        } else if (phase == VAP) {
            write_block_line("SUPERHEATED");
        } else if (phase == LIQ && block_class_ == UnitType::EVAPORATOR) {
            write_block_line("SUBCOOLED");
        } else if (phase == LIQ) {
            out_.data += "LIQUID\n";
        }
    }

    std::string phase_variable(DrawItem* stream) const {
        using enum UnitType;
        // These classes use the plain name whatever the stream, and so does a target that has no
        // stream to trace.
        if (stream == nullptr || block_class_ == ADDER || block_class_ == HEADER || block_class_ == SOURCE) {
            return "PHASE";
        }
        const StreamOrigin origin = stream_origin(flowsheet_, *stream);
        // An outlet without a number is still PHASE1 on a GENUNIT, provided that the stream comes
        // from a unit.
        if (!origin.is_numbered()) {
            return origin.unit != nullptr && block_class_ == GENUNIT ? "PHASE1" : "PHASE";
        }
        // Port 2 gives PHASE2. The outlets of an exchanger go by side instead, read from the name
        // traced downstream from the first line of the origin; a name that does not begin with
        // TUBEOUT counts as shell.
        if (origin.unit == nullptr || block_class_ != EXCHANGER) return "PHASE" + std::to_string(origin.port);
        const std::string name = trace_stream_name(flowsheet_, *origin.first_line, Trace::DOWNSTREAM);
        return name.starts_with("TUBEOUT") ? "PHASETUBE" : "PHASESHELL";
    }

    void write_coefficient(const Term& term) {
        // The keyword stands on the first line alone, right-aligned in the indent. Later lines
        // have blanks there, which keeps the names in one column as long as the keyword fits.
        append_formatted(out_.data, "%*s%s=%g\n", block_indent, is_first() ? "STOICHIOMETRY " : "",
                         term.name(), term.value);
    }

    // The variation goes in before the first constraint, so a later objective stays behind that.
    void write_objective(const Term& term) {
        // A value of exactly 1 chooses SQP, and any other value SLP.
        append_formatted(out_.constraints.empty() ? out_.objective : out_.constraints,
                         "OPTIMIZE  ALGORITHM = %s\n        MINIMIZE  %s\n",
                         term.value == 1.0 ? "SQP" : "SLP", term.variable());
    }

    void write_constraint(const Term& term) {
        // The heading goes in once, ahead of the second term, because the first is the objective.
        if (written_ == 1) out_.constraints += "        CONSTRAINTS\n";
        if (term.node.spec_kind != LIMITLT && term.node.spec_kind != LIMITGT) return;
        append_formatted(out_.constraints, "%10s%s %s = %s\n", "", term.variable(),
                         term.node.spec_kind == LIMITLT ? "MAXIMUM" : "MINIMUM", decimal(term.value).c_str());
    }

    void write_variation(const Term& term) {
        // The value is the lower bound and the data record the upper one. The line stays open for
        // the record, and is closed below when there is none.
        append_formatted(out_.variation, "%10s%s\n%12sMINIMUM = %s ", "", term.variable(), "",
                         decimal(term.value).c_str());
        for (const StoredPoint record : data_records(term.node)) {
            out_.variation += " MAXIMUM = " + decimal(record.x) + '\n';
        }
        if (!out_.variation.ends_with('\n')) out_.variation += '\n';
    }

    const Flowsheet& flowsheet_;
    Sections& out_;
    const ControlElement& control_;
    UnitType block_class_;
    bool is_parameter_;  // of the unit itself, and so written inside its block
    bool is_interchange_;
    // Also the index of the term in hand while it is being written.
    int written_ = 0;
    // Carried from a numerator to its denominator in write_linear_ratios.
    double multiplier_ = 1.0;
};

void write_measurements(Generation& generation, const Targets& targets, DrawItem& element) {
    for (const MeasurementNode& measurement : element.as<ControlElement>().measurements) {
        append_formatted(generation.sections.measurements, "      %s = %g  WEIGHT = %g\n",
                         bracketed(targets.resolve_spec_target(element, measurement)).c_str(),
                         measurement.measured, measurement.weighting);
    }
}

void write_audit_trail(Generation& generation, const ControlElement& control) {
    for (const AuditLineNode line : control.audit_lines) {
        const auto text = generation.audit_lines.read_audit_line(line.record);
        // This call must not return, since the next line reads the text.
        if (!text) generation.fail("CANNOT read the audit trail of " + control.name);
        generation.sections.specifications += '<' + *text + '\n';
    }
}

}  // namespace

void write_control_statements(Generation& generation, const Targets& targets, UnitType block_class,
                              VariableKind variable, DrawItem& element) {
    // Done before the returns below, so that an element is marked even when it writes no terms.
    generation.mark(element.serial());

    // The group file of a part already says what its own elements would.
    const PartInstance* part = generation.flowsheet.find_enclosing_part(element);
    if (part != nullptr && part->group != nullptr) return;

    const auto& control = element.as<ControlElement>();
    // Measurements take the place of both the audit trail and the terms. An element without any
    // still writes its terms.
    if (generation.measurements_present && !control.measurements.empty()) {
        write_measurements(generation, targets, element);
        return;
    }
    write_audit_trail(generation, control);
    // One writer serves the whole element, since its count and multiplier link the terms; a new
    // one for each would treat every term as the first.
    TermWriter writer(generation, block_class, variable, control);
    for (const SpecNode& term : control.specifications) {
        writer.write(term, targets.resolve_spec_target(element, term));
    }
}

}  // namespace moxten
