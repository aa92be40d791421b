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

// A person's click on node 1..NodeCount during a game: the whole move, including the computer's
// reply and the end of the game.
void PlayNodeClick(ProgramState& state, Frontend& fe, int16_t node);

// Puts the label of the player to move back in that player's colour.
void ShowCurrentPlayerColor(ProgramState& state, Frontend& fe);

// One tick of timPlayer: flashes the name of the player to move.
void PlayerTimerTick(ProgramState& state, Frontend& fe);

} // namespace mesk
