#pragma once
// A board: the nodes with their positions and claims, the links between them, and the offsets the
// web file gave. The one value that the reader and writer, the editor and its history, the
// generator, the thumbnailer, the game and Expert's search all pass around.
//
// Tables are 1-based with element 0 never used, and sized exactly to their counts, so that index
// n is node n everywhere in the rules.

#include <cstdint>
#include <vector>

namespace mesk {

// Codes of the classic 16-colour palette, used as model values.
constexpr int16_t FreeColor = 15;

struct WebNode {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t OwnerColor = 0;
    int16_t NeighborColor = 0;

    bool operator==(const WebNode&) const = default;
};

struct WebLink {
    int16_t Node1 = 0;
    int16_t Node2 = 0;

    bool operator==(const WebLink&) const = default;
};

struct Web {
    std::vector<WebNode> Nodes = std::vector<WebNode>(1);
    std::vector<WebLink> Links = std::vector<WebLink>(1);
    int16_t NodeCount = 0;
    int16_t LinkCount = 0;
    // The offsets the file gave, already added to the node positions: kept only so that the web
    // is known as it was read. Written files carry 0.
    int16_t OffsetX = 0;
    int16_t OffsetY = 0;

    bool operator==(const Web&) const = default;
};

} // namespace mesk
