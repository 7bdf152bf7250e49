// The generator's questions and remarks, put to the user at the screen.
#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "process/dialogs/label_placement.h"
#include "process/generator/generator_user.h"

namespace moxten {

class Shell;

class ScreenUser final : public GeneratorUser {
public:
    explicit ScreenUser(Shell& shell) : shell_(shell) {}

    // Shows the progress that has been held back. Every question does this first.
    void catch_up();

    void show_status_word(std::string_view word) override;
    void show_progress(std::string_view text) override;
    void show_notice(std::string_view text) override;
    void note_no_formats() override;
    void acknowledge(std::string_view text) override;
    void repaint() override;
    void mark_terminal(const StreamLine& stream, Terminal terminal) override;
    DataFileType ask_data_file_type() override;
    int ask_results_layer() override;
    ElementVerdict offer_to_delete(DrawItem& element, std::string_view complaint, Flashing flashing) override;
    DrawItem* satisfy_free_variable(const FreeVariable& free) override;

private:
    void catch_up_when_due();

    Shell& shell_;
    std::optional<std::string> status_word_;
    std::optional<std::string> progress_;
    Milliseconds next_showing_{0};

    // Made at the first question. No stream or unit changes while the generator runs.
    std::optional<PlacingIndex> index_;
};

}  // namespace moxten
