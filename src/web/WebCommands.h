#pragma once
// The Spinner's file commands: Load, Save and New, the save question that protects unsaved
// changes, and the two file dialogs.

#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void LoadCommand(ProgramState& state, Frontend& fe); // menu Load
void SaveWeb(ProgramState& state, Frontend& fe);     // menu Save
void NewWeb(ProgramState& state, Frontend& fe);      // menu New in the Spinner

// Offers to save unsaved changes; the caller goes on whatever the answer.
void AskSaveChanges(ProgramState& state, Frontend& fe);
// The open dialog; sets WebTitle when a file was chosen. Empty when cancelled.
std::string AskOpenFileName(ProgramState& state, Frontend& fe);
// The save dialog, preset to WebPath. Empty when cancelled.
std::string AskSaveFileName(ProgramState& state, Frontend& fe);

} // namespace mesk
