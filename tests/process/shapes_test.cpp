// The drawings of every shape that the growth table measures are whole flowsheets, which the simulator
// input goes through from end to end.
#include "support/shapes.h"

#include <gmock/gmock.h>

#include "support/test_generation.h"

namespace moxten {
namespace {

struct ShapeCase {
    const char* name;
    std::string (*drawing)(int count);
    int count;
};

// A whole flowsheet passes without any message and without a free variable, so nothing is left for
// a user to settle.
TEST(Shapes, AreWholeFlowsheets) {
    const ShapeCase cases[] = {
        {"separate", shape::separate_units, 150},
        {"chain", shape::chain, 150},
        {"parts", shape::placed_parts, 150},
        {"main", shape::parts_on_a_main, 5},
        {"bends", shape::bent_streams, 80},
        {"fan", shape::fan, 5},
        {"mixer", shape::mixer, 5},
        {"splitter", shape::splitter, 5},
        {"controls", shape::controls_on_a_stream, 5},
        {"slanted", shape::slanted_streams, 5},
        {"large", shape::large_units, 5},
        {"grid", shape::crossing_grid, 9},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGeneration generation(c.drawing(c.count));
        generation.run();
        EXPECT_TRUE(generation.result.generation_ok);
        EXPECT_THAT(generation.told, testing::IsEmpty());
        EXPECT_THAT(generation.free, testing::IsEmpty());
    }
}

// The drawings for the dialogue, across a row's end: answering one question at each unit makes them whole.
TEST(Shapes, LeaveOneQuestionAtEachUnit) {
    const ShapeCase cases[] = {
        {"separate", shape::units_with_free_feeds, 101},
        {"chain", shape::chain_with_side_feeds, 101},
        {"parts", shape::parts_with_free_feeds, 101},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGeneration generation(c.drawing(c.count));
        generation.fill_in();
        int questions = 0;
        // The capture copies the present answering function before the assignment replaces it.
        // Calling generation.satisfy from inside the lambda would make it call itself without end.
        // Wrapping it after fill_in keeps the answers as they were and only adds the count.
        generation.satisfy = [&questions, answer = generation.satisfy](const FreeVariable& variable) {
            ++questions;
            return answer(variable);
        };
        generation.run();
        EXPECT_TRUE(generation.result.generation_ok);
        EXPECT_THAT(generation.told, testing::IsEmpty());
        // The count must match exactly: 101 units give 101 questions, so a unit that was skipped
        // or asked about twice shows up here.
        EXPECT_EQ(questions, c.count);
    }
}

TEST(Shapes, OverspecifyEachUnitOnce) {
    TestGeneration generation(shape::overspecified_units(101));
    // Every overspecifying element is reported as deleted, which lets the run go on to the next
    // unit and succeed. With 101 units that makes 101 messages.
    generation.verdict = ElementVerdict::DELETED;
    generation.run();
    EXPECT_TRUE(generation.result.generation_ok);
    EXPECT_THAT(generation.told, testing::SizeIs(101));
}

}  // namespace
}  // namespace moxten
