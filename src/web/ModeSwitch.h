#pragma once
// Leaving the main window in either mode.

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// Runs the closing questions for the current mode; false when the user chose to stay.
bool CloseMainWindow(ProgramState& state, Frontend& fe);

} // namespace mesk
