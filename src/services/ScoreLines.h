#pragma once
// The lines of the Hall of Fame window: web name, difficulty, player and score, tab-separated.

#include <string>
#include <vector>

#include "model/ProgramState.h"

namespace mesk {

// "Easy", "Med." or "Hard"; empty for a value that is none of them.
std::string ScoreDifficultyLabel(int16_t difficulty);

// One line per entry 1..ScoreCount, in table order.
std::vector<std::string> ScoreLines(const ProgramState& state);

} // namespace mesk
