#include "ui/HelpKey.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/Help.h"
#include "ui/Layout.h"

namespace mesk {
namespace {

int TopicOf(const QObject* object) {
    if (!object) {
        return 0;
    }
    const QVariant topic = object->property(HelpTopicProperty);
    return topic.isValid() ? topic.toInt() : 0;
}

// An action's own topic, else that of the submenu it opens.
int ActionTopic(const QAction* action) {
    if (!action) {
        return 0;
    }
    if (const int topic = TopicOf(action)) {
        return topic;
    }
    return action->menu() ? TopicOf(action->menu()) : 0;
}

// Items without a topic of their own stand for the menu they are in, and so on up.
int MenuTopic(const QMenu* menu) {
    if (const int topic = ActionTopic(menu->activeAction())) {
        return topic;
    }
    for (const QWidget* w = menu; w; w = w->parentWidget()) {
        const auto* m = qobject_cast<const QMenu*>(w);
        if (!m) {
            break;
        }
        if (const int topic = TopicOf(m) ? TopicOf(m) : TopicOf(m->menuAction())) {
            return topic;
        }
    }
    return 0;
}

} // namespace

int HelpTopicFor(QWidget* activeWindow, QWidget* activePopup) {
    if (const auto* menu = qobject_cast<const QMenu*>(activePopup)) {
        if (const int topic = MenuTopic(menu)) {
            return topic;
        }
    }
    // A bar entry highlighted from the keyboard, with no menu open (Catalog has none). The bar
    // highlights the entry under the pointer as well, and the pointer resting there says nothing
    // about where the player is: only the bar that holds the keyboard counts.
    if (const auto* main = qobject_cast<const QMainWindow*>(activeWindow)) {
        if (main->menuWidget()) {
            if (const auto* bar = qobject_cast<const QMenuBar*>(main->menuWidget());
                bar && bar->hasFocus()) {
                if (const int topic = ActionTopic(bar->activeAction())) {
                    return topic;
                }
            }
        }
    }
    // A window without a topic (a dialog, say) stands for the window it belongs to.
    for (const QWidget* w = activeWindow; w; w = w->parentWidget()) {
        if (const int topic = TopicOf(w)) {
            return topic;
        }
    }
    return 0;
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && !(key->modifiers() & Qt::ShiftModifier)) {
            if (!key->isAutoRepeat()) {
                const int topic =
                    HelpTopicFor(QApplication::activeWindow(), QApplication::activePopupWidget());
                // Like any help key, F1 leaves the menu it was pressed in.
                for (int open = 0; open < 8 && QApplication::activePopupWidget(); ++open) {
                    QApplication::activePopupWidget()->close();
                }
                ShowHelpTopic(state_, topic);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mesk
