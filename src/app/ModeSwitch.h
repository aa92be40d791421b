#pragma once
// Leaving the main window in either mode.

#include "model/FileStore.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// Runs the closing questions for the current mode; false when the window must stay: the user
// chose to stay, or asked to save the Spinner's web and it was not saved. The Hall of Fame and
// the web are written through the store.
bool CloseMainWindow(ProgramState& state, Frontend& fe, FileStore& store);

} // namespace mesk
