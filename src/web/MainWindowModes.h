#pragma once
// What the main window shows in each mode: the menu set, the information panel, the caption.

#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// "MESK" while no web file is named, otherwise "MESK (TITLE)".
std::string MainCaption(const ProgramState& state);
void SetMainCaption(const ProgramState& state, Frontend& fe);

// Shows the Game-mode or Spinner-mode menus and panel for the current GameMode.
void SetMenusForMode(const ProgramState& state, Frontend& fe);

// Menus and panel for the mode, an empty web, the caption and the grand total.
void ResetMainWindow(ProgramState& state, Frontend& fe);

// The grid as every opening of the main window starts it: hidden, spacing 10.
void ResetGrid(ProgramState& state, Frontend& fe);

} // namespace mesk
