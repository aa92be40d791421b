// Linking in the real window: Connect in the node popup shows the prompt, and the very next press
// on another node finishes the link (the prompt must not swallow that press).
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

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
    ProgramState s;
    QtFrontend fe(s);
    s.GameMode = 0;
    MainWindow w(s, fe);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    fe.SetMainWindow(&w);
    w.LoadForMode();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    MapView* map = w.Map();
    const QPoint origin = map->contentsRect().topLeft();
    QTest::mouseClick(map, Qt::LeftButton, {}, origin + QPoint(100, 100));
    QTest::mouseClick(map, Qt::LeftButton, {}, origin + QPoint(200, 100));
    ASSERT_EQ(s.NodeCount, 2);

    // Choose Connect as soon as the node popup is up.
    QTimer::singleShot(0, [&w] {
        w.NodePopup()->findChild<QAction*>("mnuConnect")->trigger();
        w.NodePopup()->close();
    });
    QTest::mousePress(map, Qt::RightButton, {}, origin + QPoint(100, 100));
    QTest::mouseRelease(map, Qt::RightButton, {}, origin + QPoint(100, 100));
    ASSERT_TRUE(s.LinkPending);
    auto* tip = w.findChild<QLabel*>("promptTip");
    ASSERT_NE(tip, nullptr);
    // The press that brought up the popup is released while the tip shows; it must stay up.
    EXPECT_TRUE(WaitUntil([&] { return tip->isVisible(); }));
    QTest::qWait(50);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "Click on node to connect with.");

    QTest::mouseClick(map, Qt::LeftButton, {}, origin + QPoint(200, 100));
    EXPECT_FALSE(s.LinkPending);
    ASSERT_EQ(s.LinkCount, 1);
    EXPECT_EQ(s.Links[1].Node1, 1);
    EXPECT_EQ(s.Links[1].Node2, 2);
    EXPECT_FALSE(tip->isVisible());
    w.CloseSilently();
}

} // namespace
} // namespace mesk
