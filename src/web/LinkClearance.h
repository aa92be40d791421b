#pragma once
// How close a link may run to a node it does not join. A link that passes over or beside another
// node's centre looks like two links through that node, and a player can no longer tell which
// nodes border which.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/Web.h"

namespace mesk {

// A link keeps at least this far from the centre of every node it does not join, in pixels.
constexpr int LinkClearance = 10;

// Whether the straight line from a to b passes closer than LinkClearance to c. Exact: whole
// numbers throughout.
bool PassesNear(const WebNode& a, const WebNode& b, const WebNode& c);

// Node numbers sorted into square buckets, so that the nodes near a link are found without
// looking at every node of a large web.
class NodeBuckets {
  public:
    void Add(int number, const WebNode& node);
    // Whether the link from node a to node b (numbers into nodes) passes closer than LinkClearance
    // to any other node added; the first such node's number, 0 for none.
    int NodeNearLink(const std::vector<WebNode>& nodes, int a, int b) const;

  private:
    static int64_t Key(int bx, int by);
    std::unordered_map<int64_t, std::vector<int>> buckets_;
};

// The first link (in table order) that passes closer than LinkClearance to a node it does not
// join, and that node: {link, node}, {0, 0} when every link keeps clear.
std::pair<int, int> FirstCrowdedLink(const std::vector<WebNode>& nodes, int nodeCount,
                                     const std::vector<WebLink>& links, int linkCount);

} // namespace mesk
