#pragma once
// The map's drawing area as the rules see it: a node outside it cannot be pressed, so the editor
// keeps every node inside and a game refuses a web that places one outside.

#include <cstdint>

#include "model/ProgramState.h"

namespace mesk {

// The last pixel of the map across and down (never below 0).
int LastMapX(const ProgramState& state);
int LastMapY(const ProgramState& state);

// Whether (x, y) lies on the map: 0 to MapWidth - 1 across, 0 to MapHeight - 1 down.
bool InsideMap(const ProgramState& state, int x, int y);

// The nearest point of the map to the given coordinate, across and down.
float NearestMapX(const ProgramState& state, float x);
float NearestMapY(const ProgramState& state, float y);

// The first node that lies outside the map, 0 when every node is on it.
int16_t FirstNodeOutsideMap(const ProgramState& state);

// Puts every node outside the map at the nearest point inside it; true when any node moved.
bool BringNodesInsideMap(ProgramState& state);

} // namespace mesk
