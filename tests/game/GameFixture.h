#pragma once
// Small webs for the rule tests, and a game started on one through the real StartNewGame with the
// recording front end standing in for the new-game dialog.

#include <utility>
#include <vector>

#include "game/TurnFlow.h"
#include "model/ProgramState.h"
#include "support/RecordingFrontend.h"

namespace mesk::testing {

using LinkList = std::vector<std::pair<int, int>>;

// What the web reader leaves: the tables sized exactly, every node free.
inline void PutWeb(ProgramState& s, int nodes, const LinkList& links) {
    s.Nodes.assign(static_cast<size_t>(nodes) + 1, WebNode{});
    for (int i = 1; i <= nodes; ++i) {
        s.Nodes[i] = WebNode{static_cast<int16_t>(20 * i), 20, FreeColor, FreeColor};
    }
    s.Links.assign(links.size() + 1, WebLink{});
    for (size_t l = 0; l < links.size(); ++l) {
        s.Links[l + 1] =
            WebLink{static_cast<int16_t>(links[l].first), static_cast<int16_t>(links[l].second)};
    }
    s.NodeCount = static_cast<int16_t>(nodes);
    s.LinkCount = static_cast<int16_t>(links.size());
}

struct GameFixture {
    ProgramState s;
    RecordingFrontend fe;

    GameFixture() {
        s.Player1MoveSound = "p1.wav";
        s.Player2MoveSound = "p2.wav";
        s.WinningSound = "win.wav";
        s.OpeningSound = "open.wav";
    }

    // Starts a game through the menu's New; the events of the start are dropped.
    void Start(int nodes, const LinkList& links, int players = 2, int difficulty = 1) {
        fe.NewGameDialog = [this, nodes, links, players, difficulty] {
            s.CurrentSetup =
                GameSetup{"Ann", players == 1 ? "The Computer" : "Bob",
                          static_cast<int16_t>(difficulty), static_cast<int16_t>(players)};
            s.WebPath = "/webs/test.web";
            s.WebTitle = "test.web";
            PutWeb(s, nodes, links);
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
