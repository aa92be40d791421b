#include "app/MapInput.h"

#include "web/Editor.h"
#include "web/MapBounds.h"

namespace mesk {

constexpr int DeleteKey = 46;

void MapMouseDown(ProgramState& state, Frontend& fe, int button, int, float x, float y,
                  GameSession* game) {
    MapPress(state, fe, button, x, y, FindNodeAt(state, x, y, NodeRadius), game);
}

void MapPress(ProgramState& state, Frontend& fe, int button, float x, float y, int16_t hit,
              GameSession* game) {
    if (state.Game.Busy) {
        return;
    }
    if (state.Game.Mode == PlayingMode) {
        if (game) {
            game->Press(hit);
        }
        return;
    }
    if (hit != 0) {
        NodeClicked(state, fe, hit, button);
        return;
    }
    // A press near the map's border adds or puts down a node where it shows whole, and that is
    // the spot that must be free.
    x = NearestMapX(state, x);
    y = NearestMapY(state, y);
    // Every button is tested, so a right press beside a node warns too.
    if (RefusedAsOverlap(state, fe, x, y, "You can't add a node which overlaps another.")) {
        return;
    }
    EmptyClicked(state, fe, x, y, button);
}

void MapMouseMove(ProgramState& state, Frontend&, int, int, float x, float y) {
    state.Editor.PointerX = x;
    state.Editor.PointerY = y;
}

void MapMouseUp(ProgramState& state, Frontend& fe, int, int, float x, float y) {
    ReleaseNode(state, fe, x, y);
}

void MapKeyDown(ProgramState& state, Frontend& fe, int keyCode, int) {
    if (state.Game.Mode != SpinnerMode || keyCode != DeleteKey) {
        return;
    }
    const int16_t n = FindNodeAt(state, state.Editor.PointerX, state.Editor.PointerY, NodeRadius);
    if (n != 0) {
        DeleteNodeAsked(state, fe, n);
    }
}

} // namespace mesk
