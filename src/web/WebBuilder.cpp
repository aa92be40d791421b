/*
 * Keeps a growing web in 1-based node and link tables, with entry 0 unused. A set of ordered node
 * pairs makes each link go in only once, and a bucket index lets LinkIfClear check for nodes near
 * a proposed link. Connect and ConnectParts both ask WebParts how the web splits and add links
 * until a single part remains: Connect by repeated closest-pair search, ConnectParts by one
 * spanning tree. Fault checks the finished web against a map with the help of FirstOverlap, and
 * Text writes it in the web file format.
 */
#include "web/WebBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "web/WebFormat.h"
#include "web/WebGeometry.h"

namespace mesk {

// Coordinates are rounded to the nearest pixel, so 10.5 becomes 11. The node also goes into the
// buckets, so later LinkIfClear calls take it into account.
int WebBuilder::Add(double x, double y) {
    nodes_.push_back(WebNode{static_cast<int16_t>(std::lround(x)),
                             static_cast<int16_t>(std::lround(y)), FreeColor, FreeColor});
    // nodes_ starts with one unused entry, so the first node added is number 1.
    const int number = static_cast<int>(nodes_.size()) - 1;
    buckets_.Add(number, nodes_.back());
    return number;
}

void WebBuilder::Link(int a, int b) {
    // The pair is stored smaller end first, so Link(3, 2) after Link(2, 3) finds {2, 3} already
    // present, insert reports false and nothing is added.
    if (a == b || !linked_.insert({std::min(a, b), std::max(a, b)}).second) {
        return;
    }
    links_.push_back(WebLink{static_cast<int16_t>(a), static_cast<int16_t>(b)});
}

bool WebBuilder::LinkIfClear(int a, int b) {
    // Any nonzero result from NodeNearLink refuses the link, and nothing is added.
    if (a == b || buckets_.NodeNearLink(nodes_, a, b) != 0) {
        return false;
    }
    Link(a, b);
    return true;
}

bool WebBuilder::Linked(int a, int b) const {
    return linked_.count({std::min(a, b), std::max(a, b)}) > 0;
}

double WebBuilder::Distance(int a, int b) const {
    return std::hypot(Node(a).X - Node(b).X, Node(a).Y - Node(b).Y);
}

void WebBuilder::Connect() {
    for (;;) {
        int parts = 0;
        // WebParts numbers parts in node order, so node 1 is always in part 0. Each round links
        // part 0 to the nearest node outside it, until one part (or, with no nodes, none) is left.
        const std::vector<int> part = WebParts(Count(), links_, LinkCount(), &parts);
        if (parts <= 1) {
            return;
        }
        int bestA = 0, bestB = 0;
        double best = 1e18;
        // Every ordered pair is scanned on each join. With parts {1, 2} and {3}, the shorter of
        // 1-3 and 2-3 is linked, and the next round finds one part and returns.
        for (int a = 1; a <= Count(); ++a) {
            for (int b = 1; b <= Count(); ++b) {
                if (part[static_cast<size_t>(a)] == 0 && part[static_cast<size_t>(b)] != 0 &&
                    Distance(a, b) < best) {
                    best = Distance(a, b);
                    bestA = a;
                    bestB = b;
                }
            }
        }
        Link(bestA, bestB);
    }
}

void WebBuilder::ConnectParts() {
    const int n = Count();
    int parts = 0;
    std::vector<int> part = WebParts(n, links_, LinkCount(), &parts);
    if (parts <= 1) {
        return;
    }
    // Prim's tree over the complete graph of distances (squared: the same order, cheaper).
    auto squared = [this](int a, int b) {
        const double dx = Node(a).X - Node(b).X, dy = Node(a).Y - Node(b).Y;
        return dx * dx + dy * dy;
    };
    // reach[i] is the squared distance from node i to its nearest tree node so far, and from[i] is
    // that node. A from of 0 means no tree neighbour yet, which works because nodes are numbered
    // from 1.
    std::vector<double> reach(static_cast<size_t>(n) + 1, std::numeric_limits<double>::infinity());
    std::vector<int> from(static_cast<size_t>(n) + 1, 0);
    std::vector<bool> inTree(static_cast<size_t>(n) + 1, false);
    std::vector<std::pair<double, std::pair<int, int>>> tree;
    // Node 1 seeds the tree at distance 0. Each step adds the closest outside node by a linear
    // scan, which makes the whole tree cost n squared with no heap.
    reach[1] = 0;
    for (int step = 0; step < n; ++step) {
        int v = 0;
        for (int i = 1; i <= n; ++i) {
            if (!inTree[static_cast<size_t>(i)] &&
                (v == 0 || reach[static_cast<size_t>(i)] < reach[static_cast<size_t>(v)])) {
                v = i;
            }
        }
        inTree[static_cast<size_t>(v)] = true;
        // Only the first node picked has from 0, so the tree ends with n - 1 edges.
        if (from[static_cast<size_t>(v)] != 0) {
            tree.push_back({reach[static_cast<size_t>(v)], {from[static_cast<size_t>(v)], v}});
        }
        for (int i = 1; i <= n; ++i) {
            const double d = squared(v, i);
            if (!inTree[static_cast<size_t>(i)] && d < reach[static_cast<size_t>(i)]) {
                reach[static_cast<size_t>(i)] = d;
                from[static_cast<size_t>(i)] = v;
            }
        }
    }
    // Kruskal's order over the tree's edges, keeping those that join two parts.
    std::stable_sort(tree.begin(), tree.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    // The union-find runs over parts, not nodes: leader[p] starts as p, so an edge between two
    // nodes of one part is never kept.
    std::vector<int> leader(static_cast<size_t>(parts));
    for (int p = 0; p < parts; ++p) {
        leader[static_cast<size_t>(p)] = p;
    }
    // Path halving: each step points a part at its grandparent, which keeps later finds short.
    auto find = [&](int p) {
        while (leader[static_cast<size_t>(p)] != p) {
            const int up = leader[static_cast<size_t>(p)];
            leader[static_cast<size_t>(p)] = leader[static_cast<size_t>(up)];
            p = up;
        }
        return p;
    };
    // Edges are taken shortest first, and one that joins two separate groups merges them and
    // becomes a link. Since the tree spans every node, exactly parts - 1 links are added.
    for (const auto& [length, ends] : tree) {
        const int pa = find(part[static_cast<size_t>(ends.first)]);
        const int pb = find(part[static_cast<size_t>(ends.second)]);
        if (pa != pb) {
            leader[static_cast<size_t>(pa)] = pb;
            Link(ends.first, ends.second);
        }
    }
}

std::string WebBuilder::Fault(int mapWidth, int mapHeight) const {
    // A node fits only when its whole circle of NodeRadius lies on the map: X must be in
    // NodeRadius to mapWidth - 1 - NodeRadius, and Y likewise.
    const int lo = NodeRadius, hiX = mapWidth - 1 - NodeRadius, hiY = mapHeight - 1 - NodeRadius;
    for (int i = 1; i <= Count(); ++i) {
        const WebNode& n = Node(i);
        if (n.X < lo || n.X > hiX || n.Y < lo || n.Y > hiY) {
            return "node " + std::to_string(i) + " at (" + std::to_string(n.X) + ", " +
                   std::to_string(n.Y) + ") leaves the map";
        }
    }
    // Faults are checked in a fixed order: the first off-map node, then the first overlapping
    // pair, then an empty web.
    const auto [a, b] = FirstOverlap(nodes_, static_cast<int>(Count()));
    if (a != 0) {
        return "nodes " + std::to_string(a) + " and " + std::to_string(b) + " overlap";
    }
    return Count() > 0 ? "" : "the web has no nodes";
}

std::string WebBuilder::Text() const {
    return FormatWeb(nodes_, static_cast<int16_t>(Count()), links_,
                     static_cast<int16_t>(LinkCount()));
}

// Links with an end outside 1..nodeCount are left out of the adjacency rather than rejected. An
// explicit stack replaces recursion, so a long chain of nodes cannot exhaust the call stack.
std::vector<int> WebParts(int nodeCount, const std::vector<WebLink>& links, int linkCount,
                          int* partCount) {
    std::vector<std::vector<int>> next(static_cast<size_t>(nodeCount) + 1);
    for (int l = 1; l <= linkCount; ++l) {
        const WebLink& link = links[static_cast<size_t>(l)];
        if (link.Node1 >= 1 && link.Node1 <= nodeCount && link.Node2 >= 1 &&
            link.Node2 <= nodeCount) {
            next[static_cast<size_t>(link.Node1)].push_back(link.Node2);
            next[static_cast<size_t>(link.Node2)].push_back(link.Node1);
        }
    }
    // -1 marks a node not yet given a part.
    std::vector<int> part(static_cast<size_t>(nodeCount) + 1, -1);
    int parts = 0;
    for (int i = 1; i <= nodeCount; ++i) {
        if (part[static_cast<size_t>(i)] >= 0) {
            continue;
        }
        std::vector<int> stack{i};
        part[static_cast<size_t>(i)] = parts;
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (int w : next[static_cast<size_t>(v)]) {
                if (part[static_cast<size_t>(w)] < 0) {
                    part[static_cast<size_t>(w)] = parts;
                    stack.push_back(w);
                }
            }
        }
        ++parts;
    }
    if (partCount != nullptr) {
        *partCount = parts;
    }
    return part;
}

std::pair<int, int> FirstOverlap(const std::vector<WebNode>& nodes, int nodeCount) {
    // A bucket as wide as the overlap distance plus one: overlapping nodes lie in the same bucket
    // or in neighbouring ones.
    constexpr int Side = OverlapDistance + 1;
    // Division that rounds toward negative infinity, so v = -1 lands in bucket -1 rather than
    // sharing bucket 0 with v = 0.
    auto bucketOf = [](int v) { return v >= 0 ? v / Side : -((-v + Side - 1) / Side); };
    auto key = [](int bx, int by) {
        // by is cast to uint32_t so that a negative by does not sign-extend over bx in the upper
        // 32 bits.
        return (static_cast<int64_t>(bx) << 32) ^ static_cast<uint32_t>(by);
    };
    std::unordered_map<int64_t, std::vector<int>> buckets;
    std::pair<int, int> first{0, 0};
    // Each node is compared only with earlier nodes in the 3 by 3 block of buckets around its own,
    // and then joins its bucket. Every pair is thus met once as (j, i) with j < i, and the
    // smallest such pair is kept.
    for (int i = 1; i <= nodeCount; ++i) {
        const WebNode& n = nodes[static_cast<size_t>(i)];
        const int bx = bucketOf(n.X), by = bucketOf(n.Y);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto found = buckets.find(key(bx + dx, by + dy));
                if (found == buckets.end()) {
                    continue;
                }
                for (int j : found->second) {
                    const WebNode& m = nodes[static_cast<size_t>(j)];
                    if (std::abs(n.X - m.X) <= OverlapDistance &&
                        std::abs(n.Y - m.Y) <= OverlapDistance &&
                        (first.first == 0 || std::make_pair(j, i) < first)) {
                        first = {j, i};
                    }
                }
            }
        }
        buckets[key(bx, by)].push_back(i);
    }
    return first;
}

} // namespace mesk
