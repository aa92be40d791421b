/*
 * Finds links that run too close to a node that is not one of their own ends. Nodes are filed into
 * square buckets by position, so each link tests only the nodes in the buckets its clearance box
 * touches. FirstCrowdedLink builds the buckets once and walks the links in table order, asking
 * NodeNearLink, which asks PassesNear for each candidate.
 */
#include "web/LinkClearance.h"

#include <algorithm>

namespace mesk {
namespace {

// Wide enough that a link's neighbourhood spans few buckets, narrow enough that a bucket holds few
// nodes (nodes of a board are at least OverlapDistance + 1 apart on one axis).
constexpr int BucketSide = 16;

// Floor division, so buckets stay BucketSide wide across zero: 17 falls in bucket 1, -1 and -16 in
// bucket -1, and -17 in bucket -2.
int BucketOf(int v) {
    return v >= 0 ? v / BucketSide : -((-v + BucketSide - 1) / BucketSide);
}

} // namespace

// True when c lies closer than LinkClearance to the segment from a to b. Squares are compared in
// 64-bit, so no square root is taken.
bool PassesNear(const WebNode& a, const WebNode& b, const WebNode& c) {
    const int64_t dx = b.X - a.X, dy = b.Y - a.Y;
    const int64_t wx = c.X - a.X, wy = c.Y - a.Y;
    const int64_t limit = static_cast<int64_t>(LinkClearance) * LinkClearance;
    const int64_t along = wx * dx + wy * dy;
    const int64_t length = dx * dx + dy * dy;
    // The projection of c falls at or before a, or the link has no length, so the distance is
    // measured to a.
    if (along <= 0 || length == 0) {
        return wx * wx + wy * wy < limit;
    }
    // The projection falls at or past b, so the distance is measured to b.
    if (along >= length) {
        const int64_t vx = c.X - b.X, vy = c.Y - b.Y;
        return vx * vx + vy * vy < limit;
    }
    // The squared distance from c to the line is (|w|^2 * length - along^2) / length.
    return (wx * wx + wy * wy) * length - along * along < limit * length;
}

int64_t NodeBuckets::Key(int bx, int by) {
    // bx fills the high 32 bits and by, taken as unsigned, the low 32, so two different bucket
    // pairs never share a key.
    return (static_cast<int64_t>(bx) << 32) ^ static_cast<uint32_t>(by);
}

void NodeBuckets::Add(int number, const WebNode& node) {
    buckets_[Key(BucketOf(node.X), BucketOf(node.Y))].push_back(number);
}

int NodeBuckets::NodeNearLink(const std::vector<WebNode>& nodes, int a, int b) const {
    const WebNode& p = nodes[static_cast<size_t>(a)];
    const WebNode& q = nodes[static_cast<size_t>(b)];
    // The link's bounding box grown by LinkClearance on every side; a node near the link can only
    // lie in a bucket this box touches.
    const int left = BucketOf(std::min(p.X, q.X) - LinkClearance);
    const int right = BucketOf(std::max(p.X, q.X) + LinkClearance);
    const int top = BucketOf(std::min(p.Y, q.Y) - LinkClearance);
    const int bottom = BucketOf(std::max(p.Y, q.Y) + LinkClearance);
    int first = 0;
    for (int by = top; by <= bottom; ++by) {
        for (int bx = left; bx <= right; ++bx) {
            const auto found = buckets_.find(Key(bx, by));
            if (found == buckets_.end()) {
                continue;
            }
            for (int c : found->second) {
                // Buckets are visited by position, not by number, so the smallest match is kept.
                // The number test comes first to skip PassesNear for nodes that could not win.
                if (c != a && c != b && (first == 0 || c < first) &&
                    PassesNear(p, q, nodes[static_cast<size_t>(c)])) {
                    first = c;
                }
            }
        }
    }
    return first;
}

std::pair<int, int> FirstCrowdedLink(const std::vector<WebNode>& nodes, int nodeCount,
                                     const std::vector<WebLink>& links, int linkCount) {
    NodeBuckets buckets;
    for (int i = 1; i <= nodeCount; ++i) {
        buckets.Add(i, nodes[static_cast<size_t>(i)]);
    }
    for (int l = 1; l <= linkCount; ++l) {
        const WebLink& link = links[static_cast<size_t>(l)];
        // A link with an end outside the node table is skipped rather than read.
        if (link.Node1 < 1 || link.Node1 > nodeCount || link.Node2 < 1 || link.Node2 > nodeCount) {
            continue;
        }
        if (const int near = buckets.NodeNearLink(nodes, link.Node1, link.Node2); near != 0) {
            // The first crowded link in table order, paired with the lowest-numbered node near it;
            // {0, 0} below means no link is crowded.
            return {l, near};
        }
    }
    return {0, 0};
}

} // namespace mesk
