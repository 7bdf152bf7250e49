// How the renderer draws control elements with their specifications and measurements.
#include "render/control_symbols.h"
#include "render/renderer.h"
#include "render/text/text.h"

namespace moxten {
namespace {

// Sets the stroke for each symbol, since the edges drawn between symbols change it. The
// displacement moves the position but does not turn the label.
void draw_symbol(Pen& pen, const Label& label, int colour, const Appearance& look, std::string_view text,
                 char turned_glyph) {
    pen.set_stroke({.colour = look.colour(colour)});
    draw_upright_symbol(pen, look.displacement(label.position), text_style(label), text, turned_glyph);
}

}  // namespace

void Renderer::draw_control_element(const ControlElement& element, const Appearance& look) {
    if (visible(element.layer) && look.shows(element)) {
        draw_symbol(pen_, element.label, element.colour, look, name_symbol(element), turned_name_glyph);
    }
    // Not tied to the test above: specifications and measurements are still gone through when the
    // element's own symbol is hidden or not the piece asked for.
    draw_specifications(element, look);
    for (const MeasurementNode& measurement : element.measurements) {
        // Ends the loop, so measurements after the one being built are not drawn either.
        if (measurement.being_built()) break;
        draw_measurement(measurement, look);
    }
}

void Renderer::draw_specifications(const ControlElement& element, const Appearance& look) {
    auto next = element.specifications.begin();
    for (const char letter : specification_letters(element)) {
        // Letters and specifications are walked in step without a test for the end, so there must
        // be at least one specification for each letter.
        const SpecNode& specification = *next++;
        if (visible(element.layer) && look.shows(specification)) {
            Label label = specification.label;
            // A specification in the element's bubble needs no name of its own, but its mark must
            // follow the angle of that bubble.
            if (element.shares_bubble(specification)) {
                label.angle = element.label.angle;
            } else {
                draw_symbol(pen_, label, element.colour, look, name_symbol(specification), turned_name_glyph);
            }
            draw_symbol(pen_, label, element.colour, look, mark_symbol(letter), turned_mark_glyph);
        }
        // Left outside the test because edges have their own layers and can be asked for singly.
        draw_edge_chain(specification.vertices, look);
    }
}

void Renderer::draw_measurement(const MeasurementNode& measurement, const Appearance& look) {
    if (visible(measurement.layer) && look.shows(measurement)) {
        const Label& label = measurement.label;
        draw_symbol(pen_, label, measurement.colour, look, name_symbol(measurement), turned_name_glyph);
        draw_symbol(pen_, label, measurement.colour, look, value_symbol(measurement), turned_value_glyph);
    }
    draw_edge_chain(measurement.vertices, look);
}

}  // namespace moxten
