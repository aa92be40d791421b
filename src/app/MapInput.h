#pragma once
// The map's mouse and key events, in both modes: one dispatcher for presses, and the editor's
// handling of moves, releases and the Delete key.

#include <cstdint>

#include "app/GameSession.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// In game mode the press goes to game (when there is one); in the Spinner to the editor.
void MapMouseDown(ProgramState& state, Frontend& fe, int button, int shift, float x, float y,
                  GameSession* game = nullptr);
// The same press with its node already found (hit, 0 for an open spot): the keyboard cursor
// presses the node it marks, whichever node a click on that spot would find first.
void MapPress(ProgramState& state, Frontend& fe, int button, float x, float y, int16_t hit,
              GameSession* game = nullptr);
void MapMouseMove(ProgramState& state, Frontend& fe, int button, int shift, float x, float y);
void MapMouseUp(ProgramState& state, Frontend& fe, int button, int shift, float x, float y);
void MapKeyDown(ProgramState& state, Frontend& fe, int keyCode, int shift);

} // namespace mesk
