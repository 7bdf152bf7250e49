// Texts on the plotter. Ordinary characters are labels in its own font; the symbols of control elements,
// which it does not have, are drawn stroke by stroke.
#pragma once

#include <string>
#include <string_view>

#include "model/file/records.h"
#include "tools/hpgl/plotter.h"

namespace moxten {

class Lettering {
public:
    Lettering(Plotter& plotter, const Dialect& dialect, double scale)
        : plotter_(plotter), dialect_(dialect), scale_(scale) {}

    // Strokes the symbols at the start of the text and writes the rest as labels.
    void plot_symbol_text(LabelFields label, int colour, std::string_view text);

    // A symbol and its letters. Where they would stand on their heads, only the symbol does, and the letters
    // are turned back behind `turned_glyph`.
    void plot_upright_symbol(LabelFields label, int colour, std::string text, char turned_glyph);

private:
    // Gives the origin of the next glyph.
    Point plot_glyph(const LabelFields& label, char code);

    void plot_text(const LabelFields& label, int colour, std::string_view text);

    Plotter& plotter_;
    const Dialect& dialect_;
    double scale_;
};

}  // namespace moxten
