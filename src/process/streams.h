// A stream of the flowsheet is a run of stream lines that goes on through elbows. These follow one to its
// ends. All of them end on a ring of lines too.
#pragma once

#include <string>
#include <vector>

#include "process/flowsheet.h"

namespace moxten {

// The stream lines in one of a point's lists, and the last unit there.
struct StreamsAtPoint {
    int count = 0;
    DrawItem* first = nullptr;
    DrawItem* unit = nullptr;
};

StreamsAtPoint count_streams_at_point(const std::vector<DrawItem*>& links);

// What a unit is linked with at its inlet or at its outlet points, point by point: the stream lines, and the
// other units that overlap it there. The outlets are numbered in this order.
std::vector<DrawItem*> inlet_links(const DrawItem& unit);
std::vector<DrawItem*> outlet_links(const DrawItem& unit);

// The unit that a stream leaves at a point and the one that it enters there, or null.
DrawItem* feeding_unit(const ConnectionPoint& point);
DrawItem* receiving_unit(const ConnectionPoint& point);

// At an elbow one line ends, one of the same fluid starts, and there is no unit.
bool is_elbow(const Flowsheet& flowsheet, const ConnectionPoint& point);

// A stream line and those that follow it through elbows.
std::vector<DrawItem*> stream_run(const Flowsheet& flowsheet, DrawItem& line);

// Where the stream of a line comes from.
struct StreamOrigin {
    DrawItem* first_line = nullptr;
    const ConnectionPoint* point = nullptr;
    DrawItem* unit = nullptr;  // null at a node
    int port = 0;              // from 1, among the outlets
    int outlet_count = 0;      // streams
    bool has_inlet = false;

    // A stream is known by the number of its port where there are several outlets, or where that is not 1.
    bool is_numbered() const { return outlet_count > 1 || port > 1; }
};

StreamOrigin stream_origin(const Flowsheet& flowsheet, DrawItem& line);

// The place of a line among the outlets of the unit that it leaves at a point, counting the units that
// overlap it, or else among the streams that leave the point; with the count of those streams. The unit may
// be null.
StreamNumbers::Place outlet_place(const Flowsheet& flowsheet, const ConnectionPoint& point,
                                  const DrawItem* unit, const DrawItem& line);

// The place of a line among the inlet streams of the unit that it enters at a point, or else among all that
// the point's list of inlets holds; with the count of those.
StreamNumbers::Place inlet_place(const Flowsheet& flowsheet, const ConnectionPoint& point,
                                 const DrawItem* unit, const DrawItem& line);

// The place of a stream among others, from 1; 0 when it is not among them.
int stream_number(const std::vector<DrawItem*>& streams, const DrawItem& stream);

enum class Trace { UPSTREAM, DOWNSTREAM };

// The name of the nearest named line, quoted; empty when there is none. Upstream the search also passes the
// nodes that have a single inlet.
std::string trace_stream_name(const Flowsheet& flowsheet, DrawItem& line, Trace direction);

}  // namespace moxten
