// The reader's work on parts: pairing their markers, giving them their orientations, and deciding the group
// marker of their units. Whatever the file holds, every start marker that it makes gets its end marker.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/file/reader.h"
#include "model/file/records.h"

namespace moxten {

class PartReader {
public:
    PartReader(Elements& elements, ReadMode mode, const ReadContext& context);

    // Whether PA records count. A part file is one part, whatever it was put together from.
    bool keeps_markers() const { return mode_ != READ_MERGE && !part_file_; }

    // The start marker waits for settle_start, since a part without content is dropped.
    void start(const record::PartStart& start);
    void settle_start();

    // False when there was no part to end.
    bool end(const record::PartEnd& end);

    // False where no orientation may stand.
    bool orient(Point point);
    void add_orientation_line(Segment segment);

    GroupMarker group_marker();

    // At the end of the file.
    void finish();

private:
    PartBody& open_body() const { return *open_->as<PartMarker>().body; }
    void close();
    void settle_orientation();
    const PartOrientation& shared_orientation(PartOrientation orientation);
    const PartOrientation& learn(const PartOrientation& orientation);

    struct Known {
        const PartOrientation* orientation;
        std::size_t order;  // in the list of definitions
    };

    Elements& elements_;
    ReadMode mode_;
    const ReadContext& context_;
    bool part_file_;

    std::optional<std::string> announced_;  // the name of a start record that has no marker yet
    DrawItem* open_ = nullptr;              // a start marker; in a merge it is the caller's
    std::optional<PartOrientation> orientation_;
    std::optional<GroupMarker> group_marker_;
    std::unordered_map<std::uint64_t, std::vector<Known>> orientation_cells_;  // by the cell of their point
    std::size_t known_orientations_ = 0;
};

}  // namespace moxten
