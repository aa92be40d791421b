#pragma once
// A game started on a small web through the real Game > New, with the recording front end standing
// in for the new-game dialog (starting the game as its Ok does) and a recording waiter for the
// sounds and pauses.

#include "app/GameSession.h"
#include "model/ProgramState.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingWaiter.h"
#include "support/ScratchFolder.h"
#include "support/StartOnWeb.h"
#include "support/TestWebs.h"

namespace mesk::testing {

struct GameFixture {
    ProgramState s;
    RecordingFrontend fe;
    RecordingWaiter waiter{fe};
    GameSession game{s, fe, waiter};
    ScratchFolder folder{"mesk-game"};

    GameFixture() {
        s.Sound.Player1Move = "p1.wav";
        s.Sound.Player2Move = "p2.wav";
        s.Sound.Winning = "win.wav";
        s.Sound.Opening = "open.wav";
    }

    // The new-game dialog, as accepted on a web of nodes with links.
    std::function<void()> Dialog(int nodes, const LinkList& links, int players = 2,
                                 int difficulty = 1, const std::string& title = "test.web") {
        return [this, nodes, links, players, difficulty, title] {
            PutWeb(s, nodes, links);
            StartGameOnTables(s, folder.Path(title),
                              GameSetup{"Ann", players == 1 ? "The Computer" : "Bob",
                                        static_cast<int16_t>(difficulty),
                                        static_cast<int16_t>(players)});
        };
    }

    // Starts a game through the menu's New; the events of the start are dropped.
    void Start(int nodes, const LinkList& links, int players = 2, int difficulty = 1) {
        fe.NewGameDialog = Dialog(nodes, links, players, difficulty);
        game.NewGame();
        fe.NewGameDialog = nullptr;
        fe.Events.clear();
    }

    void Click(int node) { game.Press(static_cast<int16_t>(node)); }

    int16_t Owner(int n) const { return s.Board.Nodes[n].OwnerColor; }
    int16_t Neighbor(int n) const { return s.Board.Nodes[n].NeighborColor; }
};

} // namespace mesk::testing
