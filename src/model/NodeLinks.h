#pragma once
// For every node, the links that touch it, as the other end of each link. Built once per web so
// that the rules that walk "every link of this node" cost the node's degree, not the whole link
// table.

#include <cstdint>
#include <vector>

namespace mesk {

struct NodeLinks {
    // The web this index describes; an index whose counts differ from the tables' is stale.
    int16_t NodeCount = 0;
    int16_t LinkCount = 0;
    const void* LinksData = nullptr;
    // Other ends of node n's links, in link table order, are Other[First[n] .. First[n + 1] - 1].
    // A link from a node to itself appears once, with the node as its own other end.
    std::vector<int32_t> First;
    std::vector<int16_t> Other;
};

} // namespace mesk
