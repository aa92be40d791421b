#pragma once
// Expert: the computer that looks ahead. An alpha-beta search over claims, both sides' replies
// considered, with iterative deepening, a transposition table keyed on the claimed nodes, moves
// tried in the order of Hard's score, and a solve to the end of the game once it is within reach.
// Where the budget runs out before the solve, it still proves, when it can, which claims win, draw
// or lose. Where best play would beat it or hold it to a draw, it keeps what best play allows and
// among those claims plays the one that gives a player of Hard's rule the most chances to slip.
//
// The search plays on a private copy of the board with the game's own rules (the claim and its
// spreading, the counts, the end test), so it can run on another thread while the window lives.
// Its effort is a budget of positions, never a time, and ties between equal best claims are broken
// by one draw from the game's random stream: a game replays exactly on any machine.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/Scoring.h"
#include "model/ProgramState.h"

namespace mesk {

constexpr int16_t ExpertDifficulty = 4;

// Positions (claims tried) the search may visit on a web of this size: enough to solve small webs
// outright, fewer on large webs, where each position costs more.
int64_t ExpertBudget(int nodeCount, int linkCount);

// The budget for the position in state: on a small web, more once its opening is over.
int64_t ExpertBudgetFor(const ProgramState& state);

struct ExpertResult {
    int16_t Node = 0;      // the chosen claim; 0 when the player has no legal node
    int32_t Value = 0;     // the player's total minus the other's, as far as the search saw
    int Depth = 0;         // claims ahead in the last complete iteration
    bool Solved = false;   // the value is the game's exact value
    bool Proved = false;   // Outcome is the game's result against best play
    int Outcome = 0;       // when proved: 1 a win for the player, 0 a draw, -1 a loss
    int64_t Positions = 0; // positions visited
    bool Stopped = false;  // stopped from outside before the search was done
};

class ExpertSearch {
  public:
    // Copies the board out of state; player (1 or 2) is to move. tieDraw, in [0, 1), chooses among
    // equally good claims. The state is not touched again: Run may go on another thread.
    ExpertSearch(const ProgramState& state, int16_t player, double tieDraw, int64_t budget);
    ExpertSearch(const ExpertSearch&) = delete;
    ExpertSearch& operator=(const ExpertSearch&) = delete;
    ~ExpertSearch();

    // Searches until solved, out of budget, or stop becomes true (then the best claim found so
    // far, or Hard's first choice, is returned with Stopped set).
    ExpertResult Run(const std::atomic<bool>* stop = nullptr);

    // The search's own board, for tests that hold its rules to the turn flow's: a claim by who,
    // taking it back again, the counts and node table as the search keeps them, its end test, and
    // the claims it would try (claims that change nothing but their own node stand as one).
    void Play(int16_t node, int16_t who);
    void Unplay();
    BoardCounts Counts() const;
    const std::vector<WebNode>& Nodes() const;
    bool Over();
    std::vector<int16_t> Claims(int16_t who);
    // What who's best claim would take at once, as a position the search goes no deeper into
    // counts it.
    int32_t BestGain(int16_t who);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The whole choice on the game's thread: one draw from state.Random, then the search with the
// budget for the web's size.
int16_t ChooseExpertNode(ProgramState& state, int16_t player);

} // namespace mesk
