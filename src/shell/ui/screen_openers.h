#pragma once

#include "reports/screen_report.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ori9 {

class MainWindow;
struct CurrentPerson;

// One screen of the program and what opens it: the menu items and the main screen's
// button (by object name), and how it is opened over the main window. An item or a
// button that no opener names stays disabled. A new screen is one entry here.
struct ScreenOpener {
    QStringList menuItems;
    QString button;
    std::function<void(MainWindow&)> open;
};

const std::vector<ScreenOpener>& ScreenOpeners();

// What the report window is built from: the person on the main screen and the item to show.
ReportRequest ReportRequestFor(const CurrentPerson& person, ReportItem item, const Date& today);

} // namespace ori9
