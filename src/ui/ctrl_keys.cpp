/*
 * Runs a screen's Ctrl-key actions from an event filter that Watch installs on the screen and on
 * every child it has at that moment.
 */
#include "ui/ctrl_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace ori9 {

CtrlKeys::CtrlKeys(QWidget* screen) : QObject(screen), m_screen(screen) {}

void CtrlKeys::Add(int key, std::function<void()> action) {
    m_actions[key] = std::move(action);
}

void CtrlKeys::Watch() {
    m_screen->installEventFilter(this);
    for (QWidget* child : m_screen->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool CtrlKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto action = m_actions.find(key->key());
        // The key needs exactly Ctrl and a registered action. Anything else falls through to
        // QObject's default, which lets the event go on to the widget.
        if (key->modifiers() == Qt::ControlModifier && action != m_actions.end()) {
            if (event->type() == QEvent::KeyPress) {
                action->second();
            }
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ori9
