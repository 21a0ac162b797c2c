// The start-up probe: starts the real program, an empty 800 x 600 main window built the
// same way, or a main window of the program's very widgets with nothing behind them, and ends the
// process as soon as the first frame of a window has been painted; with "idle", a second and a half
// later, once the program has finished starting (its stores are open). The start-up benchmarks time
// it as a whole process.
//   ori9-startup-probe program|empty|widgets [idle]
#include "app/program.h"
#include "probe/first_frame_exit.h"
#include "probe/same_widgets_window.h"
#include "store/private_process.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kIdleAfterMs = 1500;

} // namespace

int main(int argc, char** argv) {
    const bool known = (argc == 2 || (argc == 3 && std::strcmp(argv[2], "idle") == 0)) &&
                       (std::strcmp(argv[1], "program") == 0 ||
                        std::strcmp(argv[1], "empty") == 0 || std::strcmp(argv[1], "widgets") == 0);
    if (!known) {
        std::fputs("usage: ori9-startup-probe program|empty|widgets [idle]\n", stderr);
        return 2;
    }
    const bool program = std::strcmp(argv[1], "program") == 0;
    if (program) {
        ori9::KeepProcessPrivate(); // as the program's own main() does
    }
    QApplication app(argc, argv);
    ori9::FirstFrameExit exitOnFirstFrame(argc == 3 ? kIdleAfterMs : 0);
    app.installEventFilter(&exitOnFirstFrame);
    if (program) {
        return ori9::RunProgram(app);
    }
    if (std::strcmp(argv[1], "widgets") == 0) {
        const auto window = ori9::SameWidgetsWindow();
        window->show();
        return app.exec();
    }
    QMainWindow window;
    window.setFixedSize(800, 600);
    window.show();
    return app.exec();
}
