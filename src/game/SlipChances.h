#pragma once
// Where best play cannot win, Expert also asks what a claim is worth against a plain player: one
// who takes a claim of the highest Hard score, each of several equal ones as likely as the next,
// since a fallible opponent is no one level with its own way of breaking ties. A claim's chances
// are 1 for a win and a half for a draw, the plain player's claims weighed so, Expert's own the
// best of them; kept per position.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/ExpertBoard.h"
#include "game/SearchBudget.h"

namespace mesk {

class SlipChances {
  public:
    // Chances for player, counted on board against budget.
    SlipChances(ExpertBoard& board, SearchBudget& budget, int16_t player);

    // The game cannot be won against best play. Only the claims whose outcome is at least floor
    // may be played: the caller marks below it every claim that gives away what best play keeps.
    // Among those, the claims with the best chances against the plain player, equal chances going
    // to the better value (values, in quarter points), in claims' order. Empty when the count does
    // not finish within a budget of its own, even counting only player's best few claims at each
    // later turn, or when no claim does better than the game's own result: the choice then stays.
    std::vector<size_t> BestClaims(const std::vector<ScoredClaim>& claims,
                                   const std::vector<int32_t>& values,
                                   const std::vector<int>& outcomes, int floor);

  private:
    double Outcome() const;
    std::vector<int16_t> PlainPlayerClaims(int16_t who);
    double ChancesAfter(int16_t node, int16_t who);
    double Chances(int16_t who);

    ExpertBoard& board_;
    SearchBudget& budget_;
    int16_t player_;
    std::unordered_map<uint64_t, double> chances_;
    size_t width_ = 0; // how many of player's claims, best first, a later turn tries; 0: all
};

} // namespace mesk
