#pragma once
// The map's mouse and key events, in both modes: one dispatcher for presses, and the editor's
// handling of moves, releases and the Delete key.

#include <cstdint>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void MapMouseDown(ProgramState& state, Frontend& fe, int button, int shift, float x, float y);
void MapMouseMove(ProgramState& state, Frontend& fe, int button, int shift, float x, float y);
void MapMouseUp(ProgramState& state, Frontend& fe, int button, int shift, float x, float y);
void MapKeyDown(ProgramState& state, Frontend& fe, int keyCode, int shift);

} // namespace mesk
