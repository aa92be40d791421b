#pragma once
// The game's exact value under best play, and the mover's claims that keep it: a search to the end
// of every game that only ever cuts what provably cannot matter. Every position's value is carried
// as an interval that is proved to hold it (from what is already captured and what can no longer
// be lost or won, and from the positions searched below it), so a search cut short by its budget
// still proves bounds. Positions alike in what is left to play are searched once, and claims that
// are alike (such as those that change nothing but their own node) stand as one.
//
// Its effort is a budget of positions (claims tried), never a time: the same web and budget give
// the same answer on any machine.

#include <atomic>
#include <cstdint>
#include <vector>

#include "model/ProgramState.h"

namespace mesk {

struct ExactSolution {
    // Red's total minus blue's at the end of a game played best from the position lies in
    // [Low, High]; Solved when they meet.
    int Low = 0;
    int High = 0;
    bool Solved = false;
    // When solved and the budget lasted: every claim of the mover that keeps the value, in node
    // order (BestKnown true). Empty when the game is already over.
    std::vector<int16_t> BestClaims;
    bool BestKnown = false;
    int64_t Positions = 0;
    bool Stopped = false; // stopped from outside before the search was done
};

// Webs of up to this many nodes are searched on bit sets of their free nodes, split into the parts
// claims have cut apart (game/SplitSearch); larger ones on the game's own board, claim by claim.
constexpr int ExactSolverMostNodes = 64;

enum class ExactBoard {
    Fitting,   // split into parts where the web is small enough, else claim by claim
    ClaimWise, // claim by claim on any web, as larger webs are searched
};

enum class ExactAim {
    ValueOrBounds, // half the budget for the value; where it is not found, the rest for bounds
    ValueOnly,     // the whole budget for the value; where it is not found, only what that proved
};

// The position in state, player (1 or 2) to move; the state is not touched. The budget counts
// positions for the value and as many again for the best claims.
ExactSolution SolveExactly(const ProgramState& state, int16_t player, int64_t budget,
                           const std::atomic<bool>* stop = nullptr,
                           ExactBoard kind = ExactBoard::Fitting,
                           ExactAim aim = ExactAim::ValueOrBounds);

} // namespace mesk
