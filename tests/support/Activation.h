#pragma once
// Making a window the active one, for tests that press its shortcuts and menu keys.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace mesk::testing {

// Activates window w and waits until it is QApplication's active window itself.
// QTest::qWaitForWindowActive is not enough after a popup: to it a window is active while a popup
// or tool tip of its own holds the activation, and then returns at once, yet the window's
// shortcuts answer only when the window itself is active. On the offscreen platform a popup's own
// activation may arrive after the popup has closed, as it does on a busy machine, and then stays
// with the closed popup until the window asks for it back.
inline bool ActivateWindow(QWidget& w, int ms = 5000) {
    if (QApplication::activeWindow() != &w) {
        w.activateWindow();
    }
    return QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }, ms);
}

} // namespace mesk::testing
