// What the exit menus decide.
#pragma once

namespace moxten {

enum class ExitState { BACK_TO_DRAWING, LEAVE, LEAVE_AND_WRITE_BATCH };

}  // namespace moxten
