/*
 * Stops a run once the user has been told why, and switches the current fluid class.
 */
#include "process/generator/generation.h"

#include "common/text.h"

namespace moxten {

void Generation::fail(std::string_view message) {
    user.acknowledge(message);
    throw GenerationStopped();
}

void Generation::select_fluid_class(FluidClass fluid_class, const ConnectionPoint& point) {
    // Set before the check, because fluid() looks up this class.
    expected_fluid_class = fluid_class;
    if (fluid().is_defined()) return;

    user.show_notice(formatted("Check layers of point ID=%d at (%.1f,%.1f) !", point.point_id,
                               point.position.x, point.position.y));
    // Class 3 gives layers 30-39 and 130-139.
    const int layer = 10 * fluid_class;
    fail(formatted("No flow components have been defined on Line layers %d-%d,%d-%d", layer, layer + 9,
                   layer + 100, layer + 109));
}

}  // namespace moxten
