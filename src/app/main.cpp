// ORI-9 Numerology: the desktop program.
#include "print/ui/dialog_printouts.h"
#include "services/clock.h"
#include "services/display_mode.h"
#include "services/messages.h"
#include "shell/ui/goodbye_screen.h"
#include "shell/ui/help_window.h"
#include "shell/ui/main_window.h"
#include "texts/data_folder.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORI-9 Numerology"));

    ori9::BoxMessages messages;
    ori9::SystemClock clock;
    ori9::DisplayModeKeeper displayMode;
    ori9::HelpBrowser help;
    ori9::GoodbyeFarewell farewell;
    const ori9::DataFolder data(
        ori9::DataFolderBeside(QApplication::applicationFilePath().toStdString()));
    ori9::DialogPrintouts printouts;
    const ori9::Services services{messages, clock, displayMode, help, farewell, data, printouts};

    ori9::MainWindow window(services);
    messages.SetParent(&window);
    window.show();
    return app.exec();
}
