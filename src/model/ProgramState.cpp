#include "model/ProgramState.h"

namespace mesk {

void ResetWeb(ProgramState& state) {
    state.LinkPending = false;
    state.MovePending = false;
    state.EditNode = 0;
    state.WebPath.clear();
    state.WebTitle.clear();
    state.WebChanged = false;
    state.NodeCount = 0;
    state.LinkCount = 0;
    state.Nodes.assign(1, WebNode{});
    state.Links.assign(1, WebLink{});
}

int16_t CurrentColor(const ProgramState& state) {
    return state.CurrentPlayer == 1 ? state.Player1Color : state.Player2Color;
}

} // namespace mesk
