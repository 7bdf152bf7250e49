// Bubbles are tied to streams and units by their places alone, so the dialogue must choose places that hold.
#include "process/generator/ties.h"

#include "process/specifying.h"

namespace moxten {
namespace {

using namespace plant;
using testing::HasSubstr;
using testing::StartsWith;

const std::string covered = "Please acknowledge:|Another stream or unit lies all along this line";
const std::string first_pipe = water() + stream({100, 100}, {300, 100}, 101) + spec("WATER", {120, 100}, 1);

// The unit COST, from (400, 100) to (420, 120), has a variable.
const std::string costed = unit({400, 100}) + name("COST") + tag(TagType::VARIABLE, "PRICE");

TEST(Ties, AnElementStepsAsideFromWhatElseLiesAtTheMiddleOfItsStream) {
    for (const std::string& second_pipe : {
             stream({200, 50}, {200, 150}, 103), stream({110, 98}, {290, 102}, 103),  // a very flat crossing
             stream({150, 100}, {400, 100}, 103),                     // along the first for most of its way
             stream({100, 200}, {300, 200}, 103) + unit({200, 190}),  // through the edge of a unit
         }) {
        SCOPED_TRACE(second_pipe);
        Specifying s(first_pipe + second_pipe);
        EXPECT_THAT(s.generate().set("WATER", "2").finish(), HasSubstr("SET [ 103 FEED WATER ] = 2\n"));
    }
}

// The dialogue keeps one set of ties through the generation, while elements come and go; each place must be
// what ties made afresh from the drawing at that moment would give.
TEST(Ties, ThoseOfTheGenerationGiveWhatFreshOnesGiveAfterElementsComeAndGo) {
    const Segment free_pipe{{100, 200}, {300, 200}};
    // The older stream covers the free one from its middle on.
    Specifying s(first_pipe + spec("FLOW", {160, 100}, 2) + stream({150, 200}, {400, 200}, 105) +
                 spec("WATER", {300, 200}, 3) + stream(free_pipe.start, free_pipe.end, 103));
    EXPECT_THAT(s.generate().editor.popup(), HasSubstr(" is an overspecification|"));
    const std::size_t before = s.elements().size();
    s.choose("Delete it");
    ASSERT_EQ(s.elements().size(), before - 1);
    s.set("WATER", "4");

    const ItemList& items = s.editor.drawing().elements.items;
    const Ties fresh(items);
    DrawItem* stream = fresh.entity_at(Tied::LABEL, {120, 200});
    ASSERT_NE(stream, nullptr);
    const std::optional<Point> expected =
        fresh.safe_place(Tied::ELEMENT, *stream, free_pipe, free_pipe.midpoint());
    ASSERT_TRUE(expected);
    EXPECT_NE(stored(*expected), stored(free_pipe.midpoint()));
    EXPECT_EQ(s.newest().label.position, stored(*expected));
    EXPECT_EQ(s.newest().owner, stream);
    EXPECT_THAT(s.finish(), HasSubstr("SET [ 103 FEED WATER ] = 4\n"));
}

TEST(Ties, AnElementAtTheEndOfItsStretchHoldsAtAnyZoom) {
    // The streams part at a sharp angle, so that three tolerances from the fork they are still side by side.
    const std::string fork =
        first_pipe + stream({300, 100}, {400, 110}, 102) + stream({300, 100}, {400, 120}, 102);
    for (const double scale : {0.01, 1.0, 100.0}) {
        SCOPED_TRACE(scale);
        Specifying s(fork);
        View& view = s.generate().editor.drawing().view;
        const View saved = view;
        view.drawing_scale = scale;
        view.update_view_transform();
        s.editor.choose_value(Specifying::BOTH).type("N");
        s.move_bubble({300, 100}).type("P").choose("FLOW").choose("[SV] = 0");
        view = saved;
        EXPECT_THAT(s.finish(), HasSubstr(" OUT2 FLOW ] = 0\n"));
    }
}

TEST(Ties, ALabelStaysWithWhatItWasLockedOn) {
    const std::string drawing = first_pipe + stream({200, 50}, {200, 150}, 103) +
                                spec("WATER", {200, 60}, 2) + stream({410, 50}, {410, 100}, 105) +
                                spec("WATER", {410, 60}, 3) + stream({100, 300}, {300, 300}, 107) + costed +
                                spec("PRICE", {400, 110}, 4);
    Specifying s(drawing);
    s.generate().element().choose("FLOW").choose("[SV] = #.#*[ ]").choose("... + [variable]");
    s.move_bubble({200, 140}).type("L").move_bubble({200, 100}).type("P").choose("FLOW").type("L");
    s.choose("... + [variable]");
    s.move_bubble({415, 100}).type("L").move_bubble({410, 100}).type("P").choose("PRICE").type("L");
    s.editor.choose_value(4);
    EXPECT_THAT(s.finish(), HasSubstr(" + [ 103 FEED FLOW ] * -1\n + [ _COST PRICE ] * -1\n"));
}

TEST(Ties, AnEdgeThatBelongsToAnOlderUnitTooIsRefusedUnlessTheUserQuits) {
    const std::string stacked = first_pipe + unit({400, 80}) + name("BELOW") + costed;
    Specifying s(stacked);
    EXPECT_THAT(s.generate().element().editor.popup(), StartsWith(covered));
    EXPECT_EQ(s.editor.acknowledge().status(), "free");
    s.type("NP").choose("PRICE").choose("[SV] = 0");
    EXPECT_THAT(s.finish(), HasSubstr("SET [ COST PRICE ] = 0\n"));

    Specifying insisting(stacked);
    insisting.generate().editor.choose_value(Specifying::BOTH).word("Quit").acknowledge();
    EXPECT_EQ(insisting.editor.popup(), "select equi par|PRICE");
}

TEST(Ties, ALabelOnAnEdgeThatAStreamCoversCanOnlyBeGivenUp) {
    Specifying s(water() + stream({100, 100}, {300, 100}, 101) + costed +
                 stream({380, 120}, {440, 120}, 103));
    s.generate().element(Specifying::FREE).label({410, 120});
    EXPECT_THAT(s.editor.popup(), StartsWith(covered));
    s.editor.acknowledge().word("Quit").acknowledge();
    EXPECT_TRUE(s.elements().empty());
}

}  // namespace
}  // namespace moxten
