#include "model/ProgramState.h"

namespace mesk {

void ResetWeb(ProgramState& state) {
    state.Editor.EndPending();
    state.WebPath.clear();
    state.WebTitle.clear();
    state.Editor.WebChanged = false;
    // The offsets stay: they belong to the web last read, which a fresh web does not replace.
    const int16_t offsetX = state.Board.OffsetX;
    const int16_t offsetY = state.Board.OffsetY;
    state.Board = Web{};
    state.Board.OffsetX = offsetX;
    state.Board.OffsetY = offsetY;
}

int16_t CurrentColor(const ProgramState& state) {
    return state.Game.CurrentPlayer == 1 ? state.Colors.Player1 : state.Colors.Player2;
}

} // namespace mesk
