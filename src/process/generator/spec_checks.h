// Counts the specifications of each variable of a block, settles with the user what is too much or too
// little, and has the statements of the rest written.
#pragma once

#include <string_view>
#include <vector>

#include "process/generator/degrees.h"
#include "process/generator/generation.h"
#include "process/generator/spec_index.h"
#include "process/generator/targets.h"

namespace moxten {

class SpecChecks {
public:
    // The control elements must have their owners.
    SpecChecks(Generation& generation, const Targets& targets);

    // The variables of the outlet streams.
    void check_all_variables(const CheckedBlock& block, const Degrees& degrees);

    void check_named_parameter(const CheckedBlock& block, std::string_view name);

private:
    struct Check {
        const CheckedBlock& block;
        const std::vector<DrawItem*>& entities;
        CheckedVariable variable;
        bool has_vapour_twin = false;  // the liquid of a two-phase fluid, which stands for its vapour too
    };

    void check_components(const CheckedBlock& block, const std::vector<DrawItem*>& streams,
                          const Degrees& degrees);
    void check_variable_specs(const Check& check, int degrees);
    SpecPlace find_place(const Check& check, DrawItem& entity) const;
    std::string name_on(const Check& check, DrawItem& entity) const;
    bool has_phase(DrawItem& stream, SpecKind phase) const;
    void report_doubles(const SpecPlace& place) const;
    void delete_surplus(DrawItem& element);
    void satisfy_free_variables(const Check& check, int missing);

    Generation& generation_;
    const Targets& targets_;
    SpecIndex index_;
};

}  // namespace moxten
