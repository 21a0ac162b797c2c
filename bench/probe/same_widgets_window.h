// The yardstick of start-up: a bare main window with the very widgets of the program's
// main window and main screen (menus, status panels, fields, lists, buttons, their fonts
// and contents), built in the same layouts, with none of the program behind them.
#pragma once

#include <memory>

class QMainWindow;

namespace ori9 {

std::unique_ptr<QMainWindow> SameWidgetsWindow();

} // namespace ori9
