/*
 * Sets up the shared daily screen for share predictions. It only passes the Share kind, the object
 * name, the titles and the select caption to DailyWindow, which does all the work.
 */
#include "daily/ui/daily_share_window.h"

#include <utility>

namespace ori9 {

DailyShareWindow::DailyShareWindow(Services services, const CurrentPerson& person,
                                   LanguageSource language, const LetterheadSource& letterhead,
                                   QWidget* parent)
    : DailyWindow(DailyKind::Share,
                  {"dailyShareWindow", "Daily Share Predictions", "DAILY SHARE PREDICTION",
                   "Se&lect to print"},
                  services, person, std::move(language), letterhead, parent) {}

} // namespace ori9
