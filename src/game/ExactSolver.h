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
    // order (BestKnown true), or only one of them where asked (SolveControl::OneWhenWon). Empty
    // when the game is already over. Where the budget ran out first (BestKnown false), the claims
    // proved to keep the value until then, the search's own best claim tried first.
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

// What mesk-solve and the Spinner's Analyze Web spend unless told otherwise, on webs too large to
// be split into parts.
constexpr int64_t DefaultSolveBudget = 20'000'000;
// Webs small enough to be split into parts cost a fraction per position of larger ones, and most
// of up to 40 nodes solve within this budget, in under a minute.
constexpr int64_t DefaultSplitSolveBudget = 100'000'000;

// The default budget for a web of this many nodes.
inline int64_t DefaultSolveBudgetFor(int nodes) {
    return nodes <= ExactSolverMostNodes ? DefaultSplitSolveBudget : DefaultSolveBudget;
}

// How a search is run, and watched and steered from another thread.
struct SolveControl {
    // Set from outside to stop the search soon; what it proved so far is still answered.
    const std::atomic<bool>* Stop = nullptr;
    // Positions searched so far, brought up to date every hundred or so.
    std::atomic<int64_t>* Progress = nullptr;
    ExactBoard Board = ExactBoard::Fitting;
    ExactAim Aim = ExactAim::ValueOrBounds;
    // Whether the mover's claims that keep the value are searched once it is found.
    bool BestClaims = true;
    // Where the mover wins, whether one claim that keeps the value is enough: the search's own
    // best claim is tried first and nearly always keeps it, at a fraction of the cost of every
    // claim. Where the mover draws or loses, every claim that keeps the value is still searched.
    bool OneWhenWon = false;
    // Positions for the claims that keep the value once it is found; 0 for as many as the value
    // had. Where they run out, the claims proved to keep it by then are told.
    int64_t BestClaimsBudget = 0;
};

// The position in state, player (1 or 2) to move; the state is not touched. The budget counts
// positions for the value and, unless told otherwise, as many again for the best claims.
ExactSolution SolveExactly(const ProgramState& state, int16_t player, int64_t budget,
                           const SolveControl& control = {});

} // namespace mesk
