/*
 * Clock gives today's date behind one virtual call: SystemClock asks the system on every call,
 * while FixedClock returns a stored date that Set can move.
 */
#pragma once

#include "core/date.h"

namespace ori9 {

// Today's date; tests give a fixed one.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual Date Today() const = 0;
};

class SystemClock final : public Clock {
  public:
    Date Today() const override;
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(Date today) : m_today(today) {}
    Date Today() const override { return m_today; }
    void Set(Date today) { m_today = today; }

  private:
    Date m_today;
};

} // namespace ori9
