// The start-up yardstick as a program of its own: the main window of the program's very
// widgets (bench/probe/same_widgets_window.cpp) with nothing behind them, linked with Qt
// alone, ending as soon as its first frame has been painted. The program started the same
// way is `ori9-startup-probe program` (bench/startup_pairs.sh runs them in pairs).
//   ori9-same-widgets
#include "probe/first_frame_exit.h"
#include "probe/same_widgets_window.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ori9::FirstFrameExit exitOnFirstFrame(0);
    app.installEventFilter(&exitOnFirstFrame);
    const auto window = ori9::SameWidgetsWindow();
    window->show();
    return app.exec();
}
