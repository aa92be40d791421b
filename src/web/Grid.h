#pragma once
// The Spinner's grid of dots: show or hide, snap every node, ask for the spacing.

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void ToggleGrid(ProgramState& state, Frontend& fe);
void SnapAllToGrid(ProgramState& state, Frontend& fe);
void AskGridSpacing(ProgramState& state, Frontend& fe);

} // namespace mesk
