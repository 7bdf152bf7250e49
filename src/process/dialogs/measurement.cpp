/*
 * Adds one measurement to a control element by a fixed order of questions: where the bubble goes,
 * which variable it shows, the lines that join it to the element, the measured value and last the
 * weighting. Nothing is stored until both place and variable are known, so leaving before then
 * keeps the element as it was. From then on the new node belongs to the element, and the later
 * steps fill it in there through a reference or pointer.
 */
#include "process/dialogs/measurement.h"

#include <algorithm>

#include "common/scoped_value.h"
#include "dialogs/quantities.h"
#include "model/network/dormant.h"
#include "process/dialogs/control_lines.h"
#include "process/dialogs/label_placement.h"
#include "process/dialogs/shell_flowsheet.h"
#include "process/dialogs/variable_menus.h"
#include "render/control_symbols.h"
#include "render/text/text.h"
#include "shell/input/prompts.h"

namespace moxten {
namespace {

constexpr Point label_offset = {5.0, -5.0};

// Runs from 1 to last_colour and then starts again at 1. Colour 0 also gives 1, as does a negative
// colour or one past the last.
int next_colour(int colour) {
    return colour >= 0 && colour < last_colour ? colour + 1 : 1;
}

// Clamping before the addition keeps the result within 0 to layer_count - 1. Unlike the colour it
// does not wrap: the last layer gives itself again.
int next_layer(int layer) {
    return std::clamp(layer, -1, layer_count - 2) + 1;
}

float ask_value(Shell& shell, const std::string& name, double current) {
    return stored(ask_real(shell, name, current, -largest_value, largest_value));
}

std::optional<MeasurementNode> locate_measurement(Shell& shell, const ControlElement& element) {
    const auto dormant = set_dormant_connections(shell.drawing.elements, shell.drawing.layers.dormant);
    const Flowsheet flowsheet = flowsheet_of(shell);
    const LabelRequest request{.start = element.label.position + label_offset,
                               .angle = element.label.angle,
                               .symbol = {measurement_glyph}};
    const PlacingIndex index(shell.drawing.elements.items);
    const std::optional<PlacedLabel> placed = place_control_label(shell, flowsheet, index, request);
    const auto name = placed ? choose_variable(shell, flowsheet, *placed->item) : std::nullopt;
    if (!name) return std::nullopt;

    MeasurementNode measurement;
    measurement.label = placed->label;
    measurement.name = *name;
    measurement.colour = shell.drawing.attributes.current.text_colour;
    measurement.layer = next_layer(element.layer);
    measurement.completion = Completion::COMPLETE;
    return measurement;
}

// Without the value, which is not known yet.
void draw_bubble(Shell& shell, const MeasurementNode& measurement) {
    if (!shell.drawing.layers.visible(measurement.layer)) return;
    shell.pen.set_stroke({.colour = measurement.colour});
    draw_upright_symbol(shell.pen, measurement.label.position, text_style(measurement.label),
                        name_symbol(measurement), turned_name_glyph);
}

// Null when the user has left.
MeasurementNode* enter_measurement(Shell& shell, ControlElement& element) {
    Attributes& attributes = shell.drawing.attributes;
    const ScopedDrawingMode mode(attributes, DrawingMode::CONTROL);

    // The colours go into the slot, from which every repaint loads the working values anew.
    ModeSettings& settings = attributes.slot(DrawingMode::CONTROL);
    // The order of these two matters: the line colour is copied from the slot's text colour after
    // that has been changed. An element of colour 3 gives 4 to both, if last_colour is at least 4.
    const ScopedValue text_colour(settings.text_colour, next_colour(element.colour));
    const ScopedValue line_colour(settings.line_colour, settings.text_colour);
    // The working values follow the slot only from here on, and `locate_measurement` takes the new
    // node's colour from them.
    attributes.load_mode_settings();

    const std::optional<MeasurementNode> located = locate_measurement(shell, element);
    if (!located) return nullptr;
    MeasurementNode& measurement = element.measurements.emplace_back(*located);
    shell.drawing.drawing_changed = true;
    draw_bubble(shell, measurement);
    measurement.vertices = enter_control_lines(shell, element.label, measurement.label);
    // Held in a local until the old picture is erased: erasing has to draw the node with the value
    // that is on the screen, so `measured` may change only after it.
    const float measured = ask_value(shell, "measurement value for " + measurement.name, example_value);

    // A repaint meanwhile has shown the value 0.
    shell.renderer.draw_control_element(element, {.paint = Paint::ERASE, .only = &measurement});
    measurement.measured = measured;
    shell.renderer.draw_control_element(element);
    return &measurement;
}

}  // namespace

void add_measurement(Shell& shell, ControlElement& element) {
    MeasurementNode* measurement = enter_measurement(shell, element);
    if (measurement == nullptr) return;
    measurement->weighting = ask_value(shell, "significant weighting for measurement of " + measurement->name,
                                       measurement->weighting);
}

}  // namespace moxten
