#include <gtest/gtest.h>

#include "support/RecordingFrontend.h"
#include "support/ScratchFolder.h"
#include "support/TestWebs.h"
#include "web/ModeSwitch.h"
#include "web/WebCommands.h"

namespace mesk::testing {
namespace {

using Events = std::vector<std::string>;

const std::string SaveDialog = "SaveDialog[Save Web File|web (*.web)|*.web|web|";
const std::string OpenDialog = "OpenDialog[Select Web File|web (*.web)|*.web|web|]";

struct Spinner {
    ProgramState s;
    RecordingFrontend fe;
    Spinner() { s.GameMode = 0; }
};

TEST(SaveWeb, WritesTheChosenNameWithTheWebExtensionAndClearsTheChangedFlag) {
    Spinner t;
    SetWeb(t.s, {{100, 50}, {140, 50}}, {{1, 2}});
    t.s.WebPath = "/webs/OLD.WEB";
    t.s.WebTitle = "OLD.WEB";
    t.s.WebOffsetX = 4;
    t.s.WebOffsetY = -2;
    t.s.WebChanged = true;
    t.fe.FileAnswers = {"/tmp/board.txt"};
    SaveWeb(t.s, t.fe);
    EXPECT_EQ(t.fe.Events,
              (Events{SaveDialog + "/webs/OLD.WEB] -> /tmp/board.txt", "Write /tmp/board.web"}));
    EXPECT_EQ(t.fe.Files["/tmp/board.web"], " 2  1  0  0\r\n 100  50\r\n 140  50\r\n 1  2\r\n");
    EXPECT_FALSE(t.s.WebChanged);
    EXPECT_EQ(t.s.WebOffsetX, 0);
    EXPECT_EQ(t.s.WebOffsetY, 0);
    // The caption keeps naming the web that was loaded.
    EXPECT_EQ(t.s.WebPath, "/webs/OLD.WEB");
    EXPECT_EQ(t.s.WebTitle, "OLD.WEB");
}

TEST(SaveWeb, CancelledDialogWritesNothingAndKeepsTheChangedFlag) {
    Spinner t;
    t.s.WebChanged = true;
    SaveWeb(t.s, t.fe);
    EXPECT_EQ(t.fe.Events, (Events{SaveDialog + "] -> "}));
    EXPECT_TRUE(t.s.WebChanged);
}

TEST(SaveWeb, FailedWriteIsReportedAndLeavesTheWebMarkedChanged) {
    Spinner t;
    SetWeb(t.s, {{100, 50}});
    t.s.WebChanged = true;
    t.s.WebOffsetX = 3;
    t.fe.FailWrites = true;
    t.fe.FileAnswers = {"/tmp/x.web"};
    SaveWeb(t.s, t.fe);
    EXPECT_EQ(t.fe.Events,
              (Events{SaveDialog + "] -> /tmp/x.web", "Write /tmp/x.web",
                      "Message[Mesk Error|None] Error occurred while trying to save the web.  Web "
                      "not saved."}));
    EXPECT_TRUE(t.s.WebChanged);
    EXPECT_EQ(t.s.WebOffsetX, 0);
    // ...and closing the Spinner asks again.
    EXPECT_TRUE(CloseMainWindow(t.s, t.fe));
    EXPECT_EQ(t.fe.Events.back(), "Ask[End Spinner|Question] Do you wish to save this web? -> No");
}

TEST(LoadCommand, OffersToSaveThenLoadsNamesAndRedraws) {
    Spinner t;
    ScratchFolder dir("mesk-loadcommand");
    const std::string path = dir.Write("RING.web", "2 1 0 0\n5 6\n50 60\n1 2\n");
    SetWeb(t.s, {{1, 1}});
    t.s.WebChanged = true;
    t.fe.Answers = {false};
    t.fe.FileAnswers = {dir.Write("RING.txt", "not read: the name is forced to .web")};
    LoadCommand(t.s, t.fe);
    EXPECT_EQ(t.fe.Events, (Events{"Ask[Current Web has Changed|Question] Save current web? -> No",
                                   OpenDialog + " -> " + dir.Path("RING.txt"),
                                   "Caption MESK (RING.web)", "RedrawWeb"}));
    EXPECT_EQ(t.s.WebPath, path);
    EXPECT_EQ(NodePositions(t.s), (Pairs{{5, 6}, {50, 60}}));
    EXPECT_EQ(t.s.WebTitle, "RING.web");
    EXPECT_FALSE(t.s.WebChanged);
}

TEST(LoadCommand, LoadsASavedWebAsItWas) {
    Spinner t;
    ScratchFolder dir("mesk-saveload");
    const std::string path = dir.Path("MINE.web");
    SetWeb(t.s, {{30, 40}, {60, 40}, {45, 80}}, {{1, 2}, {2, 3}, {3, 1}, {2, 2}});
    t.fe.FileAnswers = {path};
    SaveWeb(t.s, t.fe);
    dir.Write("MINE.web", t.fe.Files[path]);
    ProgramState saved = t.s;

    ResetWeb(t.s);
    t.fe.FileAnswers = {path};
    LoadCommand(t.s, t.fe);
    EXPECT_EQ(NodePositions(t.s), NodePositions(saved));
    EXPECT_EQ(LinkPairs(t.s), LinkPairs(saved));
    EXPECT_EQ(t.fe.Caption, "MESK (MINE.web)");
}

TEST(LoadCommand, BadFileKeepsThePreviousWebAndItsName) {
    Spinner t;
    SetWeb(t.s, {{1, 1}, {20, 20}}, {{1, 2}});
    t.s.WebPath = "/webs/OLD.WEB";
    t.s.WebTitle = "OLD.WEB";
    t.fe.FileAnswers = {"/nonexistent/folder/NEW.WEB"};
    LoadCommand(t.s, t.fe);
    ASSERT_EQ(t.fe.Events.size(), 2u);
    EXPECT_EQ(t.fe.Events[1].rfind("Message[Mesk Error|Exclamation]", 0), 0u);
    EXPECT_EQ(t.s.WebPath, "/webs/OLD.WEB");
    EXPECT_EQ(t.s.WebTitle, "OLD.WEB");
    EXPECT_EQ(NodePositions(t.s), (Pairs{{1, 1}, {20, 20}}));
}

TEST(LoadCommand, CancelledDialogKeepsTheWeb) {
    Spinner t;
    SetWeb(t.s, {{1, 1}});
    t.s.WebChanged = true;
    t.fe.Answers = {false};
    LoadCommand(t.s, t.fe);
    EXPECT_EQ(t.s.NodeCount, 1);
    EXPECT_TRUE(t.s.WebChanged);
    EXPECT_EQ(t.fe.Events.back(), OpenDialog + " -> ");
}

TEST(NewWeb, AsksToSaveChangesThenEmptiesTheWebWhateverTheAnswer) {
    for (bool yes : {false, true}) {
        Spinner t;
        SetWeb(t.s, {{1, 1}}, {{1, 1}});
        t.s.WebPath = "/webs/OLD.WEB";
        t.s.WebTitle = "OLD.WEB";
        t.s.WebChanged = true;
        t.fe.Answers = {yes}; // Yes opens the save dialog, which is cancelled
        NewWeb(t.s, t.fe);
        EXPECT_EQ(t.fe.Events.front(),
                  std::string("Ask[Current Web has Changed|Question] Save current web? -> ") +
                      (yes ? "Yes" : "No"));
        EXPECT_EQ(t.fe.EventsStartingWith("SaveDialog").size(), yes ? 1u : 0u);
        EXPECT_EQ(t.fe.Events.back(), "RedrawWeb");
        EXPECT_EQ(t.s.NodeCount, 0);
        EXPECT_EQ(t.s.LinkCount, 0);
        EXPECT_TRUE(t.s.WebPath.empty());
        EXPECT_FALSE(t.s.WebChanged);
        EXPECT_EQ(t.fe.Caption, "MESK");
        EXPECT_EQ(t.fe.Labels["LblGrandTotal"], "0");
    }
}

TEST(NewWeb, AsksNothingWithoutChanges) {
    Spinner t;
    NewWeb(t.s, t.fe);
    EXPECT_TRUE(t.fe.EventsStartingWith("Ask").empty());
}

TEST(CloseMainWindow, SpinnerAsksOnlyWithChangesAndAlwaysCloses) {
    {
        Spinner t;
        EXPECT_TRUE(CloseMainWindow(t.s, t.fe));
        EXPECT_TRUE(t.fe.Events.empty());
    }
    {
        Spinner t;
        t.s.WebChanged = true;
        EXPECT_TRUE(CloseMainWindow(t.s, t.fe));
        EXPECT_EQ(t.fe.Events,
                  (Events{"Ask[End Spinner|Question] Do you wish to save this web? -> No"}));
    }
    {
        Spinner t;
        t.s.WebChanged = true;
        t.fe.Answers = {true}; // then the save dialog is cancelled
        EXPECT_TRUE(CloseMainWindow(t.s, t.fe));
        EXPECT_EQ(t.fe.Events,
                  (Events{"Ask[End Spinner|Question] Do you wish to save this web? -> Yes",
                          SaveDialog + "] -> "}));
    }
    {
        Spinner t;
        t.s.WebChanged = true;
        t.fe.Answers = {true};
        t.fe.FileAnswers = {"/tmp/END.TXT"};
        EXPECT_TRUE(CloseMainWindow(t.s, t.fe));
        EXPECT_EQ(t.fe.EventsStartingWith("Write"), (Events{"Write /tmp/END.web"}));
    }
}

TEST(CloseMainWindow, GameModeAsksOnlyDuringAGameAndNoKeepsItGoing) {
    {
        ProgramState s;
        RecordingFrontend fe;
        EXPECT_TRUE(CloseMainWindow(s, fe));
        EXPECT_TRUE(fe.EventsStartingWith("Ask").empty());
    }
    for (bool yes : {false, true}) {
        ProgramState s;
        RecordingFrontend fe;
        s.GameInProgress = true;
        s.WebChanged = true; // the Spinner's question never comes up in game mode
        fe.Answers = {yes};
        EXPECT_EQ(CloseMainWindow(s, fe), yes);
        EXPECT_EQ(fe.EventsStartingWith("Ask"),
                  (Events{std::string("Ask[End Current Game|Question] Are you sure you wish to "
                                      "end the current game and exit? -> ") +
                          (yes ? "Yes" : "No")}));
        EXPECT_EQ(s.GameInProgress, !yes);
    }
}

} // namespace
} // namespace mesk::testing
