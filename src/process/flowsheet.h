// A drawing as the simulator sees it: its fluids, its classified units, and its parts with their group files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/drawing_globals.h"
#include "platform/files.h"
#include "process/group_file.h"
#include "process/simulator_tags.h"
#include "process/stream_numbers.h"

namespace moxten {

// One inserted part. A drawing that is itself a part file counts as the one instance of that part.
struct PartInstance {
    std::string name;                  // its NAME tags
    std::string file_name;             // such as "PUMP.PAR"
    const GroupFile* group = nullptr;  // null when there is none to be read
    std::vector<DrawItem*> units;
    Serial start = 0;  // of its markers
    Serial end = 0;

    // The simulator puts the instance's name in the place of this, in every name of the group.
    std::string_view prefix() const;
};

// Making one runs the tag pass and classifies the units. It stays true while no stream, unit, part or NAME,
// MOXTEN or NORVAKE tag changes; control elements may come and go.
class Flowsheet {
public:
    Flowsheet(DrawingGlobals& drawing, const Files& files, std::string_view groups_library,
              std::string_view drawing_name);
    Flowsheet(const Flowsheet&) = delete;
    Flowsheet& operator=(const Flowsheet&) = delete;

    DrawingGlobals& drawing() const { return drawing_; }
    const std::string& drawing_name() const { return drawing_name_; }
    const SimulatorTags& tags() const { return tags_; }
    const Fluids& fluids() const { return tags_.fluids; }

    // These two take a stream or a unit.
    const Fluid& fluid_of(const DrawItem& item) const;
    bool is_dormant(const DrawItem& item) const;

    // The line whose NAME tags a stream line goes by: the nearest named one upstream, past elbows and other
    // nodes that have a single inlet. The line itself when there is none.
    const DrawItem& naming_line(const DrawItem& line) const;

    // The inserted part that an item lies in, or null.
    const PartInstance* find_enclosing_part(const DrawItem& item) const;

    // The part whose group stands for a unit, or null when the unit is written as itself.
    const PartInstance* group_of(const DrawItem& unit) const;

    // The group files of the library parts used, each once and between two line ends.
    std::string include_group_files() const;

    const StreamNumbers& stream_numbers() const { return stream_numbers_; }

private:
    const GroupFile* load_group(const Files& files, std::string_view library, std::string_view part_name);
    void hand_down_name(const DrawItem& named);

    DrawingGlobals& drawing_;
    std::string drawing_name_;
    SimulatorTags tags_;
    std::map<std::string, std::optional<GroupFile>> groups_;             // by path
    std::vector<PartInstance> parts_;                                    // in the order of the items
    std::optional<PartInstance> whole_;                                  // when the drawing is a part file
    std::unordered_map<const DrawItem*, const DrawItem*> naming_lines_;  // of lines without a name
    StreamNumbers stream_numbers_;
};

}  // namespace moxten
