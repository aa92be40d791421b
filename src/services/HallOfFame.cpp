#include "services/HallOfFame.h"

namespace mesk {

// The Hall of Fame arrives with the game.
void ReadScoresFile(ProgramState&, Frontend&) {}
void SortScores(ProgramState&) {}
void WriteScoresOnClose(ProgramState&, Frontend&) {}

} // namespace mesk
