#pragma once
// The difficulty code of a game between two people on two computers. No computer plays; the
// code keeps those wins apart from the ones at one desk, in the Hall of Fame as on the panel.
// Beside the other levels' codes, kept in a header of its own so that the game's network side
// and the Hall of Fame's labels can share it without more of the program state.

#include <cstdint>

namespace mesk {

constexpr int16_t NetworkDifficulty = 5;

} // namespace mesk
