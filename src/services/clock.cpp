/*
 * Reads the system's local date through Qt as day, month and year.
 */
#include "services/clock.h"

#include <QDate>

namespace ori9 {

Date SystemClock::Today() const {
    const QDate today = QDate::currentDate();
    return Date{today.day(), today.month(), today.year()};
}

} // namespace ori9
