// The name of the player who is to move flashes; the other name always reads in its own colour.
// The flash timer ticks on while a move's sound plays and while the computer pauses: a tick that
// landed there used to leave the mover's name white for the whole of the next turn.
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "game/LinkIndex.h"
#include "support/AppFixture.h"
#include "support/ModalAnswerer.h"
#include "support/TestWebs.h"
#include "web/qt/Palette.h"

namespace mesk {
namespace {

using testing::AppFixture;
using testing::ModalAnswerer;

// A mono 16-bit WAV of silence lasting the given milliseconds.
void WriteSilence(const QString& path, int ms) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testing::SilentWav(22050 * 2 * quint32(ms) / 1000));
}

class PlayerNamesFlash : public AppFixture {
  protected:
    MainWindow& StartGame(int16_t players, int nodes) {
        App().OpenMainWindow(1);
        ProgramState& s = App().State();
        testing::Pairs row;
        for (int i = 0; i < nodes; ++i) {
            row.emplace_back(40 + 60 * i, 100);
        }
        testing::SetWeb(s, row);
        return PlayWebInMain(GameSetup{"Ann", players == 1 ? "The Computer" : "Bob", 1, players});
    }
    QColor NameColor(const char* name) {
        return App().Main()->findChild<QLabel*>(name)->palette().color(QPalette::WindowText);
    }
};

TEST_F(PlayerNamesFlash, OnlyThePlayerToMoveFlashesThroughAWholeGame) {
    for (int16_t players : {2, 1}) {
        SCOPED_TRACE(players == 2 ? "two people" : "against the computer");
        MainWindow& w = StartGame(players, 8);
        ProgramState& s = App().State();
        // Move sounds that last long enough for several ticks of a quick flash timer.
        const QString sound = folder_.filePath("MOVE.WAV");
        WriteSilence(sound, 260);
        s.Sound.Player1Move = s.Sound.Player2Move = sound.toStdString();
        // About six and a half ticks a sound: the number a move leaves behind varies.
        w.findChild<QTimer*>("timPlayer")->setInterval(40);

        ModalAnswerer answerer([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        // Watches the panel all the while, inside the moves as well as between them.
        QStringList faults;
        int samples = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!App().Main() || !s.Game.InProgress) {
                return;
            }
            ++samples;
            const bool firstWaits = s.Game.CurrentPlayer != 1;
            const char* waiting = firstWaits ? "lblPlayer1" : "lblPlayer2";
            const QColor own = PaletteColor(firstWaits ? 12 : 9);
            if (NameColor(waiting) != own && faults.size() < 5) {
                faults << QString("%1 is %2 while player %3 is to move")
                              .arg(waiting, NameColor(waiting).name())
                              .arg(s.Game.CurrentPlayer);
            }
        });
        watch.start(7);

        MapView* map = w.Map();
        for (int move = 0; move < 8 && s.Game.InProgress; ++move) {
            // The lowest free node: a two-person game alternates players on the row.
            int node = 1;
            while (node <= s.Board.NodeCount &&
                   s.Board.Nodes[size_t(node)].OwnerColor != FreeColor) {
                ++node;
            }
            if (node > s.Board.NodeCount) {
                break;
            }
            const auto& n = s.Board.Nodes[size_t(node)];
            const QPoint at = map->mapTo(&w, map->contentsRect().topLeft() + QPoint(n.X, n.Y));
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Game().Waiting(); }, 30000));
            // The next player thinks for a while: the flash goes on, the other name must stay.
            QTest::qWait(150);
        }
        watch.stop();
        EXPECT_GT(samples, 20);
        EXPECT_TRUE(faults.isEmpty()) << faults.join("; ").toStdString();
        // Once the game is over neither name is left white.
        EXPECT_FALSE(s.Game.InProgress);
        EXPECT_EQ(NameColor("lblPlayer1"), PaletteColor(12));
        EXPECT_EQ(NameColor("lblPlayer2"), PaletteColor(9));
    }
}

} // namespace
} // namespace mesk
