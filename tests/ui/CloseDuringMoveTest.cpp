// A move waits for seconds (the move sound, the computer's pause, the pause before the end). The
// window closed and left with Yes meanwhile ends the game there: the rest of the move never comes,
// and the program goes back to the title window and lives on.
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "game/LinkIndex.h"
#include "support/AppFixture.h"
#include "support/ModalAnswerer.h"
#include "support/TestWebs.h"

namespace mesk {
namespace {

using testing::AppFixture;
using testing::ModalAnswerer;

class CloseDuringMove : public AppFixture {
  protected:
    // A game in the open main window, as the New Game dialog leaves it.
    MainWindow& StartGame(const testing::Pairs& nodes, const testing::LinkList& links,
                          int16_t players) {
        App().OpenMainWindow(1);
        ProgramState& s = App().State();
        testing::SetWeb(s, nodes, links);
        return PlayWebInMain(GameSetup{"Ann", players == 1 ? "The Computer" : "Bob", 1, players});
    }
};

struct CloseCase {
    const char* Moment;
    Qt::MouseButton Button;
    int16_t Players;
    testing::Pairs Nodes;
};

TEST_F(CloseDuringMove, ClosedAndLeftInsideAPauseReturnsToTheTitleAlive) {
    const CloseCase cases[] = {
        // One claim, then the computer's 1-second pause before its reply.
        {"computer's pause", Qt::RightButton, 1, {{100, 100}, {200, 100}, {300, 100}}},
        // The only node claimed: the 2-second pause before "No further moves will matter".
        {"end pause", Qt::MiddleButton, 2, {{100, 100}}},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.Moment);
        QPointer<MainWindow> w = &StartGame(c.Nodes, {}, c.Players);
        QStringList asked;
        ModalAnswerer answerer([&asked](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked << box->text();
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            }
        });
        // Inside the pause, well after the short move sound.
        QTimer::singleShot(400, w, [w] { w->close(); });
        // Through the window system, as a real press arrives: the right button's context-menu
        // event follows the press on the same window.
        MapView* map = w->Map();
        const QPoint at = map->mapTo(w, map->contentsRect().topLeft() + QPoint(100, 100));
        QTest::mousePress(w->windowHandle(), c.Button, {}, at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return App().Main() == nullptr; }, 30000));

        EXPECT_EQ(asked, QStringList{"Are you sure you wish to end the current game and exit?"});
        EXPECT_EQ(App().Main(), nullptr);
        EXPECT_FALSE(App().Title()->isHidden());
        EXPECT_FALSE(App().State().Game.InProgress);
        // Deleted from the main loop, now that no handler of it runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
}

} // namespace
} // namespace mesk
