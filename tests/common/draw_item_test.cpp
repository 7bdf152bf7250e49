#include "common/draw_item.h"

#include <gmock/gmock.h>

namespace moxten {
namespace {

using testing::ElementsAreArray;

// Streams and plain lines by turns. Items go among many that stay, and more than half of the list at times,
// so that it closes its gaps between removals and new items.
TEST(ItemList, KeepsTheOrderOfEachKindWhileItemsGoAndCome) {
    ItemList items;
    std::vector<DrawItem*> kept;
    std::vector<DrawItem*> kept_streams;
    const auto add = [&](int count) {
        for (int index = 0; index < count; ++index) {
            DrawItem& item =
                index % 2 == 0 ? items.new_draw_item(StreamLine{}) : items.new_draw_item(PlainLine{});
            kept.push_back(&item);
        }
    };
    const auto remove_every = [&](int step) {
        std::vector<DrawItem*> left;
        for (std::size_t index = 0; index < kept.size(); ++index) {
            index % step == 0 ? items.remove(*kept[index]) : left.push_back(kept[index]);
        }
        kept = left;
    };
    const auto streams = [&] {
        std::vector<DrawItem*> found;
        for (DrawItem* item : kept) {
            if (item->is<StreamLine>()) found.push_back(item);
        }
        return found;
    };

    add(40);
    remove_every(3);
    add(10);
    remove_every(2);
    add(7);
    remove_every(5);
    EXPECT_THAT(items.of_kind(ITEM_STREAM_LINE), ElementsAreArray(streams()));
    EXPECT_THAT(items.of_kind(ITEM_STREAM_LINE | ITEM_PLAIN_LINE), ElementsAreArray(kept));
    EXPECT_EQ(items.size(), kept.size());
}

}  // namespace
}  // namespace moxten
