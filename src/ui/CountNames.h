#pragma once
// The names screen readers say for the panel's counts: each number with the row and column it
// stands in ("Ann (red), captured: 3"), never a bare number.

#include <QWidget>
#include <cstdint>
#include <string>

#include "model/BoardCounts.h"

namespace mesk {

// Names every count label under panel; empty player names read as "Player 1" and "Player 2".
void NameCounts(QWidget& panel, const std::string& player1, const std::string& player2,
                const BoardCounts& counts, int16_t nodeCount);

} // namespace mesk
