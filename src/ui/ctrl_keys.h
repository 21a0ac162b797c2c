#pragma once

#include <QObject>

#include <functional>
#include <map>

class QWidget;

namespace ori9 {

// A screen's Ctrl+letter keys, caught before any field sees them (a line edit would
// otherwise take Ctrl+C as copy). Install it on the screen with Watch() once every child
// exists; a key with no action is left to the field.
class CtrlKeys : public QObject {
    Q_OBJECT
  public:
    explicit CtrlKeys(QWidget* screen);

    void Add(int key, std::function<void()> action);
    // Watches the screen and all its children.
    void Watch();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_screen;
    std::map<int, std::function<void()>> m_actions;
};

} // namespace ori9
