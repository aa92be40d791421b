// The map played and edited from the keyboard in the real window: Tab gives the map its focus
// frame, the arrows move the cursor ring, Enter and Space claim as a click does (its refusal
// message too), the Spinner's edits are made by keys, and nothing of the cursor shows while the
// map lacks the focus or once the player went back to the mouse.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Activation.h"
#include "support/AppFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SpinnerDriver.h"
#include "support/TestWebs.h"
#include "web/qt/Palette.h"

namespace mesk {
namespace {

using testing::ActivateWindow;
using testing::AppFixture;
using testing::ModalAnswerer;

// The map as it shows on the screen, in map pixels.
QImage Shown(MapView* map) {
    return map->grab(map->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the screen shows the cursor's ring round (x, y): the ring's pixel right of the node
// is drawn in the highlight colour over a picture that has none there.
bool RingAround(MapView* map, int x, int y) {
    const QColor mark = map->palette().color(QPalette::Highlight);
    const QColor seen = Shown(map).pixelColor(x + 10, y);
    return seen != map->Image().pixelColor(x + 10, y) && qAbs(seen.red() - mark.red()) +
                                                                 qAbs(seen.green() - mark.green()) +
                                                                 qAbs(seen.blue() - mark.blue()) <
                                                             120;
}

// The screen shows exactly the map's picture: no cursor, no focus frame.
bool ShowsOnlyThePicture(MapView* map) {
    return Shown(map) == map->Image().convertToFormat(QImage::Format_RGB32);
}

class MapKeyboard : public AppFixture {
  protected:
    // A two-person game on a row of five linked nodes at x = 40, 100, ..., 280 and y = 100.
    MainWindow& StartRow() {
        App().OpenMainWindow(1);
        testing::SetWeb(App().State(), {{40, 100}, {100, 100}, {160, 100}, {220, 100}, {280, 100}},
                        {{1, 2}, {2, 3}, {3, 4}, {4, 5}});
        MainWindow& w = PlayWebInMain(GameSetup{"Ann", "Bob", 1, 2});
        EXPECT_TRUE(ActivateWindow(w));
        return w;
    }
    QColor Pixel(MainWindow& w, int x, int y) { return w.Map()->Image().pixelColor(x, y); }
};

TEST_F(MapKeyboard, TabArrowsEnterAndSpaceClaimWithAClicksChecksAndMessages) {
    MainWindow& w = StartRow();
    MapView* map = w.Map();
    ASSERT_TRUE(map->hasFocus());
    EXPECT_TRUE(ShowsOnlyThePicture(map)) << "focus given by the window alone shows nothing";

    QTest::keyClick(map, Qt::Key_Tab);
    ASSERT_TRUE(map->CursorDrawn()) << "Tab did not bring the focus frame";
    EXPECT_TRUE(RingAround(map, 40, 100)) << "the cursor starts on node 1";
    EXPECT_EQ(Shown(map).pixelColor(0, 200), map->palette().color(QPalette::Highlight))
        << "no focus frame along the map's edge";

    QTest::keyClick(map, Qt::Key_Right);
    EXPECT_TRUE(RingAround(map, 100, 100));
    EXPECT_FALSE(RingAround(map, 40, 100));
    QTest::keyClick(map, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pixel(w, 100, 100) == PaletteColor(12); }))
        << "Enter did not claim node 2 for red";
    EXPECT_TRUE(QTest::qWaitFor([&] { return App().State().Game.CurrentPlayer == 2; }));

    // Blue on node 1, which borders red: refused with the message a click gets, once by Space
    // and once by a click.
    QStringList texts;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    QTest::keyClick(map, Qt::Key_Home);
    QTest::keyClick(map, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts.size() == 1; })) << "Space gave no message";
    ASSERT_TRUE(ActivateWindow(w));
    EXPECT_TRUE(map->CursorDrawn()) << "the cursor went with the box";
    QTest::mouseClick(map, Qt::LeftButton, {}, map->contentsRect().topLeft() + QPoint(40, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts.size() == 2; })) << "the click gave no message";
    EXPECT_EQ(texts[0], "Red neighbor");
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(App().State().Board.Nodes[1].OwnerColor, FreeColor) << "node 1 was claimed";
    EXPECT_EQ(App().State().Game.CurrentPlayer, 2);

    // Back at the mouse: the map looks exactly as its picture.
    ASSERT_TRUE(ActivateWindow(w));
    EXPECT_FALSE(map->CursorDrawn());
    EXPECT_TRUE(ShowsOnlyThePicture(map));

    // End reaches the last node, and Space claims it for blue.
    QTest::keyClick(map, Qt::Key_End);
    QTest::keyClick(map, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pixel(w, 280, 100) == PaletteColor(9); }))
        << "Space did not claim node 5 for blue";
}

TEST_F(MapKeyboard, NoCursorIsDrawnWhileTheMapLacksTheFocus) {
    MainWindow& w = StartRow();
    MapView* map = w.Map();
    QTest::keyClick(map, Qt::Key_Tab);
    QTest::keyClick(map, Qt::Key_Right);
    ASSERT_TRUE(RingAround(map, 100, 100));

    // Another window takes the focus.
    QLineEdit other;
    other.show();
    ASSERT_TRUE(ActivateWindow(other));
    EXPECT_FALSE(map->hasFocus());
    EXPECT_TRUE(ShowsOnlyThePicture(map)) << "a cursor or frame showed without the focus";

    // Coming back, the player is still at the keys, where they left off.
    ASSERT_TRUE(ActivateWindow(w));
    EXPECT_TRUE(QTest::qWaitFor([&] { return map->hasFocus(); }));
    EXPECT_TRUE(RingAround(map, 100, 100));
}

using testing::Spinner;

TEST(MapKeyboardSpinner, EveryEditIsMadeByKeys) {
    Spinner t;
    MapView* map = t.map;
    auto keys = [&](std::initializer_list<Qt::Key> list, Qt::KeyboardModifiers mods = {}) {
        for (Qt::Key k : list) {
            QTest::keyClick(map, k, mods);
        }
    };
    ProgramState& s = t.s;
    auto at = [&](int n) {
        return std::make_pair(int(s.Board.Nodes[size_t(n)].X), int(s.Board.Nodes[size_t(n)].Y));
    };
    keys({Qt::Key_Tab});
    ASSERT_TRUE(map->CursorDrawn());
    // Insert twice, on grid steps.
    keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Insert, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
          Qt::Key_Right, Qt::Key_Insert});
    ASSERT_EQ(s.Board.NodeCount, 2);
    EXPECT_EQ(at(1), std::make_pair(10, 10));
    EXPECT_EQ(at(2), std::make_pair(50, 10));
    EXPECT_NE(t.Pixel(50 + NodeRadius, 10), t.Pixel(50 + NodeRadius + 3, 10)) << "not drawn";

    // C on node 2, Ctrl+Left to node 1, Enter: linked.
    QCursor::setPos(map->mapToGlobal(QPoint(400, 300))); // the mouse rests far away
    keys({Qt::Key_C});
    EXPECT_TRUE(s.Editor.LinkPending);
    // The prompt shows at the cursor the player is looking at.
    auto* tip = t.w.findChild<QWidget*>("promptTip");
    ASSERT_TRUE(tip && tip->isVisible());
    EXPECT_EQ(tip->pos(), map->mapToGlobal(t.origin + QPoint(50, 10)) + QPoint(2, 2));
    keys({Qt::Key_Left}, Qt::ControlModifier);
    keys({Qt::Key_Return});
    EXPECT_EQ(testing::LinkPairs(s), (testing::Pairs{{2, 1}}));

    // M moves node 1 down two steps; Enter keeps it there. Escape puts the next move back.
    keys({Qt::Key_M, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(at(1), std::make_pair(10, 30));
    keys({Qt::Key_M, Qt::Key_Down, Qt::Key_Escape});
    EXPECT_EQ(at(1), std::make_pair(10, 30));
    EXPECT_FALSE(s.Editor.MovePending);

    // Delete on the linked node asks; Yes deletes it.
    t.answers.push_back([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Delete Node");
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    keys({Qt::Key_Delete});
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.Board.NodeCount == 1; }));
    EXPECT_EQ(s.Board.LinkCount, 0);
    EXPECT_TRUE(t.answers.empty());
}

// Without the cursor shown, the Delete key still acts under the pointer, as it always did.
TEST(MapKeyboardSpinner, DeleteActsUnderThePointerUntilTheKeysAreUsed) {
    Spinner t;
    t.Click(100, 100);
    t.Click(200, 100);
    ASSERT_EQ(t.s.Board.NodeCount, 2);
    t.PointAt(200, 100);
    QTest::keyClick(t.map, Qt::Key_Delete);
    EXPECT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_FALSE(t.map->CursorDrawn());
    EXPECT_TRUE(ShowsOnlyThePicture(t.map));
}

} // namespace
} // namespace mesk
