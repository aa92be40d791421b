// Nodes far off the map, loaded in the Spinner, used to land all on the map's corner on top of each
// other (and were saved so), then centred on the map's edge, half hidden. Each goes to the nearest
// free spot where it shows whole instead, and so does a node that the edge cuts; in a game a node
// whose clickable square still touches the map can be pressed there.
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
    EXPECT_EQ(at[4], (std::pair{NodeRadius, 200})) << "a node the edge cuts moves in whole";
    EXPECT_EQ(at[0], (std::pair{NodeRadius, NodeRadius}))
        << "the first goes to the corner nearest to it";
    for (size_t i = 0; i < at.size(); ++i) {
        const auto [x, y] = at[i];
        EXPECT_TRUE(x >= NodeRadius && y >= NodeRadius && x < t.s.MapWidth - NodeRadius &&
                    y < t.s.MapHeight - NodeRadius)
            << "node " << i + 1 << " at " << x << ", " << y << " is not whole on the map";
        for (size_t j = 0; j < at.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(std::abs(x - at[j].first) <= OverlapDistance &&
                             std::abs(y - at[j].second) <= OverlapDistance)
                    << "node " << i + 1 << " overlaps node " << j + 1;
            }
        }
    }
    EXPECT_TRUE(t.s.Editor.WebChanged) << "the moves are a change the player may save";
    // Each moved node is drawn whole where it now is: its circle's outline crosses the row through
    // its centre on both sides, inside the map.
    const QColor background = t.Pixel(300, 300);
    for (size_t i : {0, 1, 2, 4}) {
        const auto [x, y] = at[i];
        auto drawnAround = [&](int from, int step) {
            for (int dx = from; std::abs(dx) <= NodeRadius; dx += step) {
                if (x + dx < 0 || x + dx >= t.s.MapWidth) {
                    return false;
                }
                if (t.Pixel(x + dx, y) != background && t.Pixel(x + dx, y) != QColor(Qt::white)) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(drawnAround(-NodeRadius + 2, -1) && drawnAround(NodeRadius - 2, 1))
            << "node " << i + 1 << " is not drawn whole";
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
