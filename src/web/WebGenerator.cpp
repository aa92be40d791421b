#include "web/WebGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numeric>
#include <tuple>

#include "model/Random.h"
#include "web/LinkClearance.h"
#include "web/WebBuilder.h"
#include "web/WebGeometry.h"

namespace mesk {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Nodes keep this far from the map's edge, so that their circles stay on it with room to spare.
constexpr int Margin = NodeRadius + 4;
// The least distance, on at least one axis, between two nodes that must not overlap.
constexpr int Apart = OverlapDistance + 1;
// Beyond this no shape is tried, whatever the map.
constexpr int NodeCap = 4000;

// The part of the map node centres may use: x0 to x0 + W, y0 to y0 + H.
struct Area {
    double X0 = 0, Y0 = 0, W = 0, H = 0;
    int Width = 0, Height = 0; // the map's
};

Area AreaOf(int mapWidth, int mapHeight) {
    Area a;
    a.X0 = Margin;
    a.Y0 = Margin;
    a.W = std::max(0, mapWidth - 1 - 2 * Margin);
    a.H = std::max(0, mapHeight - 1 - 2 * Margin);
    a.Width = mapWidth;
    a.Height = mapHeight;
    return a;
}

// How many points Apart from each other fit along a length.
int FitAlong(double length) {
    return static_cast<int>(std::floor(length / Apart)) + 1;
}

bool Chance(SplitMix64& random, int density) {
    return random.Next() * MaxDensity < density;
}

int IndexBelow(SplitMix64& random, size_t size) {
    return std::min(static_cast<int>(random.Next() * static_cast<double>(size)),
                    static_cast<int>(size) - 1);
}

// --- Grid: rows of nodes, four neighbours each, a diagonal in a cell by density ---------------

struct GridSize {
    int Cols = 0, Rows = 0;
};

GridSize GridFor(int n, const Area& a) {
    const int maxCols = FitAlong(a.W), maxRows = FitAlong(a.H);
    GridSize g;
    g.Cols = std::clamp(static_cast<int>(std::lround(std::sqrt(n * a.W / std::max(a.H, 1.0)))), 1,
                        maxCols);
    g.Rows = (n + g.Cols - 1) / g.Cols;
    while (g.Rows > maxRows && g.Cols < maxCols) {
        ++g.Cols;
        g.Rows = (n + g.Cols - 1) / g.Cols;
    }
    return g;
}

WebBuilder MakeGrid(int n, int density, SplitMix64& random, const Area& a) {
    const GridSize g = GridFor(n, a);
    double d = 1e9;
    if (g.Cols > 1) {
        d = std::min(d, a.W / (g.Cols - 1));
    }
    if (g.Rows > 1) {
        d = std::min(d, a.H / (g.Rows - 1));
    }
    if (d >= 1e9) {
        d = 0;
    }
    const double x0 = a.X0 + (a.W - (g.Cols - 1) * d) / 2;
    const double y0 = a.Y0 + (a.H - (g.Rows - 1) * d) / 2;
    WebBuilder w;
    for (int i = 0; i < n; ++i) {
        w.Add(x0 + (i % g.Cols) * d, y0 + (i / g.Cols) * d);
    }
    auto id = [&](int r, int c) { return 1 + r * g.Cols + c; };
    for (int i = 0; i < n; ++i) {
        const int r = i / g.Cols, c = i % g.Cols;
        if (c + 1 < g.Cols && i + 1 < n) {
            w.LinkIfClear(id(r, c), id(r, c + 1));
        }
        if (i + g.Cols < n) {
            w.LinkIfClear(id(r, c), id(r + 1, c));
        }
        // A diagonal passes the cell's other corners at d / sqrt(2): kept only in cells wide
        // enough for that.
        if (c + 1 < g.Cols && i + g.Cols + 1 < n && Chance(random, density)) {
            if (random.Next() < 0.5) {
                w.LinkIfClear(id(r, c), id(r + 1, c + 1));
            } else {
                w.LinkIfClear(id(r, c + 1), id(r + 1, c));
            }
        }
    }
    return w;
}

// --- Rings: a hub and rings around it, six more nodes on each ring out -------------------------
//
// Ring j has 6j places. A ring that is not full takes places spread round it, and only nodes in
// neighbouring places are linked along the ring: a link between two far places would cut across
// the web, past the hub and the rings inside.

WebBuilder MakeRings(int n, int density, SplitMix64& random, const Area& a, bool placesOnly) {
    int rings = 0;
    while (1 + 3 * rings * (rings + 1) < n) {
        ++rings;
    }
    const double cx = a.X0 + a.W / 2, cy = a.Y0 + a.H / 2;
    WebBuilder w;
    std::vector<std::vector<int>> ring{{w.Add(cx, cy)}};
    std::vector<std::vector<int>> place{{0}};
    int placed = 1;
    for (int j = 1; j <= rings; ++j) {
        const int places = 6 * j;
        const int count = std::min(places, n - placed);
        std::vector<int> nodes, at;
        for (int k = 0; k < count; ++k) {
            const int p = k * places / count;
            const double angle = 2 * Pi * p / places + 0.5 * j;
            nodes.push_back(w.Add(cx + a.W / 2 * j / rings * std::cos(angle),
                                  cy + a.H / 2 * j / rings * std::sin(angle)));
            at.push_back(p);
        }
        placed += count;
        ring.push_back(nodes);
        place.push_back(at);
    }
    for (size_t j = 1; j < ring.size() && !placesOnly; ++j) {
        const auto& nodes = ring[j];
        const int places = 6 * static_cast<int>(j);
        for (size_t k = 0; k < nodes.size() && nodes.size() > 1; ++k) {
            const size_t next = (k + 1) % nodes.size();
            if ((place[j][k] + 1) % places == place[j][next]) {
                w.LinkIfClear(nodes[k], nodes[next]);
            }
        }
        // Each node holds on to the nearest node of the ring inside, and by density the next one.
        for (int v : nodes) {
            const auto& inner = ring[j - 1];
            int nearest = 0, second = 0;
            for (int u : inner) {
                if (nearest == 0 || w.Distance(v, u) < w.Distance(v, nearest)) {
                    second = nearest;
                    nearest = u;
                } else if (second == 0 || w.Distance(v, u) < w.Distance(v, second)) {
                    second = u;
                }
            }
            w.LinkIfClear(v, nearest);
            if (second != 0 && Chance(random, density)) {
                w.LinkIfClear(v, second);
            }
        }
    }
    return w;
}

// --- Tree: levels that double until a row is full, parents above children ----------------------

std::vector<int> TreeLevels(int n, const Area& a) {
    const int perRow = std::max(1, static_cast<int>(std::floor(a.W / Apart)));
    std::vector<int> levels{1};
    int total = 1;
    while (total < n) {
        const int next = std::min(2 * levels.back(), perRow);
        levels.push_back(std::min(next, n - total));
        total += levels.back();
    }
    return levels;
}

WebBuilder MakeTree(int n, int density, SplitMix64& random, const Area& a) {
    const std::vector<int> levels = TreeLevels(n, a);
    const double dy = levels.size() > 1 ? a.H / static_cast<double>(levels.size() - 1) : 0;
    WebBuilder w;
    std::vector<std::vector<int>> ids;
    for (size_t l = 0; l < levels.size(); ++l) {
        std::vector<int> row;
        for (int k = 0; k < levels[l]; ++k) {
            row.push_back(w.Add(a.X0 + (k + 0.5) * a.W / levels[l], a.Y0 + l * dy));
        }
        ids.push_back(row);
    }
    for (size_t l = 1; l < ids.size(); ++l) {
        const auto& row = ids[l];
        const auto& above = ids[l - 1];
        for (size_t k = 0; k < row.size(); ++k) {
            w.LinkIfClear(above[k * above.size() / row.size()], row[k]);
        }
    }
    for (const auto& row : ids) {
        for (size_t k = 0; k + 1 < row.size(); ++k) {
            if (Chance(random, density)) {
                w.LinkIfClear(row[k], row[k + 1]);
            }
        }
    }
    return w;
}

// --- Spider: an orb web of spokes and rings; density spins the rings ---------------------------

WebBuilder MakeSpider(int n, int density, SplitMix64& random, const Area& a, bool placesOnly) {
    // About three spokes to a ring: the rings then stay far enough apart where the spokes run
    // nearly upright, and the inner ring wide enough for its spokes.
    const int rings = std::max(1, static_cast<int>(std::ceil(std::sqrt((n - 1) / 3.0))));
    const int spokes = std::max(3, (n - 1 + rings - 1) / rings);
    const double cx = a.X0 + a.W / 2, cy = a.Y0 + a.H / 2;
    WebBuilder w;
    const int hub = w.Add(cx, cy);
    std::vector<std::vector<int>> ring;
    int placed = 1;
    for (int j = 1; j <= rings; ++j) {
        const double f = (j + rings / 3.0) / (rings + rings / 3.0);
        std::vector<int> nodes;
        for (int k = 0; k < spokes && placed < n; ++k, ++placed) {
            const double angle = 2 * Pi * k / spokes - Pi / 2;
            nodes.push_back(
                w.Add(cx + a.W / 2 * f * std::cos(angle), cy + a.H / 2 * f * std::sin(angle)));
        }
        ring.push_back(nodes);
    }
    for (size_t j = 0; j < ring.size() && !placesOnly; ++j) {
        const auto& nodes = ring[j];
        for (size_t k = 0; k < nodes.size(); ++k) {
            w.LinkIfClear(j == 0 ? hub : ring[j - 1][k], nodes[k]);
        }
        const bool whole = static_cast<int>(nodes.size()) == spokes;
        for (size_t k = 0; k < nodes.size(); ++k) {
            const size_t next = k + 1 < nodes.size() ? k + 1 : 0;
            if ((next != 0 || whole) && next != k && Chance(random, density)) {
                w.LinkIfClear(nodes[k], nodes[next]);
            }
        }
    }
    return w;
}

// --- Scatter and Mirror: nodes in cells chosen at random --------------------------------------
//
// The area is cut into square cells of side c and a node lies anywhere in the first c - Apart
// of its cell across and down, so nodes of two different cells are at least Apart on the axis
// where their cells differ: no overlap, whatever the random draw.

struct Cells {
    int Side = Apart, Across = 0, Down = 0;
    int Count() const { return Across * Down; }
};

Cells CellsOf(int side, double width, double height) {
    Cells c;
    c.Side = side;
    c.Across = static_cast<int>(std::floor((width + Apart) / side));
    c.Down = static_cast<int>(std::floor((height + Apart) / side));
    return c;
}

// The largest cells that leave room to choose among (twice as many cells as nodes), else the
// smallest.
Cells CellsFor(int n, double width, double height) {
    for (int side = 40; side > Apart; --side) {
        const Cells c = CellsOf(side, width, height);
        if (c.Count() >= 2 * n) {
            return c;
        }
    }
    return CellsOf(Apart, width, height);
}

std::vector<std::pair<double, double>> ScatterPoints(int n, double x0, double y0, double width,
                                                     double height, SplitMix64& random) {
    const Cells c = CellsFor(n, width, height);
    std::vector<int> order(static_cast<size_t>(c.Count()));
    std::iota(order.begin(), order.end(), 0);
    const double left = x0 + (width - (c.Across * c.Side - Apart)) / 2;
    const double top = y0 + (height - (c.Down * c.Side - Apart)) / 2;
    const int play = c.Side - Apart;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < n && i < c.Count(); ++i) {
        const int pick = i + IndexBelow(random, order.size() - static_cast<size_t>(i));
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(pick)]);
        const int cell = order[static_cast<size_t>(i)];
        const int jx = IndexBelow(random, static_cast<size_t>(play) + 1);
        const int jy = IndexBelow(random, static_cast<size_t>(play) + 1);
        // Whole pixels, so that rounding cannot bring two cells' nodes closer.
        points.push_back({std::floor(left) + (cell % c.Across) * c.Side + jx,
                          std::floor(top) + (cell / c.Across) * c.Side + jy});
    }
    return points;
}

// Links every node to its nearest few (one to five by density) where the link keeps clear of the
// other nodes, then ties the parts together.
// Squared distances, ties to the lower number: the same web on every machine.
void LinkNearest(WebBuilder& w, int density) {
    const int few = 1 + static_cast<int>(std::lround(density * 4.0 / MaxDensity));
    std::vector<std::pair<long, int>> others;
    for (int v = 1; v <= w.Count(); ++v) {
        others.clear();
        const WebNode& a = w.Node(v);
        for (int u = 1; u <= w.Count(); ++u) {
            if (u != v) {
                const long dx = a.X - w.Node(u).X, dy = a.Y - w.Node(u).Y;
                others.push_back({dx * dx + dy * dy, u});
            }
        }
        const size_t take = std::min(others.size(), static_cast<size_t>(few));
        std::partial_sort(others.begin(), others.begin() + static_cast<long>(take), others.end());
        for (size_t k = 0; k < take; ++k) {
            w.LinkIfClear(v, others[k].second);
        }
    }
    w.ConnectParts();
}

WebBuilder MakeScatter(int n, int density, SplitMix64& random, const Area& a) {
    WebBuilder w;
    for (auto [x, y] : ScatterPoints(n, a.X0, a.Y0, a.W, a.H, random)) {
        w.Add(x, y);
    }
    LinkNearest(w, density);
    return w;
}

// The mirror's axis runs down the map's middle; the left half keeps Apart from it, so that a
// node and its mirror image never overlap, nor either with a node on the axis.
int AxisX(const Area& a) {
    return (a.Width - 1) / 2;
}

double HalfWidth(const Area& a) {
    return std::max(0.0, AxisX(a) - Apart - a.X0);
}

// A random web on the left half, and its mirror image on the right: whatever one player can
// do on one side the other can do on the other.
WebBuilder MakeMirror(int n, int density, SplitMix64& random, const Area& a) {
    const int pairs = n / 2;
    const int axis = AxisX(a);
    WebBuilder half;
    for (auto [x, y] : ScatterPoints(pairs, a.X0, a.Y0, HalfWidth(a), a.H, random)) {
        half.Add(x, y);
    }
    LinkNearest(half, density);

    WebBuilder w;
    auto left = [](int i) { return 2 * i - 1; };
    auto right = [](int i) { return 2 * i; };
    for (int i = 1; i <= pairs; ++i) {
        const WebNode& node = half.Node(i);
        w.Add(node.X, node.Y);
        w.Add(2 * axis - node.X, node.Y);
    }
    for (int l = 1; l <= half.LinkCount(); ++l) {
        const WebLink& link = half.Links()[static_cast<size_t>(l)];
        w.Link(left(link.Node1), left(link.Node2));
        w.Link(right(link.Node1), right(link.Node2));
    }
    // The half's links keep clear of the other half and of the axis, which are Apart away at the
    // least; so do their images.
    int middle = 0;
    if (n % 2 == 1) {
        middle = w.Add(axis, a.Y0 + std::floor(random.Next() * (a.H + 1)));
        int nearest = 1;
        for (int i = 1; i <= pairs; ++i) {
            if (w.Distance(middle, left(i)) < w.Distance(middle, left(nearest))) {
                nearest = i;
            }
        }
        // The nearest node on either side: nothing lies nearer to the middle node on its way.
        if (pairs > 0) {
            w.Link(middle, left(nearest));
            w.Link(middle, right(nearest));
        }
    }
    // Bridges across the axis: always from the node nearest to it, by density from its near
    // neighbours in the column of cells beside the axis. Each is its own mirror image, so leaving
    // out one that passes by a node keeps the web symmetric. Nothing lies between the nearest node
    // and its image but the middle node, and a bridge it blocks is not needed: the middle node
    // joins the halves.
    std::vector<int> byNearness(static_cast<size_t>(pairs));
    std::iota(byNearness.begin(), byNearness.end(), 1);
    std::stable_sort(byNearness.begin(), byNearness.end(),
                     [&](int p, int q) { return half.Node(p).X > half.Node(q).X; });
    for (size_t k = 0; k < byNearness.size(); ++k) {
        const int i = byNearness[k];
        if (k == 0 || (axis - half.Node(i).X < 3 * 40 && Chance(random, density / 2))) {
            w.LinkIfClear(left(i), right(i));
        }
    }
    return w;
}

// placesOnly: the nodes without their links, for the shapes whose range is found by trying.
WebBuilder Make(const WebChoice& choice, const Area& a, bool placesOnly = false) {
    SplitMix64 random;
    random.Reset(choice.Seed);
    const int density = std::clamp(choice.Density, 0, MaxDensity);
    WebBuilder w;
    switch (choice.Shape) {
    case WebShape::Grid:
        w = MakeGrid(choice.Nodes, density, random, a);
        break;
    case WebShape::Rings:
        w = MakeRings(choice.Nodes, density, random, a, placesOnly);
        break;
    case WebShape::Tree:
        w = MakeTree(choice.Nodes, density, random, a);
        break;
    case WebShape::Spider:
        w = MakeSpider(choice.Nodes, density, random, a, placesOnly);
        break;
    case WebShape::Scatter:
        w = MakeScatter(choice.Nodes, density, random, a);
        break;
    case WebShape::Mirror:
        w = MakeMirror(choice.Nodes, density, random, a);
        break;
    }
    // Every shape links only where a link keeps clear of the other nodes; the links it had to
    // leave out may have cut the web in parts, which the shortest clear links tie together again.
    if (!placesOnly) {
        w.ConnectParts();
    }
    return w;
}

// The most nodes of a shape whose places do not depend on the seed: the first count whose
// places overlap or leave the map ends the range.
int ScanMaxNodes(WebShape shape, const Area& a) {
    const int least = ShapeInfo(shape).MinNodes;
    int best = least - 1;
    for (int n = least; n <= NodeCap; ++n) {
        WebChoice probe;
        probe.Shape = shape;
        probe.Nodes = n;
        probe.Density = 0;
        if (!Make(probe, a, true).Fault(a.Width, a.Height).empty()) {
            break;
        }
        best = n;
    }
    return best;
}

} // namespace

const std::vector<WebShapeInfo>& WebShapes() {
    static const std::vector<WebShapeInfo> shapes = {
        {WebShape::Grid, "Grid", 4, true},       {WebShape::Rings, "Rings", 7, true},
        {WebShape::Tree, "Tree", 3, true},       {WebShape::Spider, "Spider", 7, true},
        {WebShape::Scatter, "Scatter", 4, true}, {WebShape::Mirror, "Mirror", 4, true},
    };
    return shapes;
}

const WebShapeInfo& ShapeInfo(WebShape shape) {
    for (const WebShapeInfo& info : WebShapes()) {
        if (info.Shape == shape) {
            return info;
        }
    }
    return WebShapes().front();
}

int MaxNodes(WebShape shape, int mapWidth, int mapHeight) {
    const Area a = AreaOf(mapWidth, mapHeight);
    if (a.W <= 0 || a.H <= 0) {
        return 0;
    }
    int most = 0;
    switch (shape) {
    case WebShape::Grid:
        most = FitAlong(a.W) * FitAlong(a.H);
        break;
    case WebShape::Tree: {
        const int perRow = std::max(1, static_cast<int>(std::floor(a.W / Apart)));
        int level = 1;
        for (int row = 0; row < FitAlong(a.H); ++row) {
            most += level;
            level = std::min(2 * level, perRow);
        }
        break;
    }
    case WebShape::Scatter:
        most = CellsOf(Apart, a.W, a.H).Count();
        break;
    case WebShape::Mirror: {
        const Cells half = CellsOf(Apart, HalfWidth(a), a.H);
        most = half.Count() > 0 ? 2 * half.Count() + 1 : 0;
        break;
    }
    case WebShape::Rings:
    case WebShape::Spider: {
        // The search builds every count in turn; its answer for a map never changes, and every
        // web made asks for it.
        static std::mutex guard;
        static std::map<std::tuple<WebShape, int, int>, int> found;
        const std::lock_guard<std::mutex> lock(guard);
        const auto key = std::make_tuple(shape, mapWidth, mapHeight);
        const auto known = found.find(key);
        most = known != found.end() ? known->second : (found[key] = ScanMaxNodes(shape, a));
        break;
    }
    }
    return std::min({most, NodeCap, static_cast<int>(MaxTableCount)});
}

GeneratedWeb GenerateWeb(const WebChoice& choice, int mapWidth, int mapHeight) {
    GeneratedWeb web;
    const WebShapeInfo& info = ShapeInfo(choice.Shape);
    const int most = MaxNodes(choice.Shape, mapWidth, mapHeight);
    if (most < info.MinNodes) {
        web.Error = std::string("The map is too small for the shape ") + info.Name + ".";
        return web;
    }
    if (choice.Nodes < info.MinNodes || choice.Nodes > most) {
        web.Error = std::string(info.Name) + " takes " + std::to_string(info.MinNodes) + " to " +
                    std::to_string(most) + " nodes on this map.";
        return web;
    }
    const WebBuilder w = Make(choice, AreaOf(mapWidth, mapHeight));
    web.Board.Nodes = w.Nodes();
    web.Board.Links = w.Links();
    web.Board.NodeCount = static_cast<int16_t>(w.Count());
    web.Board.LinkCount = static_cast<int16_t>(w.LinkCount());
    const std::string fault = GeneratedWebFault(web.Board, mapWidth, mapHeight);
    if (!fault.empty() || web.Board.NodeCount != choice.Nodes) {
        // Never expected: every shape keeps its nodes apart and joins its parts by construction.
        web = GeneratedWeb();
        web.Error =
            "The web could not be made: " + (fault.empty() ? "wrong node count" : fault) + ".";
        return web;
    }
    web.Ok = true;
    return web;
}

std::string GeneratedWebFault(const Web& web, int mapWidth, int mapHeight) {
    WebBuilder nodesOnly;
    for (int i = 1; i <= web.NodeCount; ++i) {
        nodesOnly.Add(web.Nodes[static_cast<size_t>(i)].X, web.Nodes[static_cast<size_t>(i)].Y);
    }
    std::string fault = nodesOnly.Fault(mapWidth, mapHeight);
    if (!fault.empty()) {
        return fault;
    }
    for (int l = 1; l <= web.LinkCount; ++l) {
        const WebLink& link = web.Links[static_cast<size_t>(l)];
        if (link.Node1 < 1 || link.Node1 > web.NodeCount || link.Node2 < 1 ||
            link.Node2 > web.NodeCount) {
            return "link " + std::to_string(l) + " names a node the web does not have";
        }
        if (link.Node1 == link.Node2) {
            return "link " + std::to_string(l) + " joins a node to itself";
        }
    }
    if (const auto [link, node] =
            FirstCrowdedLink(web.Nodes, web.NodeCount, web.Links, web.LinkCount);
        link != 0) {
        return "link " + std::to_string(link) + " passes within " + std::to_string(LinkClearance) +
               " pixels of node " + std::to_string(node);
    }
    int parts = 0;
    WebParts(web.NodeCount, web.Links, web.LinkCount, &parts);
    if (parts > 1) {
        return "the web falls into " + std::to_string(parts) + " parts";
    }
    return "";
}

} // namespace mesk
