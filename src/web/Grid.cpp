#include "web/Grid.h"

namespace mesk {

void ToggleGrid(ProgramState& state, Frontend& fe) {
    state.GridVisible = !state.GridVisible;
    fe.SetMenuChecked("mnuShowGrid", state.GridVisible);
    fe.RedrawWeb();
}

// Snapping and the spacing question arrive with the Spinner.
void SnapAllToGrid(ProgramState&, Frontend&) {}
void AskGridSpacing(ProgramState&, Frontend&) {}

} // namespace mesk
