#pragma once
// The Spinner's file commands and the main window's closing.

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void LoadCommand(ProgramState& state, Frontend& fe); // menu Load
void SaveWeb(ProgramState& state, Frontend& fe);     // menu Save
void NewWeb(ProgramState& state, Frontend& fe);      // menu New in the Spinner

} // namespace mesk
