// One picture of named boxes joined by arrows, in the input format of each program that is timed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/file/records.h"

namespace moxten {

struct Scene {
    // Takes the outlines, the streams and the texts of a drawing file.
    explicit Scene(std::string_view drawing);

    struct Outline {
        std::vector<Point> corners;  // the first one again at the end
        double width = 0.0;
    };

    std::vector<Outline> boxes;
    std::vector<record::Stream> arrows;
    std::vector<record::Text> names;
    Box page;  // all of it, with a margin
};

// The drawing with a view record that shows all of it in a window of 1024 x 768, and so on one sheet.
std::string in_full_view(const std::string& drawing);

std::string as_fig(const Scene& scene);
std::string as_csv(const Scene& scene);

// Fills the width of whatever page the device has.
std::string as_postscript(const Scene& scene);

}  // namespace moxten
