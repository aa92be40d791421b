/*
 * Drives the Spinner's web commands (Save, Load, New, opening the file named at start, closing the
 * main window) against a RecordingFrontend and RecordingStore, and checks the exact sequence of
 * questions, dialogs, writes, messages, captions and redraws. The frontend answers questions from
 * Answers and file dialogs from FileAnswers in order; as the tests show, a missing answer comes
 * out as No and a missing or empty file answer as a cancelled dialog. Saves go to the store's
 * Files map and its events join the frontend's list. Loads read real files that a ScratchFolder
 * writes.
 */
#include <gtest/gtest.h>

#include "app/ModeSwitch.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "support/ScratchFolder.h"
#include "support/TestWebs.h"
#include "web/WebCommands.h"

namespace mesk::testing {
namespace {

using Events = std::vector<std::string>;

// Left open: each test appends the suggested path, which is the current WebPath and empty when
// there is none, then "]" and the answer.
const std::string SaveDialog = "SaveDialog[Save Web File|web (*.web)|*.web|web|";
// The open dialog suggests no path, so its text is complete as it stands.
const std::string OpenDialog = "OpenDialog[Select Web File|web (*.web)|*.web|web|]";

// fe is declared before store because store is built on fe.Events; member order fixes the order of
// construction.
struct Spinner {
    ProgramState s;
    RecordingFrontend fe;
    RecordingStore store{fe.Events};
    // A default ProgramState is in game mode (see the CloseMainWindow game mode test), so the
    // Spinner commands need the mode set.
    Spinner() { s.Game.Mode = SpinnerMode; }
};

// The chosen "/tmp/board.txt" is written as "/tmp/board.web". The header always carries zero
// offsets, even though the offsets were 4 and -2; the offsets are reset to 0 and each line ends in
// CR LF.
TEST(SaveWeb, WritesTheChosenNameWithTheWebExtensionAndClearsTheChangedFlag) {
    Spinner t;
    SetWeb(t.s, {{100, 50}, {140, 50}}, {{1, 2}});
    t.s.WebPath = "/webs/OLD.WEB";
    t.s.WebTitle = "OLD.WEB";
    t.s.Board.OffsetX = 4;
    t.s.Board.OffsetY = -2;
    t.s.Editor.WebChanged = true;
    t.fe.FileAnswers = {"/tmp/board.txt"};
    EXPECT_TRUE(SaveWeb(t.s, t.fe, t.store));
    EXPECT_EQ(t.fe.Events,
              (Events{SaveDialog + "/webs/OLD.WEB] -> /tmp/board.txt", "Write /tmp/board.web"}));
    EXPECT_EQ(t.store.Files["/tmp/board.web"], " 2  1  0  0\r\n 100  50\r\n 140  50\r\n 1  2\r\n");
    EXPECT_FALSE(t.s.Editor.WebChanged);
    EXPECT_EQ(t.s.Board.OffsetX, 0);
    EXPECT_EQ(t.s.Board.OffsetY, 0);
    // The caption keeps naming the web that was loaded.
    EXPECT_EQ(t.s.WebPath, "/webs/OLD.WEB");
    EXPECT_EQ(t.s.WebTitle, "OLD.WEB");
}

// Only the file name part is looked at: the dot in the "v1.2" folder is ignored, and a name
// already ending in .web, in any case, is written as chosen.
TEST(SaveWeb, TheNameRuleWorksOnTheFileNameAndKeepsANameEndingInWeb) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/my.board.web", "/tmp/my.board.web"}, // not my.web, a different file
        {"/tmp/MY.BOARD.WEB", "/tmp/MY.BOARD.WEB"}, {"/tmp/board.txt", "/tmp/board.web"},
        {"/tmp/board", "/tmp/board.web"},           {"/tmp/v1.2/board", "/tmp/v1.2/board.web"},
    };
    // Each chosen name gets a fresh Spinner, so exactly one Write event belongs to it.
    for (auto [chosen, written] : cases) {
        Spinner t;
        SetWeb(t.s, {{100, 50}});
        t.fe.FileAnswers = {chosen};
        EXPECT_TRUE(SaveWeb(t.s, t.fe, t.store));
        EXPECT_EQ(t.fe.EventsStartingWith("Write"), (Events{std::string("Write ") + written}))
            << chosen;
    }
}

// No web was loaded, so the dialog suggests an empty path; cancelling it returns false and writes
// nothing.
TEST(SaveWeb, CancelledDialogWritesNothingAndKeepsTheChangedFlag) {
    Spinner t;
    t.s.Editor.WebChanged = true;
    EXPECT_FALSE(SaveWeb(t.s, t.fe, t.store));
    EXPECT_EQ(t.fe.Events, (Events{SaveDialog + "] -> "}));
    EXPECT_TRUE(t.s.Editor.WebChanged);
}

// The offsets are cleared before the write is tried, so they are 0 even though the write failed.
TEST(SaveWeb, FailedWriteIsReportedAndLeavesTheWebMarkedChanged) {
    Spinner t;
    SetWeb(t.s, {{100, 50}});
    t.s.Editor.WebChanged = true;
    t.s.Board.OffsetX = 3;
    t.store.FailWrites = true;
    t.fe.FileAnswers = {"/tmp/x.web"};
    EXPECT_FALSE(SaveWeb(t.s, t.fe, t.store));
    EXPECT_EQ(t.fe.Events,
              (Events{SaveDialog + "] -> /tmp/x.web", "Write /tmp/x.web",
                      "Message[Mesk Error|None] Error occurred while trying to save the web.  Web "
                      "not saved."}));
    EXPECT_TRUE(t.s.Editor.WebChanged);
    EXPECT_EQ(t.s.Board.OffsetX, 0);
    // ...and closing the Spinner asks again.
    EXPECT_TRUE(CloseMainWindow(t.s, t.fe, t.store));
    EXPECT_EQ(t.fe.Events.back(), "Ask[End Spinner|Question] Do you wish to save this web? -> No");
}

// Answers {false} answers the "Save current web?" question No. The dialog returns RING.txt, but
// the load opens RING.web, which was written beforehand, and WebPath names that file.
TEST(LoadCommand, OffersToSaveThenLoadsNamesAndRedraws) {
    Spinner t;
    ScratchFolder dir("mesk-loadcommand");
    const std::string path = dir.Write("RING.web", "2 1 0 0\n15 16\n50 60\n1 2\n");
    SetWeb(t.s, {{1, 1}});
    t.s.Editor.WebChanged = true;
    // Answers the save question that WebChanged brings up.
    t.fe.Answers = {false};
    t.fe.FileAnswers = {dir.Write("RING.txt", "not read: the name is forced to .web")};
    LoadCommand(t.s, t.fe, t.store);
    EXPECT_EQ(t.fe.Events, (Events{"Ask[Current Web has Changed|Question] Save current web? -> No",
                                   OpenDialog + " -> " + dir.Path("RING.txt"),
                                   "Caption MESK (RING.web)", "RedrawWeb"}));
    EXPECT_EQ(t.s.WebPath, path);
    EXPECT_EQ(NodePositions(t.s), (Pairs{{15, 16}, {50, 60}}));
    EXPECT_EQ(t.s.WebTitle, "RING.web");
    EXPECT_FALSE(t.s.Editor.WebChanged);
}

// The file is opened under the name chosen, but the title replaces everything after the first dot
// with lower-case "web".
TEST(LoadCommand, OpensTheChosenFileButNamesTheWebByTheRule) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"SPIDER.WEB", "SPIDER.web"},
        {"my.board.web", "my.web"},
        {"My.Board.Web", "My.web"},
    };
    for (const auto& c : cases) {
        Spinner t;
        ScratchFolder dir("mesk-loadname");
        const std::string path = dir.Write(c.file, "1 0 0 0\n15 16\n");
        t.fe.FileAnswers = {path};
        LoadCommand(t.s, t.fe, t.store);
        EXPECT_EQ(t.s.WebPath, path) << c.file;
        EXPECT_EQ(NodePositions(t.s), (Pairs{{15, 16}})) << c.file;
        EXPECT_EQ(t.s.WebTitle, c.title) << c.file;
        EXPECT_EQ(t.fe.Caption, std::string("MESK (") + c.title + ")") << c.file;
    }
}

TEST(LoadCommand, NodesOffTheMapAreBroughtOntoItAndTheWebCountsAsChanged) {
    Spinner t;
    // Map size set explicitly, so the moves below depend only on these numbers.
    t.s.MapWidth = 631;
    t.s.MapHeight = 339;
    ScratchFolder dir("mesk-loadoff");
    // Each node off the map or cut by its edge goes to the nearest spot where it shows whole and
    // overlaps no other node, in table order; node 3 is cut by the top edge.
    const std::string path =
        dir.Write("WIDE.WEB", "5 1 0 0\n700 20\n-5 400\n100 -1\n630 338\n32767 -32768\n1 2\n");
    t.fe.FileAnswers = {path};
    LoadCommand(t.s, t.fe, t.store);
    // Traced, in table order: (700,20) to (624,20); (-5,400) to (6,332); (100,-1) to (100,6);
    // (630,338) to (624,332); and (32767,-32768) to the top right corner (624,6), which the nodes
    // already placed leave free.
    EXPECT_EQ(NodePositions(t.s), (Pairs{{624, 20}, {6, 332}, {100, 6}, {624, 332}, {624, 6}}));
    EXPECT_EQ(LinkPairs(t.s), (Pairs{{1, 2}}));
    EXPECT_TRUE(t.s.Editor.WebChanged) << "so that the mended web can be saved";
    EXPECT_EQ(t.s.WebPath, path);
    EXPECT_EQ(t.fe.Caption, "MESK (WIDE.web)");

    // A web whole on the map loads unchanged, as before.
    Spinner u;
    // Nodes at 6 and at 624 and 332 show whole, so nothing moves and the web stays unchanged.
    u.fe.FileAnswers = {dir.Write("EDGE.WEB", "2 0 0 0\n6 6\n624 332\n")};
    LoadCommand(u.s, u.fe, u.store);
    EXPECT_EQ(NodePositions(u.s), (Pairs{{6, 6}, {624, 332}}));
    EXPECT_FALSE(u.s.Editor.WebChanged);
}

// The web file the program was started with: loaded like Load, with no dialog and no question.
TEST(OpenWebFile, LoadsTheNamedFileNamesItByTheRuleAndRedraws) {
    Spinner t;
    ScratchFolder dir("mesk-openfile");
    const std::string path = dir.Write("Ring.Big.WEB", "2 1 0 0\n15 16\n50 60\n1 2\n");
    EXPECT_TRUE(OpenWebFile(t.s, t.fe, path));
    EXPECT_EQ(t.fe.Events, (Events{"Caption MESK (Ring.web)", "RedrawWeb"}));
    EXPECT_EQ(t.s.WebPath, path);
    EXPECT_EQ(t.s.WebTitle, "Ring.web");
    EXPECT_EQ(NodePositions(t.s), (Pairs{{15, 16}, {50, 60}}));
    EXPECT_FALSE(t.s.Editor.WebChanged);
}

// Cases: text with no numbers, too few values for three nodes, a missing file, and the folder
// itself. Each gives exactly one error message and sets no path, title or caption.
TEST(OpenWebFile, AFileThatIsNoWebIsReportedAndTheSpinnerStaysEmpty) {
    ScratchFolder dir("mesk-openbad");
    const std::string cases[] = {dir.Write("NOTES.web", "these are notes\n"),
                                 dir.Write("SHORT.web", "3 0 0 0\n1 1\n"), dir.Path("GONE.web"),
                                 dir.Dir().string()};
    for (const std::string& path : cases) {
        Spinner t;
        EXPECT_FALSE(OpenWebFile(t.s, t.fe, path)) << path;
        ASSERT_EQ(t.fe.Events.size(), 1u) << path;
        EXPECT_EQ(t.fe.Events[0].rfind("Message[Mesk Error", 0), 0u) << t.fe.Events[0];
        EXPECT_EQ(t.s.Board.NodeCount, 0) << path;
        EXPECT_EQ(t.s.WebPath, "") << path;
        EXPECT_EQ(t.s.WebTitle, "") << path;
        EXPECT_EQ(t.fe.Caption, "") << "the caption stays as the window set it";
    }
}

// Round trip through a real file, self link {2,2} included: the saved text is copied from the
// store into the folder because Load reads the disk, and ResetWeb empties the web first, so a
// match proves the load.
TEST(LoadCommand, LoadsASavedWebAsItWas) {
    Spinner t;
    ScratchFolder dir("mesk-saveload");
    const std::string path = dir.Path("MINE.web");
    SetWeb(t.s, {{30, 40}, {60, 40}, {45, 80}}, {{1, 2}, {2, 3}, {3, 1}, {2, 2}});
    t.fe.FileAnswers = {path};
    SaveWeb(t.s, t.fe, t.store);
    dir.Write("MINE.web", t.store.Files[path]);
    // Copy taken after the save, so it holds the web as it was written.
    ProgramState saved = t.s;

    ResetWeb(t.s);
    t.fe.FileAnswers = {path};
    LoadCommand(t.s, t.fe, t.store);
    EXPECT_EQ(NodePositions(t.s), NodePositions(saved));
    EXPECT_EQ(LinkPairs(t.s), LinkPairs(saved));
    EXPECT_EQ(t.fe.Caption, "MESK (MINE.web)");
}

// WebChanged is false, so no question comes first: event 0 is the open dialog and event 1 the
// error.
TEST(LoadCommand, BadFileKeepsThePreviousWebAndItsName) {
    Spinner t;
    SetWeb(t.s, {{1, 1}, {20, 20}}, {{1, 2}});
    t.s.WebPath = "/webs/OLD.WEB";
    t.s.WebTitle = "OLD.WEB";
    t.fe.FileAnswers = {"/nonexistent/folder/NEW.WEB"};
    LoadCommand(t.s, t.fe, t.store);
    ASSERT_EQ(t.fe.Events.size(), 2u);
    EXPECT_EQ(t.fe.Events[1].rfind("Message[Mesk Error|Exclamation]", 0), 0u);
    EXPECT_EQ(t.s.WebPath, "/webs/OLD.WEB");
    EXPECT_EQ(t.s.WebTitle, "OLD.WEB");
    EXPECT_EQ(NodePositions(t.s), (Pairs{{1, 1}, {20, 20}}));
}

// The save question gets No and the open dialog has no file answer, so it is cancelled and both
// the web and its changed flag are kept.
TEST(LoadCommand, CancelledDialogKeepsTheWeb) {
    Spinner t;
    SetWeb(t.s, {{1, 1}});
    t.s.Editor.WebChanged = true;
    t.fe.Answers = {false};
    LoadCommand(t.s, t.fe, t.store);
    EXPECT_EQ(t.s.Board.NodeCount, 1);
    EXPECT_TRUE(t.s.Editor.WebChanged);
    EXPECT_EQ(t.fe.Events.back(), OpenDialog + " -> ");
}

// Yes to a save question means the web is wanted: when it was not saved after all (the dialog
// was cancelled or the write failed), New, Load and closing the Spinner stop and keep it.
TEST(AskSaveChanges, YesWithoutASaveStopsNewLoadAndClose) {
    // Each command is run against each row of the table, and SCOPED_TRACE names the pair in any
    // failure.
    enum Command { New, Load, Close };
    const struct {
        const char* what;
        bool yes;
        const char* saveAs; // empty: the save dialog is cancelled
        bool failWrite;
        bool goesOn;
    } cases[] = {
        {"No", false, "", false, true},
        {"Yes, dialog cancelled", true, "", false, false},
        {"Yes, write failed", true, "/tmp/kept.web", true, false},
        {"Yes, saved", true, "/tmp/kept.web", false, true},
    };
    for (Command command : {New, Load, Close}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", command " + std::to_string(command));
            Spinner t;
            // A one-node web with a self link, marked changed, so every command asks the save
            // question first.
            SetWeb(t.s, {{1, 1}}, {{1, 1}});
            t.s.WebPath = "/webs/OLD.WEB";
            t.s.WebTitle = "OLD.web";
            t.s.Editor.WebChanged = true;
            t.fe.Answers = {c.yes};
            if (c.yes) {
                // Only Yes brings up the save dialog; an empty saveAs cancels it.
                t.fe.FileAnswers.push_back(c.saveAs);
            }
            t.store.FailWrites = c.failWrite;
            bool closes = false;
            switch (command) {
            case New:
                NewWeb(t.s, t.fe, t.store);
                break;
            case Load:
                LoadCommand(t.s, t.fe, t.store); // the open dialog, if shown, is cancelled
                break;
            case Close:
                closes = CloseMainWindow(t.s, t.fe, t.store);
                break;
            }
            // Exactly one save dialog for each Yes, none for No.
            EXPECT_EQ(t.fe.EventsStartingWith("SaveDialog").size(), c.yes ? 1u : 0u);
            if (command == Close) {
                EXPECT_EQ(closes, c.goesOn);
            }
            if (command == Load) {
                EXPECT_EQ(t.fe.EventsStartingWith("OpenDialog").size(), c.goesOn ? 1u : 0u);
            }
            // Only New that goes on empties the web; Load's open dialog is cancelled, so it keeps
            // the web.
            const bool emptied = command == New && c.goesOn;
            EXPECT_EQ(t.s.Board.NodeCount, emptied ? 0 : 1);
            EXPECT_EQ(t.s.WebPath, emptied ? "" : "/webs/OLD.WEB");
            const bool saved = c.yes && c.goesOn;
            // The changed flag clears only after a real save or when New empties the web.
            EXPECT_EQ(t.s.Editor.WebChanged, !saved && !emptied);
            if (!c.goesOn) {
                EXPECT_TRUE(t.fe.EventsStartingWith("RedrawWeb").empty());
                EXPECT_TRUE(t.fe.EventsStartingWith("Caption").empty());
            }
        }
    }
}

// New also resets the caption to plain "MESK" and the grand total label to "0".
TEST(NewWeb, AsksToSaveChangesThenEmptiesTheWeb) {
    Spinner t;
    SetWeb(t.s, {{1, 1}}, {{1, 1}});
    t.s.WebPath = "/webs/OLD.WEB";
    t.s.WebTitle = "OLD.web";
    t.s.Editor.WebChanged = true;
    NewWeb(t.s, t.fe, t.store);
    EXPECT_EQ(t.fe.Events.front(), "Ask[Current Web has Changed|Question] Save current web? -> No");
    EXPECT_EQ(t.fe.Events.back(), "RedrawWeb");
    EXPECT_EQ(t.s.Board.NodeCount, 0);
    EXPECT_EQ(t.s.Board.LinkCount, 0);
    EXPECT_TRUE(t.s.WebPath.empty());
    EXPECT_FALSE(t.s.Editor.WebChanged);
    EXPECT_EQ(t.fe.Caption, "MESK");
    EXPECT_EQ(t.fe.Labels["LblGrandTotal"], "0");
}

TEST(NewWeb, AsksNothingWithoutChanges) {
    Spinner t;
    NewWeb(t.s, t.fe, t.store);
    EXPECT_TRUE(t.fe.EventsStartingWith("Ask").empty());
}

// Four blocks: no changes closes without asking; No closes; Yes with the dialog cancelled stays
// open and keeps the flag; Yes with "/tmp/END.TXT" writes "/tmp/END.web" and closes.
TEST(CloseMainWindow, SpinnerAsksOnlyWithChangesAndClosesUnlessAWantedSaveFailed) {
    {
        Spinner t;
        EXPECT_TRUE(CloseMainWindow(t.s, t.fe, t.store));
        EXPECT_TRUE(t.fe.Events.empty());
    }
    {
        Spinner t;
        t.s.Editor.WebChanged = true;
        EXPECT_TRUE(CloseMainWindow(t.s, t.fe, t.store));
        EXPECT_EQ(t.fe.Events,
                  (Events{"Ask[End Spinner|Question] Do you wish to save this web? -> No"}));
    }
    {
        Spinner t;
        t.s.Editor.WebChanged = true;
        t.fe.Answers = {true}; // then the save dialog is cancelled
        EXPECT_FALSE(CloseMainWindow(t.s, t.fe, t.store));
        EXPECT_EQ(t.fe.Events,
                  (Events{"Ask[End Spinner|Question] Do you wish to save this web? -> Yes",
                          SaveDialog + "] -> "}));
        EXPECT_TRUE(t.s.Editor.WebChanged);
    }
    {
        Spinner t;
        t.s.Editor.WebChanged = true;
        t.fe.Answers = {true};
        t.fe.FileAnswers = {"/tmp/END.TXT"};
        EXPECT_TRUE(CloseMainWindow(t.s, t.fe, t.store));
        EXPECT_EQ(t.fe.EventsStartingWith("Write"), (Events{"Write /tmp/END.web"}));
    }
}

// A default ProgramState is not in Spinner mode, so WebChanged is never asked about; the only
// question is about ending a game in progress, and Yes both closes the window and ends the game.
TEST(CloseMainWindow, GameModeAsksOnlyDuringAGameAndNoKeepsItGoing) {
    {
        ProgramState s;
        RecordingFrontend fe;
        RecordingStore store{fe.Events};
        EXPECT_TRUE(CloseMainWindow(s, fe, store));
        EXPECT_TRUE(fe.EventsStartingWith("Ask").empty());
    }
    for (bool yes : {false, true}) {
        ProgramState s;
        RecordingFrontend fe;
        RecordingStore store{fe.Events};
        s.Game.InProgress = true;
        s.Editor.WebChanged = true; // the Spinner's question never comes up in game mode
        fe.Answers = {yes};
        EXPECT_EQ(CloseMainWindow(s, fe, store), yes);
        EXPECT_EQ(fe.EventsStartingWith("Ask"),
                  (Events{std::string("Ask[End Current Game|Question] Are you sure you wish to "
                                      "end the current game and exit? -> ") +
                          (yes ? "Yes" : "No")}));
        EXPECT_EQ(s.Game.InProgress, !yes);
    }
}

} // namespace
} // namespace mesk::testing
