#include "web/WebCommands.h"

namespace mesk {

// Web files arrive with the Spinner.
void LoadCommand(ProgramState&, Frontend&) {}
void SaveWeb(ProgramState&, Frontend&) {}
void NewWeb(ProgramState&, Frontend&) {}

} // namespace mesk
