// Edits at a point that thousands of items share. Each should cost no more than the items it touches.
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "model/constructors.h"
#include "model/deletion.h"
#include "model/network/moved_point.h"
#include "support/big_plant.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

ConnectionPoint& point_at(Elements& elements, Point position) {
    return *std::ranges::find(elements.points, stored(position), &ConnectionPoint::position);
}

void move(TestDrawing& plant, ConnectionPoint& point, Point place) {
    detach_moved_point(plant.drawing, plant.listener, point);
    point.position = stored(place);
    attach_moved_point(plant.drawing, plant.listener, point);
}

// Moves the point of a drawing at `from` to `to` and back, again and again.
void move_there_and_back(benchmark::State& state, const std::string& drawing, Point from, Point to) {
    TestDrawing plant(drawing);
    ConnectionPoint& point = point_at(plant.drawing.elements, from);
    for ([[maybe_unused]] auto pass : state) {
        move(plant, point, to);
        move(plant, point, from);
    }
}

// Moves the point that all the stacked units are entered at into them, and back onto their edges.
void move_stacked_point(benchmark::State& state) {
    move_there_and_back(state, stacked_plant(static_cast<int>(state.range(0))), {40, 50}, {45, 55});
}
BENCHMARK(move_stacked_point)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

// Moves a corner where two streams of every copy of the example meet, across the streams of the copies.
void move_stacked_corner(benchmark::State& state) {
    move_there_and_back(state, stacked_example(static_cast<int>(state.range(0))), {74, 126}, {74, 130});
}
BENCHMARK(move_stacked_corner)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Draws a stream that ends inside all the stacked units, and deletes it.
void draw_into_stack(benchmark::State& state) {
    TestDrawing plant(stacked_plant(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto pass : state) {
        DrawItem& stream = create_line_element(plant.drawing, plant.listener, LineKind::STREAM,
                                               {{{6.5, 55}, {45.5, 55}}, {1, 6, 1, 0.1F}});
        delete_draw_item(plant.drawing, plant.listener, stream);
    }
}
BENCHMARK(draw_into_stack)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace moxten
