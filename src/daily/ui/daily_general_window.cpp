/*
 * Sets up the shared daily screen for the general prediction. It only passes the General kind, the
 * object name, the titles and the select caption to DailyWindow, which does all the work.
 */
#include "daily/ui/daily_general_window.h"

#include <utility>

namespace ori9 {

DailyGeneralWindow::DailyGeneralWindow(Services services, const CurrentPerson& person,
                                       LanguageSource language, const LetterheadSource& letterhead,
                                       QWidget* parent)
    : DailyWindow(DailyKind::General,
                  {"dailyGeneralWindow", "Daily General Prediction", "DAILY GENERAL PREDICTION",
                   "Se&lect to Print"},
                  services, person, std::move(language), letterhead, parent) {}

} // namespace ori9
