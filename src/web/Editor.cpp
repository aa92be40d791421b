/*
 * Carries out the Spinner's presses on the node and link tables. Both tables are numbered from 1
 * with the vector's slot 0 left unused, so each vector's size stays one more than its count. A
 * press comes in through NodeClicked or EmptyClicked and a release through ReleaseNode;
 * MovePending and LinkPending, together with EditNode, carry a half-done move or link from the
 * first click to the second. AddNode, MoveNode, AddLink and DeleteNode each change the tables
 * first, then make their Record call to the edit history, then set WebChanged and redraw.
 */
#include "web/Editor.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "web/EditHistory.h"
#include "web/MapBounds.h"

namespace mesk {
namespace {

// Button codes compared with the button argument of NodeClicked and EmptyClicked; any other code
// adds, moves and links nothing.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;

// Whole pixels, halves to even. The coordinate has been brought onto the map already, so it fits
// the 16-bit field.
int16_t ToPixel(float v) {
    return static_cast<int16_t>(std::nearbyint(static_cast<double>(v)));
}

// The counts are 16-bit in the file and in the tables: one record past the largest count is
// refused with a message rather than wrapping the count.
bool RefusedAsFull(Frontend& fe, int16_t count, const std::string& record) {
    // A count below MaxTableCount leaves room for one more record, so the caller's increment can
    // never pass the largest count.
    if (count < MaxTableCount) {
        return false;
    }
    fe.Message("The web already has " + std::to_string(MaxTableCount) + " " + record +
                   "s, the most it can hold.  No " + record + " was added.",
               ProgramName, MsgIcon::Exclamation);
    return true;
}

} // namespace

int16_t FindNodeAt(const ProgramState& state, float x, float y, int r) {
    int16_t result = 0;
    for (int i = 1; i <= state.Board.NodeCount; ++i) {
        const WebNode& node = state.Board.Nodes[static_cast<size_t>(i)];
        // Each distance is rounded to whole pixels before the test. With r = 5, a node 5.4 away on
        // an axis still counts and one 5.6 away does not.
        const double dx = std::nearbyint(std::fabs(static_cast<double>(x) - node.X));
        const double dy = std::nearbyint(std::fabs(static_cast<double>(y) - node.Y));
        if (dx <= r && dy <= r) {
            if (!state.Editor.MovePending) {
                return static_cast<int16_t>(i);
            }
            if (i != state.Editor.EditNode) {
                result = static_cast<int16_t>(i);
            }
        }
    }
    return result;
}

void NodeClicked(ProgramState& state, Frontend& fe, int16_t n, int button) {
    // A second click on a node never completes a move. The move is called off first, and a left
    // click then picks up the clicked node instead, unless a link is pending.
    if (state.Editor.MovePending) {
        state.Editor.MovePending = false;
        fe.Message("Move node cancelled.", ProgramName, MsgIcon::None);
    }
    if (button == LeftButton) {
        if (state.Editor.LinkPending) {
            state.Editor.LinkPending = false;
            // LinkPending is cleared before AddLink, so a link refused as full still ends the
            // linking. EditNode still holds the first end, which AddLink reads.
            AddLink(state, fe, n);
        } else {
            state.Editor.EditNode = n;
            state.Editor.MovePending = true;
        }
    } else if (button == RightButton) {
        ShowNodePopup(state, fe, n);
    }
}

void EmptyClicked(ProgramState& state, Frontend& fe, float x, float y, int button) {
    // A press on an open spot calls off a pending link whatever the button, and that press does
    // nothing else.
    if (state.Editor.LinkPending) {
        fe.Message("Link cancelled.", "Link in Progress", MsgIcon::None);
        state.Editor.LinkPending = false;
        return;
    }
    if (button != LeftButton) {
        return;
    }
    if (state.Editor.MovePending) {
        MoveNode(state, fe, state.Editor.EditNode, x, y);
        state.Editor.MovePending = false;
        state.Editor.EditNode = 0;
    } else {
        AddNode(state, fe, x, y);
    }
}

bool RefusedAsOverlap(const ProgramState& state, Frontend& fe, float x, float y,
                      const std::string& text) {
    // While a move is pending, FindNodeAt skips the node being moved, so it may be dropped close
    // to where it was.
    if (FindNodeAt(state, x, y, OverlapDistance) == 0) {
        return false;
    }
    fe.Beep();
    fe.Message(text, "Attempt to Overlap Nodes", MsgIcon::Exclamation);
    return true;
}

void ReleaseNode(ProgramState& state, Frontend& fe, float x, float y) {
    if (!state.Editor.MovePending) {
        return;
    }
    // The mouse is grabbed while the button is held, so the release can lie beyond the map; the
    // node goes to the nearest place where it shows whole, and that is the spot that must be free.
    x = NearestMapX(state, x);
    y = NearestMapY(state, y);
    if (RefusedAsOverlap(state, fe, x, y, "You can't move a node onto another.")) {
        return;
    }
    MoveNode(state, fe, state.Editor.EditNode, x, y);
    state.Editor.MovePending = false;
    state.Editor.EditNode = 0;
}

void AddNode(ProgramState& state, Frontend& fe, float x, float y) {
    if (RefusedAsFull(fe, state.Board.NodeCount, "node")) {
        return;
    }
    // The count goes up before the push, so it names the new node's slot, which DrawNode then
    // draws. With 3 nodes, the new one is node 4 at vector index 4.
    ++state.Board.NodeCount;
    WebNode node;
    node.X = ToPixel(NearestMapX(state, x));
    node.Y = ToPixel(NearestMapY(state, y));
    node.OwnerColor = FreeColor;
    node.NeighborColor = FreeColor;
    state.Board.Nodes.push_back(node);
    // Called only after the push, since it works from the changed tables.
    RecordAddNode(state);
    state.Editor.WebChanged = true;
    fe.DrawNode(state.Board.NodeCount);
}

void MoveNode(ProgramState& state, Frontend& fe, int16_t n, float x, float y) {
    // An out-of-range number changes nothing and records nothing.
    if (n < 1 || n > state.Board.NodeCount) {
        return;
    }
    WebNode& node = state.Board.Nodes[static_cast<size_t>(n)];
    // The old position is kept before the overwrite so that undo can put the node back there.
    const int16_t fromX = node.X;
    const int16_t fromY = node.Y;
    node.X = ToPixel(NearestMapX(state, x));
    node.Y = ToPixel(NearestMapY(state, y));
    RecordMoveNode(state, n, fromX, fromY);
    // A node put down where it was still counts as a change, though there is nothing to undo.
    state.Editor.WebChanged = true;
    fe.RedrawWeb();
}

void AddLink(ProgramState& state, Frontend& fe, int16_t n) {
    if (RefusedAsFull(fe, state.Board.LinkCount, "link")) {
        return;
    }
    ++state.Board.LinkCount;
    state.Board.Links.push_back(WebLink{state.Editor.EditNode, n});
    RecordAddLink(state);
    state.Editor.WebChanged = true;
    fe.RedrawWeb();
}

void DeleteNode(ProgramState& state, Frontend& fe, int16_t k) {
    if (k < 1 || k > state.Board.NodeCount) {
        return;
    }
    // A pending move or link holds a node number that the renumbering below may change.
    state.Editor.EndPending();
    // Undo puts the node and each of its links back at their old numbers.
    const WebNode node = state.Board.Nodes[static_cast<size_t>(k)];
    std::vector<std::pair<int16_t, WebLink>> removedLinks;
    // Links are gathered before RemoveLinksOf renumbers the rest, so each keeps its number and its
    // node numbers from before the delete.
    for (int i = 1; i <= state.Board.LinkCount; ++i) {
        const WebLink& link = state.Board.Links[static_cast<size_t>(i)];
        if (link.Node1 == k || link.Node2 == k) {
            removedLinks.emplace_back(static_cast<int16_t>(i), link);
        }
    }
    // Vector slot k is node k because slot 0 is unused. Every later node moves down one number.
    state.Board.Nodes.erase(state.Board.Nodes.begin() + k);
    --state.Board.NodeCount;
    RemoveLinksOf(state, k);
    RecordDeleteNode(state, k, node, std::move(removedLinks));
    state.Editor.WebChanged = true;
    fe.RedrawWeb();
}

void RemoveLinksOf(ProgramState& state, int16_t k) {
    // Starts with one default record in slot 0 to keep link numbers starting at 1.
    std::vector<WebLink> kept(1);
    for (int i = 1; i <= state.Board.LinkCount; ++i) {
        const WebLink& link = state.Board.Links[static_cast<size_t>(i)];
        if (link.Node1 != k && link.Node2 != k) {
            kept.push_back(link);
        }
    }
    for (size_t i = 1; i < kept.size(); ++i) {
        // Every kept link misses k, so >= k shifts only the ends above k. Deleting node 3 turns
        // link (4, 5) into (3, 4) and leaves (1, 2) as it is.
        if (kept[i].Node1 >= k) {
            --kept[i].Node1;
        }
        if (kept[i].Node2 >= k) {
            --kept[i].Node2;
        }
    }
    // The count is the kept records without slot 0.
    state.Board.LinkCount = static_cast<int16_t>(kept.size() - 1);
    state.Board.Links = std::move(kept);
}

bool NodeIsIsolated(const ProgramState& state, int16_t n) {
    for (int i = 1; i <= state.Board.LinkCount; ++i) {
        const WebLink& link = state.Board.Links[static_cast<size_t>(i)];
        if (link.Node1 == n || link.Node2 == n) {
            return false;
        }
    }
    return true;
}

void DeleteNodeAsked(ProgramState& state, Frontend& fe, int16_t n) {
    // No question for a node without links, since nothing else goes with it.
    if (NodeIsIsolated(state, n)) {
        DeleteNode(state, fe, n);
        return;
    }
    if (fe.Ask("This will delete the node and all connecting links.  Are you sure?", "Delete Node",
               MsgIcon::Question)) {
        DeleteNode(state, fe, n);
    }
}

void ShowNodePopup(ProgramState& state, Frontend& fe, int16_t n) {
    // Cleared before the menu shows, so an earlier choice is not left in it. A choice other than
    // Delete or Connect does nothing.
    state.Editor.PopupChoice = PopupNone;
    state.Editor.PopupChoice = fe.PopupNodeMenu();
    if (state.Editor.PopupChoice == PopupDelete) {
        DeleteNodeAsked(state, fe, n);
    } else if (state.Editor.PopupChoice == PopupConnect) {
        StartLink(state, fe, n);
    }
}

void StartLink(ProgramState& state, Frontend& fe, int16_t n) {
    // The link is finished by the next left click on a node through NodeClicked, or called off by
    // a press on an open spot through EmptyClicked.
    state.Editor.EditNode = n;
    state.Editor.LinkPending = true;
    fe.PopupPrompt("Click on node to connect with.");
}

} // namespace mesk
