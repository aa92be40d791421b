#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/GameSession.h"
#include "game/GameStart.h"
#include "model/NetworkDifficulty.h"
#include "services/HallOfFame.h"
#include "support/ModalAnswerer.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingWaiter.h"
#include "support/ScratchFolder.h"
#include "support/TestWebs.h"
#include "ui/HelpKey.h"
#include "ui/HostWaitDialog.h"
#include "ui/JoinDialog.h"
#include "ui/NetworkPlay.h"
#include "web/WebFormat.h"

namespace mesk::testing {
namespace {

constexpr int SignalWait = 30000;

// One computer of a network game: its own state, front end, session and network play.
struct Computer {
    ProgramState s;
    RecordingFrontend fe;
    RecordingWaiter waiter{fe};
    GameSession game{s, fe, waiter};
    NetworkPlay net{s, fe, game};

    Computer() {
        s.Sound.Player1Move = "p1.wav";
        s.Sound.Player2Move = "p2.wav";
        s.Sound.Winning = "win.wav";
        net.SetPort(0);
    }
    std::vector<std::string> Messages() const { return fe.EventsStartingWith("Message"); }
};

// The host's New Game as the dialog's Host button runs it: the web started, then the wait.
void HostNewGame(Computer& host, const std::string& webFile) {
    host.fe.NewGameDialog = [&host, webFile] {
        const GameStartResult started =
            StartGame(host.s, webFile, GameSetup{"Ann", "", NetworkDifficulty, 2});
        ASSERT_TRUE(started.Ok) << started.Message;
        host.s.Game.InProgress = false;
        if (!host.net.HostGame(nullptr)) {
            host.s.WebPath.clear();
        }
    };
    host.game.NewGame();
}

QString Text(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

// Both computers in one test: the host waits in its window and picks its colour there by mouse,
// the guest types the address and the code shown there into the join window and presses Enter;
// then each clicks on its own turn (red first), the other's claims arrive with their sound, and
// red's win goes into both Halls of Fame as Network, under red's name on both sides.
TEST(NetworkPlay, TwoComputersPlayAWholeGameThroughTheirWindows) {
    ScratchFolder folder("mesk-net-windows");
    ProgramState web;
    PutWeb(web, 4, {{1, 2}, {2, 3}});
    const std::string webFile = folder.Write("chain.web", FormatWeb(web.Board));
    struct Case {
        const char* colour; // the host's choice: the radio button clicked
        bool hostIsRed;
    };
    for (const Case& c : {Case{"optRed", true}, Case{"optBlue", false}}) {
        SCOPED_TRACE(c.colour);
        Computer host;
        Computer guest;
        bool joined = false;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal->objectName() == "frmHostWait") {
                EXPECT_EQ(HelpTopicFor(modal, nullptr), 290);
                const QString port = Text(modal, "lblPort").section(' ', 1);
                const QString code = Text(modal, "lblCode").section(' ', 2);
                EXPECT_EQ(code.size(), 4);
                EXPECT_TRUE(Text(modal, "lblAddresses").contains("127.0.0.1"));
                auto* red = modal->findChild<QRadioButton*>("optRed");
                ASSERT_TRUE(red && red->isChecked()) << "red is offered first";
                QTest::mouseClick(modal->findChild<QRadioButton*>(c.colour), Qt::LeftButton);
                // The friend's computer, meanwhile: its join window answers next.
                QTimer::singleShot(0, [&, port, code] {
                    guest.fe.NewGameDialog = [&, port, code] {
                        QTimer::singleShot(0, [port, code] {
                            QWidget* join = QApplication::activeModalWidget();
                            ASSERT_TRUE(join && join->objectName() == "frmJoin");
                            QTest::keyClicks(join->findChild<QLineEdit*>("txtAddress"),
                                             "127.0.0.1:" + port);
                            QTest::keyClicks(join->findChild<QLineEdit*>("txtCode"), code);
                            QTest::keyClick(join->findChild<QLineEdit*>("txtCode"), Qt::Key_Return);
                        });
                        joined = guest.net.JoinGame(nullptr, "Bob");
                        if (!joined) {
                            guest.s.WebPath.clear();
                        }
                    };
                    guest.game.NewGame();
                });
            }
        });
        HostNewGame(host, webFile);
        ASSERT_TRUE(joined) << ::testing::PrintToString(guest.Messages());
        ASSERT_TRUE(host.s.Game.InProgress) << ::testing::PrintToString(host.Messages());
        ASSERT_TRUE(guest.s.Game.InProgress);
        EXPECT_EQ(guest.s.Board, host.s.Board);
        const std::string red = c.hostIsRed ? "Ann" : "Bob";
        const std::string blue = c.hostIsRed ? "Bob" : "Ann";
        for (Computer* side : {&host, &guest}) {
            EXPECT_EQ(side->fe.Labels["lblPlayer1"], red);
            EXPECT_EQ(side->fe.Labels["lblPlayer2"], blue);
            EXPECT_EQ(side->fe.Labels["LblDifficulty"], "Network");
        }
        Computer& redSide = c.hostIsRed ? host : guest;
        Computer& blueSide = c.hostIsRed ? guest : host;
        // The next hosting offers the colour chosen this time.
        EXPECT_EQ(host.net.HostPlayer(), c.hostIsRed ? 1 : 2);

        // Blue's click before red has moved is refused with its own words and changes nothing.
        blueSide.fe.Events.clear();
        blueSide.game.Press(3);
        EXPECT_EQ(blueSide.fe.Events, (std::vector<std::string>{"Message[MESK|None] It is " + red +
                                                                "'s turn. Wait for their claim."}));
        EXPECT_EQ(blueSide.s.Board.Nodes[3].OwnerColor, FreeColor);

        const int moves[] = {1, 3, 4};
        for (std::size_t i = 0; i < std::size(moves); ++i) {
            Computer& mover = i % 2 == 0 ? redSide : blueSide;
            Computer& other = i % 2 == 0 ? blueSide : redSide;
            const int node = moves[i];
            other.fe.Events.clear();
            mover.game.Press(static_cast<int16_t>(node));
            EXPECT_NE(mover.s.Board.Nodes[node].OwnerColor, FreeColor);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return other.s.Board.Nodes[node].OwnerColor != FreeColor; }, SignalWait))
                << "claim " << node << " never arrived";
            // The other's claim sounds and is drawn as a claim at this computer would be.
            EXPECT_NE(std::find(other.fe.Events.begin(), other.fe.Events.end(),
                                i % 2 == 0 ? "Sound p1.wav" : "Sound p2.wav"),
                      other.fe.Events.end());
            EXPECT_NE(std::find(other.fe.Events.begin(), other.fe.Events.end(),
                                "DrawNode " + std::to_string(node)),
                      other.fe.Events.end());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !guest.s.Game.InProgress; }, SignalWait));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !host.s.Game.InProgress; }, SignalWait));
        for (Computer* side : {&host, &guest}) {
            EXPECT_EQ(side->s.Scores.Count, 1);
            EXPECT_EQ(side->s.Scores.Entries[1].Difficulty, NetworkDifficulty);
            EXPECT_EQ(side->s.Scores.Entries[1].PlayerName, red);
            EXPECT_EQ(side->s.Scores.Entries[1].WebName, "chain.web");
            EXPECT_NE(std::find(side->fe.Events.begin(), side->fe.Events.end(),
                                "Message[Game Over|None] " + red +
                                    " is the Winner\r\nwith 2 "
                                    "points!"),
                      side->fe.Events.end())
                << ::testing::PrintToString(side->Messages());
        }
        // The game is over: neither side reports a fault about the connection going.
        for (const std::string& m : host.Messages()) {
            EXPECT_EQ(m.find("Network Game"), std::string::npos) << m;
        }
        for (const std::string& m : guest.Messages()) {
            EXPECT_EQ(m.find("Network Game"), std::string::npos) << m;
        }
    }
}

// A guest that breaks the rules in the middle of a game: the host says why, the game stops with
// its board as it was, nothing enters the Hall of Fame, and no port stays open.
TEST(NetworkPlay, AFaultMidGameLeavesTheBoardAndTheHostClosed) {
    ScratchFolder folder("mesk-net-fault");
    ProgramState web;
    PutWeb(web, 4, {{1, 2}, {2, 3}});
    const std::string webFile = folder.Write("chain.web", FormatWeb(web.Board));
    struct Case {
        const char* name;
        QByteArray afterJoin;
        bool hangUp;
        const char* fault;
        int turnSeconds = 600; // how long the guest may think
    };
    const QByteArray join = QByteArray::fromStdString(net::Encode(net::Hello())) + "JOIN %1 Eve\n";
    const Case cases[] = {
        {"garbage", "GARBAGE\n", false, "no message of Mesk's"},
        {"a claim the rules refuse", "CLAIM 2\n", false, "do not allow it"},
        {"a hang-up", "", true, "was lost"},
        {"a silence on its turn", "", false, "has not answered for 1 second.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Computer host;
        host.net.SetTimeouts(c.turnSeconds, 30);
        QTcpSocket peer;
        quint16 port = 0;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal->objectName() == "frmHostWait") {
                port = static_cast<quint16>(Text(modal, "lblPort").section(' ', 1).toInt());
                const QString code = Text(modal, "lblCode").section(' ', 2);
                peer.connectToHost("127.0.0.1", port);
                peer.write(QString::fromLatin1(join).arg(code).toUtf8());
            }
        });
        HostNewGame(host, webFile);
        ASSERT_TRUE(host.s.Game.InProgress) << ::testing::PrintToString(host.Messages());
        host.game.Press(1);
        QByteArray heard;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                heard += peer.readAll();
                return heard.contains("CLAIM 1\n");
            },
            SignalWait));
        const Web board = host.s.Board;
        host.fe.Events.clear();
        peer.write(c.afterJoin);
        peer.flush();
        if (c.hangUp) {
            peer.disconnectFromHost();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !host.Messages().empty(); }, SignalWait));
        EXPECT_NE(host.Messages().front().find(c.fault), std::string::npos)
            << host.Messages().front();
        EXPECT_NE(host.Messages().front().find("[Network Game|Exclamation]"), std::string::npos);
        EXPECT_FALSE(host.s.Game.InProgress);
        EXPECT_EQ(host.s.Board, board);
        EXPECT_EQ(host.s.Scores.Count, 0);
        EXPECT_TRUE(host.fe.EventsStartingWith("ClearMap").empty());
        EXPECT_FALSE(host.net.Playing());
        // Nobody listens any more on the port the game was hosted on.
        QTcpSocket late;
        late.connectToHost("127.0.0.1", port);
        EXPECT_FALSE(late.waitForConnected(SignalWait));
    }
}

// The system's DNS-SD tools, stood in for by scripts of the test's own put first on PATH: the
// game finds them as it finds the real ones, by name.
class StandInTools {
  public:
    explicit StandInTools(const ScratchFolder& folder)
        : dir_(folder.Path("bin")), old_(qgetenv("PATH")) {
        std::filesystem::create_directories(dir_);
        qputenv("PATH", QByteArray::fromStdString(dir_) + ":" + old_);
    }
    ~StandInTools() { qputenv("PATH", old_); }
    void Add(const std::string& name, const std::string& script) const {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << script;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

  private:
    std::string dir_;
    QByteArray old_;
};

// The join window lists the games the browser reports, by the host's name and computer, and a
// click on one fills the address box with its address; with no browser at all there is no list.
TEST(NetworkPlay, TheJoinWindowListsTheGamesOnTheLocalNetwork) {
    ScratchFolder folder("mesk-net-browse");
    StandInTools tools(folder);
    std::ifstream fixture(MESK_SOURCE_DIR "/tests/services/fixtures/avahi-browse.txt");
    std::string lines;
    for (std::string line; std::getline(fixture, line) && line[0] != '-';) {
        lines += line + "\n";
    }
    const std::string told = folder.Write("told.txt", lines);
    struct Case {
        const char* name;
        const char* browser; // the stand-in's script; empty for no browser at all
        QStringList listed;
    };
    const Case cases[] = {
        {"a browser that finds games",
         "cat '%1'\nexec sleep 600\n",
         {"Ann (on desk.local)", "J\u00f6rg \"the \\ quick\" (on laptop.local)",
          "Nameless (on old.local)"}},
        {"a browser without a daemon", "echo 'Failed to create client object' >&2\nexit 1\n", {}},
        {"no browser", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.Path("bin/avahi-browse"));
        if (*c.browser != '\0') {
            tools.Add("avahi-browse",
                      QString::fromUtf8(c.browser).arg(QString::fromStdString(told)).toStdString());
        }
        Computer guest;
        QString filled;
        bool shown = true;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (modal->objectName() != "frmJoin") {
                return;
            }
            auto* list = modal->findChild<QListWidget*>("lstGames");
            ASSERT_NE(list, nullptr);
            if (c.listed.isEmpty()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return list->isHidden(); }, SignalWait));
                shown = !list->isHidden();
            } else {
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return list->count() == c.listed.size(); }, SignalWait));
                QStringList texts;
                for (int i = 0; i < list->count(); ++i) {
                    texts << list->item(i)->text();
                }
                EXPECT_EQ(texts, c.listed);
                QListWidgetItem* second = list->item(1);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(second).center());
                filled = modal->findChild<QLineEdit*>("txtAddress")->text();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        EXPECT_FALSE(guest.net.JoinGame(nullptr, "Bob"));
        if (c.listed.isEmpty()) {
            EXPECT_FALSE(shown);
        } else {
            EXPECT_EQ(filled, "[fd00::42]:4000");
        }
    }
}

// While the host waits, its game is announced under its name and port; the announcement ends
// with the waiting, and no other program is left running.
TEST(NetworkPlay, AHostedGameIsAnnouncedOnlyWhileItWaits) {
    ScratchFolder folder("mesk-net-publish");
    StandInTools tools(folder);
    const std::string said = folder.Path("said.txt");
    const std::string pid = folder.Path("pid.txt");
    tools.Add("avahi-publish", "echo \"$@\" > '" + said + ".part'\nmv '" + said + ".part' '" +
                                   said + "'\necho $$ > '" + pid + "'\nexec sleep 600\n");
    ProgramState web;
    PutWeb(web, 4, {{1, 2}, {2, 3}});
    const std::string webFile = folder.Write("chain.web", FormatWeb(web.Board));
    Computer host;
    QString port;
    std::string announced;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (modal->objectName() == "frmHostWait") {
            port = Text(modal, "lblPort").section(' ', 1);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return std::filesystem::exists(said) && std::filesystem::exists(pid); },
                SignalWait));
            announced = ReadFile(said);
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    HostNewGame(host, webFile);
    EXPECT_FALSE(host.s.Game.InProgress);
    EXPECT_NE(announced.find("--service Ann on "), std::string::npos) << announced;
    EXPECT_NE(announced.find(" _mesk._tcp " + port.toStdString() + " name=Ann\n"),
              std::string::npos)
        << announced;
    const pid_t announcer = std::stoi(ReadFile(pid));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::kill(announcer, 0) != 0; }, SignalWait))
        << "the announcement outlived the waiting";
}

// The waiting window: Enter does not end the hosting by chance, Escape cancels, F1 has a topic.
// The join window: Enter joins with what was typed, a wrong entry is answered and keeps it open,
// Escape gives up.
TEST(NetworkPlay, TheWaitingAndJoinWindowsAnswerTheirKeys) {
    {
        HostWaitDialog wait({"192.0.2.7", "127.0.0.1"}, 29317, "0042");
        wait.show();
        QTest::keyClick(&wait, Qt::Key_Return);
        QTest::keyClick(&wait, Qt::Key_Space);
        EXPECT_TRUE(wait.isVisible());
        EXPECT_EQ(Text(&wait, "lblCode"), "Game code: 0042");
        EXPECT_EQ(Text(&wait, "lblAddresses"), "Address: 192.0.2.7, 127.0.0.1");
        EXPECT_EQ(HelpTopicFor(&wait, nullptr), 290);
        QTest::keyClick(&wait, Qt::Key_Escape);
        EXPECT_FALSE(wait.isVisible());
        EXPECT_EQ(wait.result(), QDialog::Rejected);
    }
    {
        JoinDialog join("Bob");
        join.show();
        QSignalSpy asked(&join, &JoinDialog::JoinAsked);
        QStringList boxes;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        // No address yet: Enter is answered and nothing is asked.
        QTest::keyClick(join.findChild<QLineEdit*>("txtAddress"), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, SignalWait));
        EXPECT_TRUE(boxes.first().startsWith("Type the host's address"));
        EXPECT_EQ(asked.count(), 0);
        QTest::keyClicks(join.findChild<QLineEdit*>("txtAddress"), "[::1]:4000");
        QTest::keyClick(join.findChild<QLineEdit*>("txtAddress"), Qt::Key_Tab);
        ASSERT_EQ(join.focusWidget(), join.findChild<QLineEdit*>("txtCode"));
        QTest::keyClicks(join.focusWidget(), "12x34");
        EXPECT_EQ(join.findChild<QLineEdit*>("txtCode")->text(), "1234");
        QTest::keyClick(join.focusWidget(), Qt::Key_Return);
        ASSERT_EQ(asked.count(), 1);
        EXPECT_EQ(asked.first().at(0).toString(), "::1");
        EXPECT_EQ(asked.first().at(1).toInt(), 4000);
        EXPECT_EQ(asked.first().at(2).toInt(), 1234);
        EXPECT_EQ(asked.first().at(3).toString(), "Bob");
        // While it connects the boxes are closed; a failure opens them again.
        EXPECT_FALSE(join.findChild<QLineEdit*>("txtAddress")->isEnabled());
        join.ShowFailed();
        EXPECT_TRUE(join.findChild<QLineEdit*>("txtAddress")->isEnabled());
        QTest::keyClick(&join, Qt::Key_Escape);
        EXPECT_EQ(join.result(), QDialog::Rejected);
    }
}

} // namespace
} // namespace mesk::testing
