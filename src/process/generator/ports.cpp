/*
 * Writes how a unit or node is joined to its neighbours, into two sections at once. The lines that
 * name its streams go to the data section and are dropped when a group stands for the unit; the
 * outlets' lines go to the connections section. Each connection is written from its outlet end, so
 * the inlets add none. Stream names gather in stream_names_ along the way, so check_unique_names
 * must follow the writing.
 */
#include "process/generator/ports.h"

#include <algorithm>

#include "model/network/walks.h"
#include "process/names.h"
#include "process/simulator_text.h"
#include "process/streams.h"

namespace moxten {
namespace {

constexpr std::size_t column_width = 18;
constexpr std::size_t max_line_length = 80;
constexpr std::size_t continuation_indent = 10;

// The first outlet is OUT1, OUT or FEED as asked, but number 2 is OUT2 whatever the first was
// called.
std::string outlet_word(FirstPort first, int number) {
    if (number > 1 || first == FirstPort::OUT1) return "OUT" + std::to_string(number);
    return first == FirstPort::FEED ? "FEED" : "OUT";
}

std::string inlet_word(StreamNumbers::Place inlet) {
    return inlet.count == 1 ? "IN" : "IN" + std::to_string(inlet.number);
}

}  // namespace

Ports::Ports(Generation& generation, const ConnectionPoint& node)
    : generation_(generation),
      flowsheet_(generation.flowsheet),
      name_(point_name(node)),
      inlets_(node.in_list),
      outlets_(node.out_list) {}

Ports::Ports(Generation& generation, const DrawItem& unit)
    : generation_(generation),
      flowsheet_(generation.flowsheet),
      name_(build_element_name(flowsheet_, unit)),
      group_(flowsheet_.group_of(unit)),
      inlets_(inlet_links(unit)),
      outlets_(outlet_links(unit)) {}

// Only the block text is held back for a grouped unit; write_connection appends to its own section
// and does not pass through here.
void Ports::write(std::string_view text) {
    if (group_ == nullptr) generation_.sections.data += text;
}

void Ports::write_inlet_streams() {
    const bool is_single = count_streams_at_point(inlets_).count == 1;
    int number = 0;  // as the connection lines count, among the streams alone
    for (DrawItem* link : inlets_) {
        if (!link->is<StreamLine>()) continue;
        // A stream without a name still uses up its number: after an overlapping unit and an
        // unnamed stream, the next stream is IN2.
        ++number;
        const std::string stream_name = trace_stream_name(flowsheet_, *link, Trace::UPSTREAM);
        if (!stream_name.empty()) {
            declare(is_single ? "IN" : "IN" + std::to_string(number), stream_name, PortLines::WRITTEN);
        }
    }
}

void Ports::write_all_outlets(FirstPort first, PortLines lines) {
    int number = 0;
    for (DrawItem* link : outlets_) {
        // Unlike the inlets, an overlapping unit takes a number here, so the outlet after it moves
        // up by one.
        const std::string port = outlet_word(first, ++number);
        if (link->is<StreamLine>()) {
            write_outlet(*link, port, lines);
        } else {
            write_overlap(*link, port);
        }
    }
}

void Ports::check_unique_names() const {
    for (const StreamName& name : stream_names_) {
        if (name.met_twice) {
            generation_.user.acknowledge("Stream name " + name.text +
                                         " is not unique for current unit; please retag");
        }
    }
    // Stopping waits until the loop has reported every repeated name, so the user can retag them
    // all in one go.
    if (std::ranges::any_of(stream_names_, &StreamName::met_twice)) throw GenerationStopped();
}

void Ports::declare(const std::string& port, const std::string& stream_name, PortLines lines) {
    if (const auto known = std::ranges::find(stream_names_, stream_name, &StreamName::text);
        known != stream_names_.end()) {
        // The repeat is noted even when the port lines are left out, so such units are checked for
        // unique names too.
        known->met_twice = true;
    } else {
        stream_names_.push_back({stream_name});
    }
    if (lines == PortLines::WRITTEN) write(std::string(block_indent, ' ') + port + '=' + stream_name + '\n');
}

void Ports::write_outlet(DrawItem& stream, const std::string& port, PortLines lines) {
    const std::string stream_name = trace_stream_name(flowsheet_, stream, Trace::DOWNSTREAM);
    if (!stream_name.empty()) declare(port, stream_name, lines);

    // The connection leads to where the last stream of the run ends, which may lie well beyond
    // this stream's own end.
    DrawItem& last = *stream_run(flowsheet_, stream).back();
    const ConnectionPoint& end = *last.as<StreamLine>().end;
    const DrawItem* unit = receiving_unit(end);
    // A connection between two units of one group is not written. The stream's name has been
    // declared by then, so it still counts for uniqueness.
    if (unit != nullptr && group_ != nullptr && flowsheet_.group_of(*unit) == group_) return;

    const std::string to = unit != nullptr ? build_element_name(flowsheet_, *unit) : point_name(end);
    // An unnamed stream is joined port to port, as OUT1 to IN2. A named one is joined by name at
    // both ends, the far name being traced back from the last stream.
    if (stream_name.empty()) {
        write_connection(port, to, inlet_word(inlet_place(flowsheet_, end, unit, last)));
    } else {
        write_connection(stream_name, to, trace_stream_name(flowsheet_, last, Trace::UPSTREAM));
    }
}

void Ports::write_overlap(const DrawItem& other, const std::string& port) {
    generation_.user.acknowledge("WARNING:  Overlapping polygons detected at " + name_ + ' ' + port);
    // Streams are numbered from 1, so IN0 cannot clash with an inlet that write_inlet_streams
    // declares.
    if (group_ == nullptr) write_connection(port, build_element_name(flowsheet_, other), "IN0");
}

void Ports::write_connection(std::string_view port, std::string_view to, std::string_view inlet) {
    std::string line = padded(padded(name_, column_width).append(port), 2 * column_width);
    const std::string rest = "TO " + padded(to, column_width).append(inlet);
    // With the other fields inside their columns, 36 + 3 + 18 = 57 characters come before the
    // inlet, so an inlet name longer than 23 moves the TO part to a continuation line.
    if (line.size() + rest.size() > max_line_length) line.append("\n").append(continuation_indent, ' ');
    generation_.sections.connections.append(line).append(rest).push_back('\n');
}

}  // namespace moxten
