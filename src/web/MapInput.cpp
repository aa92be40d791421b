/*
 * A press reaches GameMapPress only when not busy and GameMode is 1. A move just records the
 * pointer, and release and keys do nothing.
 */
#include "web/MapInput.h"

#include "game/TurnFlow.h"

namespace mesk {

void MapMouseDown(ProgramState& state, Frontend& fe, int, int, float, float) {
    if (state.Busy) {
        return;
    }
    if (state.GameMode == 1) {
        GameMapPress(state, fe, 0);
    }
}

void MapMouseMove(ProgramState& state, Frontend&, int, int, float x, float y) {
    state.PointerX = x;
    state.PointerY = y;
}

void MapMouseUp(ProgramState&, Frontend&, int, int, float, float) {}
void MapKeyDown(ProgramState&, Frontend&, int, int) {}

} // namespace mesk
