// A whole run of the generator without a screen, from the text of a drawing to the text of the input file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "process/generator/generator.h"
#include "support/test_drawing.h"
#include "support/test_host.h"

namespace moxten {

class TestGeneration final : private GeneratorUser {
public:
    // The files are put into the library of groups before the drawing is read.
    using GroupFiles = std::vector<std::pair<std::string, std::string>>;
    explicit TestGeneration(std::string_view drawing_text, const GroupFiles& groups = {},
                            std::string_view name = "PLANT.DRA");

    // Answers every free variable with an element that writes nothing.
    TestGeneration& fill_in();

    // The body of the file.
    const std::string& run();

    // The piece of it from the first `begin` up to the next `end`; empty when either is missing.
    std::string between(std::string_view begin, std::string_view end) const;
    std::string connections() const;
    std::string specifications() const;

    TempFolder folder;
    TestDrawing plant;
    VirtualClock clock;

    // The answers. A free variable stops the run unless there is a way to satisfy it.
    std::function<DrawItem*(const FreeVariable&)> satisfy;
    DataFileType data_file_type = DataFileType::NORMAL_SPECIFICATIONS;
    ElementVerdict verdict = ElementVerdict::RETURN_TO_DRAWING;
    int results_layer = 90;

    SimulatorInput result;
    std::vector<std::string> told;  // notices, popups, and complaints behind the name of their element
    std::vector<std::string> free;  // each variable asked for, apart from those of sources at points
    int repaints = 0;

private:
    void show_status_word(std::string_view) override {}
    void show_progress(std::string_view) override {}
    void show_notice(std::string_view text) override { told.emplace_back(text); }
    void note_no_formats() override {}
    void acknowledge(std::string_view text) override { told.emplace_back(text); }
    void repaint() override { ++repaints; }
    void mark_terminal(const StreamLine&, Terminal) override {}
    DataFileType ask_data_file_type() override { return data_file_type; }
    int ask_results_layer() override { return results_layer; }
    ElementVerdict offer_to_delete(DrawItem& element, std::string_view complaint, Flashing) override;
    DrawItem* satisfy_free_variable(const FreeVariable& variable) override;

    std::string section(std::string_view heading, std::string_view end) const;
};

// A new element of one term on the first place that has none for the variable, else on the first of all.
DrawItem& specify_first_free(const FreeVariable& variable, SpecKind kind, double value = 0.0);

}  // namespace moxten
