#pragma once
// Menu commands served by the program's services: the Hall of Fame, sound, help, catalogue and
// About.

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void ShowHallOfFameCommand(ProgramState& state, Frontend& fe); // menu Hall of Fame
void ClearHallOfFame(ProgramState& state, Frontend& fe);       // menu Clear Hall of Fame
void ToggleSound(ProgramState& state, Frontend& fe);           // menu Sound Effects

} // namespace mesk
