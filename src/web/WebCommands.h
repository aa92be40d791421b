#pragma once
// The Spinner's file commands: Load, Save and New, the save question that protects unsaved
// changes, and the two file dialogs.

#include <string>

#include "model/FileStore.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "web/WebGenerator.h"

namespace mesk {

// Menu Load: a web brought in with nodes off the map has them moved onto it and counts as changed.
void LoadCommand(ProgramState& state, Frontend& fe, FileStore& store);
// Loads the named web file into the Spinner as Load does, without the dialog or the save question
// (the web file the program was started with). A file that cannot be loaded is reported and the
// web stays as it was; the result says whether it was loaded.
bool OpenWebFile(ProgramState& state, Frontend& fe, const std::string& path);
// Menu Save, written through the store. True when the web was written; false when the dialog was
// cancelled or the write failed (reported), and then WebChanged keeps its value.
bool SaveWeb(ProgramState& state, Frontend& fe, FileStore& store);
// Menu New in the Spinner.
void NewWeb(ProgramState& state, Frontend& fe, FileStore& store);
// Generate Web's Ok: makes the web chosen (a choice that makes none is reported and changes
// nothing), offers to save unsaved changes, then puts the made web in place of the current one as
// one step to undo. The made web is in no file yet: it has no name and counts as changed.
void GenerateWebCommand(ProgramState& state, Frontend& fe, FileStore& store,
                        const WebChoice& choice);

// Offers to save unsaved changes. True when the caller may go on: no changes, No, or a save that
// was written; false when Yes led to no save, and then the caller stops so that the web is kept.
bool AskSaveChanges(ProgramState& state, Frontend& fe, FileStore& store);
// The open dialog; sets WebTitle (the web's name by the name rule) when a file was chosen.
// Returns the chosen file, empty when cancelled.
std::string AskOpenFileName(ProgramState& state, Frontend& fe, const std::string& preset = "");
// The save dialog, preset to WebPath. Returns the file to write, empty when cancelled.
std::string AskSaveFileName(ProgramState& state, Frontend& fe);

} // namespace mesk
