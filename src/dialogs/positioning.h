// Steering something to a new place, step by step: by dragging, by typed numbers or by pointing.
//
//     Positioning steering(shell, shell.state.step_factors.points, Locate::RELATIVE_OR_ABSOLUTE);
//     while (true) {
//         const PickResult pick = steering.read_position_key(place);
//         if (pick.is('Q')) break;
//         if (const auto step = steering.apply_position_key(pick, place)) place += *step;
//     }
#pragma once

#include <optional>

#include "shell/input/digitize.h"

namespace moxten {

class Positioning {
public:
    // Shows its words, with dragging off; "Absolute" is among them when `locate` allows it. Message line 3
    // is the caller's. The digit keys set the step factor.
    Positioning(Shell& shell, double& step_factor, Locate locate);

    void show_position_menu();

    // The middle button comes back as 'Q'. It also returns, with nothing, while the user does nothing.
    PickResult read_position_key(Point current);

    // The displacement that the pick asks for, if any. It may be zero.
    std::optional<Point> apply_position_key(const PickResult& pick, Point current);

private:
    Shell& shell_;
    double& step_factor_;
    Locate locate_;
    bool dragging_ = false;
    Pixel reference_;  // where the pointer was before the last pick
};

}  // namespace moxten
