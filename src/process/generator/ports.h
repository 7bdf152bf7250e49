// The ports of one unit or node: the lines that name its streams in its block, and its outlets' connections.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "process/generator/generation.h"

namespace moxten {

// What the first outlet is called. The others are always OUT2, OUT3 and so on.
enum class FirstPort { OUT1, OUT, FEED };

// Some kinds of unit know their ports by fixed names, so their blocks do not declare them.
enum class PortLines { WRITTEN, LEFT_OUT };

class Ports {
public:
    Ports(Generation& generation, const ConnectionPoint& node);
    Ports(Generation& generation, const DrawItem& unit);

    const std::string& name() const { return name_; }

    // Adds to the block, unless the group of its part stands for it.
    void write(std::string_view text);

    void write_inlet_streams();
    void write_all_outlets(FirstPort first, PortLines lines = PortLines::WRITTEN);

    // Stops the generation when two of the streams written have the same name.
    void check_unique_names() const;

private:
    struct StreamName {
        std::string text;
        bool met_twice = false;
    };

    void declare(const std::string& port, const std::string& stream_name, PortLines lines);
    void write_outlet(DrawItem& stream, const std::string& port, PortLines lines);
    void write_overlap(const DrawItem& other, const std::string& port);
    void write_connection(std::string_view port, std::string_view to, std::string_view inlet);

    Generation& generation_;
    const Flowsheet& flowsheet_;
    std::string name_;
    const PartInstance* group_ = nullptr;
    std::vector<DrawItem*> inlets_;  // streams, and other units that overlap this one
    std::vector<DrawItem*> outlets_;
    std::vector<StreamName> stream_names_;
};

}  // namespace moxten
