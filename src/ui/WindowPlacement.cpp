#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "ui/Layout.h"

namespace mesk {

void CenterWindow(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = window.size() + FrameExtra(window);
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
    // Centred on a screen with a panel, or larger than the screen, it may still reach past the
    // part a window may use.
    FitOnScreen(window);
}

QSize FrameExtra(const QWidget& window) {
    auto extra = [](const QWidget& w) { return w.frameGeometry().size() - w.geometry().size(); };
    if (!extra(window).isEmpty() || window.isVisible()) {
        return extra(window);
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() &&
            !(other->windowFlags() & Qt::FramelessWindowHint) && other->windowType() != Qt::Popup &&
            other->windowType() != Qt::ToolTip && !extra(*other).isEmpty()) {
            return extra(*other);
        }
    }
    return {0, 0};
}

void FitOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize extra = FrameExtra(window);
    const QSize room(area.width() - extra.width(), area.height() - extra.height());
    if (window.width() > room.width() || window.height() > room.height()) {
        window.resize(std::min(window.width(), room.width()),
                      std::min(window.height(), room.height()));
    }
    const QSize outer = window.size() + extra;
    // frameGeometry's corner is where move() puts it, also before the frame is known.
    QPoint corner = window.frameGeometry().topLeft();
    corner.setX(std::clamp(corner.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - outer.width())));
    corner.setY(std::clamp(corner.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (corner != window.frameGeometry().topLeft()) {
        window.move(corner);
    }
}

void PlaceMainWindow(QWidget& window) {
    // The frame's own thickness depends on the window manager (none at all without one), so the
    // client size is whatever is left of the fixed outer size. The window is of that one size: the
    // manager is told so (equal least and largest sizes), and offers no maximise.
    const QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
    QSize size(Twips(9720) - frameExtra.width(), Twips(7320) - frameExtra.height());
    if (const QScreen* screen = window.screen()) {
        // A screen with less room than that (a small one, or any at a high pixel ratio, where
        // twips grow with the pixels) gets a window that fits it, never smaller than its contents.
        const QSize room = screen->availableGeometry().size() - frameExtra;
        size = size.boundedTo(room).expandedTo(window.minimumSizeHint());
    }
    window.setFixedSize(size);
    // (-60, -60) twips hid a 4-pixel frame just past the corner of a 640 x 480 screen. Frames here
    // are other (a title bar on top, and at pixel ratio 2 twips are twice as many pixels): the
    // whole frame stays on the screen, as near that corner as it can.
    window.move(Twips(-60), Twips(-60));
    FitOnScreen(window);
}

} // namespace mesk
