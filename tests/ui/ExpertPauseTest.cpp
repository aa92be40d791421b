// Expert thinks during the computer's pause on another thread. The window must stay alive all the
// while, and closing it or starting a new game from the menu meanwhile must end the search and
// drop its claim: nothing of the old game may land on the board afterwards.
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "game/Expert.h"
#include "game/LinkIndex.h"
#include "support/AppFixture.h"
#include "support/ModalAnswerer.h"

namespace mesk {
namespace {

using testing::AppFixture;
using testing::ModalAnswerer;

class ExpertPause : public AppFixture {
  protected:
    // A large web at Expert, node 1 at (100, 100): large enough that the search is still going
    // when the window is closed a moment after the press.
    MainWindow& StartExpertGame() {
        App().OpenMainWindow(1);
        ProgramState& s = App().State();
        constexpr int Count = 32767;
        SplitMix64 dice;
        s.Board.NodeCount = Count;
        s.Board.LinkCount = Count;
        s.Board.Nodes.assign(Count + 1, WebNode{});
        s.Board.Links.assign(Count + 1, WebLink{});
        for (int i = 1; i <= Count; ++i) {
            const bool first = i == 1;
            s.Board.Nodes[i] = WebNode{static_cast<int16_t>(first ? 100 : 300 + dice.Next() * 300),
                                       static_cast<int16_t>(first ? 100 : 20 + dice.Next() * 300),
                                       FreeColor, FreeColor};
            s.Board.Links[i] = WebLink{static_cast<int16_t>(1 + dice.Next() * Count),
                                       static_cast<int16_t>(1 + dice.Next() * Count)};
        }
        return PlayWebInMain(GameSetup{"Ann", "The Computer", ExpertDifficulty, 1}, "Big.web");
    }

    int BlueNodes() {
        const ProgramState& s = App().State();
        int blue = 0;
        for (size_t i = 1; i < s.Board.Nodes.size(); ++i) {
            blue += s.Board.Nodes[i].OwnerColor == s.Colors.Player2 ? 1 : 0;
        }
        return blue;
    }

    static void PressNodeOne(MainWindow& w) {
        MapView* map = w.Map();
        const QPoint at = map->mapTo(&w, map->contentsRect().topLeft() + QPoint(100, 100));
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
    }
};

TEST_F(ExpertPause, ClosingTheWindowDuringTheSearchEndsIt) {
    QPointer<MainWindow> w = &StartExpertGame();
    QStringList asked;
    ModalAnswerer answerer([&asked](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->text();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        }
    });
    // The window is alive during the pause: a timer of its own fires, then it is closed.
    bool alive = false;
    QTimer::singleShot(40, w, [&alive] { alive = true; });
    QTimer::singleShot(80, w, [w] { w->close(); });
    PressNodeOne(*w);
    EXPECT_TRUE(w->Game().Waiting()) << "the press returns while the claim goes on";
    ASSERT_TRUE(QTest::qWaitFor([&] { return App().Main() == nullptr; }, 30000));

    EXPECT_TRUE(alive);
    EXPECT_EQ(asked, QStringList{"Are you sure you wish to end the current game and exit?"});
    EXPECT_EQ(App().Main(), nullptr);
    EXPECT_FALSE(App().Title()->isHidden());
    EXPECT_FALSE(App().State().Game.InProgress);
    EXPECT_EQ(BlueNodes(), 0) << "the search's claim was dropped";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(ExpertPause, NewGameFromTheMenuDuringTheSearchEndsIt) {
    QPointer<MainWindow> w = &StartExpertGame();
    QStringList seen;
    ModalAnswerer answerer([&seen](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        } else {
            seen << modal->objectName();
            QTest::keyClick(modal, Qt::Key_Escape); // the web choice: none
        }
    });
    // Game, New by the mouse, as a player would during the pause.
    QTimer::singleShot(80, w, [w] {
        QMenuBar* bar = w->menuBar();
        QMenu* game = w->findChild<QMenu*>("mnuGame");
        ASSERT_NE(game, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(game->menuAction()).center());
        QTimer::singleShot(50, w, [game] {
            QAction* newGame = game->findChild<QAction*>("mnuNew");
            for (QAction* a : game->actions()) {
                if (a->objectName() == "mnuNew") {
                    newGame = a;
                }
            }
            ASSERT_NE(newGame, nullptr);
            QTest::mouseClick(game, Qt::LeftButton, {}, game->actionGeometry(newGame).center());
        });
    });
    PressNodeOne(*w);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return seen.size() >= 2 && !App().State().Game.InProgress; }, 30000));

    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.front(), "Are you sure you wish to end the current game?");
    EXPECT_FALSE(App().State().Game.InProgress);
    EXPECT_EQ(BlueNodes(), 0) << "the search's claim was dropped";
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible()) << "the window lives on";
}

} // namespace
} // namespace mesk
