// The program hosts a network game through its own windows, by mouse and keys, and the scripted
// peer (mesk-replay --join) plays blue from another process: the claims both sides print and see
// are those of the same game played at one desk, and the win enters the host's Hall of Fame as
// Network.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "model/NetworkDifficulty.h"
#include "support/AppFixture.h"
#include "support/MenuClicks.h"
#include "support/ModalAnswerer.h"
#include "ui/NetworkPlay.h"

namespace mesk {
namespace {

using testing::AppFixture;
using testing::ModalAnswerer;

constexpr int SignalWait = 30000;

class NetworkWindow : public AppFixture {};

// The end of the game on chain.web that both tests play (red 1, blue 3, red 4): the scripted
// peer printed that game and ended well, the program named its player the winner, and the win
// is in its Hall of Fame as Network.
void ExpectChainGameWon(QProcess& peer, const QStringList& boxes, const ProgramState& s,
                        const std::string& winner) {
    ASSERT_TRUE(peer.state() == QProcess::NotRunning || peer.waitForFinished(SignalWait));
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
    EXPECT_EQ(peer.readAllStandardOutput().toStdString(),
              "claim 1 1\ncounts 1 3 0 2 2 0\nclaim 2 3\ncounts 1 1 1 1 1 1\n"
              "claim 1 4\ncounts 2 0 1 0 0 1\nover\nwinner 1 2\n");
    EXPECT_TRUE(boxes.contains(QString::fromStdString(winner + " is the Winner\nwith 2 points!")))
        << boxes.join("; ").toStdString();
    ASSERT_EQ(s.Scores.Count, 1);
    EXPECT_EQ(s.Scores.Entries[1].Difficulty, NetworkDifficulty);
    EXPECT_EQ(s.Scores.Entries[1].PlayerName, winner);
}

TEST_F(NetworkWindow, TheProgramHostsAndTheScriptedPeerJoins) {
    // Chain 1-2-3 and a lone node 4, as the replay tests play it.
    const QString web = folder_.filePath("chain.web");
    {
        QFile f(web);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4 2 0 0\r\n100 50\r\n140 50\r\n180 50\r\n300 50\r\n1 2\r\n2 3\r\n");
    }
    App().OpenMainWindow(1);
    MainWindow& w = *App().Main();
    ProgramState& s = App().State();
    w.Network()->SetPort(0);

    QProcess guest;
    QStringList boxes;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->selectFile(web);
            static_cast<QDialog*>(files)->accept();
        } else if (modal->objectName() == "frmNewGame") {
            QLineEdit* name = modal->findChild<QComboBox*>("cmbPlayer1")->lineEdit();
            name->clear();
            QTest::keyClicks(name, "Ann");
            // Pressed outside the answerer's own slot: the waiting window it opens must be
            // answered by the answerer's next turn.
            auto* host = modal->findChild<QPushButton*>("cmdHost");
            QTimer::singleShot(0, host, [host] { QTest::mouseClick(host, Qt::LeftButton); });
        } else if (modal->objectName() == "frmHostWait") {
            const QString port = modal->findChild<QLabel*>("lblPort")->text().section(' ', 1);
            const QString code = modal->findChild<QLabel*>("lblCode")->text().section(' ', 2);
            guest.start(
                QStringLiteral(MESK_PROGRAM_DIR "/mesk-replay"),
                {"--join", "127.0.0.1:" + port, "--code", code, "--moves", "3", "--timeout", "30"});
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QTest::keyClick(modal, Qt::Key_Escape); // the Hall of Fame
        }
    });
    testing::ClickMenuEntry(w, "mnuGame", "mnuNew");
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.Game.InProgress; }, SignalWait))
        << boxes.join("; ").toStdString();
    EXPECT_EQ(w.findChild<QLabel*>("lblPlayer2")->text(), "Player 2");
    EXPECT_EQ(w.findChild<QLabel*>("LblDifficulty")->text(), "Network");

    MapView* map = w.Map();
    auto click = [&](int node) {
        const WebNode& n = s.Board.Nodes[size_t(node)];
        const QPoint at = map->mapTo(&w, map->contentsRect().topLeft() + QPoint(n.X, n.Y));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    };
    click(1);
    // Blue's claim of node 3 comes from the other process.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return s.Board.Nodes[3].OwnerColor != FreeColor; }, SignalWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Game().Waiting(); }, SignalWait));
    // A shared game cannot be taken back, hinted or put away: the other side would go on with
    // a game this one no longer plays.
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_H);
    EXPECT_NE(s.Board.Nodes[3].OwnerColor, FreeColor);
    EXPECT_EQ(w.findChild<QLabel*>("lblHelped")->text(), "");
    for (const char* entry :
         {"mnuUndoClaim", "mnuRedoClaim", "mnuRestart", "mnuSaveGame", "mnuHint"}) {
        const QAction* action = w.findChild<QAction*>(entry);
        ASSERT_NE(action, nullptr) << entry;
        EXPECT_FALSE(action->isEnabled()) << entry;
    }
    click(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.Game.InProgress; }, SignalWait));
    ExpectChainGameWon(guest, boxes, s, "Ann");
}

// The guest's way in from the Game menu asks for no web file (the web comes from the host) and
// no New Game dialog: the name is typed in the join window. The scripted peer hosts as blue, so
// the program, the guest, moves first as red, and its win enters its Hall of Fame.
TEST_F(NetworkWindow, TheProgramJoinsFromTheGameMenuWithoutAWebFile) {
    const QString web = folder_.filePath("chain.web");
    {
        QFile f(web);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4 2 0 0\r\n100 50\r\n140 50\r\n180 50\r\n300 50\r\n1 2\r\n2 3\r\n");
    }
    QProcess host;
    host.setReadChannel(QProcess::StandardError);
    host.start(QStringLiteral(MESK_PROGRAM_DIR "/mesk-replay"),
               {web, "--host", "0", "--colour", "blue", "--name", "Hal", "--code", "0815",
                "--moves", "3", "--timeout", "30"});
    ASSERT_TRUE(host.waitForStarted(SignalWait));
    QByteArray announced;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            announced += host.readAllStandardError();
            return announced.contains("waiting for a guest on port ") && announced.endsWith('\n');
        },
        SignalWait))
        << announced.toStdString();
    const QString port = QString::fromLatin1(announced).section("port ", 1).trimmed();

    App().OpenMainWindow(1);
    MainWindow& w = *App().Main();
    ProgramState& s = App().State();
    QStringList windows;
    QStringList boxes;
    ModalAnswerer answerer([&](QWidget* modal) {
        windows << modal->objectName();
        if (modal->objectName() == "frmJoin") {
            auto* address = modal->findChild<QLineEdit*>("txtAddress");
            auto* name = modal->findChild<QLineEdit*>("txtName");
            QTest::mouseClick(address, Qt::LeftButton);
            QTest::keyClicks(address, "127.0.0.1:" + port);
            QTest::keyClick(address, Qt::Key_Tab);
            QTest::keyClicks(modal->focusWidget(), "0815");
            QTest::mouseClick(name, Qt::LeftButton);
            name->selectAll();
            QTest::keyClicks(name, "Gus");
            QTest::mouseClick(modal->findChild<QPushButton*>("cmdJoin"), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        } else if (modal->objectName() == "frmHighScores") {
            QTest::keyClick(modal, Qt::Key_Escape);
        } else {
            ADD_FAILURE() << "unexpected window " << modal->objectName().toStdString();
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    testing::ClickMenuEntry(w, "mnuGame", "mnuJoinNetwork");
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.Game.InProgress; }, SignalWait))
        << boxes.join("; ").toStdString();
    EXPECT_EQ(windows, QStringList{"frmJoin"});
    EXPECT_EQ(w.findChild<QLabel*>("lblPlayer1")->text(), "Gus");
    EXPECT_EQ(w.findChild<QLabel*>("lblPlayer2")->text(), "Hal");
    EXPECT_EQ(w.windowTitle(), "MESK (chain.web)");

    MapView* map = w.Map();
    auto click = [&](int node) {
        const WebNode& n = s.Board.Nodes[size_t(node)];
        const QPoint at = map->mapTo(&w, map->contentsRect().topLeft() + QPoint(n.X, n.Y));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    };
    click(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.Board.Nodes[3].OwnerColor == s.Colors.Player2; },
                                SignalWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Game().Waiting(); }, SignalWait));
    click(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.Game.InProgress; }, SignalWait));
    ExpectChainGameWon(host, boxes, s, "Gus");
    EXPECT_EQ(s.Scores.Entries[1].WebName, "chain.web");
}

} // namespace
} // namespace mesk
