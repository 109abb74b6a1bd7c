/*
 * Turns the dialog's own object into a window with default options.
 */
#include "frame/windows/ui_manager.h"

#include "frame/kit/window.h"

namespace pg {

DialogWindowController::DialogWindowController() { ui::MakeWindow(object(), {}); }

}  // namespace pg
