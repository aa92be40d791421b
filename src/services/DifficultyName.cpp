#include "services/DifficultyName.h"

namespace mesk {

bool IsDifficultyNameable(int16_t difficulty) {
    return difficulty >= 0 && difficulty <= 3;
}

std::string GetDifficultyName(ProgramState& state, Frontend& fe) {
    switch (state.CurrentSetup.Difficulty) {
    case 0:
        return "";
    case 1:
        return "Easy";
    case 2:
        return "Medium";
    case 3:
        return "Hard";
    default:
        fe.Message("Unexpected condition in GetDifficultyName.  Program Terminating.", ProgramName);
        fe.EndProgram();
        return "";
    }
}

} // namespace mesk
