// The Charts and Help items of the main window.
#include "charts/ui/bad_numbers_chart.h"
#include "charts/ui/letter_value_chart.h"
#include "charts/ui/relationship_chart.h"
#include "shell/ui/about_box.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"

namespace ori9 {

void MDIForm1::OpenLetterChart() {
    Form12 chart(this);
    connect(&chart, &Form12::checkNameRequested, this, &MDIForm1::ShowMainScreen);
    chart.exec();
}

void MDIForm1::OpenRelationshipChart() {
    Form13 chart(this);
    chart.exec();
}

void MDIForm1::OpenBadNumbersChart() {
    Form14 chart(
        m_services.data, [this] { return m_form1->language(); }, this);
    chart.exec();
}

void MDIForm1::OpenAbout() {
    // The main window steps aside while the box is shown; the box is not modal. Until
    // the client store exists the header line is the program's name.
    auto* about = new AboutBox(QStringLiteral("ORI-9 Numerology"), this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    setEnabled(false);
    about->show();
    setEnabled(true);
}

} // namespace ori9
