#pragma once
// The Hall of Fame table and its file "MESK.HOF".

#include <cstdint>
#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void ReadScoresFile(ProgramState& state, Frontend& fe);
void SortScores(ProgramState& state);
// Writes the table when the main window closes in game mode.
void WriteScoresOnClose(ProgramState& state, Frontend& fe);

} // namespace mesk
