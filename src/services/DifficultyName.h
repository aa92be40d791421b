#pragma once
// The name of the current game's difficulty, for the main window's difficulty label.

#include <cstdint>
#include <string>

#include "model/Frontend.h"
#include "model/NetworkDifficulty.h"
#include "model/ProgramState.h"

namespace mesk {

// 0..5 have a name (0, before any choice, the empty one).
bool IsDifficultyNameable(int16_t difficulty);

// "", "Easy", "Medium", "Hard", "Expert" or "Network". Any other value means the program's state is
// broken: it says so and ends the program at once, returning "".
std::string GetDifficultyName(ProgramState& state, Frontend& fe);

} // namespace mesk
