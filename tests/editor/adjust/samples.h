// One small drawing for each kind of piece, and a place that picks the piece.
#pragma once

#include <string>
#include <string_view>

#include "support/test_editor.h"

namespace moxten {

struct Sample {
    std::string_view records;
    Point near;

    Sample at(Point place) const { return {records, place}; }
};

namespace sample {

inline constexpr Sample stream = {"L 100 100 200 100 2 3 11 0.5 4 101 102\n", {120, 101}};
inline constexpr Sample line = {"LN 100 100 200 100 2 3 11 0.5 4\n", {120, 101}};
inline constexpr Sample circle = {"CI 100 100 20 270 30 3 11 0.5 2 1.5\n", {79, 100}};

// The copies lie at y = 110 and 120, and then from (105, 140) to (195, 140).
inline constexpr Sample pattern = {
    "PL 100 100 200 100 2 3 11 0.5\n"
    " P 0 10 0 10 2\n"
    " P 5 20 -5 20 1\n",
    {120, 101}};

inline constexpr Sample unit = {
    "PO 100 100 1 0 0 0.75\n"
    " V 160 100 2 3 11 0.5\n"
    " V 160 160 1 1 3 0.75\n"
    " V 100 100 1 1 3 0.75\n",
    {110, 99}};

// A chain of three, and a text that is no part of it.
inline constexpr Sample text = {
    "TE\n"
    " T 100 100 5 4 0 3 11 2 ABCDE\n"
    " T 120 100 5 4 0 3 11 2 FG\n"
    " T 128 100 5 4 0 3 11 2 HIJ\n"
    " T 100 60 5 4 0 3 11 2 other\n",
    {124, 99}};

inline constexpr Sample control = {
    "C 100 200 3 2 0 3 11 4 FLOW\n"
    " S 100 200 3 2 0 0 0 TEMP\n"
    " S 200 200 3 2 0 2.5 6 PRES\n"
    " V 110 180 1 0 11 0.1\n"
    " V 190 180 2 3 11 0.5\n"
    " D 7 8 0 1 1 -7\n"
    " M 300 200 3 2 0 5 12 42 0.5 22 LEVEL\n"
    " V 110 150 1 0 12 0.1\n"
    " V 290 150 1 5 12 0.1\n",
    {100, 202}};
inline constexpr Sample specification = {control.records, {200, 202}};
inline constexpr Sample measurement = {control.records, {300, 202}};
inline constexpr Sample control_line = {control.records, {180, 179}};

}  // namespace sample

inline TestEditor& adjust(TestEditor& editor, Point near) {
    return editor.type("A").middle(near);
}

}  // namespace moxten
