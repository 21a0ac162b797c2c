#pragma once

class QApplication;

namespace ori9 {

// Everything the desktop program does once Qt is up: the services, the stores, the main
// window and the event loop. main() calls it; the start-up probe runs the very same.
int RunProgram(QApplication& app);

} // namespace ori9
