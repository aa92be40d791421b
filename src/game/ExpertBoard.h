#pragma once
// Expert's board: a private copy of the position that a search claims on and takes back claim by
// claim, with the game's own claim, spreading, counts and end test. Its counts, and a key of who
// claimed what for the search's tables, follow every claim without a scan of the web.

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Scoring.h"
#include "model/ProgramState.h"

namespace mesk {

// A legal claim and its Hard score, the order the search tries claims in.
struct ScoredClaim {
    int16_t Node = 0;
    int32_t Score = 0;
};

class ExpertBoard {
  public:
    // Copies the web and its claims out of state; the state is not touched again.
    explicit ExpertBoard(const ProgramState& state);

    // A claim of node by who (1 or 2), spread as the turn flow spreads it.
    void Play(int16_t node, int16_t who);
    // Takes the last claim not yet taken back back again.
    void Unplay();

    const BoardCounts& Counts() const { return counts_; }
    const std::vector<WebNode>& Nodes() const { return board_.Board.Nodes; }
    int16_t NodeCount() const { return board_.Board.NodeCount; }
    // The claims played, whoever played them and in whatever order: equal for equal positions.
    uint64_t Key() const { return key_; }
    // Nodes no player owns yet.
    int FreeNodes() const;

    // The game's end test on this board.
    bool Over();

    bool IsLegal(int16_t node, int16_t who) const;
    int32_t HardScore(int16_t node, int16_t who);

    // who's legal claims, best first by Hard's score, ties in node order. Claims that change
    // nothing but their own node stand as one (the first of them).
    void ScoredClaims(int16_t who, std::vector<ScoredClaim>& out);
    std::vector<int16_t> Claims(int16_t who);

    // What who's best claim would take from the other's total at once: the node itself when it
    // borders nobody, and each free neighbour that does not border who alone yet.
    int32_t BestGain(int16_t who);

    // Bounds on who's total minus the other's at the end of the game that no play from here can
    // break: each keeps what it has captured and every node it borders alone that the other can
    // never turn neutral, and at most what it could still claim.
    std::pair<int32_t, int32_t> MarginBounds(int16_t who);

    // A legal claim that changes nothing but moving node from who's potential to who's captured.
    bool IsPass(int16_t node, int16_t who);

  private:
    int16_t Color(int16_t who) const;
    int32_t Gain(int16_t node, int16_t who);
    // The free nodes that border who alone and that the other cannot turn neutral: none of their
    // links leads to a free node the other may claim.
    int32_t SafeNodes(int16_t who);

    ProgramState board_;
    BoardCounts counts_;
    std::vector<std::pair<int16_t, WebNode>> undo_; // nodes as they were before each change
    std::vector<std::tuple<size_t, BoardCounts, uint64_t>> marks_; // one per claim not taken back
    std::vector<uint64_t> keys_; // two per node: claimed by player 1, by player 2
    uint64_t key_ = 0;
    std::vector<int32_t> gainBound_; // per node: itself and its links to other nodes
    int32_t mostGain_ = 0;
};

} // namespace mesk
