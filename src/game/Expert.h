#pragma once
// Expert: the computer that looks ahead. A search over claims (game/AlphaBeta), both sides'
// replies considered, solves the game outright once it is within reach. Where the budget runs out
// before the solve, it still proves, when it can, which claims win, draw or lose
// (game/ExpertProof). Where best play would beat it or hold it to a draw, it keeps what best play
// allows (in a lost game, the least loss) and among those claims plays the one that gives a
// fallible player the most chances to slip (game/SlipChances).
//
// All of it plays on a private copy of the board with the game's own rules (game/ExpertBoard), so
// it can run on another thread while the window lives. Its effort is a budget of positions, never
// a time, and ties between equal best claims are broken by one draw from the game's random
// stream: a game replays exactly on any machine.

#include <atomic>
#include <cstdint>
#include <memory>

#include "model/ProgramState.h"

namespace mesk {

// Positions (claims tried) the search may visit on a web of this size: enough to solve small webs
// outright, fewer on large webs, where each position costs more.
int64_t ExpertBudget(int nodeCount, int linkCount);

// The budget for the position in state: on a small web, more once its opening is over.
int64_t ExpertBudgetFor(const ProgramState& state);

struct ExpertResult {
    int16_t Node = 0;      // the chosen claim; 0 when the player has no legal node
    bool Solved = false;   // the search saw every game to its end
    bool Proved = false;   // Outcome is the game's result against best play
    int Outcome = 0;       // when proved: 1 a win for the player, 0 a draw, -1 a loss
    int64_t Positions = 0; // positions visited
    bool Stopped = false;  // stopped from outside before the search was done
};

// What a choice may try: everything, or all but the exact solver, which on small webs finishes
// where the search's own stages would otherwise be at work.
enum class ExpertStages { All, WithoutExactSolver };

class ExpertSearch {
  public:
    // Copies the board out of state; player (1 or 2) is to move. tieDraw, in [0, 1), chooses among
    // equally good claims. The state is not touched again: Run may go on another thread.
    ExpertSearch(const ProgramState& state, int16_t player, double tieDraw, int64_t budget,
                 ExpertStages stages = ExpertStages::All);
    ExpertSearch(const ExpertSearch&) = delete;
    ExpertSearch& operator=(const ExpertSearch&) = delete;
    ~ExpertSearch();

    // Searches until solved, out of budget, or stop becomes true (then the best claim found so
    // far, or Hard's first choice, is returned with Stopped set).
    ExpertResult Run(const std::atomic<bool>* stop = nullptr);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The whole choice on the game's thread: one draw from state.Random, then the search with the
// budget for the web's size.
int16_t ChooseExpertNode(ProgramState& state, int16_t player);

} // namespace mesk
