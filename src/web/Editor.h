#pragma once
// The Spinner's editing operations on the node and link tables and its small state machine:
// Idle, Moving (MovePending, EditNode picked up) and Linking (LinkPending, EditNode first end).

#include <cstdint>
#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "web/WebGeometry.h"

namespace mesk {

// The node whose centre lies within r of (x, y) on both axes, 0 for none. Normally the
// lowest-numbered such node; while a move is pending the highest-numbered one other than the node
// being moved, so that the moved node never blocks its own drop.
int16_t FindNodeAt(const ProgramState& state, float x, float y, int r);

// Reactions to a press in the Spinner, on a node or on an open spot (the overlap test has passed).
void NodeClicked(ProgramState& state, Frontend& fe, int16_t n, int button);
void EmptyClicked(ProgramState& state, Frontend& fe, float x, float y, int button);
// The beep and the overlap message (text) when (x, y) lies within OverlapDistance of a node;
// true then, and the caller stops.
bool RefusedAsOverlap(const ProgramState& state, Frontend& fe, float x, float y,
                      const std::string& text);
// A release: puts a picked-up node down (at the nearest place where it shows whole on the map)
// unless the spot overlaps another node.
void ReleaseNode(ProgramState& state, Frontend& fe, float x, float y);

// Both place the node at the nearest place to (x, y) where it shows whole on the map: off the map
// no press reaches it, and on the edge it would be half hidden.
void AddNode(ProgramState& state, Frontend& fe, float x, float y);
void MoveNode(ProgramState& state, Frontend& fe, int16_t n, float x, float y);
// A link from EditNode to n; duplicates and links of a node to itself are allowed.
void AddLink(ProgramState& state, Frontend& fe, int16_t n);
void DeleteNode(ProgramState& state, Frontend& fe, int16_t k);
void RemoveLinksOf(ProgramState& state, int16_t k);
bool NodeIsIsolated(const ProgramState& state, int16_t n);
// Deletes n at once when it has no links, after a Yes/No question when it has.
void DeleteNodeAsked(ProgramState& state, Frontend& fe, int16_t n);

void ShowNodePopup(ProgramState& state, Frontend& fe, int16_t n);
void StartLink(ProgramState& state, Frontend& fe, int16_t n);

} // namespace mesk
