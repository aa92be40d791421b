// Nodes far off the map, loaded in the Spinner, used to land all on the map's corner on top of each
// other (and were saved so). Each goes to the nearest free spot instead; a node whose clickable
// square still touches the map stays where it is, and in a game it can be pressed there.
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/MenuClicks.h"
#include "support/ModalAnswerer.h"
#include "support/SpinnerWindow.h"
#include "support/TestWebs.h"
#include "web/WebGeometry.h"

namespace mesk {
namespace {

using testing::Pairs;

TEST(SpinnerLoadOffMap, NodesOffTheMapLandApartOnIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("far.web");
    {
        QFile web(path);
        ASSERT_TRUE(web.open(QIODevice::WriteOnly));
        web.write(" 5  1  0  0\r\n -900 -900\r\n -900 -900\r\n -900 -900\r\n 100  100\r\n"
                  " -3  200\r\n 1  2\r\n");
    }
    testing::SpinnerWindow t;
    testing::ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            auto* edit = files->findChild<QLineEdit*>("fileNameEdit");
            edit->setFocus();
            edit->setText(path); // as pasted: no completion list in the way of Enter
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    testing::ClickMenuEntry(t.w, "mnuGame", "mnuLoad");
    ASSERT_EQ(t.s.Board.NodeCount, 5) << answerer.seen.join(", ").toStdString();

    const Pairs at = testing::NodePositions(t.s);
    EXPECT_EQ(at[3], (std::pair{100, 100})) << "a node on the map stays";
    EXPECT_EQ(at[4], (std::pair{-3, 200})) << "a node whose square touches the map stays";
    EXPECT_EQ(at[0], (std::pair{0, 0})) << "the first goes to the corner nearest to it";
    for (size_t i = 0; i < 3; ++i) {
        const auto [x, y] = at[i];
        EXPECT_TRUE(x >= 0 && y >= 0 && x < t.s.MapWidth && y < t.s.MapHeight) << i + 1;
        for (size_t j = 0; j < at.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(std::abs(x - at[j].first) <= OverlapDistance &&
                             std::abs(y - at[j].second) <= OverlapDistance)
                    << "node " << i + 1 << " overlaps node " << j + 1;
            }
        }
    }
    EXPECT_TRUE(t.s.Editor.WebChanged) << "the moves are a change the player may save";
    // Each moved node is drawn where it now is: its circle crosses the row through its centre.
    for (size_t i = 0; i < 3; ++i) {
        bool drawn = false;
        for (int dx = -NodeRadius; dx <= NodeRadius; ++dx) {
            const int x = at[i].first + dx;
            drawn = drawn || (x >= 0 && t.Pixel(x, at[i].second) != t.Pixel(300, 300));
        }
        EXPECT_TRUE(drawn) << "node " << i + 1;
    }
}

class GameOnTheEdge : public testing::AppFixture {};

// In a game, a node centred just off the map is pressed on the map's edge.
TEST_F(GameOnTheEdge, ANodeTouchingTheMapIsPlayedWhereItTouches) {
    App().OpenMainWindow(1);
    ProgramState& s = App().State();
    testing::SetWeb(s, {{-5, 100}, {300, 100}, {350, 100}, {400, 100}, {450, 100}, {500, 100}});
    MainWindow& w = PlayWebInMain(GameSetup{"Ann", "Bob", 1, 2});
    testing::ModalAnswerer answerer([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    MapView* map = w.Map();
    const QPoint at = map->mapTo(&w, map->contentsRect().topLeft() + QPoint(0, 100));
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.Game().Waiting(); }, 30000));
    ASSERT_TRUE(s.Game.InProgress);
    EXPECT_EQ(s.Board.Nodes[1].OwnerColor, s.Colors.Player1);
    EXPECT_EQ(s.Game.CurrentPlayer, 2);
}

} // namespace
} // namespace mesk
