#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/GameStart.h"
#include "game/Turn.h"
#include "game/net/NetMatch.h"
#include "support/TestWebs.h"
#include "web/WebFormat.h"

namespace mesk::net {
namespace {

using testing::LinkList;
using testing::PutWeb;

constexpr int Code = 4711;

// One side of a network game: its own program state, its match, and its turn told to the match.
struct Side {
    ProgramState s;
    Match match;
    Turn turn{s, match};

    Side(Role role, const std::string& name, int code = Code) : match(role, s, code, name) {}

    // This side's person presses node; false when the match refuses the press.
    bool Press(int node) {
        if (!match.RefusePress().empty()) {
            return false;
        }
        PressAtOnce(s, turn, static_cast<int16_t>(node));
        return true;
    }
    // The other side's claims that arrived, played as the window plays them: once at rest.
    void Settle() {
        while (const int16_t n = match.TakeRemoteClaim()) {
            PressAtOnce(s, turn, n);
        }
    }
};

// The host's game, started on a web of nodes and links as New Game starts one.
std::unique_ptr<Side> Host(int nodes, const LinkList& links) {
    auto host = std::make_unique<Side>(Role::Host, "Ann");
    ProgramState web;
    PutWeb(web, nodes, links);
    const GameStartResult start = StartGameOnText(host->s, FormatWeb(web.Board), "chain.web",
                                                  GameSetup{"Ann", "", NetworkDifficulty, 2});
    EXPECT_TRUE(start.Ok) << start.Message;
    return host;
}

// Carries the bytes both ways until neither side has anything more to say.
void Exchange(Side& a, Side& b) {
    for (;;) {
        const std::string ab = a.match.TakeOutgoing();
        const std::string ba = b.match.TakeOutgoing();
        if (ab.empty() && ba.empty()) {
            return;
        }
        b.match.Receive(ab);
        a.match.Receive(ba);
        a.Settle();
        b.Settle();
    }
}

struct Pair {
    std::unique_ptr<Side> host;
    std::unique_ptr<Side> guest;
};

// Chain 1-2-3-4-5 and node 6 alone; the host plays hostPlayer (1 red, 2 blue).
Pair Connected(int guestCode = Code, int16_t hostPlayer = 1) {
    Pair p{Host(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}),
           std::make_unique<Side>(Role::Guest, "Bob", guestCode)};
    EXPECT_TRUE(p.host->match.SetHostPlayer(hostPlayer));
    p.host->match.Connected();
    p.guest->match.Connected();
    Exchange(*p.host, *p.guest);
    return p;
}

// A whole game, the host red or blue: each side clicks on its own turn only (red first), and
// both boards, turns and names stay the same on both sides after every claim, down to the end.
TEST(NetMatch, BothSidesPlayTheSameGameWhicheverColourTheHostChose) {
    struct Case {
        int16_t hostPlayer;
        const char* red;
        const char* blue;
    };
    for (const Case& c : {Case{1, "Ann", "Bob"}, Case{2, "Bob", "Ann"}}) {
        SCOPED_TRACE(c.hostPlayer);
        Pair p = Connected(Code, c.hostPlayer);
        Side& host = *p.host;
        Side& guest = *p.guest;
        ASSERT_FALSE(host.match.Failed()) << host.match.FaultText();
        ASSERT_FALSE(guest.match.Failed()) << guest.match.FaultText();
        EXPECT_TRUE(guest.match.TakeStarted());
        EXPECT_EQ(host.match.LocalPlayer(), c.hostPlayer);
        EXPECT_EQ(guest.match.LocalPlayer(), 3 - c.hostPlayer);
        // Once the guest has come the choice is made.
        EXPECT_FALSE(host.match.SetHostPlayer(3 - c.hostPlayer));
        EXPECT_EQ(guest.s.WebTitle, "chain.web");
        for (Side* side : {&host, &guest}) {
            EXPECT_EQ(side->s.Game.Setup.Player1Name, c.red);
            EXPECT_EQ(side->s.Game.Setup.Player2Name, c.blue);
        }
        EXPECT_EQ(guest.s.Game.Setup.Difficulty, NetworkDifficulty);
        EXPECT_EQ(guest.s.Board, host.s.Board);

        Side& red = c.hostPlayer == 1 ? host : guest;
        Side& blue = c.hostPlayer == 1 ? guest : host;
        // Blue may not press before red has claimed; red's second press waits for blue.
        EXPECT_FALSE(blue.Press(5));
        EXPECT_EQ(blue.match.RefusePress(),
                  std::string("It is ") + c.red + "'s turn. Wait for their claim.");
        const int moves[] = {1, 5, 3, 6};
        for (std::size_t i = 0; i < std::size(moves); ++i) {
            Side& mover = i % 2 == 0 ? red : blue;
            Side& other = i % 2 == 0 ? blue : red;
            EXPECT_FALSE(mover.match.WaitingForPeer());
            EXPECT_TRUE(other.match.WaitingForPeer());
            ASSERT_TRUE(mover.Press(moves[i]));
            if (i + 1 < std::size(moves)) {
                EXPECT_FALSE(mover.Press(moves[i])) << "a second press in a row";
            }
            Exchange(host, guest);
            EXPECT_EQ(guest.s.Board, host.s.Board);
            EXPECT_EQ(guest.s.Game.CurrentPlayer, host.s.Game.CurrentPlayer);
        }
        EXPECT_EQ(host.match.GetPhase(), Phase::Over);
        EXPECT_EQ(guest.match.GetPhase(), Phase::Over);
        EXPECT_FALSE(host.s.Game.InProgress);
        EXPECT_FALSE(guest.s.Game.InProgress);
        EXPECT_EQ(host.s.Game.Winner, guest.s.Game.Winner);
        EXPECT_EQ(host.s.Game.WinningScore, guest.s.Game.WinningScore);
        // Once the game is decided the connection may go.
        host.match.Dropped();
        EXPECT_FALSE(host.match.Failed());
    }
}

// What a misbehaving or vanished peer does in the middle of a game: each ends that side's game
// with a message naming the fault, and leaves its board exactly as it was.
TEST(NetMatch, APeerThatBreaksTheRulesStopsTheGameAndChangesNothing) {
    struct Case {
        const char* name;
        bool toHost;             // the host receives (else the guest)
        std::vector<int> before; // claims played first, alternately from red
        std::function<void(Side&)> act;
        const char* fault;
    };
    auto bytes = [](std::string b) { return [b](Side& s) { s.match.Receive(b); }; };
    const Case cases[] = {
        {"a claim out of turn", true, {}, bytes("CLAIM 5\n"), "claimed node 5 out of its turn"},
        {"a claim the rules refuse", true, {1}, bytes("CLAIM 2\n"), "do not allow it"},
        {"a claim of an owned node", true, {1}, bytes("CLAIM 1\n"), "do not allow it"},
        {"a claim past the web", true, {1}, bytes("CLAIM 7\n"), "has only 6 nodes"},
        {"two claims at once", false, {1, 5}, bytes("CLAIM 2\nCLAIM 3\n"), "before its claim"},
        {"garbage",
         false,
         {},
         bytes("\x7f"
               "ELF\n"),
         "no message of Mesk's"},
        {"a greeting again", true, {1, 5}, bytes("MESK-NET 1 0.1\n"), "a greeting during"},
        {"a farewell",
         false,
         {1},
         bytes("BYE Ann closed the game.\n"),
         "The other side left the game: Ann closed the game."},
        {"a dropped connection", true, {}, [](Side& s) { s.match.Dropped(); }, "was lost"},
        {"silence on its turn",
         true,
         {1, 5, 3},
         [](Side& s) { s.match.TimedOut(300); },
         "not answered for 300 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p = Connected();
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            (i % 2 == 0 ? *p.host : *p.guest).Press(c.before[i]);
            Exchange(*p.host, *p.guest);
        }
        Side& side = c.toHost ? *p.host : *p.guest;
        const Web board = side.s.Board;
        const int16_t player = side.s.Game.CurrentPlayer;
        c.act(side);
        side.Settle();
        EXPECT_TRUE(side.match.Failed());
        EXPECT_NE(side.match.FaultText().find(c.fault), std::string::npos)
            << side.match.FaultText();
        EXPECT_EQ(side.s.Board, board);
        EXPECT_EQ(side.s.Game.CurrentPlayer, player);
        // Nothing more is read or sent once the game stopped.
        side.match.Receive("CLAIM 6\n");
        side.Settle();
        EXPECT_EQ(side.s.Board, board);
        EXPECT_EQ(side.match.TakeOutgoing(), "");
    }
}

// Before the game: a different version is refused by name, a wrong code ends the hosting and the
// guest learns why, and a web the rules refuse never becomes the guest's board.
TEST(NetMatch, TheGreetingRefusesWhatCannotBePlayed) {
    {
        SCOPED_TRACE("a different version");
        std::unique_ptr<Side> host = Host(3, {{1, 2}});
        host->match.Connected();
        host->match.Receive("MESK-NET 3 9.0.1\nJOIN 4711 Bob\n");
        EXPECT_NE(host->match.FaultText().find("runs Mesk 9.0.1, which plays network version 3"),
                  std::string::npos)
            << host->match.FaultText();
    }
    {
        SCOPED_TRACE("a wrong code");
        Pair p = Connected(1234);
        EXPECT_NE(p.host->match.FaultText().find("wrong game code (1234)"), std::string::npos)
            << p.host->match.FaultText();
        EXPECT_EQ(p.guest->match.FaultText(),
                  "The other side left the game: The game code is wrong.");
        EXPECT_TRUE(p.guest->s.Board.NodeCount == 0);
        EXPECT_FALSE(p.guest->s.Game.InProgress);
    }
    struct Case {
        const char* name;
        std::string fromHost;
        const char* fault;
    };
    const std::string hello = Encode(Hello());
    const Case cases[] = {
        {"a web before the names", hello + "WEB 0\n", "a web instead of the host's name"},
        {"a claim before the web", hello + "HOST red Ann\nTITLE x.web\nCLAIM 1\n",
         "a claim instead of the web"},
        {"a web that is not one", hello + "HOST red Ann\nTITLE x.web\nWEB 5\n1 2 x",
         "was not loaded"},
        {"a web off the map",
         hello + "HOST red Ann\nTITLE x.web\n" + Encode(WebText("1 0 0 0\n900 900\n")),
         "lies outside the map"},
        {"a silent host", "", "not answered for 30 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side guest(Role::Guest, "Bob");
        guest.match.Connected();
        guest.match.Receive(c.fromHost);
        if (!guest.match.Failed()) {
            guest.match.TimedOut(30);
        }
        EXPECT_NE(guest.match.FaultText().find(c.fault), std::string::npos)
            << guest.match.FaultText();
        EXPECT_FALSE(guest.s.Game.InProgress);
        EXPECT_FALSE(guest.match.TakeStarted());
    }
}

// The host's last claim and its closing may reach the guest together: the claim is still played
// and the game ends as it should, with no fault.
TEST(NetMatch, AClaimThatArrivesWithTheClosingIsStillPlayed) {
    Pair p = Connected();
    for (int node : {1, 5, 3}) {
        Side& mover = p.host->s.Game.CurrentPlayer == 1 ? *p.host : *p.guest;
        mover.Press(node);
        Exchange(*p.host, *p.guest);
    }
    p.guest->Press(6);
    p.host->match.Receive(p.guest->match.TakeOutgoing());
    p.host->match.Dropped();
    p.host->Settle();
    EXPECT_FALSE(p.host->match.Failed()) << p.host->match.FaultText();
    EXPECT_EQ(p.host->match.GetPhase(), Phase::Over);
    EXPECT_EQ(p.host->s.Board, p.guest->s.Board);
}

} // namespace
} // namespace mesk::net
