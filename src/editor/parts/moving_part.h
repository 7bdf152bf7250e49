// A part from being read until it is put down. It is in the item list already, between its markers, but in
// coordinates of its own and with the ends of its streams loose.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "model/file/reader.h"
#include "render/edit/edit_transform.h"

namespace moxten {

class Shell;

class MovingPart {
public:
    // Reads the text of the file. Nothing is drawn, and the view stays as it was.
    MovingPart(Shell& shell, std::string_view name, std::string_view text, ReadMode mode, Point insertion);

    DrawItem& start() const { return start_; }
    std::span<DrawItem* const> items() const { return items_; }
    bool contains(const DrawItem& item) const;
    bool needs_names() const { return needs_names_; }

    // As the file has it; null when it has none.
    const PartOrientation* orientation() const { return body().orientation; }

    // The pieces of stream that the part replaces, in its coordinates as they now are.
    std::span<const Segment> replaced_segments() const { return replaced_; }

    // Where the part's origin lies in the drawing.
    Point insertion() const { return insertion_; }

    // Where its name goes, and where the drawing goes on from it.
    Point name_point() const { return name_point_ + insertion_; }
    Point exit_point() const { return exit_point_ + insertion_; }

    Point scales() const { return scales_; }  // a negative one is a mirror
    double angle() const { return angle_; }

    // None of these draws.
    void move_by(Point offset) { insertion_ += offset; }
    void scale_by(Point factors);
    void rotate_by(double degrees);

    // Gives the items their places in the drawing and joins them to its streams and units.
    void put_down();

    // Into the part's body, for its end record.
    void record_placement();

private:
    PartBody& body() const { return *start_.as<PartMarker>().body; }
    void apply(const EditTransform& transform);

    DrawingGlobals& drawing_;
    DrawItem& start_;
    std::vector<DrawItem*> items_;
    bool needs_names_ = false;

    Point insertion_;
    Point scales_ = {1.0, 1.0};
    double angle_ = 0.0;

    // These go through every transform with the items.
    Point name_point_;
    Point exit_point_;
    Point negated_first_point_;
    std::vector<Segment> replaced_;
};

}  // namespace moxten
