#include "web/NodeStep.h"

#include <cstddef>

namespace mesk {
namespace {

struct Offset {
    int64_t ahead; // along the arrow
    int64_t aside; // across it, either way
};

Offset Along(StepDirection direction, int64_t dx, int64_t dy) {
    switch (direction) {
    case StepDirection::Left:
        return {-dx, dy < 0 ? -dy : dy};
    case StepDirection::Right:
        return {dx, dy < 0 ? -dy : dy};
    case StepDirection::Up:
        return {-dy, dx < 0 ? -dx : dx};
    case StepDirection::Down:
        return {dy, dx < 0 ? -dx : dx};
    }
    return {0, 0};
}

// Whether a is the better choice than b: nearer, then closer to the arrow's line. The angle off
// the line grows as ahead / distance shrinks; both sides are compared squared and multiplied out,
// so everything stays in whole numbers.
bool Better(const Offset& a, const Offset& b) {
    const int64_t da = a.ahead * a.ahead + a.aside * a.aside;
    const int64_t db = b.ahead * b.ahead + b.aside * b.aside;
    if (da != db) {
        return da < db;
    }
    // Far corners of a 16-bit web overflow 64 bits here.
    using Wide = __int128;
    return Wide{a.ahead * a.ahead} * db > Wide{b.ahead * b.ahead} * da;
}

int16_t Choose(const Web& web, int x, int y, StepDirection direction, bool narrow) {
    int16_t best = 0;
    Offset bestOffset{};
    for (int i = 1; i <= web.NodeCount; ++i) {
        const WebNode& node = web.Nodes[static_cast<size_t>(i)];
        const Offset o = Along(direction, int64_t{node.X} - x, int64_t{node.Y} - y);
        const bool inReach = narrow ? o.ahead > 0 && o.ahead >= o.aside : o.ahead > 0;
        // Table order and a strict comparison leave the lower-numbered node on a full tie.
        if (inReach && (best == 0 || Better(o, bestOffset))) {
            best = static_cast<int16_t>(i);
            bestOffset = o;
        }
    }
    return best;
}

} // namespace

int16_t NodeInDirection(const Web& web, int x, int y, StepDirection direction) {
    const int16_t inCone = Choose(web, x, y, direction, true);
    return inCone != 0 ? inCone : Choose(web, x, y, direction, false);
}

} // namespace mesk
