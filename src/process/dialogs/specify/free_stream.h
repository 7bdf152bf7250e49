// Showing the user where a variable is free: a walk round the streams, or the edges of the units, on which
// its element could stand.
#pragma once

#include <vector>

#include "model/picking.h"
#include "process/generator/free_variable.h"

namespace moxten {

class Shell;

class FreeStreamWalk {
public:
    // It goes on behind the stream that got the element before.
    FreeStreamWalk(Shell& shell, const FreeVariable& free);

    // Flashes all of them, stops at the first without a specification, and brings that into view. False for a
    // unit that has no visible edge.
    bool find_free_stream();

    // On to the next without a specification, which may be the same again.
    void next_free_stream();

    // Where the walk stands.
    const SpecPlace& place() const { return *candidates_[current_].place; }
    Segment segment() const { return candidates_[current_].segment; }

    // Also says which variable is free, and puts the pointer on the segment.
    void bring_into_view();

    void centre_view();

private:
    struct Candidate {
        const SpecPlace* place = nullptr;
        Segment segment;
        Piece piece;  // the edge of a unit
    };

    void add_candidates(const SpecPlace& place);
    bool is_wanted() const;
    void step();
    void flash();

    Shell& shell_;
    const FreeVariable& free_;
    std::vector<Candidate> candidates_;
    std::size_t current_ = 0;
    int edge_pause_ = 0;
};

// The element of an optimisation that the place has already, or null.
DrawItem* existing_objective(const FreeVariable& free, const SpecPlace& place);

// Centres the view on the start of a segment that it does not meet. Gives the point of the segment that is
// nearest to its middle among those in view.
Point show_segment(Shell& shell, Segment segment);

}  // namespace moxten
