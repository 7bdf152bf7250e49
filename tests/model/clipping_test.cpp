/*
 * Checks segment_in_window against one square window, first with segments whose remaining piece is
 * known exactly, then with segments that miss the window.
 */
#include "model/clipping.h"

#include <gtest/gtest.h>

namespace moxten {
namespace {

constexpr Box window = {{0, 0}, {20, 20}};

TEST(SegmentInWindow, CutsOutsideEndsBackToTheEdge) {
    // An end just 0.0005 outside is left uncut.
    const std::pair<Segment, Segment> cases[] = {
        {{{1, 2}, {20.0005, 4}}, {{1, 2}, {20.0005, 4}}},
        {{{-10, 5}, {10, 5}}, {{0, 5}, {10, 5}}},
        {{{5, 1e30}, {5, -1e30}}, {{5, 20}, {5, 0}}},
        {{{-5, -10}, {35, 30}}, {{5, 0}, {20, 15}}},  // from beyond one corner to beyond another
    };
    for (const auto& [whole, expected] : cases) {
        const Segment piece = segment_in_window(whole, window).value();
        EXPECT_EQ(piece.start, expected.start);
        EXPECT_EQ(piece.end, expected.end);
    }
}

TEST(SegmentInWindow, RejectsWhatPassesBy) {
    EXPECT_FALSE(segment_in_window({{-9, 5}, {-1, 15}}, window));
    // This segment reaches x 0 at y 25, already above the window's top edge at 20.
    EXPECT_FALSE(segment_in_window({{-10, 15}, {5, 30}}, window)) << "round a corner";
}

}  // namespace
}  // namespace moxten
