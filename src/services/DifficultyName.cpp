/*
 * Turns the current game's difficulty number into its label text; a number with no case reports
 * the broken state and ends the program.
 */
#include "services/DifficultyName.h"

namespace mesk {

bool IsDifficultyNameable(int16_t difficulty) {
    // Both ends are inclusive, so NoDifficulty, whose name is empty, still counts as nameable.
    return difficulty >= NoDifficulty && difficulty <= NetworkDifficulty;
}

std::string GetDifficultyName(ProgramState& state, Frontend& fe) {
    switch (state.Game.Setup.Difficulty) {
    case NoDifficulty:
        return "";
    case EasyDifficulty:
        return "Easy";
    case MediumDifficulty:
        return "Medium";
    case HardDifficulty:
        return "Hard";
    case ExpertDifficulty:
        return "Expert";
    case NetworkDifficulty:
        return "Network";
    default:
        fe.Message("Unexpected condition in GetDifficultyName.  Program Terminating.", ProgramName);
        fe.EndProgram();
        return "";
    }
}

} // namespace mesk
