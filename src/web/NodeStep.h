#pragma once
// Which node a keyboard cursor goes to when the player presses an arrow: the nearest node that
// lies in the arrow's direction. Plain geometry over whole pixels, so the same press always picks
// the same node.

#include <cstdint>

#include "model/Web.h"

namespace mesk {

enum class StepDirection { Left, Right, Up, Down };

// The node to step to from (x, y): among the nodes whose direction from (x, y) lies within 45
// degrees of the arrow (both edges included, so every node is in some arrow's reach), the nearest;
// of two as near, the one closer to the arrow's line; then the lower-numbered. When no node lies
// within those 45 degrees, the same choice among every node ahead (less than 90 degrees off), so
// an arrow moves whenever there is anything that way. Nodes on (x, y) itself have no direction
// and are never chosen. 0 when there is nothing ahead.
int16_t NodeInDirection(const Web& web, int x, int y, StepDirection direction);

} // namespace mesk
