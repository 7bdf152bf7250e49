// Turns a drawing, or a selection from it, into the text of a drawing file.
// Both functions fail when an audit line cannot be read back, since the file would then lose it.
#pragma once

#include <optional>
#include <string>

#include "common/drawing_globals.h"
#include "model/file/audit_line_store.h"

namespace moxten {

// All of the file but the leading TT and TB lines. The working attributes are stored first.
[[nodiscard]] std::optional<std::string> write_drawing_records(DrawingGlobals& drawing,
                                                               const AuditLineStore& audit_lines);

// The same for a part file made of the marked items, relative to `origin`. An inserted part keeps its markers
// when its first item is marked. The marks are left as they are.
[[nodiscard]] std::optional<std::string> write_part_records(DrawingGlobals& drawing,
                                                            const AuditLineStore& audit_lines, Point origin);

}  // namespace moxten
