// The map and its panel as a screen reader sees them, read through Qt's accessibility interfaces
// of the real window while it is played by keys: the nodes are the rows of a table, each named
// with its state and whether the player to move may claim it, the cursor's node has the focus,
// and the counts read with what they count. (The offscreen platform has no accessibility bridge:
// Qt drops the announcements of focus and name changes there before any listener hears them;
// the end-to-end accessibility test hears them on a real bus.)
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Activation.h"
#include "support/AppFixture.h"
#include "support/TestWebs.h"

namespace mesk {
namespace {

using testing::ActivateWindow;

QString Name(QAccessibleInterface* i) {
    return i ? i->text(QAccessible::Name) : QString("(none)");
}

class MapAccessibility : public testing::AppFixture {};

TEST_F(MapAccessibility, NodesAreATableThatTellsTheirStateAndTheCursor) {
    App().OpenMainWindow(1);
    auto reads = [&](const char* label) {
        return Name(QAccessible::queryAccessibleInterface(App().Main()->findChild<QLabel*>(label)));
    };
    EXPECT_EQ(reads("LblP2Total"), "Player 2 (blue), total: 0") << "before any game";
    // A row of three, and a second row that keeps the game going after the first claim.
    testing::SetWeb(App().State(),
                    {{40, 100}, {100, 100}, {160, 100}, {40, 200}, {100, 200}, {160, 200}},
                    {{1, 2}, {2, 3}, {4, 5}, {5, 6}});
    MainWindow& w = PlayWebInMain(GameSetup{"Ann", "Bob", 1, 2});
    ASSERT_TRUE(ActivateWindow(w));
    MapView* map = w.Map();

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(map);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(Name(table), "Map");
    ASSERT_EQ(table->childCount(), 6);
    QAccessibleTableInterface* rows = table->tableInterface();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rowCount(), 6);
    EXPECT_EQ(rows->columnCount(), 1);
    EXPECT_EQ(Name(rows->cellAt(2, 0)), "Node 3, free, red may claim it");
    EXPECT_EQ(table->child(2)->role(), QAccessible::Cell);
    EXPECT_EQ(table->indexOfChild(table->child(1)), 1);
    EXPECT_EQ(table->child(1)->parent(), table);

    QTest::keyClick(map, Qt::Key_Tab);
    QTest::keyClick(map, Qt::Key_Right);
    EXPECT_EQ(table->focusChild(), table->child(1));
    EXPECT_TRUE(table->child(1)->state().focused);
    EXPECT_FALSE(table->child(0)->state().focused);

    QTest::keyClick(map, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return App().State().Game.CurrentPlayer == 2; }));
    EXPECT_EQ(Name(table->child(1)), "Node 2, red");
    EXPECT_EQ(Name(table->child(0)), "Node 1, free, borders red, blue may not claim it");
    EXPECT_EQ(Name(table->child(2)), "Node 3, free, borders red, blue may not claim it");

    // The counts read with what they count.
    EXPECT_EQ(reads("LblP1Captured"), "Ann (red), captured: 1");
    EXPECT_EQ(reads("LblP2Potential"), "Bob (blue), potential: 3");
    EXPECT_EQ(reads("LblGrandTotal"), "Grand Total: 6");

    // A node's place on the screen is where it is drawn, so a reader can point there.
    const QRect place = table->child(1)->rect();
    EXPECT_TRUE(place.contains(map->mapToGlobal(map->contentsRect().topLeft() + QPoint(100, 100))));
    EXPECT_EQ(table->childAt(place.center().x(), place.center().y()), table->child(1));
}

} // namespace
} // namespace mesk
