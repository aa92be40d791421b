#pragma once
// Sizes on the map shared by the drawing, the editor's hit tests and the sample webs, in pixels.

#include <cstdint>

namespace mesk {

// Radius of a drawn node, and half the side of the square that counts as a press on it.
constexpr int NodeRadius = 6;
// The small dot that shows a free node's neighbour colour.
constexpr int NeighborDotRadius = NodeRadius - 4;
// A point within this distance of a node centre on both axes overlaps that node.
constexpr int OverlapDistance = 2 * NodeRadius;

// The tables are indexed by signed 16-bit numbers, so neither can grow past this.
constexpr int16_t MaxTableCount = 32767;

} // namespace mesk
