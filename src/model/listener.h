// The model neither draws nor asks. Whatever a change needs shown, it tells a listener.
#pragma once

#include <string_view>

#include "common/draw_item.h"

namespace moxten {

// Remarks that need no answer.
enum class Notice {
    LINE_TOO_SHORT,     // a polygon vertex was refused
    NOTHING_TO_CHANGE,  // a point does not list a stream that ends at it
    MARKED_FOR_DELETE,  // a control element stays, for the sake of its audit trail
    LOADING,            // a drawing file is being read
};

enum class AuditChoice { KEEP_TRAIL = 1, DELETE_TRAIL = 2 };

// As it stands it ignores everything, which suits work without a screen.
class ModelListener {
public:
    virtual ~ModelListener() = default;

    // The element alone, without its texts.
    virtual void draw(DrawItem&) {}
    virtual void erase(DrawItem&) {}
    virtual void erase_texts(DrawItem&) {}

    // The item is about to leave the drawing: whoever holds it lets go.
    virtual void leaving(const DrawItem&) {}

    virtual void notify(Notice) {}

    // A message that the user must have seen before the work goes on.
    virtual void acknowledge(std::string_view) {}

    // A control element that has an audit trail is about to be deleted.
    virtual AuditChoice ask_about_audit_trail() { return AuditChoice::KEEP_TRAIL; }
};

}  // namespace moxten
