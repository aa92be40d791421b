#include "ui/CompletionListPassThrough.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

namespace mesk {

CompletionListPassThrough::CompletionListPassThrough(QComboBox* box) : QObject(box), box_(box) {}

void CompletionListPassThrough::Attach(QComboBox* box) {
    QCompleter* completer = box->completer();
    if (!completer) {
        return;
    }
    QAbstractItemView* list = completer->popup();
    // Installed after the completer's own filter, so it sees the list's events first. The toolkit
    // must not replay the click as well: that would press twice.
    list->setAttribute(Qt::WA_NoMouseReplay);
    list->installEventFilter(new CompletionListPassThrough(box));
}

bool CompletionListPassThrough::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QAbstractItemView*>(watched);
    if (!list || !list->isVisible()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        const QModelIndex chosen = list->currentIndex();
        if (chosen.isValid() && list->selectionModel()->isSelected(chosen)) {
            return false; // the completer puts the chosen entry in the box
        }
        list->hide();
        // Through the box's own edit field and on up to the dialog, as Enter goes without a list.
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(box_->lineEdit() ? static_cast<QWidget*>(box_->lineEdit())
                                                     : static_cast<QWidget*>(box_),
                                    &again);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (list->rect().contains(list->mapFromGlobal(global))) {
            return false;
        }
        list->hide();
        // The press goes to our window as the window system would have sent it there: the
        // control under the pointer is pressed, and the release that follows completes the click.
        QWidget* window = box_->window();
        QWindow* handle = window->windowHandle();
        if (handle && window->rect().contains(window->mapFromGlobal(global))) {
            QMouseEvent press(QEvent::MouseButtonPress,
                              handle->mapFromGlobal(mouse->globalPosition()),
                              mouse->globalPosition(), mouse->button(), mouse->buttons(),
                              mouse->modifiers(), mouse->pointingDevice());
            QCoreApplication::sendEvent(handle, &press);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace mesk
