#include "services/display_mode.h"

#include <QWidget>

namespace ori9 {

void DisplayModeKeeper::SwitchTo800x600(QWidget* mainWindow) {
    if (mainWindow) {
        mainWindow->resize(800, 600);
    }
    m_restored = false;
}

void DisplayModeKeeper::Restore() {
    // Nothing on the screen was changed, so there is nothing to put back; the size
    // found at start-up stays recorded for anyone who asks.
    m_restored = true;
}

} // namespace ori9
