#pragma once
// Help text, catalogue, About, and the help window that F1 opens at a topic number.

#include <functional>
#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

void ShowHelpText(ProgramState& state, Frontend& fe); // menu Help, Contents
void ShowCatalog(ProgramState& state, Frontend& fe);  // menu Catalog
void ShowAbout(ProgramState& state, Frontend& fe);    // menu Help, About ...
void ShowHelpTopic(ProgramState& state, int topic);   // F1

// Starts the desktop's text editor on a file (full path) without waiting for it; false when no
// editor could be started. An editor that is started and then reports that it could not show the
// file calls `failed`, later. Tests put a watcher in its place; an empty function restores the
// desktop's own.
using TextEditorLauncher =
    std::function<bool(const std::string& path, std::function<void()> failed)>;
void SetTextEditorLauncher(TextEditorLauncher launcher);

} // namespace mesk
