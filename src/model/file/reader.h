// Builds the drawing from the text of a drawing file, or adds a file to it as a part.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/drawing_globals.h"
#include "model/file/audit_line_store.h"
#include "model/listener.h"
#include "platform/files.h"

namespace moxten {

enum class ReadMode {
    READ_FULL,    // the drawing being edited, or the environment file; connected, and drawn as it is read
    READ_MERGE,   // a part file, as the content of the part whose start marker the caller has just made
    READ_INSERT,  // another drawing, with the parts that it holds
};
using enum ReadMode;

// What a read needs beside the drawing.
struct ReadContext {
    ModelListener& listener;
    AuditLineStore& audit_lines;
    const Files& files;               // to look for group files
    std::string_view groups_library;  // the path in front of their names
    std::string_view drawing_name;    // of the drawing being edited
    Point insertion{};  // where a merged or inserted file will show; only the extents depend on it
};

struct ReadResult {
    bool needs_names = false;    // a unit lies on a layer without unique names
    Point negated_first_point;   // of the first line, polygon, arc or line pattern
    bool has_viewpoint = false;  // an S record has set the first and the second point
};

// The text is as Files::read_text gives it. The listener hears first that a file is loading; whatever cannot
// be used is reported to it and left out.
//
// A merge or an insertion draws nothing and leaves the ends of its streams loose. In every mode the file may
// change the first and second point and the view, and the working attributes are loaded afresh at the end.
ReadResult read_drawing_file(DrawingGlobals& drawing, std::string_view text, ReadMode mode,
                             const ReadContext& context);

// Whether a file of this length may be read. The listener is told when not; an empty file is refused too.
[[nodiscard]] bool check_memory_for_file(std::string_view name, std::size_t length, std::int64_t free_bytes,
                                         ModelListener& listener);

}  // namespace moxten
