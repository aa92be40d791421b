#include "web/MapBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "web/WebGeometry.h"

namespace mesk {
namespace {

// The last pixel of a side; a map too small to hold a pixel still keeps the origin.
int LastPixel(int size) {
    return std::clamp(size - 1, 0, 32767);
}

// The centres along a side of `last + 1` pixels where a node shows whole: lo to hi. A side too
// short for a whole node has its middle alone.
struct WholeRange {
    int Lo, Hi;
};

WholeRange WholeAlong(int last) {
    if (last < 2 * NodeRadius) {
        return {last / 2, last / 2};
    }
    return {NodeRadius, last - NodeRadius};
}

// Which centres on the map overlap a node: one flag per map pixel, so each candidate spot costs one
// look-up however many nodes the web holds.
class Crowding {
  public:
    explicit Crowding(const ProgramState& state)
        : width_(LastMapX(state) + 1), height_(LastMapY(state) + 1),
          taken_(static_cast<size_t>(width_) * static_cast<size_t>(height_), false) {}

    // Marks every centre within OverlapDistance of (x, y) on both axes.
    void Add(int x, int y) {
        const int left = std::max(x - OverlapDistance, 0);
        const int right = std::min(x + OverlapDistance, width_ - 1);
        for (int v = std::max(y - OverlapDistance, 0);
             v <= std::min(y + OverlapDistance, height_ - 1); ++v) {
            for (int u = left; u <= right; ++u) {
                taken_[Index(u, v)] = true;
            }
        }
    }

    bool Free(int x, int y) const { return !taken_[Index(x, y)]; }

  private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }
    int width_;
    int height_;
    std::vector<bool> taken_;
};

double Squared(double v) {
    return v * v;
}

// The free spot nearest to (x, y), searched in growing square rings round the nearest place where
// a node shows whole, c. For a spot q in that rectangle, |q - p|^2 >= |q - c|^2 + |c - p|^2 (c is
// the foot of p on it), so once a ring's inner distance alone passes the best found, none further
// out can be nearer. False when no spot is free.
bool NearestFreeSpot(const ProgramState& state, const Crowding& crowd, int x, int y, int& outX,
                     int& outY) {
    const WholeRange across = WholeAlong(LastMapX(state)), down = WholeAlong(LastMapY(state));
    const int cx = std::clamp(x, across.Lo, across.Hi), cy = std::clamp(y, down.Lo, down.Hi);
    const double footSquared = Squared(x - cx) + Squared(y - cy);
    double best = -1;
    const int maxRing = std::max({cx - across.Lo, across.Hi - cx, cy - down.Lo, down.Hi - cy});
    for (int r = 0; r <= maxRing; ++r) {
        if (best >= 0 && Squared(r) + footSquared > best) {
            break;
        }
        auto consider = [&](int u, int v) {
            if (u < across.Lo || u > across.Hi || v < down.Lo || v > down.Hi || !crowd.Free(u, v)) {
                return;
            }
            const double d = Squared(u - x) + Squared(v - y);
            // Ties go to the spot met first: the upper, then the left one.
            if (best < 0 || d < best || (d == best && (v < outY || (v == outY && u < outX)))) {
                best = d;
                outX = u;
                outY = v;
            }
        };
        for (int u = cx - r; u <= cx + r; ++u) {
            consider(u, cy - r);
            if (r > 0) {
                consider(u, cy + r);
            }
        }
        for (int v = cy - r + 1; v <= cy + r - 1; ++v) {
            consider(cx - r, v);
            consider(cx + r, v);
        }
    }
    return best >= 0;
}

} // namespace

int LastMapX(const ProgramState& state) {
    return LastPixel(state.MapWidth);
}

int LastMapY(const ProgramState& state) {
    return LastPixel(state.MapHeight);
}

bool InsideMap(const ProgramState& state, int x, int y) {
    return x >= 0 && x <= LastMapX(state) && y >= 0 && y <= LastMapY(state);
}

float NearestMapX(const ProgramState& state, float x) {
    const WholeRange across = WholeAlong(LastMapX(state));
    return std::clamp(x, static_cast<float>(across.Lo), static_cast<float>(across.Hi));
}

float NearestMapY(const ProgramState& state, float y) {
    const WholeRange down = WholeAlong(LastMapY(state));
    return std::clamp(y, static_cast<float>(down.Lo), static_cast<float>(down.Hi));
}

bool NodeWholeOnMap(const ProgramState& state, int x, int y) {
    const WholeRange across = WholeAlong(LastMapX(state)), down = WholeAlong(LastMapY(state));
    return x >= across.Lo && x <= across.Hi && y >= down.Lo && y <= down.Hi;
}

bool NodeOffMap(const ProgramState& state, int x, int y) {
    return x + NodeRadius < 0 || x - NodeRadius > LastMapX(state) || y + NodeRadius < 0 ||
           y - NodeRadius > LastMapY(state);
}

int16_t FirstNodeOutsideMap(const ProgramState& state) {
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        const WebNode& node = state.Board.Nodes[static_cast<size_t>(i)];
        if (NodeOffMap(state, node.X, node.Y)) {
            return static_cast<int16_t>(i);
        }
    }
    return 0;
}

bool BringNodesInsideMap(ProgramState& state) {
    bool anyCut = false;
    Crowding crowd(state);
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        const WebNode& node = state.Board.Nodes[static_cast<size_t>(i)];
        if (NodeWholeOnMap(state, node.X, node.Y)) {
            crowd.Add(node.X, node.Y);
        } else {
            anyCut = true;
        }
    }
    if (!anyCut) {
        return false;
    }
    // Spots are only ever taken: once the map is full it stays full, and searching it again for
    // each of thousands of nodes would take minutes.
    bool full = false;
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        WebNode& node = state.Board.Nodes[static_cast<size_t>(i)];
        if (NodeWholeOnMap(state, node.X, node.Y)) {
            continue;
        }
        int x = 0, y = 0;
        full = full || !NearestFreeSpot(state, crowd, node.X, node.Y, x, y);
        if (full) {
            x = static_cast<int>(NearestMapX(state, node.X));
            y = static_cast<int>(NearestMapY(state, node.Y));
        }
        node.X = static_cast<int16_t>(x);
        node.Y = static_cast<int16_t>(y);
        crowd.Add(x, y);
    }
    return true;
}

} // namespace mesk
