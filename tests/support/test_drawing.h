// A drawing without a screen, read from literal text and written back as text.
#pragma once

#include <string>
#include <string_view>

#include "model/file/reader.h"
#include "support/recording_listener.h"

namespace moxten {

struct TestDrawing {
    TestDrawing() = default;
    explicit TestDrawing(std::string_view text) { read(text); }

    ReadResult read(std::string_view text, ReadMode mode = READ_FULL);

    // Reads the text as a part file, between markers of that name. The start marker is the result.
    DrawItem& merge(std::string_view text, std::string_view part_name);

    // The whole file, and its item_records. A failed write throws.
    std::string saved();
    std::string items();

    // The item at this place in the item list, from 0.
    DrawItem& item(std::size_t index);

    DrawingGlobals drawing;
    AuditLineStore audit_lines;
    RecordingListener listener;
    Files files;
    std::string groups_library;
    std::string drawing_name = "PLANT.DRA";
};

// The text with every run of blanks cut to one and every number without its idle zeros, as a test would write
// it: "L 0 0 10.5 0 1 6 1 0.1 3 101 102".
std::string compact(std::string_view text);

// The compact lines of a file that describe its items: no extents, layer flags, settings or simulator text.
std::string item_records(std::string_view file);

}  // namespace moxten
