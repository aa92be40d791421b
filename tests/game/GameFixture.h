#pragma once
// A game started on a small web through the real StartNewGame, with the recording front end
// standing in for the new-game dialog and starting the game as its Ok does.

#include "game/TurnFlow.h"
#include "model/ProgramState.h"
#include "support/RecordingFrontend.h"
#include "support/ScratchFolder.h"
#include "support/StartOnWeb.h"
#include "support/TestWebs.h"

namespace mesk::testing {

struct GameFixture {
    ProgramState s;
    RecordingFrontend fe;
    ScratchFolder folder{"mesk-game"};

    GameFixture() {
        s.Player1MoveSound = "p1.wav";
        s.Player2MoveSound = "p2.wav";
        s.WinningSound = "win.wav";
        s.OpeningSound = "open.wav";
    }

    // Starts a game through the menu's New; the events of the start are dropped.
    void Start(int nodes, const LinkList& links, int players = 2, int difficulty = 1) {
        fe.NewGameDialog = [this, nodes, links, players, difficulty] {
            PutWeb(s, nodes, links);
            StartGameOnTables(s, folder.Path("test.web"),
                              GameSetup{"Ann", players == 1 ? "The Computer" : "Bob",
                                        static_cast<int16_t>(difficulty),
                                        static_cast<int16_t>(players)});
        };
        StartNewGame(s, fe);
        fe.NewGameDialog = nullptr;
        fe.Events.clear();
    }

    void Click(int node) { GameMapPress(s, fe, static_cast<int16_t>(node)); }

    int16_t Owner(int n) const { return s.Nodes[n].OwnerColor; }
    int16_t Neighbor(int n) const { return s.Nodes[n].NeighborColor; }
};

} // namespace mesk::testing
