#include "app/MapCursor.h"

#include "app/MapInput.h"
#include "web/Editor.h"
#include "web/MapBounds.h"
#include "web/NodeStep.h"

namespace mesk {
namespace {

constexpr int LeftButton = 1;

bool ValidNode(const ProgramState& state, int16_t n) {
    return n >= 1 && n <= state.Board.NodeCount;
}

const WebNode& NodeAt(const ProgramState& state, int16_t n) {
    return state.Board.Nodes[static_cast<size_t>(n)];
}

void JumpTo(const ProgramState& state, MapCursor& cursor, int16_t n) {
    if (!ValidNode(state, n)) {
        return;
    }
    cursor.Node = n;
    cursor.X = NodeAt(state, n).X;
    cursor.Y = NodeAt(state, n).Y;
}

StepDirection DirectionOf(CursorKey key) {
    switch (key) {
    case CursorKey::Left:
        return StepDirection::Left;
    case CursorKey::Right:
        return StepDirection::Right;
    case CursorKey::Up:
        return StepDirection::Up;
    default:
        return StepDirection::Down;
    }
}

// The next multiple of the grid spacing that way, so that spots reached by keys line up with the
// grid whatever node the cursor started from.
int GridStep(int v, int spacing, bool forward) {
    const int below = v >= 0 ? v / spacing * spacing : -((-v + spacing - 1) / spacing) * spacing;
    if (forward) {
        return below + spacing;
    }
    return below == v ? v - spacing : below;
}

void StepOnGrid(const ProgramState& state, MapCursor& cursor, StepDirection d) {
    const int spacing = state.Editor.GridSpacing > 0 ? state.Editor.GridSpacing : 1;
    int x = cursor.X;
    int y = cursor.Y;
    switch (d) {
    case StepDirection::Left:
    case StepDirection::Right:
        x = GridStep(x, spacing, d == StepDirection::Right);
        break;
    case StepDirection::Up:
    case StepDirection::Down:
        y = GridStep(y, spacing, d == StepDirection::Down);
        break;
    }
    // The spot stays where a node could show whole, the only places a node can be added or put.
    cursor.X = static_cast<int>(NearestMapX(state, static_cast<float>(x)));
    cursor.Y = static_cast<int>(NearestMapY(state, static_cast<float>(y)));
}

bool PlayingKey(ProgramState& state, Frontend& fe, MapCursor& cursor, CursorKey key,
                GameSession* game) {
    switch (key) {
    case CursorKey::Left:
    case CursorKey::Right:
    case CursorKey::Up:
    case CursorKey::Down:
        if (!ValidNode(state, cursor.Node)) {
            JumpTo(state, cursor, 1);
        } else {
            JumpTo(state, cursor,
                   NodeInDirection(state.Board, cursor.X, cursor.Y, DirectionOf(key)));
        }
        return true;
    case CursorKey::Activate:
        if (ValidNode(state, cursor.Node)) {
            MapPress(state, fe, LeftButton, static_cast<float>(cursor.X),
                     static_cast<float>(cursor.Y), cursor.Node, game);
        }
        return true;
    default:
        return false;
    }
}

bool SpinnerKey(ProgramState& state, Frontend& fe, MapCursor& cursor, CursorKey key, bool ctrl) {
    EditorState& editor = state.Editor;
    const float x = static_cast<float>(cursor.X);
    const float y = static_cast<float>(cursor.Y);
    const int16_t node = CursorNode(state, cursor);
    switch (key) {
    case CursorKey::Left:
    case CursorKey::Right:
    case CursorKey::Up:
    case CursorKey::Down:
        if (ctrl) {
            JumpTo(state, cursor,
                   NodeInDirection(state.Board, cursor.X, cursor.Y, DirectionOf(key)));
        } else {
            StepOnGrid(state, cursor, DirectionOf(key));
        }
        return true;
    case CursorKey::Activate:
        if (editor.MovePending) {
            // Put down where the cursor is, as a release of the button there would.
            ReleaseNode(state, fe, x, y);
        } else if (editor.LinkPending) {
            // The second node of the link, or an open spot that cancels it, as a left click.
            MapPress(state, fe, LeftButton, x, y, node);
        }
        return true;
    case CursorKey::Insert:
        if (!editor.MovePending &&
            !RefusedAsOverlap(state, fe, x, y, "You can't add a node which overlaps another.")) {
            EmptyClicked(state, fe, x, y, LeftButton);
        }
        return true;
    case CursorKey::Delete:
        if (!editor.MovePending && node != 0) {
            DeleteNodeAsked(state, fe, node);
        }
        return true;
    case CursorKey::Connect:
        if (!editor.MovePending && node != 0) {
            StartLink(state, fe, node);
        }
        return true;
    case CursorKey::Move:
        if (!editor.MovePending && !editor.LinkPending && node != 0) {
            // Picked up as by a left press on it; Enter puts it down.
            NodeClicked(state, fe, node, LeftButton);
            JumpTo(state, cursor, node);
        }
        return true;
    case CursorKey::Escape:
        if (editor.MovePending) {
            // The node never left its place: only the cursor goes back to it.
            const int16_t moved = editor.EditNode;
            editor.MovePending = false;
            editor.EditNode = 0;
            JumpTo(state, cursor, moved);
            return true;
        }
        if (editor.LinkPending) {
            editor.EndPending();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

int16_t CursorNode(const ProgramState& state, const MapCursor& cursor) {
    if (state.Game.Mode == PlayingMode) {
        return ValidNode(state, cursor.Node) ? cursor.Node : 0;
    }
    if (state.Editor.MovePending) {
        return ValidNode(state, state.Editor.EditNode) ? state.Editor.EditNode : 0;
    }
    return FindNodeAt(state, static_cast<float>(cursor.X), static_cast<float>(cursor.Y),
                      NodeRadius);
}

bool CursorOnNode(const ProgramState& state, const MapCursor& cursor) {
    // While a node is carried the cursor marks where it would go, an open spot.
    return CursorNode(state, cursor) != 0 &&
           !(state.Game.Mode != PlayingMode && state.Editor.MovePending);
}

void CursorCentre(const ProgramState& state, const MapCursor& cursor, int& x, int& y) {
    x = cursor.X;
    y = cursor.Y;
    if (CursorOnNode(state, cursor)) {
        const WebNode& node = NodeAt(state, CursorNode(state, cursor));
        x = node.X;
        y = node.Y;
    }
}

void KeepCursorOnWeb(const ProgramState& state, MapCursor& cursor) {
    if (state.Game.Mode == PlayingMode) {
        if (state.Board.NodeCount == 0) {
            cursor.Node = 0;
        } else {
            JumpTo(state, cursor, ValidNode(state, cursor.Node) ? cursor.Node : 1);
        }
        return;
    }
    cursor.Node = 0;
    // Only where a node could go, so that Insert adds exactly where the cursor shows.
    cursor.X = static_cast<int>(NearestMapX(state, static_cast<float>(cursor.X)));
    cursor.Y = static_cast<int>(NearestMapY(state, static_cast<float>(cursor.Y)));
}

void CursorFollowsPress(const ProgramState& state, MapCursor& cursor, float x, float y) {
    const int16_t hit = FindNodeAt(state, x, y, NodeRadius);
    if (hit != 0) {
        JumpTo(state, cursor, hit);
    } else if (state.Game.Mode != PlayingMode) {
        cursor.X = static_cast<int>(NearestMapX(state, x));
        cursor.Y = static_cast<int>(NearestMapY(state, y));
    }
}

bool MapCursorKey(ProgramState& state, Frontend& fe, MapCursor& cursor, CursorKey key, bool ctrl,
                  GameSession* game) {
    KeepCursorOnWeb(state, cursor);
    // The first and the last node, in either mode.
    if (key == CursorKey::Home || key == CursorKey::End) {
        JumpTo(state, cursor, key == CursorKey::Home ? 1 : state.Board.NodeCount);
        KeepCursorOnWeb(state, cursor);
        return true;
    }
    const bool used = state.Game.Mode == PlayingMode ? PlayingKey(state, fe, cursor, key, game)
                                                     : SpinnerKey(state, fe, cursor, key, ctrl);
    KeepCursorOnWeb(state, cursor);
    return used;
}

} // namespace mesk
