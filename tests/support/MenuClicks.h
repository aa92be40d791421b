#pragma once
// Menu commands chosen with the mouse, as a player does: a click on the bar, then on the entry.
// A command that opens a modal window returns only once that window has been answered (see
// ModalAnswerer).

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace mesk::testing {

// Clicks the bar's menu menuName, then its entry entryName.
inline void ClickMenuEntry(QMainWindow& w, const char* menuName, const char* entryName) {
    QMenuBar* bar = w.menuBar();
    auto* menu = w.findChild<QMenu*>(menuName);
    auto* entry = w.findChild<QAction*>(entryName);
    ASSERT_TRUE(menu && entry) << menuName << " " << entryName;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << menuName;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// Clicks a command that sits on the bar itself.
inline void ClickBarEntry(QMainWindow& w, const char* entryName) {
    QMenuBar* bar = w.menuBar();
    auto* entry = w.findChild<QAction*>(entryName);
    ASSERT_TRUE(entry) << entryName;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
}

} // namespace mesk::testing
