/*
 * Runs a dialogue that sets and clears flags in the drawing's layer tables. It alternates between
 * asking and acting: asking shows the current category, its words and the flagged layers, and
 * acting switches category or changes a flag under the chosen one. Until a category is picked, no
 * flag can change. Quitting ends the loop, and only then is the drawing optimised and repainted.
 */
#include "dialogs/drawing_layers.h"

#include <array>
#include <charconv>
#include <string>

#include "shell/input/pointing.h"
#include "shell/input/prompts.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// The layers whose flag in one table has one value.
struct Category {
    CommandWord word;
    std::string_view name;
    std::string_view flagged_name;  // of the category that is listed
    LayerFlags Layers::*table = nullptr;
    bool flag = false;

    constexpr bool is_visibility() const { return table == &Layers::invisible; }
};

// Two rows share each table and differ in the flag they write, so both list the same flagged
// layers. Picking Visible, for example, lists the invisible ones, and entering 7 then clears that
// layer's flag.
constexpr auto categories = std::to_array<Category>({
    {{"Visible", 'V'}, "visible", "invisible", &Layers::invisible, false},
    {{"Invisible", 'I'}, "invisible", "invisible", &Layers::invisible, true},
    {{"Active process", 'A'}, "active process", "dormant process", &Layers::dormant, false},
    {{"Dormant process", 'D'}, "dormant process", "dormant process", &Layers::dormant, true},
    {{"Conventional names", 'C'}, "conventional name", "unique name", &Layers::unique_names, false},
    {{"Unique names", 'U'}, "unique name", "unique name", &Layers::unique_names, true},
});

// No further layer is listed once the list is this long.
constexpr std::size_t full_list_length = 76;

void show_current_layers(MessageArea& messages, const LayerFlags& table, std::string_view name) {
    messages.show_message(1, Align::CENTRED, "Current " + std::string(name) + " layers are:");
    std::string list;
    // The length is tested before each number is added, so the last one may run past the limit: 75
    // characters and " 12" make 78.
    for (int layer = 0; layer < layer_count && list.size() < full_list_length; ++layer) {
        if (table[layer]) append_formatted(list, " %d", layer);
    }
    messages.show_message(2, Align::CENTRED, list);
}

class LayersDialogue {
public:
    explicit LayersDialogue(Shell& shell) : shell_(shell), drawing_(shell.drawing) {}

    void run() {
        for (char key = ask(); key != 'Q'; key = ask()) act_on(key);
        if (!visibility_changed_) return;
        force_optimisation(shell_);
        repaint_drawing(shell_);
    }

private:
    char ask() {
        const std::string_view name = category_ ? category_->name : "choose category of layer management";
        shell_.messages.show_message(3, Align::CENTRED, "set layers:  " + std::string(name));
        show_words();
        if (category_) show_current_layers(shell_.messages, table(), category_->flagged_name);
        return pick_point(shell_, Feedback::NONE).key();
    }

    void show_words() {
        CommandBar& bar = shell_.bar;
        bar.clear_command_bar();
        // Entering a layer writes the category's own flag: with it set, only layers not yet
        // flagged change; with it clear, only flagged ones do.
        if (category_) bar.append({category_->flag ? "Layer(except above)" : "Layer(any of above)", 'L'});
        for (const Category& other : categories) {
            if (&other != category_) bar.append(other.word);
        }
        // Offered only where it would change something: under Visible, while nonprocess graphics
        // are off.
        if (category_ && category_->is_visibility() && drawing_.nonprocess_visible == category_->flag) {
            bar.append({"Nonprocess graphics", 'N'});
        }
    }

    void act_on(char key) {
        for (const Category& category : categories) {
            if (key == category.word.key) category_ = &category;
        }
        if (!category_) return;
        if (key == 'L') add_layer();
        if (key == 'N' && category_->is_visibility()) drawing_.nonprocess_visible = !category_->flag;
    }

    void add_layer() {
        const std::string prompt = "Enter layer to be " + std::string(category_->name) + ": ";
        const auto layer = leading_layer(ask_text_or_quit(shell_, 3, prompt).value_or(""));
        if (!layer) return;
        table().set(*layer, category_->flag);
        if (category_->is_visibility()) visibility_changed_ = true;
    }

    LayerFlags& table() { return drawing_.layers.*category_->table; }

    Shell& shell_;
    DrawingGlobals& drawing_;
    const Category* category_ = nullptr;
    bool visibility_changed_ = false;
};

}  // namespace

void set_drawing_layers(Shell& shell) {
    LayersDialogue(shell).run();
}

std::optional<int> leading_layer(std::string_view answer) {
    if (answer.empty() || !is_digit(answer.front())) return std::nullopt;
    int layer = 0;
    // Parsing stops at the first character that is no digit, so "12abc" gives 12. A number too
    // large for an int sets the error code and gives nothing.
    const auto parsed = std::from_chars(answer.data(), answer.data() + answer.size(), layer);
    if (parsed.ec != std::errc{} || !is_layer(layer)) return std::nullopt;
    return layer;
}

}  // namespace moxten
