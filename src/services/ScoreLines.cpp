/*
 * Formats the Hall of Fame table for display as one tab-separated line per entry: web name,
 * difficulty label, player name and score.
 */
#include "services/ScoreLines.h"

#include "model/NetworkDifficulty.h"

#include <algorithm>

namespace mesk {

std::string ScoreDifficultyLabel(int16_t difficulty) {
    switch (difficulty) {
    case EasyDifficulty:
        return "Easy";
    case MediumDifficulty:
        return "Med.";
    case HardDifficulty:
        return "Hard";
    case ExpertDifficulty:
        return "Expert";
    case NetworkDifficulty:
        return "Network";
    // An unknown difficulty gives an empty label, so the line still has four columns.
    default:
        return {};
    }
}

std::vector<std::string> ScoreLines(const ProgramState& state) {
    std::vector<std::string> lines;
    // A Count outside 0..ScoreCapacity is clamped, so the loop stays inside Entries.
    const int count = std::clamp<int>(state.Scores.Count, 0, ScoreCapacity);
    for (int i = 1; i <= count; ++i) {
        const ScoreEntry& e = state.Scores.Entries[i];
        lines.push_back(e.WebName + '\t' + ScoreDifficultyLabel(e.Difficulty) + '\t' +
                        e.PlayerName + '\t' + std::to_string(e.Score));
    }
    return lines;
}

} // namespace mesk
