#pragma once
// Help text, catalogue, About, and the help window that F1 opens at a topic number.

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void ShowHelpText(ProgramState& state, Frontend& fe); // menu Help, Contents
void ShowCatalog(ProgramState& state, Frontend& fe);  // menu Catalog
void ShowAbout(ProgramState& state, Frontend& fe);    // menu Help, About ...
void ShowHelpTopic(ProgramState& state, int topic);   // F1

} // namespace mesk
