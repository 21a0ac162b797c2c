/*
 * Catches a screen's Ctrl keys in one event filter on the screen and its children, and looks each
 * key up in the map only when it is pressed.
 */
#include "ui/control_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace ori9 {

ControlKeys::ControlKeys(QWidget* screen) : QObject(screen), m_screen(screen) {}

void ControlKeys::Add(int key, std::function<void()> run) {
    m_keys[key] = std::move(run);
}

void ControlKeys::Install() {
    m_screen->installEventFilter(this);
    for (QWidget* child : m_screen->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool ControlKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be exactly Ctrl. With Shift or Alt as well, or with no action for the
    // key, the field gets the key.
    if (key->modifiers() != Qt::ControlModifier) {
        return false;
    }
    const auto found = m_keys.find(key->key());
    if (found == m_keys.end()) {
        return false;
    }
    // Accepting the ShortcutOverride keeps the field from claiming the key. The action runs only
    // on the KeyPress that follows, so it runs once per press.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        // A copy: the action may close the screen and with it this filter.
        const std::function<void()> run = found->second;
        run();
    }
    return true;
}

} // namespace ori9
