/*
 * A frameless tool-tip label that shows text beside a screen point and hides itself when any mouse
 * button is pressed anywhere in the application.
 */
#include "web/qt/PromptTip.h"

#include <QApplication>
#include <QEvent>

namespace mesk {

PromptTip::PromptTip(QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("promptTip");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(3);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Text));
    setPalette(pal);
    // Watching the whole application is what lets a press outside this label close it.
    qApp->installEventFilter(this);
}

PromptTip::~PromptTip() {
    qApp->removeEventFilter(this);
}

void PromptTip::ShowAt(const QPoint& globalPos, const QString& text) {
    setText(text);
    // Sized to the new text before it is placed.
    adjustSize();
    // Just below and right of the pointer, like a menu opened there.
    move(globalPos + QPoint(2, 2));
    show();
    raise();
}

bool PromptTip::eventFilter(QObject*, QEvent* event) {
    if (isVisible() && (event->type() == QEvent::MouseButtonPress ||
                        event->type() == QEvent::NonClientAreaMouseButtonPress)) {
        hide();
    }
    // Returning false lets the press go on to its target, so it still acts where it landed.
    return false;
}

} // namespace mesk
