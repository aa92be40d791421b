/*
 * Tests of the main window opened through the application fixture in game mode (1) and Spinner
 * mode (0). Each test opens a window with App().OpenMainWindow and then reads App().Main() back.
 * It checks which menus and entries show, the starting check marks, the help topics, the layout
 * and the fixed place on activation. It also checks what Exit and a second opening reset. Tests
 * that close a window call processEvents so that queued closing and deletion happen before the
 * next check.
 */
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "ui/Layout.h"
#include "web/qt/MapView.h"

namespace mesk {
namespace {

using testing::AppFixture;

class MainWindowTest : public AppFixture {
  protected:
    // Returns whichever window App().Main() points to after opening. A later close and Open can
    // hand back a different object, so a reference kept from an earlier call may outlive its
    // window.
    MainWindow& Open(int16_t mode) {
        App().OpenMainWindow(mode);
        return *App().Main();
    }
    // A missing name fails the test with that name in the message, so the failure shows which
    // object name is wrong.
    static QAction* Action(QWidget& w, const char* name) {
        auto* a = w.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // The captions of the visible entries of a menu, separators as "-".
    static QStringList VisibleEntries(QWidget& w, const char* menuName) {
        QStringList out;
        for (QAction* a : w.findChild<QMenu*>(menuName)->actions()) {
            if (a->isVisible()) {
                out << (a->isSeparator() ? QString("-") : a->text());
            }
        }
        return out;
    }
    // Only visible top-level menus are listed, and their captions keep the ampersand mnemonic, as
    // in "&Game".
    static QStringList BarEntries(MainWindow& w) {
        QStringList out;
        for (QAction* a : w.menuBar()->actions()) {
            if (a->isVisible()) {
                out << a->text();
            }
        }
        return out;
    }
};

TEST_F(MainWindowTest, GameModeShowsGameMenusAndThePanel) {
    MainWindow& w = Open(1);
    EXPECT_EQ(w.windowTitle(), "MESK");
    EXPECT_EQ(BarEntries(w), QStringList({"&Game", "&Options", "&Catalog", "&Help"}));
    EXPECT_EQ(VisibleEntries(w, "mnuGame"),
              QStringList({"New", "-", "Hall of Fame", "Clear Hall of Fame", "-",
                           "Join Network Game...", "Restart", "Open Game...", "Save Game...", "-",
                           "Undo Claim", "Redo Claim", "Hint", "-", "Exit"}));
    EXPECT_EQ(VisibleEntries(w, "mnuOptions"), QStringList({"Sound Effects", "Mark Last Claims"}));
    EXPECT_EQ(VisibleEntries(w, "mnuHelp"), QStringList({"Contents", "About ..."}));
    EXPECT_FALSE(w.findChild<QWidget*>("pnlInfo")->isHidden());
    EXPECT_EQ(w.findChild<QLabel*>("LblGrandTotal")->text(), "0");
}

TEST_F(MainWindowTest, SpinnerModeShowsEditorMenusAndHidesThePanel) {
    MainWindow& w = Open(0);
    EXPECT_EQ(BarEntries(w), QStringList({"&Spinner", "&Options", "&Catalog", "&Help"}));
    EXPECT_EQ(VisibleEntries(w, "mnuGame"),
              QStringList({"New", "-", "Load", "Save", "Generate Web...", "Analyze Web...", "-",
                           "Undo", "Redo", "-", "Exit"}));
    EXPECT_EQ(VisibleEntries(w, "mnuOptions"),
              QStringList({"Sound Effects", "Show Grid", "Snap to Grid", "Grid Spacing"}));
    EXPECT_TRUE(w.findChild<QWidget*>("pnlInfo")->isHidden());
}

// Game mode runs first, then the Spinner. Each window is closed before the next Open so that each
// mode gets a fresh one.
TEST_F(MainWindowTest, PopupMenusNeverReachTheBar) {
    for (int16_t mode : {1, 0}) {
        MainWindow& w = Open(mode);
        for (QAction* a : w.menuBar()->actions()) {
            EXPECT_NE(a->objectName(), "mnuPopup");
            EXPECT_NE(a->objectName(), "mnuPopupMisc");
        }
        EXPECT_EQ(w.NodePopup()->actions().size(), 3);
        EXPECT_EQ(Action(w, "mnuConnect")->text(), "Co&nnect");
        EXPECT_EQ(Action(w, "mnuPopupMessage")->text(), "Any message");
        w.close();
    }
}

TEST_F(MainWindowTest, CheckMarksStartAsDesigned) {
    MainWindow& w = Open(0);
    EXPECT_TRUE(Action(w, "mnuSound")->isChecked());
    EXPECT_TRUE(Action(w, "mnuShowGrid")->isCheckable());
    EXPECT_FALSE(Action(w, "mnuShowGrid")->isChecked());
    EXPECT_FALSE(Action(w, "mnuGridSnap")->isCheckable());
}

// Sound is switched off in the game window and the window is left by Exit. processEvents lets that
// exit finish before the Spinner window opens, whose check mark must then follow the state and
// show off.
TEST_F(MainWindowTest, SoundCheckMarkStillTellsTheTruthWhenTheWindowOpensAgain) {
    Action(Open(1), "mnuSound")->trigger();
    ASSERT_FALSE(App().State().Sound.Enabled);
    Action(*App().Main(), "mnuExit")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Action(Open(0), "mnuSound")->isChecked());
}

TEST_F(MainWindowTest, HelpTopicsTravelWithWindowAndMenus) {
    MainWindow& w = Open(1);
    EXPECT_EQ(w.property(HelpTopicProperty).toInt(), 10);
    const std::pair<const char*, int> topics[] = {{"mnuGame", 210},    {"mnuOptions", 220},
                                                  {"mnuCatalog", 240}, {"mnuHelp", 250},
                                                  {"mnuPopup", 260},   {"mnuPopupMisc", 270}};
    for (auto [name, topic] : topics) {
        EXPECT_EQ(Action(w, name)->property(HelpTopicProperty).toInt(), topic) << name;
    }
}

// Every table value is in twips and becomes pixels by integer division by 15. For example, picMap
// at 60, 60, 9495, 5115 must sit at 4, 4 with size 633 by 341.
TEST_F(MainWindowTest, LayoutMatchesItsTwipsTable) {
    MainWindow& w = Open(1);
    struct Row {
        const char* name;
        int left, top, width, height;
    };
    const Row rows[] = {
        {"picMap", 60, 60, 9495, 5115},         {"pnlInfo", 60, 5220, 9495, 1335},
        {"lblPlayer1", 240, 540, 1395, 255},    {"LblP2Captured", 2100, 840, 435, 195},
        {"LblGrandTotal", 6600, 900, 435, 195}, {"LblDifficulty", 7920, 660, 915, 255},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(w.findChild<QWidget*>(r.name)->geometry(),
                  QRect(r.left / 15, r.top / 15, r.width / 15, r.height / 15))
            << r.name;
    }
    // The map picture is two pixels smaller each way than picMap's 633 by 341, one pixel per side.
    EXPECT_EQ(w.Map()->Image().size(), QSize(631, 339)); // inside the one-pixel border
    EXPECT_EQ(w.findChild<QWidget*>("Line1")->geometry(), QRect(332, 12, 1, 64));
    // In game mode the player timer must already be running, with a one-second interval.
    auto* timer = w.findChild<QTimer*>("timPlayer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    const QPalette p1 = w.findChild<QLabel*>("lblPlayer1")->palette();
    EXPECT_EQ(p1.color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(p1.color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(MainWindowTest, SnapsBackToItsPlaceOnEveryActivation) {
    MainWindow& w = Open(1);
    w.move(200, 150);
    w.resize(300, 200);
    // The event is sent directly, so the window's activation handler runs at once rather than when
    // a window manager gets round to it.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    // (-60, -60) twips as far as the screen allows: the frame stays on it.
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w.frameGeometry().size(), QSize(648, 488));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the window manager is told it has one size";
}

// The grid spacing is spoiled between the two openings, so the check of 10 proves that opening
// again resets it and does not keep it.
TEST_F(MainWindowTest, ExitReturnsToTheTitleWindowAndTheNextOpeningStartsAfresh) {
    MainWindow& w = Open(1);
    EXPECT_TRUE(App().Title()->isHidden());
    Action(w, "mnuExit")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(App().Title()->isHidden());
    App().State().Editor.GridSpacing = 33;
    MainWindow& again = Open(0);
    EXPECT_EQ(App().State().Game.Mode, 0);
    EXPECT_EQ(App().State().Editor.GridSpacing, 10);
    EXPECT_EQ(again.windowTitle(), "MESK");
    EXPECT_EQ(Action(again, "mnuGame")->text(), "&Spinner");
}

// close() leaves the old window in place until the event loop runs. Open must therefore not reuse
// it, and after processEvents the new window must still be the live, visible main window.
TEST_F(MainWindowTest, PlayPressedBeforeTheClosedWindowIsDeletedLoadsAFreshOne) {
    MainWindow& first = Open(1);
    first.close(); // deleted only once control is back in the event loop
    MainWindow& again = Open(0);
    EXPECT_NE(&again, &first);
    EXPECT_EQ(Action(again, "mnuGame")->text(), "&Spinner");
    EXPECT_TRUE(again.findChild<QWidget*>("pnlInfo")->isHidden());
    QApplication::processEvents();
    ASSERT_NE(App().Main(), nullptr);
    EXPECT_TRUE(App().Main()->isVisible());
}

} // namespace
} // namespace mesk
