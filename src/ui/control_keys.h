#pragma once

#include <QObject>

#include <functional>
#include <map>

class QWidget;

namespace ori9 {

// The Ctrl keys of a screen (Ctrl+S, Ctrl+M, Ctrl+1 ...). They act whichever field has the
// focus, even where a field would take the key for itself (Ctrl+C in a text box copies;
// on these screens it is "&Cancel").
class ControlKeys : public QObject {
    Q_OBJECT
  public:
    explicit ControlKeys(QWidget* screen);

    void Add(int key, std::function<void()> run);
    // Watches the screen and every child it has now; call once its controls are built.
    void Install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_screen;
    std::map<int, std::function<void()>> m_keys;
};

} // namespace ori9
