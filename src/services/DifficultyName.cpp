#include "services/DifficultyName.h"

namespace mesk {

bool IsDifficultyNameable(int16_t difficulty) {
    return difficulty >= 0 && difficulty <= 4;
}

std::string GetDifficultyName(ProgramState& state, Frontend& fe) {
    switch (state.Game.Setup.Difficulty) {
    case 0:
        return "";
    case 1:
        return "Easy";
    case 2:
        return "Medium";
    case 3:
        return "Hard";
    case 4:
        return "Expert";
    default:
        fe.Message("Unexpected condition in GetDifficultyName.  Program Terminating.", ProgramName);
        fe.EndProgram();
        return "";
    }
}

} // namespace mesk
