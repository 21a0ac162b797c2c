#pragma once

class QWidget;

namespace ori9 {

// The goodbye screen shown on the way out.
class Farewell {
  public:
    virtual ~Farewell() = default;
    virtual void ShowGoodbye(QWidget* parent) = 0;
};

} // namespace ori9
