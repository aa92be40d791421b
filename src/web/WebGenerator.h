#pragma once
// Webs made to order for the Spinner's Generate Web: a shape, a node count, a density of links
// and a seed. The same choice always makes the same web. Every web made lies inside the map with
// room for its circles, has no two nodes overlapping, links only nodes it has, runs no link past a
// node it does not join, and is connected, so it loads and plays as a game.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Web.h"

namespace mesk {

enum class WebShape { Grid, Rings, Tree, Spider, Scatter, Mirror };

struct WebShapeInfo {
    WebShape Shape;
    const char* Name;
    int MinNodes;
    // Whether the density of links changes anything for this shape.
    bool HasDensity;
};

// Every shape, in the order the dialog lists them.
const std::vector<WebShapeInfo>& WebShapes();
const WebShapeInfo& ShapeInfo(WebShape shape);

struct WebChoice {
    WebShape Shape = WebShape::Grid;
    int Nodes = 40;
    int Density = 50; // 0 to 100
    uint32_t Seed = 1;
};

constexpr int MaxDensity = 100;
// Seeds are whole numbers a player can type and note down: 0 to this.
constexpr int MaxWebSeed = 999999999;

// The most nodes the shape can place on a map of the given size without two overlapping; below
// the shape's MinNodes when the map is too small for the shape at all.
int MaxNodes(WebShape shape, int mapWidth, int mapHeight);

struct GeneratedWeb {
    bool Ok = false;
    std::string Error; // why no web was made
    Web Board;
};

// Makes the web; a node count outside the shape's range is refused with a reason.
GeneratedWeb GenerateWeb(const WebChoice& choice, int mapWidth, int mapHeight);

// What keeps a web from being a board made to order, empty when nothing does: a link to a node it
// does not have or from a node to itself, a link passing closer than LinkClearance to a node it
// does not join, a web in several parts, or the builder's faults (a node off the map, overlapping
// nodes).
std::string GeneratedWebFault(const Web& web, int mapWidth, int mapHeight);

} // namespace mesk
