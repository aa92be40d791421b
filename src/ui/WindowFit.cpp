#include "ui/WindowFit.h"

#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/WindowPlacement.h"

namespace mesk {
namespace {

constexpr const char* WidenedProperty = "widenedToTitle";

bool Fitted(const QWidget* w) {
    if (!w->isWindow() || w->objectName() == "frmMeskMain") {
        return false;
    }
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        // Menus, tips and the like place themselves on the screen already.
        return false;
    default:
        return true;
    }
}

} // namespace

int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The window icon on one side, close, maximise and minimise on the other, each about a line
    // high with a little space, and the bar's own margins.
    const int button = metrics.height() + 10;
    return metrics.horizontalAdvance(title) + 4 * button + 32;
}

void WidenToTitle(QDialog& dialog) {
    const int need = TitleBarWidth(dialog.windowTitle());
    if (qobject_cast<QMessageBox*>(&dialog) || qobject_cast<QInputDialog*>(&dialog)) {
        // The box's own layout sets its size as it is shown: the width goes in as a floor there.
        QLayout* layout = dialog.layout();
        if (!layout || dialog.property(WidenedProperty).toBool()) {
            return;
        }
        dialog.setProperty(WidenedProperty, true);
        const QMargins margins = layout->contentsMargins();
        auto* floor = new QSpacerItem(need - margins.left() - margins.right(), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Minimum);
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->addItem(floor, grid->rowCount(), 0, 1, grid->columnCount());
        } else if (auto* column = qobject_cast<QVBoxLayout*>(layout)) {
            column->addItem(floor);
        } else {
            delete floor;
            dialog.setMinimumWidth(need);
        }
        return;
    }
    if (dialog.minimumSize() == dialog.maximumSize()) {
        // A dialog of one size stays of one size, only wider.
        if (dialog.width() < need) {
            dialog.setFixedWidth(need);
        }
        return;
    }
    if (dialog.minimumWidth() < need) {
        dialog.setMinimumWidth(need);
    }
    if (dialog.width() < need) {
        dialog.resize(need, dialog.height());
    }
}

bool WindowFitFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (!Fitted(window)) {
        return false;
    }
    if (auto* input = qobject_cast<QInputDialog*>(window); input && input->layout()) {
        // An input box is of one size, as a message box is (the toolkit fixes those itself): a
        // window manager would otherwise offer to maximise a prompt and a line into a whole screen.
        input->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        WidenToTitle(*dialog);
    }
    FitOnScreen(*window);
    // A message box settles its size in its own show handler, after this one: fit again once it
    // has (and once the frame is known).
    QPointer<QWidget> later = window;
    QTimer::singleShot(0, window, [later] {
        if (later && later->isVisible()) {
            FitOnScreen(*later);
        }
    });
    return false;
}

} // namespace mesk
