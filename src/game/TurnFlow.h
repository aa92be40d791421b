#pragma once
// Starting a game and handling a person's press on the map in game mode.

#include <cstdint>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// The Game menu's New in game mode.
void StartNewGame(ProgramState& state, Frontend& fe);

// A press on the map in game mode; hit is the node under the pointer or 0.
void GameMapPress(ProgramState& state, Frontend& fe, int16_t hit);

// One tick of timPlayer: flashes the name of the player to move.
void PlayerTimerTick(ProgramState& state, Frontend& fe);

} // namespace mesk
