// The Spinner through the real map widget: presses arrive in map pixels, nodes are drawn into the
// map's picture, and the keyboard's Delete key reaches the editor.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

struct Spinner {
    ProgramState s;
    QtFrontend fe{s};
    MainWindow w{s, fe};
    MapView* map;
    QPoint origin;
    Spinner() {
        s.GameMode = 0;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        fe.SetMainWindow(&w);
        w.LoadForMode();
        w.show();
        map = w.Map();
        origin = map->contentsRect().topLeft();
    }
    ~Spinner() { w.CloseSilently(); }
    void Click(int x, int y) { QTest::mouseClick(map, Qt::LeftButton, {}, origin + QPoint(x, y)); }
    QColor Pixel(int x, int y) const { return map->Image().pixelColor(x, y); }
};

TEST(SpinnerMap, ClickAddsANodeAtTheMapPixelAndDrawsIt) {
    Spinner t;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.w));
    t.Click(100, 80);
    ASSERT_EQ(t.s.NodeCount, 1);
    EXPECT_EQ(t.s.Nodes[1].X, 100);
    EXPECT_EQ(t.s.Nodes[1].Y, 80);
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
    ASSERT_EQ(t.s.PointerX, 202);
    t.map->setFocus();
    QTest::keyClick(t.map, Qt::Key_Delete);
    ASSERT_EQ(t.s.NodeCount, 1);
    EXPECT_EQ(t.s.Nodes[1].X, 100);
    EXPECT_EQ(t.Pixel(206, 80), QColor(Qt::white)); // redrawn without it
    EXPECT_EQ(t.Pixel(106, 80), QColor(Qt::black));
}

} // namespace
} // namespace mesk
