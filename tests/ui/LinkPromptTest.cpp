// Linking in the real window: Connect in the node popup shows the prompt, and the very next press
// on another node finishes the link (the prompt must not swallow that press).
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "support/Activation.h"
#include "support/ModalAnswerer.h"
#include "support/SpinnerWindow.h"

namespace mesk {
namespace {

// QTest's QTRY macros report to QTest, not to GoogleTest, so the waiting is done here.
template <typename F> bool WaitUntil(F condition, int ms = 2000) {
    for (int waited = 0; !condition(); waited += 10) {
        if (waited >= ms) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

TEST(LinkPrompt, ConnectThenOnePressOnTheSecondNodeLinksThem) {
    testing::SpinnerWindow t;
    ProgramState& s = t.s;
    MainWindow& w = t.w;
    MapView* map = t.map;
    const QPoint origin = t.origin;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    t.Click(100, 100);
    t.Click(200, 100);
    ASSERT_EQ(s.Board.NodeCount, 2);

    // Choose Connect as soon as the node popup is up.
    QTimer::singleShot(0, [&w] {
        w.NodePopup()->findChild<QAction*>("mnuConnect")->trigger();
        w.NodePopup()->close();
    });
    QTest::mousePress(map, Qt::RightButton, {}, origin + QPoint(100, 100));
    QTest::mouseRelease(map, Qt::RightButton, {}, origin + QPoint(100, 100));
    ASSERT_TRUE(s.Editor.LinkPending);
    auto* tip = w.findChild<QLabel*>("promptTip");
    ASSERT_NE(tip, nullptr);
    // The press that brought up the popup is released while the tip shows; it must stay up.
    EXPECT_TRUE(WaitUntil([&] { return tip->isVisible(); }));
    // What is checked is that nothing hides it: events still queued get their time first.
    QTest::qWait(50);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "Click on node to connect with.");

    QTest::mouseClick(map, Qt::LeftButton, {}, origin + QPoint(200, 100));
    EXPECT_FALSE(s.Editor.LinkPending);
    ASSERT_EQ(s.Board.LinkCount, 1);
    EXPECT_EQ(s.Board.Links[1].Node1, 1);
    EXPECT_EQ(s.Board.Links[1].Node2, 2);
    EXPECT_FALSE(tip->isVisible());
}

// The Spinner with two nodes and a link started at the first one through the node popup.
struct PendingLink : testing::SpinnerWindow {
    QLabel* tip = nullptr;

    PendingLink() {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        Click(100, 100);
        Click(200, 100);
        QTimer::singleShot(0, [this] {
            w.NodePopup()->findChild<QAction*>("mnuConnect")->trigger();
            w.NodePopup()->close();
        });
        QTest::mousePress(map, Qt::RightButton, {}, origin + QPoint(100, 100));
        QTest::mouseRelease(map, Qt::RightButton, {}, origin + QPoint(100, 100));
        tip = w.findChild<QLabel*>("promptTip");
        // The offscreen platform hands activation to the popup and leaves it there; a desktop
        // gives it back to the window, as here.
        EXPECT_TRUE(testing::ActivateWindow(w));
        EXPECT_TRUE(s.Editor.LinkPending);
        EXPECT_TRUE(tip && WaitUntil([this] { return tip->isVisible(); }));
    }
};

TEST(LinkPrompt, GoesWhenTheLinkEndsByTheDeleteKey) {
    PendingLink p;
    QTest::mouseMove(p.map, p.origin + QPoint(200, 100));
    QTest::keyClick(p.map, Qt::Key_Delete); // the second node has no links: deleted at once
    EXPECT_EQ(p.s.Board.NodeCount, 1);
    EXPECT_FALSE(p.s.Editor.LinkPending);
    EXPECT_FALSE(p.tip->isVisible());
}

TEST(LinkPrompt, GoesWhenTheLinkEndsByAMenuCommand) {
    PendingLink p;
    testing::ModalAnswerer answerer([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) { // "Save current web?"
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        }
    });
    // Alt+S opens the Spinner menu at its first entry, New; Enter chooses it.
    QTest::keyClick(p.w.windowHandle(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&p] { return p.s.Board.NodeCount == 0; }));
    EXPECT_FALSE(p.s.Editor.LinkPending);
    EXPECT_FALSE(p.tip->isVisible());
}

TEST(LinkPrompt, GoesWhenThePlayerSwitchesToAnotherWindow) {
    PendingLink p;
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(p.s.Editor.LinkPending); // switching away ends nothing
    EXPECT_FALSE(p.tip->isVisible());
}

TEST(MapButtons, SideButtonsDoNothingOnTheMap) {
    testing::SpinnerWindow t;
    for (Qt::MouseButton b : {Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton3}) {
        t.Click(100, 100, b);
    }
    EXPECT_EQ(t.s.Board.NodeCount, 0);
    t.Click(100, 100);
    EXPECT_EQ(t.s.Board.NodeCount, 1);
}

TEST(MapButtons, AWindowOpenedAgainForgetsTheLastVisitsPointerBusyFlagAndPopupChoice) {
    testing::SpinnerWindow t;
    // What a visit ended inside a move could leave behind.
    t.s.Game.Busy = true;
    t.s.Editor.PointerX = 100;
    t.s.Editor.PointerY = 100;
    t.s.Editor.PopupChoice = 4;
    t.w.CloseSilently();
    t.w.LoadForMode();
    t.w.show();
    EXPECT_FALSE(t.s.Game.Busy);
    EXPECT_EQ(t.s.Editor.PointerX, 0);
    EXPECT_EQ(t.s.Editor.PopupChoice, 0);
    t.Click(50, 50);
    EXPECT_EQ(t.s.Board.NodeCount, 1);
}

} // namespace
} // namespace mesk
