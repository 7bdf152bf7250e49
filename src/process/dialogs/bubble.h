// A bubble that is not in the drawing yet, which the user steers along a stream or an edge, or freely.
#pragma once

#include <optional>
#include <string>

#include "common/attributes.h"
#include "process/generator/ties.h"
#include "shell/input/pointing.h"

namespace moxten {

// A symbol in the working text colour until the end of the scope, which no repaint may fall into.
class [[nodiscard]] ShownSymbol {
public:
    ShownSymbol(Shell& shell, const Label& label, std::string symbol);
    ShownSymbol(const ShownSymbol&) = delete;
    ShownSymbol& operator=(const ShownSymbol&) = delete;
    ~ShownSymbol() { toggle(); }

private:
    void toggle() const;

    Shell& shell_;
    Label label_;
    std::string symbol_;
    int colour_;
};

class Bubble {
public:
    // The digit keys set the step factor.
    Bubble(Shell& shell, std::string symbol, double& step_factor);

    Point position() const { return position_; }
    bool locked() const { return stretch_.has_value(); }

    void set_symbol(std::string symbol) { symbol_ = std::move(symbol); }
    void set_free(Point position, double angle);
    void unlock() { stretch_.reset(); }

    // Along the segment and clear of its ends, as near to the point as that allows.
    void lock_on(Segment segment, Point near);

    // The bubble is on the screen only while this waits. It also returns, with nothing, for each move.
    PickResult pick();

    // Toggles the side, takes a digit, or moves as the pick asks.
    void steer(const PickResult& pick);

    // A locked bubble steps aside from whatever else would claim it there. False, and the user is told, when
    // no place on its segment will do. The ties must be those of the drawing as it is.
    bool keep_tied_to(const Ties& ties, const DrawItem& entity, Tied what);

    // Where it is now, which also becomes the first point and the working text angle.
    Label put_down();

private:
    Label label() const;
    void move_to(Point point);
    void drag_to(Point point);

    Shell& shell_;
    std::string symbol_;
    double& step_factor_;
    Point position_;
    double angle_ = 0.0;
    Segment segment_;                 // that it was last locked on
    std::optional<Segment> stretch_;  // of that segment, while it is locked
    Pixel reference_;                 // where the pointer was before the last pick
};

// Runs "Set", "View" or "Zoom" when the key is theirs, and says whether it was. They may repaint, and leave
// the bar and the messages to be put back.
bool run_side_command(Shell& shell, char key);

}  // namespace moxten
