#pragma once

#include <QApplication>

namespace ori9 {

// Creates the one QApplication the screen tests share, on the offscreen platform
// unless another one was asked for. Call it at the start of every test (or in a
// fixture's SetUpTestSuite); later calls do nothing. The application is kept for the
// whole test run, with its argc/argv, because Qt holds on to both.
inline void EnsureQtApp() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char programName[] = "ori9_screens_tests";
    static char* argv[] = {programName, nullptr};
    [[maybe_unused]] static QApplication* app = new QApplication(argc, argv);
}

} // namespace ori9
