#include "ui/WindowPlacement.h"

#include <QScreen>

#include "ui/Layout.h"

namespace mesk {

void CenterWindow(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

void PlaceMainWindow(QWidget& window) {
    // The frame's own thickness depends on the window manager (none at all without one), so the
    // client size is whatever is left of the fixed outer size.
    const QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
    window.move(Twips(-60), Twips(-60));
    window.resize(Twips(9720) - frameExtra.width(), Twips(7320) - frameExtra.height());
}

} // namespace mesk
