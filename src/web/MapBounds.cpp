#include "web/MapBounds.h"

#include <algorithm>

namespace mesk {
namespace {

// The last pixel of a side; a map too small to hold a pixel still keeps the origin.
int LastPixel(int size) {
    return std::clamp(size - 1, 0, 32767);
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
    return std::clamp(x, 0.0f, static_cast<float>(LastMapX(state)));
}

float NearestMapY(const ProgramState& state, float y) {
    return std::clamp(y, 0.0f, static_cast<float>(LastMapY(state)));
}

int16_t FirstNodeOutsideMap(const ProgramState& state) {
    for (int i = 1; i <= state.NodeCount; ++i) {
        const WebNode& node = state.Nodes[static_cast<size_t>(i)];
        if (!InsideMap(state, node.X, node.Y)) {
            return static_cast<int16_t>(i);
        }
    }
    return 0;
}

bool BringNodesInsideMap(ProgramState& state) {
    bool moved = false;
    for (int i = 1; i <= state.NodeCount; ++i) {
        WebNode& node = state.Nodes[static_cast<size_t>(i)];
        if (!InsideMap(state, node.X, node.Y)) {
            node.X = static_cast<int16_t>(std::clamp<int>(node.X, 0, LastMapX(state)));
            node.Y = static_cast<int16_t>(std::clamp<int>(node.Y, 0, LastMapY(state)));
            moved = true;
        }
    }
    return moved;
}

} // namespace mesk
