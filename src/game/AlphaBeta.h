#pragma once
// Expert's search: alpha-beta over claims, both sides' replies considered, with iterative
// deepening, a transposition table keyed on the claimed nodes, claims tried in the order of Hard's
// score, and a solve to the end of the game once it is within reach. Values are the mover's total
// minus the other's, in quarter points, so that a leaf can add a fraction of a claim still to come.

#include <cstdint>
#include <vector>

#include "game/ExpertBoard.h"
#include "game/SearchBudget.h"

namespace mesk {

class AlphaBeta {
  public:
    static constexpr int32_t Infinity = 1 << 20;

    // A value's result for the side it is counted for: 1 a win, 0 a draw, -1 a loss.
    static int ResultOf(int32_t value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

    // Searches on board, counting every claim against budget; the table's size follows the
    // budget as given and the web's size, so the same search always gets the same table.
    AlphaBeta(ExpertBoard& board, SearchBudget& budget);

    struct Deepening {
        int16_t Node = 0;    // the best claim found, ties broken by the draw; 0: none is legal
        bool Solved = false; // its value rests on finished games only
        int Outcome = 0;     // ResultOf the best value of the last complete iteration
        // The claims tried, each with its value in the last complete iteration: in the order
        // tried when solved, else best first for the next iteration (Values then empty when no
        // iteration was complete).
        std::vector<ScoredClaim> Claims;
        std::vector<int32_t> Values;
    };

    // Deeper and deeper from the position on the board, player to move, until solved or out of
    // budget; the last complete iteration stands. Before any, the claim is Hard's first choice.
    Deepening Deepen(int16_t player, double tieDraw);

    // The value for who to move, in a position that is not over. solved: the value rests on
    // finished games only.
    int32_t Search(int16_t who, int depth, int32_t alpha, int32_t beta, size_t ply, bool& solved);

    // who's total minus the other's as the board stands, in quarter points.
    int32_t Final(int16_t who) const;

  private:
    enum class Bound : uint8_t { Exact, Lower, Upper };

    struct TableEntry {
        uint64_t Key = 0;
        int32_t Value = 0;
        int16_t Depth = -1;
        int16_t Move = 0;
        Bound Kind = Bound::Exact;
    };

    bool Generate(int16_t who, int16_t first, size_t width, std::vector<ScoredClaim>& out);
    int32_t Eval(int16_t who);

    ExpertBoard& board_;
    SearchBudget& budget_;
    bool fullWidth_;
    std::vector<TableEntry> table_;
    uint64_t mask_ = 0;
    std::vector<std::vector<ScoredClaim>> claimStack_; // per ply, reused
};

} // namespace mesk
