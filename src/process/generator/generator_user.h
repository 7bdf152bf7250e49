// The generator neither draws nor reads input. Whatever needs a person goes through this interface.
#pragma once

#include <string_view>

#include "common/draw_item.h"
#include "process/generator/free_variable.h"

namespace moxten {

enum class Terminal { SOURCE, SINK };
enum class ElementVerdict { DELETED, RETURN_TO_DRAWING };
enum class Flashing { QUICK = 100, SLOW = 200 };  // the pause, in milliseconds
enum class DataFileType { NORMAL_SPECIFICATIONS = 1, USE_MEASUREMENTS };

class GeneratorUser {
public:
    virtual ~GeneratorUser() = default;

    // These two come several times for each unit, and may be dropped when they come faster than anyone reads.
    virtual void show_status_word(std::string_view word) = 0;
    virtual void show_progress(std::string_view text) = 0;

    virtual void show_notice(std::string_view text) = 0;
    virtual void note_no_formats() = 0;
    virtual void acknowledge(std::string_view text) = 0;

    // Layers have become visible.
    virtual void repaint() = 0;

    // Shows where the flowsheet begins or ends.
    virtual void mark_terminal(const StreamLine& stream, Terminal terminal) = 0;

    virtual DataFileType ask_data_file_type() = 0;

    // A layer that exists.
    virtual int ask_results_layer() = 0;

    // Shows a control element and what is wrong with it, and deletes it if the user wishes.
    virtual ElementVerdict offer_to_delete(DrawItem& element, std::string_view complaint,
                                           Flashing flashing) = 0;

    // Has one control element made, with its owner set to one of the places, and gives it back to be written.
    // Null stops the generation. Other control elements may be deleted on the way, but no stream or unit may
    // change.
    virtual DrawItem* satisfy_free_variable(const FreeVariable& free) = 0;
};

}  // namespace moxten
