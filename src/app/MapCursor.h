#pragma once
// The map's keyboard cursor: one node (or, in the Spinner, one spot between nodes) that the keys
// act on, and what each key does there. Every key ends in the same rules a mouse press reaches,
// so a claim or an edit by keyboard checks, tells and sounds exactly as one by mouse.

#include <cstdint>

#include "app/GameSession.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// The keys the map knows, apart from the Delete key of the pointer (MapKeyDown).
enum class CursorKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Activate, // Enter or Space
    Insert,
    Delete,
    Connect, // C
    Move,    // M
    Escape,
};

struct MapCursor {
    // The spot the cursor marks in map pixels: a node's centre after a jump to it; in the Spinner
    // also any spot in grid steps.
    int X = 0;
    int Y = 0;
    // The node the cursor stays on while playing; 0 before the first one. In the Spinner the
    // node is the one at the spot (CursorNode).
    int16_t Node = 0;
};

// The node the cursor marks now, 0 for an open spot or an empty map. While a move by keyboard is
// under way, the node being moved.
int16_t CursorNode(const ProgramState& state, const MapCursor& cursor);

// Whether the cursor's spot is a node's (drawn round the node) rather than an open spot.
bool CursorOnNode(const ProgramState& state, const MapCursor& cursor);

// The centre the cursor is drawn round: the node's centre on a node, the spot otherwise.
void CursorCentre(const ProgramState& state, const MapCursor& cursor, int& x, int& y);

// Brings the cursor back onto the web after the web changed under it (a new game, a deleted node,
// a loaded web): while playing onto a node, never past the last one.
void KeepCursorOnWeb(const ProgramState& state, MapCursor& cursor);

// A mouse press at (x, y) takes the cursor along, so that the keys go on from where the player
// clicked.
void CursorFollowsPress(const ProgramState& state, MapCursor& cursor, float x, float y);

// One key on the map. ctrl is the Control key held (arrows then jump from node to node in the
// Spinner). Returns false for a key that does nothing here, so the window may pass it on.
bool MapCursorKey(ProgramState& state, Frontend& fe, MapCursor& cursor, CursorKey key, bool ctrl,
                  GameSession* game = nullptr);

} // namespace mesk
