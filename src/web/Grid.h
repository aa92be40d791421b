#pragma once
// The Spinner's grid of dots: show or hide, snap every node, ask for the spacing.

#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void ToggleGrid(ProgramState& state, Frontend& fe);
void SnapAllToGrid(ProgramState& state, Frontend& fe);
void AskGridSpacing(ProgramState& state, Frontend& fe);

// The numeric value of the leading part of an answer: leading blanks skipped, 0 when the text
// does not start with a number.
double LeadingNumber(const std::string& text);

} // namespace mesk
