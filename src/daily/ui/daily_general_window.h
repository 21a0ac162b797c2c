#pragma once

#include "daily/ui/daily_window.h"

namespace ori9 {

// "Daily General Prediction": how a day will go for the person, from the daily file.
class DailyGeneralWindow final : public DailyWindow {
    Q_OBJECT
  public:
    DailyGeneralWindow(Services services, const CurrentPerson& person, LanguageSource language,
                       const LetterheadSource& letterhead, QWidget* parent = nullptr);
};

} // namespace ori9
