#pragma once
// Game > Hint: Expert's choice for the player to move, with Expert's budget. Nothing is claimed
// and the game's random stream is not drawn from, so a game with hints replays as one without.

#include <atomic>
#include <cstdint>
#include <functional>

#include "model/ProgramState.h"

namespace mesk {

// The search as work for another thread (it runs on its own copy of the board): it answers the
// node to show, 0 when the player to move has no claim, and gives up soon after stop is set.
std::function<int16_t(const std::atomic<bool>& stop)> HintWork(const ProgramState& state);

} // namespace mesk
