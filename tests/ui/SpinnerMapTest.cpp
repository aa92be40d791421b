// The Spinner through the real map widget: presses arrive in map pixels, nodes are drawn into the
// map's picture, and the keyboard's Delete key reaches the editor.
#include <gtest/gtest.h>

#include <QTest>

#include "support/SpinnerWindow.h"
#include "web/WebGeometry.h"

namespace mesk {
namespace {

using Spinner = testing::SpinnerWindow;

TEST(SpinnerMap, ClickAddsANodeAtTheMapPixelAndDrawsIt) {
    Spinner t;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.w));
    t.Click(100, 80);
    ASSERT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_EQ(t.s.Board.Nodes[1].X, 100);
    EXPECT_EQ(t.s.Board.Nodes[1].Y, 80);
    EXPECT_EQ(t.Pixel(100, 80), QColor(Qt::white));
    EXPECT_EQ(t.Pixel(106, 80), QColor(Qt::black)); // the outline, radius 6
    EXPECT_EQ(t.Pixel(110, 80), QColor(Qt::white));
}

TEST(SpinnerMap, DeleteKeyRemovesTheNodeUnderThePointer) {
    Spinner t;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.w));
    t.Click(100, 80);
    t.Click(200, 80);
    QTest::mouseMove(t.map, t.origin + QPoint(202, 78));
    ASSERT_EQ(t.s.Editor.PointerX, 202);
    t.map->setFocus();
    QTest::keyClick(t.map, Qt::Key_Delete);
    ASSERT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_EQ(t.s.Board.Nodes[1].X, 100);
    EXPECT_EQ(t.Pixel(206, 80), QColor(Qt::white)); // redrawn without it
    EXPECT_EQ(t.Pixel(106, 80), QColor(Qt::black));
}

// The mouse is grabbed while its button is held, so a node can be let go beyond the map; it lands
// just inside the edge, whole (it used to sit centred on the edge, half hidden), and so does a
// node added by a press beside the edge.
TEST(SpinnerMap, NodeReleasedBeyondTheMapLandsWholeInsideIt) {
    Spinner t;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.w));
    const QSize inner = t.map->contentsRect().size();
    EXPECT_EQ(t.s.MapWidth, inner.width());
    EXPECT_EQ(t.s.MapHeight, inner.height());
    const int right = inner.width() - 1 - NodeRadius, bottom = inner.height() - 1 - NodeRadius;

    t.Click(100, 80);
    QTest::mousePress(t.map, Qt::LeftButton, {}, t.origin + QPoint(100, 80));
    QTest::mouseRelease(t.map, Qt::LeftButton, {}, t.origin + QPoint(inner.width() + 70, 80));
    ASSERT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_EQ(t.s.Board.Nodes[1].X, right);
    EXPECT_EQ(t.s.Board.Nodes[1].Y, 80);
    EXPECT_FALSE(t.s.Editor.MovePending);
    EXPECT_TRUE(t.s.Editor.WebChanged);
    EXPECT_EQ(t.Pixel(right, 80), QColor(Qt::white));
    // The outline's right side is on the map.
    EXPECT_NE(t.Pixel(right + NodeRadius, 80), t.Pixel(300, 300));

    QTest::mousePress(t.map, Qt::LeftButton, {}, t.origin + QPoint(right - 2, 80));
    QTest::mouseRelease(t.map, Qt::LeftButton, {}, t.origin + QPoint(-40, inner.height() + 50));
    EXPECT_EQ(t.s.Board.Nodes[1].X, NodeRadius);
    EXPECT_EQ(t.s.Board.Nodes[1].Y, bottom);

    t.Click(1, 1);
    ASSERT_EQ(t.s.Board.NodeCount, 2);
    EXPECT_EQ(t.s.Board.Nodes[2].X, NodeRadius);
    EXPECT_EQ(t.s.Board.Nodes[2].Y, NodeRadius);
}

} // namespace
} // namespace mesk
