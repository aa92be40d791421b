// The designs of the sample webs. Every position is computed here; the data generator writes
// each web with the program's own writer after checking it against the map.

#include "web/SampleWebs.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Random.h"

namespace mesk {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int MapWidth = SampleMapWidth;
constexpr int MapHeight = SampleMapHeight;
// The map's middle in pixel terms: pixels run 0 to MapWidth - 1, so a width of 10 gives 4.5,
// halfway between pixels 4 and 5.
constexpr double CX = MapWidth / 2.0 - 0.5;
constexpr double CY = MapHeight / 2.0 - 0.5;

// A triangle of triangles: the smallest web worth a game.
WebBuilder Triad() {
    // Seven nodes and twelve links: three corners, the midpoint of each side, and one centre node.
    WebBuilder w;
    const double r = 130;
    int corner[3], mid[3];
    for (int k = 0; k < 3; ++k) {
        // Starting at -Pi / 2 puts the first corner on the vertical through CX at the smallest y;
        // corners are stretched 1.25 across and shifted 10 pixels in y.
        const double a = -Pi / 2 + 2 * Pi * k / 3;
        corner[k] = w.Add(CX + r * 1.25 * std::cos(a), CY + 10 + r * std::sin(a));
    }
    for (int k = 0; k < 3; ++k) {
        const WebNode &p = w.Node(corner[k]), &q = w.Node(corner[(k + 1) % 3]);
        mid[k] = w.Add((p.X + q.X) / 2.0, (p.Y + q.Y) / 2.0);
    }
    // The three corners average to CY + 10, so the centre node lies 10 pixels further in y than
    // the triangle's centroid.
    const int centre = w.Add(CX, CY + 10 + 10);
    for (int k = 0; k < 3; ++k) {
        // Each midpoint links its two corners, the next midpoint and the centre, giving midpoints
        // five links, corners two and the centre three.
        w.Link(corner[k], mid[k]);
        w.Link(mid[k], corner[(k + 1) % 3]);
        w.Link(mid[k], mid[(k + 1) % 3]);
        w.Link(mid[k], centre);
    }
    return w;
}

// Two concentric rings, the inner one half as fine, each inner node holding two outer ones.
WebBuilder Rings() {
    // 36 nodes: the outer ring of 24 has three links each, the inner ring of 12 four.
    WebBuilder w;
    const int outer = 24, inner = 12;
    std::vector<int> o, in;
    for (int k = 0; k < outer; ++k) {
        const double a = 2 * Pi * k / outer;
        o.push_back(w.Add(CX + 290 * std::cos(a), CY + 150 * std::sin(a)));
    }
    for (int k = 0; k < inner; ++k) {
        // The quarter step turns inner node k by 7.5 degrees, halfway between outer nodes 2k (at
        // 30k degrees) and 2k + 1 (at 30k + 15), the two it links to.
        const double a = 2 * Pi * (k + 0.25) / inner;
        in.push_back(w.Add(CX + 150 * std::cos(a), CY + 78 * std::sin(a)));
    }
    for (int k = 0; k < outer; ++k) {
        w.Link(o[static_cast<size_t>(k)], o[static_cast<size_t>((k + 1) % outer)]);
    }
    for (int k = 0; k < inner; ++k) {
        w.Link(in[static_cast<size_t>(k)], in[static_cast<size_t>((k + 1) % inner)]);
        w.Link(in[static_cast<size_t>(k)], o[static_cast<size_t>(2 * k)]);
        w.Link(in[static_cast<size_t>(k)], o[static_cast<size_t>(2 * k + 1)]);
    }
    return w;
}

// A five-pointed star inside a circle: hub, inner pentagon, tips, and arcs between the tips.
WebBuilder Star() {
    WebBuilder w;
    const double R = 150;
    // Hub, five inner, five tips and ten arc nodes: 21 nodes.
    const int hub = w.Add(CX, CY);
    std::vector<int> inner, tips, circle;
    for (int k = 0; k < 5; ++k) {
        // Inner nodes sit half a step (36 degrees) round from the tips, at 0.42 of their radius,
        // so tip k lies between inner k - 1 and inner k.
        const double a = -Pi / 2 + 2 * Pi * (k + 0.5) / 5;
        inner.push_back(w.Add(CX + 0.42 * R * std::cos(a), CY + 0.42 * R * std::sin(a)));
    }
    for (int k = 0; k < 5; ++k) {
        const double a = -Pi / 2 + 2 * Pi * k / 5;
        tips.push_back(w.Add(CX + R * std::cos(a), CY + R * std::sin(a)));
    }
    for (int k = 0; k < 5; ++k) {
        // circle holds 15 nodes in angular order: each tip, then the arc nodes a third and two
        // thirds of the way to the next tip. Only arc nodes are stretched 1.15 across.
        circle.push_back(tips[static_cast<size_t>(k)]);
        for (int m = 1; m <= 2; ++m) {
            const double a = -Pi / 2 + 2 * Pi * (k + m / 3.0) / 5;
            circle.push_back(w.Add(CX + R * 1.15 * std::cos(a), CY + R * std::sin(a)));
        }
    }
    for (int k = 0; k < 5; ++k) {
        w.Link(hub, inner[static_cast<size_t>(k)]);
        w.Link(inner[static_cast<size_t>(k)], inner[static_cast<size_t>((k + 1) % 5)]);
        w.Link(tips[static_cast<size_t>(k)], inner[static_cast<size_t>(k)]);
        // (k + 4) % 5 is inner k - 1 without going negative, the other inner node flanking tip k.
        w.Link(tips[static_cast<size_t>(k)], inner[static_cast<size_t>((k + 4) % 5)]);
    }
    for (size_t k = 0; k < circle.size(); ++k) {
        w.Link(circle[k], circle[(k + 1) % circle.size()]);
    }
    return w;
}

// A plain lattice, four neighbours each.
WebBuilder Grid() {
    WebBuilder w;
    const int cols = 16, rows = 8;
    // id(r, c) counts nodes in the order they are added, row by row from 1, and is used in place
    // of Add's return value.
    auto id = [&](int r, int c) { return 1 + r * cols + c; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // 128 nodes from (30, 30) to (600, 310): 38 pixels apart across, 40 down.
            w.Add(30 + c * 38, 30 + r * 40);
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Only right and down links are made, so each pair is linked once: 120 across plus 112
            // down, 232 links.
            if (c + 1 < cols) {
                w.Link(id(r, c), id(r, c + 1));
            }
            if (r + 1 < rows) {
                w.Link(id(r, c), id(r + 1, c));
            }
        }
    }
    return w;
}

// A flattened spiral: one long thread, each node tied to its neighbour on the turn inside.
WebBuilder Spiral() {
    WebBuilder w;
    // r grows linearly with theta and would reach 1 at 4.25 turns, where the loop stops; starting
    // at 0.6 of a turn makes r start near 0.14.
    const double turns = 4.25, gap = 1.0 / turns;
    std::vector<std::pair<int, double>> placed; // node, angle
    double theta = 2 * Pi * 0.6;
    while (theta < 2 * Pi * turns) {
        const double r = theta / (2 * Pi) * gap; // 0..1
        placed.push_back(
            {w.Add(CX + 300 * r * std::cos(theta), CY + 158 * r * std::sin(theta)), theta});
        // Equal steps along the flattened curve, not equal angles.
        const double speed = std::hypot(300 * r * std::sin(theta), 158 * r * std::cos(theta));
        // speed is how fast the point moves per radian at fixed r, so a step of 26 / speed radians
        // covers about 26 pixels. The floor of 30 limits a step to 26/30 radian where the curve is
        // slow.
        theta += 26.0 / std::max(speed, 30.0);
    }
    for (size_t i = 1; i < placed.size(); ++i) {
        w.Link(placed[i - 1].first, placed[i].first);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        int best = 0;
        double bestGap = 1e9;
        for (size_t j = 0; j < i; ++j) {
            // How many turns node j lies behind node i; angles only grow along the list, so one
            // turn back is the neighbour on the turn inside.
            const double turnsBack = (placed[i].second - placed[j].second) / (2 * Pi);
            if (std::fabs(turnsBack - 1.0) < bestGap) {
                bestGap = std::fabs(turnsBack - 1.0);
                best = placed[j].first;
            }
        }
        // A cross-tie needs an earlier node within 0.06 turn (about 22 degrees) of one turn back.
        // Only even positions get one, so ties alternate along the thread; at position 0 best
        // stays 0.
        if (best != 0 && bestGap < 0.06 && i % 2 == 0) {
            w.Link(best, placed[i].first);
        }
    }
    w.Connect();
    return w;
}

// A hexagon cut from a triangular lattice: six neighbours inside, the densest web here.
WebBuilder Hexagon() {
    WebBuilder w;
    // Rows r = -6 to 6 hold 13 - |r| nodes, 7 at the ends and 13 in the middle: 127 nodes.
    const int n = 6;
    const double dx = 28, dy = 24;
    std::vector<std::vector<int>> id(2 * n + 1);
    for (int r = -n; r <= n; ++r) {
        const int len = 2 * n + 1 - std::abs(r);
        for (int k = 0; k < len; ++k) {
            // Each row is centred on CX with 28 pixels between nodes, so neighbouring rows are
            // offset 14 across and 24 down.
            const double x = CX + (k - (len - 1) / 2.0) * dx;
            id[static_cast<size_t>(r + n)].push_back(w.Add(x, CY + r * dy));
        }
    }
    for (int r = -n; r <= n; ++r) {
        const auto& row = id[static_cast<size_t>(r + n)];
        for (size_t k = 0; k + 1 < row.size(); ++k) {
            w.Link(row[k], row[k + 1]);
        }
        if (r == n) {
            continue;
        }
        const auto& next = id[static_cast<size_t>(r + n + 1)];
        // In the upper half the next row is one longer, and row[k] takes next[k] and next[k + 1],
        // 14 pixels either side of it. In the lower half the next row is one shorter, and row[k]
        // takes next[k - 1] and next[k] where they exist, so the row's end nodes get one down-link
        // each.
        for (size_t k = 0; k < row.size(); ++k) {
            // The longer row of a pair hangs one position further out on each side.
            if (next.size() > row.size()) {
                w.Link(row[k], next[k]);
                w.Link(row[k], next[k + 1]);
            } else {
                if (k < next.size()) {
                    w.Link(row[k], next[k]);
                }
                if (k >= 1) {
                    w.Link(row[k], next[k - 1]);
                }
            }
        }
    }
    return w;
}

// A honeycomb laid out as a zigzag brick wall: three neighbours each.
WebBuilder Honeycomb() {
    WebBuilder w;
    // 200 nodes, 30 pixels apart across and 32 down.
    const int cols = 20, rows = 10;
    auto id = [&](int r, int c) { return 1 + r * cols + c; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Nodes with r + c even sit 5 pixels further in y and the rest 5 less, so each linked
            // vertical pair is drawn 22 pixels apart instead of 32.
            w.Add(30 + c * 30, 26 + r * 32 + ((r + c) % 2 == 0 ? 5 : -5));
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols) {
                w.Link(id(r, c), id(r, c + 1));
            }
            // Down links start only at even r + c, and (r + 1, c) is then odd. So every node has
            // at most one vertical link, down when even and up when odd, and inner nodes get three
            // links.
            if (r + 1 < rows && (r + c) % 2 == 0) {
                w.Link(id(r, c), id(r + 1, c));
            }
        }
    }
    return w;
}

// An orb web: rings around a hub, the spokes doubling after the first ring.
WebBuilder Spider() {
    WebBuilder w;
    // Hub plus six rings, 6 nodes in the first and 12 in each other: 67 nodes.
    const int hub = w.Add(CX, CY);
    std::vector<std::vector<int>> rings;
    for (int ring = 1; ring <= 6; ++ring) {
        const int count = ring == 1 ? 6 : 12;
        std::vector<int> nodes;
        for (int k = 0; k < count; ++k) {
            const double a = 2 * Pi * k / count + (ring % 2) * 0.08;
            nodes.push_back(w.Add(CX + 49 * ring * std::cos(a), CY + 26 * ring * std::sin(a)));
        }
        rings.push_back(nodes);
    }
    for (size_t ring = 0; ring < rings.size(); ++ring) {
        const auto& nodes = rings[ring];
        for (size_t k = 0; k < nodes.size(); ++k) {
            w.Link(nodes[k], nodes[(k + 1) % nodes.size()]);
            // rings[0] ties to the hub. The 12-node second ring ties node k to rings[0][k / 2],
            // two per inner node, and each further ring ties node k to the same k one ring in.
            if (ring == 0) {
                w.Link(hub, nodes[k]);
            } else if (ring == 1) {
                w.Link(rings[0][k / 2], nodes[k]);
            } else {
                w.Link(rings[ring - 1][k], nodes[k]);
            }
        }
    }
    return w;
}

// A ladder that snakes across the map.
WebBuilder Ladder() {
    WebBuilder w;
    const int steps = 24;
    std::vector<int> top, bottom;
    for (int k = 0; k < steps; ++k) {
        // Rungs run evenly from x = 24 to MapWidth - 24. The centre line swings 100 pixels either
        // side of CY over one and a half sine periods, with the rails 28 either side of it.
        const double x = 24 + k * (MapWidth - 48.0) / (steps - 1);
        const double y = CY + 100 * std::sin(2 * Pi * k / (steps - 1) * 1.5);
        top.push_back(w.Add(x, y - 28));
        bottom.push_back(w.Add(x, y + 28));
    }
    for (int k = 0; k < steps; ++k) {
        w.Link(top[static_cast<size_t>(k)], bottom[static_cast<size_t>(k)]);
        if (k + 1 < steps) {
            w.Link(top[static_cast<size_t>(k)], top[static_cast<size_t>(k + 1)]);
            w.Link(bottom[static_cast<size_t>(k)], bottom[static_cast<size_t>(k + 1)]);
        }
    }
    return w;
}

// A binary tree with its leaves strung together.
WebBuilder Tree() {
    WebBuilder w;
    // Levels 0 to 5 hold 1 to 32 nodes, 63 in all, 58 pixels apart in y from 22.
    const int depth = 5;
    std::vector<std::vector<int>> levels;
    for (int level = 0; level <= depth; ++level) {
        const int count = 1 << level;
        std::vector<int> nodes;
        for (int k = 0; k < count; ++k) {
            // Each node is centred in an equal slice of the width between 14-pixel margins: with
            // count 2 the centres fall a quarter and three quarters of the way across.
            const double x = 14 + (k + 0.5) * (MapWidth - 28.0) / count;
            nodes.push_back(w.Add(x, 22 + level * 58));
        }
        levels.push_back(nodes);
    }
    for (int level = 1; level <= depth; ++level) {
        const auto& nodes = levels[static_cast<size_t>(level)];
        for (size_t k = 0; k < nodes.size(); ++k) {
            // Node k's parent is k / 2 one level up, so each parent gets two children.
            w.Link(levels[static_cast<size_t>(level - 1)][k / 2], nodes[k]);
        }
    }
    const auto& leaves = levels.back();
    // The 32 leaves form a path of 31 links, adding cycles across the tree.
    for (size_t k = 0; k + 1 < leaves.size(); ++k) {
        w.Link(leaves[k], leaves[k + 1]);
    }
    return w;
}

// A maze on a fine lattice: a random spanning tree, every dead end opened to one more neighbour.
WebBuilder Maze() {
    WebBuilder w;
    const int cols = 28, rows = 14;
    auto id = [&](int r, int c) { return 1 + r * cols + c; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            w.Add(18 + c * 22, 26 + r * 22);
        }
    }
    SplitMix64 random;
    // The seed is a constant, so the maze depends only on the generator and each run builds the
    // same web.
    random.Reset(0x4D415A45);
    auto neighbours = [&](int r, int c) {
        std::vector<std::pair<int, int>> out;
        const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            const int nr = r + dr[k], nc = c + dc[k];
            if (nr >= 0 && nr < rows && nc >= 0 && nc < cols) {
                out.push_back({nr, nc});
            }
        }
        return out;
    };
    std::vector<bool> seen(static_cast<size_t>(rows * cols) + 1, false);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[static_cast<size_t>(id(0, 0))] = true;
    // A depth-first walk: from the top cell, step to a random unseen neighbour and link it, or
    // back up when none is left. Every cell is reached once, so the links form a spanning tree of
    // 391 links over the 392 nodes.
    while (!stack.empty()) {
        auto [r, c] = stack.back();
        std::vector<std::pair<int, int>> open;
        for (auto [nr, nc] : neighbours(r, c)) {
            if (!seen[static_cast<size_t>(id(nr, nc))]) {
                open.push_back({nr, nc});
            }
        }
        if (open.empty()) {
            stack.pop_back();
            continue;
        }
        // Next() scaled by the count and truncated to an index picks one of the open neighbours.
        auto [nr, nc] = open[static_cast<size_t>(random.Next() * open.size())];
        seen[static_cast<size_t>(id(nr, nc))] = true;
        w.Link(id(r, c), id(nr, nc));
        stack.push_back({nr, nc});
    }
    std::vector<int> degree(static_cast<size_t>(rows * cols) + 1, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            for (auto [nr, nc] : neighbours(r, c)) {
                // Every link so far joins lattice neighbours, so counting linked neighbours gives
                // each node's full degree.
                degree[static_cast<size_t>(id(r, c))] += w.Linked(id(r, c), id(nr, nc)) ? 1 : 0;
            }
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Dead ends are opened in scan order and both degrees are raised, so a later dead end
            // already linked by an earlier one has degree 2 and is skipped.
            if (degree[static_cast<size_t>(id(r, c))] != 1) {
                continue;
            }
            // A dead end has at least two lattice neighbours and one link, so closed always has an
            // entry.
            std::vector<std::pair<int, int>> closed;
            for (auto [nr, nc] : neighbours(r, c)) {
                if (!w.Linked(id(r, c), id(nr, nc))) {
                    closed.push_back({nr, nc});
                }
            }
            auto [nr, nc] = closed[static_cast<size_t>(random.Next() * closed.size())];
            w.Link(id(r, c), id(nr, nc));
            ++degree[static_cast<size_t>(id(r, c))];
            ++degree[static_cast<size_t>(id(nr, nc))];
        }
    }
    return w;
}

// Scattered nodes, each tied to its three nearest: irregular and lopsided.
WebBuilder Scatter() {
    WebBuilder w;
    SplitMix64 random;
    random.Reset(0x53434154);
    std::vector<std::pair<double, double>> points;
    // Stops at 140 nodes or 20000 tries, discarding any point within 30 pixels of one already
    // kept.
    for (int tries = 0; tries < 20000 && points.size() < 140; ++tries) {
        // Denser towards the left: a lopsided board makes for uneven openings.
        const double u = random.Next();
        // The fraction across is 0.6u^2 + 0.4u: 0 at u = 0 and 1 at u = 1, but only 0.35 at u =
        // 0.5, so half the samples land in the left 35 percent.
        const double x = 16 + (MapWidth - 32) * u * u * 0.6 + (MapWidth - 32) * u * 0.4;
        const double y = 16 + (MapHeight - 32) * random.Next();
        bool clear = true;
        for (auto [px, py] : points) {
            if (std::hypot(px - x, py - y) < 30) {
                clear = false;
                break;
            }
        }
        if (clear) {
            points.push_back({x, y});
            w.Add(x, y);
        }
    }
    for (int a = 1; a <= w.Count(); ++a) {
        std::vector<int> others;
        for (int b = 1; b <= w.Count(); ++b) {
            if (b != a) {
                others.push_back(b);
            }
        }
        // Only the three nearest to a need ordering. A node may also be among others' nearest, so
        // degrees can exceed three.
        std::partial_sort(others.begin(), others.begin() + 3, others.end(),
                          [&](int p, int q) { return w.Distance(a, p) < w.Distance(a, q); });
        for (int k = 0; k < 3; ++k) {
            w.Link(a, others[static_cast<size_t>(k)]);
        }
    }
    w.Connect();
    return w;
}

// Two wheels of different sizes joined by a narrow bridge.
WebBuilder Twins() {
    WebBuilder w;
    // wheel adds a hub, then an inner and a rim node per spoke, and returns the rim numbers in
    // angle order, rim[0] at angle 0. Only every second inner node joins the hub.
    auto wheel = [&](double cx, double cy, double rx, double ry, int spokes) {
        const int hub = w.Add(cx, cy);
        std::vector<int> inner, rim;
        for (int k = 0; k < spokes; ++k) {
            const double a = 2 * Pi * k / spokes;
            inner.push_back(w.Add(cx + rx * 0.5 * std::cos(a), cy + ry * 0.5 * std::sin(a)));
            rim.push_back(w.Add(cx + rx * std::cos(a), cy + ry * std::sin(a)));
        }
        for (int k = 0; k < spokes; ++k) {
            const size_t i = static_cast<size_t>(k), j = static_cast<size_t>((k + 1) % spokes);
            if (k % 2 == 0) {
                w.Link(hub, inner[i]);
            }
            w.Link(inner[i], rim[i]);
            w.Link(inner[i], inner[j]);
            w.Link(rim[i], rim[j]);
        }
        return rim;
    };
    // The left wheel has 21 nodes, with rim[0] at x 280; the right has 17, with rim[4] at angle Pi
    // and x 370.
    const auto left = wheel(150, CY, 130, 150, 10);
    const auto right = wheel(470, CY - 20, 100, 110, 8);
    // The bridge runs from the left wheel's east rim to the right wheel's west rim.
    const int b1 = w.Add(305, CY - 10), b2 = w.Add(340, CY - 14);
    // The bridge nodes at x 305 and 340 split the gap from 280 to 370 into three links.
    w.Link(left[0], b1);
    w.Link(b1, b2);
    w.Link(b2, right[4]);
    return w;
}

} // namespace

const std::vector<SampleWebDesign>& SampleWebDesigns() {
    // Built once, on the first call, as a function-local static; callers see the designs in this
    // order, each file name paired with its builder.
    static const std::vector<SampleWebDesign> designs = {
        {"TRIAD.WEB", Triad},         {"RINGS.WEB", Rings},   {"STAR.WEB", Star},
        {"GRID.WEB", Grid},           {"SPIRAL.WEB", Spiral}, {"HEXAGON.WEB", Hexagon},
        {"HONEYCOMB.WEB", Honeycomb}, {"SPIDER.WEB", Spider}, {"LADDER.WEB", Ladder},
        {"TREE.WEB", Tree},           {"MAZE.WEB", Maze},     {"SCATTER.WEB", Scatter},
        {"TWINS.WEB", Twins},
    };
    return designs;
}

} // namespace mesk
