#include "services/qt/Help.h"

namespace mesk {

// Help, catalogue and About arrive with the help files.
void ShowHelpText(ProgramState&, Frontend&) {}
void ShowCatalog(ProgramState&, Frontend&) {}
void ShowAbout(ProgramState&, Frontend&) {}
void ShowHelpTopic(ProgramState&, int) {}

} // namespace mesk
