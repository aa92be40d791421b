#pragma once
// Counting the board after a claim and showing the counts in the information panel.

#include <cstdint>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

struct BoardCounts {
    int16_t P1Captured = 0;
    int16_t P1Potential = 0;
    int16_t P2Captured = 0;
    int16_t P2Potential = 0;
    int16_t Free = 0;
    int16_t Neutral = 0;

    // What a player scores: the nodes captured and the free ones still bordering them.
    int Total(int16_t player) const {
        return player == 1 ? P1Captured + P1Potential : P2Captured + P2Potential;
    }
    // player's total minus the other's: above 0 player leads.
    int Margin(int16_t player) const { return Total(player) - Total(player == 1 ? 2 : 1); }

    bool operator==(const BoardCounts&) const = default;
};

// One node's share of the counts, added (sign 1) or taken away again (sign -1): the search keeps
// its counts up to date claim by claim with the same rule.
void CountNode(const ProgramState& state, const WebNode& node, BoardCounts& counts, int sign);

BoardCounts CountBoard(const ProgramState& state);

// Writes the counts, both totals and the grand total (NodeCount) into the panel.
void ShowScores(const ProgramState& state, Frontend& fe, const BoardCounts& counts);

// Counts, shows, and applies the end test: 0 the game goes on, 3 it is over, GameReplaced when
// another game was started (or this one ended) during the end test's pause.
int16_t ScoreAndCheckEnd(ProgramState& state, Frontend& fe);

// Wipes the board's counts after a game: no node is reachable, every panel number reads 0.
void ClearScores(ProgramState& state, Frontend& fe);

constexpr int16_t GameGoesOn = 0;
constexpr int16_t GameOver = 3;
constexpr int16_t GameReplaced = -1;

// True while game (a GameNumber) is still the game being played. Window events keep flowing
// during pauses and sounds, so a menu may meanwhile have started another game or ended this one;
// the rest of a move must then neither play on nor wipe the board.
inline bool StillPlaying(const ProgramState& state, int32_t game) {
    return state.GameNumber == game && state.GameInProgress;
}

} // namespace mesk
