#pragma once
// What a screen reader says for a node of the map: its number, who holds it or whom it borders,
// and, while a game is on, whether the player to move may claim it. Plain text from the state,
// so a test can read the map as a listener hears it.

#include <cstdint>
#include <string>

#include "model/ProgramState.h"

namespace mesk {

// "Node 12, free, borders red, red may claim it", "Node 3, red", "Node 7, neutral".
std::string NodeReading(const ProgramState& state, int16_t n);

} // namespace mesk
