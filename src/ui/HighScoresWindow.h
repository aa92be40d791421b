#pragma once
// frmHighScores: the Hall of Fame shown modally, one line per entry with tab-aligned columns.
// The window keeps no state between showings: it is built afresh from the table each time.

#include <QDialog>
#include <vector>

#include "model/ProgramState.h"

class QFont;

namespace mesk {

// Column stops of the list in dialog units (a quarter of the font's average character width).
constexpr int ScoreTabStops[] = {1, 70, 100, 170};

// The tab stops in pixels for the list's font.
std::vector<int> TabStopPixels(const QFont& font);

// Where each tab-separated field starts: the first at 0, every later one at the first stop that
// lies beyond the end of the field before it (past the last stop, the last interval repeats).
std::vector<int> TabbedFieldOffsets(const std::vector<int>& fieldWidths,
                                    const std::vector<int>& stops);

class HighScoresWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HighScoresWindow(const ProgramState& state, QWidget* parent = nullptr);
};

} // namespace mesk
