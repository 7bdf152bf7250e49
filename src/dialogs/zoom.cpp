#include "dialogs/zoom.h"

#include <algorithm>
#include <cmath>

#include "common/scoped_value.h"
#include "dialogs/view_dialogue.h"
#include "shell/input/prompts.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

enum class GridSnap { NEVER, WHEN_NEAR, ALWAYS };

constexpr double near_grid = 0.01;  // grid steps

class ZoomCommand {
public:
    explicit ZoomCommand(Shell& shell)
        : shell_(shell), drawing_(shell.drawing), view_(shell.drawing.view), dialogue_(shell) {}

    void run(std::optional<char> preset) {
        if (preset) {
            obey(*preset);
        } else {
            shell_.messages.show_status_word("zooming");
            while (!dialogue_.done()) obey(ask());
        }
        dialogue_.finish();
    }

private:
    char ask() {
        shell_.messages.show_message(
            3, Align::CENTRED,
            "<use cursor keys> <numbers speed/slow zooming>   Recenter-view<middle mouse>");
        shell_.bar.set({{"Window", 'W'},
                        {formatted("Scale(%.3lf)", view_.drawing_scale), 'S'},
                        {"Precise(.1mm grid)", 'P'},
                        {"Fine(.25)", 'F'},
                        {formatted("Actual(%lg)", view_.mm_per_pixel), 'A'},
                        {"Medium(.5)", 'M'},
                        {"Coarse(1)", 'C'},
                        {"Extent", 'E'},
                        {"Nearest grid", 'N'}});
        return dialogue_.pick('R');
    }

    void obey(char key) {
        const double scale = view_.drawing_scale;
        switch (key) {
            case arrow_key::up:
            case arrow_key::right: return zoom_by_arrow(scale * (1.0 - step_), -grid_step());
            case arrow_key::down:
            case arrow_key::left: return zoom_by_arrow(scale / (1.0 - step_), grid_step());
            case 'S': return set_scale(ask_real(shell_, "new scale", scale, min_scale, max_scale));
            case 'P': return set_pixels_per_unit(10.0);
            case 'F': return set_pixels_per_unit(4.0);
            case 'M': return set_pixels_per_unit(2.0);
            case 'C': return set_pixels_per_unit(1.0);
            case 'A': return set_scale(1.0, GridSnap::WHEN_NEAR);
            case 'E': return show_extents();
            case 'N': return set_scale(scale, GridSnap::ALWAYS);
            case 'R': view_.centre = drawing_.second_point; return set_scale(scale);
            case 'W': return zoom_to_window();
            case 'Q': return dialogue_.quit();
            default: break;
        }
        if (is_digit(key)) {
            step_ = (key - '0') * 0.1;
        } else {
            beep(shell_);
        }
    }

    double grid_step() const { return 1.0 / (20.0 * view_.mm_per_pixel); }
    double steps(double scale) const { return grid_steps(scale, view_.mm_per_pixel); }

    void set_scale(double scale, GridSnap snap = GridSnap::NEVER) {
        view_.drawing_scale = std::fmin(std::fmax(scale, min_scale), max_scale);
        const double size = steps(view_.drawing_scale);
        const bool near = size >= 1.0 && grid_misfit(view_) < near_grid;
        if (snap == GridSnap::ALWAYS || (snap == GridSnap::WHEN_NEAR && near)) {
            view_.drawing_scale = std::max(std::nearbyint(size + 0.49), 1.0) * grid_step();
        }
        dialogue_.show_new_view();
    }

    void set_pixels_per_unit(double pixels) { set_scale(1.0 / (pixels * view_.mm_per_pixel)); }

    void zoom_by_arrow(double scale, double least_change) {
        const bool too_little = steps(std::abs(scale - view_.drawing_scale)) < 1.0;
        set_scale(too_little ? view_.drawing_scale + least_change : scale, GridSnap::ALWAYS);
    }

    void show_extents() {
        const Box& extents = drawing_.extents;
        const double width = view_.mm_per_pixel * view_.display_width;
        const double height = view_.mm_per_pixel * (view_.display_height - message_area_height);
        view_.centre = extents.centre();
        set_scale(std::max(std::abs(extents.width()) / width, std::abs(extents.height()) / height),
                  GridSnap::ALWAYS);
    }

    void zoom_to_window() {
        const std::optional<Box> box = pick_window();
        if (!box) return dialogue_.quit();
        view_.centre = box->centre();
        const double share =
            std::max(box->width() / view_.window.width(), box->height() / view_.window.height());
        set_scale(view_.drawing_scale * share, GridSnap::WHEN_NEAR);
    }

    std::optional<Box> pick_window() {
        Point& corner = drawing_.first_point;
        const Point& picked = drawing_.second_point;
        const ScopedValue keep_first(drawing_.first_point);
        const ScopedValue keep_second(drawing_.second_point);
        if (corner == picked) {
            corner = view_.centre + Point{-view_.window.width(), view_.window.height()} * 0.4;
        }
        pointer_to_world_point(shell_, picked);
        while (true) {
            shell_.messages.show_message(
                3, Align::CENTRED,
                "zoom window:  Move/Toggle corners <left/right mouse>     Zoom <middle mouse>");
            const char key = dialogue_.pick('Z', Feedback::RUBBER_BOX);
            if (key == 'Z') return Box::spanning(corner, picked);
            if (key == 'Q') return std::nullopt;
            if (key == 'M' || key == 0) {
                corner = picked;
                pointer_to_world_point(shell_, corner);
            } else {
                beep(shell_);
            }
        }
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    View& view_;
    ViewDialogue dialogue_;
    double step_ = 0.01;  // of the scale, for each arrow key
};

}  // namespace

double grid_misfit(const View& view) {
    const double steps = grid_steps(view.drawing_scale, view.mm_per_pixel);
    return std::abs(steps - std::nearbyint(steps));
}

void zoom_command(Shell& shell, std::optional<char> preset) {
    ZoomCommand(shell).run(preset);
}

}  // namespace moxten
