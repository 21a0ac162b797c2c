// The Charts and Help items of the main window.
#include "charts/ui/bad_numbers_chart.h"
#include "charts/ui/letter_value_chart.h"
#include "charts/ui/relationship_chart.h"
#include "shell/ui/about_box.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"

namespace ori9 {

void MainWindow::OpenLetterChart() {
    LetterValueChart chart(this);
    connect(&chart, &LetterValueChart::checkNameRequested, this, &MainWindow::ShowMainScreen);
    chart.exec();
}

void MainWindow::OpenRelationshipChart() {
    RelationshipChart chart(this);
    chart.exec();
}

void MainWindow::OpenBadNumbersChart() {
    BadNumbersChart chart(
        m_services.data, [this] { return m_form1->language(); }, this);
    chart.exec();
}

void MainWindow::OpenAbout() {
    // The main window steps aside while the box is shown; the box is not modal. Until
    // the client store exists the header line is the program's name.
    auto* about = new AboutBox(QStringLiteral("ORI-9 Numerology"), this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    setEnabled(false);
    about->show();
    setEnabled(true);
}

} // namespace ori9
