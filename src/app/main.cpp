// ORI-9 Numerology: the desktop program.
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return ori9::RunProgram(app);
}
