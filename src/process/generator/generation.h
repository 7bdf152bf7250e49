// What the writers of one run of the generator share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/file/audit_line_store.h"
#include "process/flowsheet.h"
#include "process/generator/generator_user.h"

namespace moxten {

// Ends the run, from however deep. The user has been told why, or has asked for it.
struct GenerationStopped {};

// The column at which the lines inside a block begin.
inline constexpr int block_indent = 23;

// Statements of each kind are collected apart, and joined when every check has passed.
struct Sections {
    std::string data;  // the file itself, which ends in the block that is being written
    std::string connections;
    std::string specifications;
    std::string measurements;
    std::string objective;
    std::string variation;
    std::string constraints;
};

class Generation {
public:
    Generation(const Flowsheet& source, const AuditLineStore& audit_store, GeneratorUser& person)
        : flowsheet(source), audit_lines(audit_store), user(person) {}

    [[noreturn]] void fail(std::string_view message);

    // The fluid that the simulator has been told to use, or is about to be.
    const Fluid& fluid() const { return flowsheet.fluids().select_fluid_class(expected_fluid_class); }

    // Makes a fluid the current one. The point is blamed when it has not been defined.
    void select_fluid_class(FluidClass fluid_class, const ConnectionPoint& point);

    // Notes that an item has been dealt with. False when it had been before.
    bool mark(Serial item) {
        if (item >= marked_.size()) marked_.resize(item + 1);
        if (marked_[item]) return false;
        marked_[item] = true;
        return true;
    }
    bool is_marked(const DrawItem& item) const {
        return item.serial() < marked_.size() && marked_[item.serial()];
    }

    const Flowsheet& flowsheet;
    const AuditLineStore& audit_lines;
    GeneratorUser& user;
    Sections sections;
    FluidClass expected_fluid_class = 0;
    bool measurements_present = false;

private:
    std::vector<bool> marked_;  // by serial, which counts up from one item to the next
};

}  // namespace moxten
