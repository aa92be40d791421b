#pragma once
// Builds a web from geometry: nodes placed at computed points (rounded to whole pixels), links
// added once per pair. The sample webs and the Spinner's Generate Web both make their webs here.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/ProgramState.h"
#include "web/LinkClearance.h"

namespace mesk {

class WebBuilder {
  public:
    // Returns the new node's number.
    int Add(double x, double y);
    // Links a and b unless they are one node or already linked.
    void Link(int a, int b);
    // Links a and b as Link does, but only when the link keeps LinkClearance from every node
    // placed so far; true when they are linked now.
    bool LinkIfClear(int a, int b);
    bool Linked(int a, int b) const;
    int Count() const { return static_cast<int>(nodes_.size()) - 1; }
    int LinkCount() const { return static_cast<int>(links_.size()) - 1; }
    const WebNode& Node(int i) const { return nodes_[static_cast<size_t>(i)]; }
    double Distance(int a, int b) const;

    // Joins every part of the web to the first by its closest pair of nodes, one pair at a time:
    // simple, and quadratic per join, so meant for the small sample webs.
    void Connect();
    // Joins every part of the web by the shortest links that tie the parts together (the
    // parts' links of a minimum spanning tree over all nodes): quadratic once, for large webs.
    // When no two nodes overlap, each link it adds keeps LinkClearance from every other node: a
    // node that near a shortest link between two parts would be nearer than its ends to both, and
    // so give a shorter link between them.
    void ConnectParts();

    // What keeps the web from being a playable board on a map of the given size, empty when
    // nothing does: a node whose circle leaves the map, two nodes that overlap, no nodes at all.
    std::string Fault(int mapWidth, int mapHeight) const;

    const std::vector<WebNode>& Nodes() const { return nodes_; }
    const std::vector<WebLink>& Links() const { return links_; }
    // The web file's text.
    std::string Text() const;

  private:
    std::vector<WebNode> nodes_ = std::vector<WebNode>(1);
    std::vector<WebLink> links_ = std::vector<WebLink>(1);
    std::set<std::pair<int, int>> linked_;
    NodeBuckets buckets_;
};

// The parts a web falls into: part[i] for node i (0 unused), numbered from 0 in node order.
std::vector<int> WebParts(int nodeCount, const std::vector<WebLink>& links, int linkCount,
                          int* partCount = nullptr);

// The first pair of overlapping nodes (within OverlapDistance on both axes) as node numbers,
// {0, 0} when none overlap. Linear: nodes are sorted into buckets of the overlap's size.
std::pair<int, int> FirstOverlap(const std::vector<WebNode>& nodes, int nodeCount);

} // namespace mesk
