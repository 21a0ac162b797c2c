#pragma once

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

namespace ori9 {

// Qt's warnings fail the screen test that causes them: a warning is a fault the user
// never sees (a bad connection, a layout set twice, a font that is not there).
inline void FailOnQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    // The offscreen platform cannot do what a window manager does, and a character that
    // the field's font lacks is drawn from another font: these are not faults.
    for (const char* platformOnly : {"propagateSizeHints", "QWindow::requestActivate",
                                     "This plugin does not support", "OpenType support missing"}) {
        if (message.contains(QLatin1String(platformOnly))) {
            return;
        }
    }
    ADD_FAILURE() << "Qt said: " << qPrintable(message);
}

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
    // From here on (the platform's own start-up notes are not the program's).
    qInstallMessageHandler(FailOnQtWarnings);
}

} // namespace ori9
