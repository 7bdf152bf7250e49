// The line that opens an entry of an audit trail: the date, and what the element specifies on that date.
#pragma once

#include <string>

#include "common/control_element.h"
#include "platform/clock.h"

namespace moxten {

// Such as "Jun 30/93 SET 123.45 ". The last blank is for the user to type on behind.
std::string audit_header(const ControlElement& element, Date date);

}  // namespace moxten
