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

// The nearest place to the given coordinate for the centre of a node that shows whole on the map,
// NodeRadius or more from each edge, across and down. A map too small for a whole node gives its
// middle.
float NearestMapX(const ProgramState& state, float x);
float NearestMapY(const ProgramState& state, float y);

// Whether a node at (x, y) shows whole on the map: its circle lies inside every edge.
bool NodeWholeOnMap(const ProgramState& state, int x, int y);

// Whether a node at (x, y) is off the map: its clickable square (the centre, NodeRadius either
// way) misses the map entirely. A node whose square still touches the map can be pressed there.
bool NodeOffMap(const ProgramState& state, int x, int y);

// The first node that is off the map, 0 when every node is on it.
int16_t FirstNodeOutsideMap(const ProgramState& state);

// Moves every node that does not show whole on the map (off it, or cut by its edge) to the free
// spot nearest to it: a centre where the node shows whole and overlaps no other node by the
// editor's own rule (within OverlapDistance on both axes). Nodes are placed in table order, each
// one then counting as a node for the next. Only when the map has no free spot left does a node go
// to the nearest such centre regardless. True when any node moved.
bool BringNodesInsideMap(ProgramState& state);

} // namespace mesk
