// ORI-9 Numerology: the desktop program.
#include "app/program.h"
#include "store/private_process.h"

#include <QApplication>

int main(int argc, char** argv) {
    ori9::KeepProcessPrivate();
    QApplication app(argc, argv);
    return ori9::RunProgram(app);
}
