#pragma once

#include "daily/ui/daily_window.h"

namespace ori9 {

// "Daily Share Predictions": whether to sell, buy or keep away from the share market on a
// day, and the shares that suit the person's number for it.
class DailyShareWindow final : public DailyWindow {
    Q_OBJECT
  public:
    DailyShareWindow(Services services, const CurrentPerson& person, LanguageSource language,
                     const LetterheadSource& letterhead, QWidget* parent = nullptr);
};

} // namespace ori9
