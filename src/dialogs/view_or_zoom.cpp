#include "dialogs/view_or_zoom.h"

#include "dialogs/view.h"
#include "dialogs/zoom.h"
#include "shell/screen/messages.h"

namespace moxten {

void view_zoom_or_beep(Shell& shell, char key) {
    switch (key) {
        case 'V': return view_command(shell);
        case 'Z': return zoom_command(shell);
        default: return beep(shell);
    }
}

}  // namespace moxten
