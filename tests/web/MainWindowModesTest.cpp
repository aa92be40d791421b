/*
 * Checks how the main window looks in each game mode and after a reset. A recording frontend
 * stores menu captions, visibility, labels and the window caption, and the test looks each one up
 * by its control name.
 */
#include <gtest/gtest.h>

#include "support/RecordingFrontend.h"
#include "web/MainWindowModes.h"

namespace mesk {
namespace {

using testing::RecordingFrontend;

TEST(MainWindowModes, EachModeShowsItsOwnMenuSet) {
    struct Case {
        int16_t mode;
        std::string caption;
        bool gameItems, spinnerItems;
    };
    // Mode 1 gives the Game caption and the game items, and mode 0 gives the Spinner caption and
    // the web editing items.
    for (const Case& c : {Case{1, "&Game", true, false}, Case{0, "&Spinner", false, true}}) {
        ProgramState s;
        s.Game.Mode = c.mode;
        RecordingFrontend fe;
        SetMenusForMode(s, fe);
        EXPECT_EQ(fe.MenuCaptions["mnuGame"], c.caption);
        for (const char* m : {"mnuHighScores", "mnuClearHigh", "mnuJoinNetwork"}) {
            EXPECT_EQ(fe.MenuVisible[m], c.gameItems) << m;
        }
        for (const char* m :
             {"mnuGenerate", "mnuAnalyze", "mnuUndo", "mnuRedo", "mnuDashEdit", "mnuLoad",
              "mnuSave", "mnuShowGrid", "mnuGridSnap", "mnuGridSpacing"}) {
            EXPECT_EQ(fe.MenuVisible[m], c.spinnerItems) << m;
        }
        EXPECT_TRUE(fe.MenuVisible["mnuCatalog"]);
        EXPECT_EQ(fe.Visible["pnlInfo"], c.gameItems);
    }
}

TEST(MainWindowModes, ResetEmptiesTheWebAndNamesNoFile) {
    ProgramState s;
    // The node vector is longer than the count, and the reset is checked on NodeCount rather than
    // on the vector.
    s.Board.Nodes.resize(4);
    s.Board.NodeCount = 3;
    s.WebPath = "/webs/STAR.WEB";
    s.WebTitle = "STAR.WEB";
    // Before the reset, the caption carries the web's title in brackets.
    EXPECT_EQ(MainCaption(s), "MESK (STAR.WEB)");
    RecordingFrontend fe;
    ResetMainWindow(s, fe);
    EXPECT_EQ(s.Board.NodeCount, 0);
    EXPECT_EQ(fe.Caption, "MESK");
    EXPECT_EQ(fe.Labels["LblGrandTotal"], "0");
}

} // namespace
} // namespace mesk
