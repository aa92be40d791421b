#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <string>

#include "game/net/NetProtocol.h"
#include "support/ScratchFolder.h"
#include "support/ToolRun.h"

namespace {

using mesk::testing::ScratchFolder;

// Chain 1-2-3 and a lone node 4.
constexpr const char* Chain = "4 2 0 0\r\n100 50\r\n140 50\r\n180 50\r\n300 50\r\n1 2\r\n2 3\r\n";

// One side of a network game: mesk-replay running on its own, its streams kept.
struct Side {
    QProcess process;
    int status = -1;
    std::string out;
    std::string err;

    void Start(const QStringList& args) {
        process.start(QStringLiteral(MESK_PROGRAM_DIR "/mesk-replay"), args);
        ASSERT_TRUE(process.waitForStarted(30000));
    }
    // The port the host announces once it listens, read from its standard error.
    int HostPort() {
        const QRegularExpression line(QStringLiteral("waiting for a guest on port (\\d+)"));
        QByteArray seen;
        // waitForReadyRead waits on the read channel: the announcement comes on standard error.
        process.setReadChannel(QProcess::StandardError);
        while (process.state() == QProcess::Running || process.bytesAvailable() > 0) {
            seen += process.readAllStandardError();
            const auto m = line.match(QString::fromUtf8(seen));
            if (m.hasMatch()) {
                err = seen.toStdString();
                return m.captured(1).toInt();
            }
            process.waitForReadyRead(30000);
        }
        ADD_FAILURE() << "the host never listened: " << seen.toStdString();
        return 0;
    }
    void Wait() {
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
        }
        status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        out += process.readAllStandardOutput().toStdString();
        err += process.readAllStandardError().toStdString();
    }
};

class NetReplay : public ::testing::Test {
  protected:
    QStringList HostArgs(const QString& moves, const QString& code = "4711") const {
        QStringList args = {
            QString::fromStdString(web_), "--host", "0", "--code", code, "--timeout", "30"};
        if (!moves.isEmpty()) {
            args << "--moves" << moves;
        }
        return args;
    }
    static QStringList GuestArgs(int port, const QString& moves, const QString& code = "4711") {
        QStringList args = {
            "--join", QStringLiteral("127.0.0.1:%1").arg(port), "--code", code, "--timeout", "30"};
        if (!moves.isEmpty()) {
            args << "--moves" << moves;
        }
        return args;
    }

    // Both sides of a game, each clicking its own list; both have finished when it returns.
    // hostMoves are the host's clicks, in the colour hostExtra chooses (red unless told).
    void Play(Side& host, Side& guest, const QString& hostMoves, const QString& guestMoves,
              const QString& guestCode = "4711", const QStringList& hostExtra = {}) {
        host.Start(HostArgs(hostMoves) + hostExtra);
        const int port = host.HostPort();
        guest.Start(GuestArgs(port, guestMoves, guestCode));
        guest.Wait();
        host.Wait();
    }

    ScratchFolder folder_{"mesk-net-replay"};
    std::string web_ = folder_.Write("chain.web", Chain);
};

// Two programs play one game over a real connection: each prints every claim of both sides, the
// counts and the result, exactly as one program prints the same clicks played at one desk.
TEST_F(NetReplay, BothSidesTellTheGameAsItIsPlayedAtOneDesk) {
    const mesk::testing::ToolRun local =
        mesk::testing::RunTool(folder_, "mesk-replay", web_ + " --players 2 --moves 1,3,4");
    ASSERT_EQ(local.status, 0) << local.err;
    ASSERT_NE(local.out.find("winner 1 2"), std::string::npos) << local.out;
    struct Case {
        const char* name;
        QStringList hostExtra;
        QString hostMoves;
        QString guestMoves;
    };
    const Case cases[] = {
        {"the host red, as usual", {}, "1,4", "3"},
        {"the host red, as told", {"--colour", "red"}, "1,4", "3"},
        {"the host blue", {"--colour", "blue", "--name", "Ann"}, "3", "1,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side host;
        Side guest;
        Play(host, guest, c.hostMoves, c.guestMoves, "4711", c.hostExtra);
        EXPECT_EQ(host.status, 0) << host.err;
        EXPECT_EQ(guest.status, 0) << guest.err;
        EXPECT_EQ(host.out, local.out);
        EXPECT_EQ(guest.out, local.out);
    }
}

// The host chooses the colours: a colour is refused anywhere else, and so is one that is none.
TEST_F(NetReplay, AColourIsTheHostsAlone) {
    struct Case {
        std::string args;
        const char* problem;
    };
    const Case cases[] = {
        {"--join 127.0.0.1 --code 4711 --colour blue --moves 1", "no --colour with --join"},
        {web_ + " --host 0 --code 4711 --colour green --moves 1", "--colour takes red or blue"},
        {web_ + " --players 2 --colour blue --moves 1", "--colour and --name are for a network"},
        {web_ + " --host 0 --code 4711 --name \"\" --moves 1", "--name takes a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const mesk::testing::ToolRun run = mesk::testing::RunTool(folder_, "mesk-replay", c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// How each side ends when the game cannot go on: its status and its words, never a hang.
TEST_F(NetReplay, ASideThatCannotGoOnSaysWhyAndTheOtherSideToo) {
    {
        SCOPED_TRACE("the guest's list runs out on its turn");
        Side host;
        Side guest;
        Play(host, guest, "1,4", "");
        EXPECT_EQ(guest.status, 3);
        EXPECT_NE(guest.err.find("Player 2 has no claim left in its list."), std::string::npos)
            << guest.err;
        EXPECT_EQ(host.status, 4);
        EXPECT_NE(host.err.find("The other side left the game: Player 2 has no claim left"),
                  std::string::npos)
            << host.err;
        EXPECT_EQ(host.out, "claim 1 1\ncounts 1 3 0 2 2 0\n");
    }
    {
        SCOPED_TRACE("a wrong code");
        Side host;
        Side guest;
        Play(host, guest, "1,4", "3", "0815");
        EXPECT_EQ(host.status, 4);
        EXPECT_NE(host.err.find("wrong game code (0815)"), std::string::npos) << host.err;
        EXPECT_EQ(guest.status, 4);
        EXPECT_NE(guest.err.find("The game code is wrong."), std::string::npos) << guest.err;
        EXPECT_EQ(guest.out, "");
    }
}

// A peer that is not a well-behaved Mesk, written by hand on a socket: the host ends with a
// message naming the fault, whatever the peer did.
TEST_F(NetReplay, TheHostEndsWithAMessageWhateverThePeerDoes) {
    const std::string hello = mesk::net::Encode(mesk::net::Hello());
    const std::string join = hello + "JOIN 4711 Eve\n";
    struct Case {
        const char* name;
        std::string bytes;
        bool hangUp;       // closes the connection after the bytes (else stays silent)
        const char* fault; // a part of what the host says
    };
    const Case cases[] = {
        {"garbage", "\x16\x03\x01 hello\n", false, "no message of Mesk's"},
        {"another version", "MESK-NET 99 99.0\n", false,
         "runs Mesk 99.0, which plays network version 99"},
        {"a claim out of turn", join + "CLAIM 2\n", false, "out of its turn"},
        {"a hang-up before the game", hello, true, "closed the connection"},
        {"a hang-up during the game", join, true, "was lost"},
        {"a silence on its turn", join, false, "has not answered for 1 second."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side host;
        QStringList args = HostArgs("1,4");
        args.replace(args.indexOf("30"), "1");
        host.Start(args);
        QTcpSocket peer;
        peer.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(host.HostPort()));
        ASSERT_TRUE(peer.waitForConnected(30000));
        peer.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
        ASSERT_TRUE(peer.waitForBytesWritten(30000));
        if (c.hangUp) {
            peer.disconnectFromHost();
        }
        host.Wait();
        EXPECT_EQ(host.status, 4);
        EXPECT_NE(host.err.find(c.fault), std::string::npos) << host.err;
    }
}

} // namespace
