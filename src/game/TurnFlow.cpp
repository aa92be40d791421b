#include "game/TurnFlow.h"

namespace mesk {

// The turn flow arrives with the game itself; until then New and map presses do nothing.
void StartNewGame(ProgramState&, Frontend&) {}
void GameMapPress(ProgramState&, Frontend&, int16_t) {}
void PlayerTimerTick(ProgramState&, Frontend&) {}

} // namespace mesk
