/*
 * Tests the web file text and its loading: FormatWeb writes it, ParseWeb reads it into a
 * WebParseResult (Ok, Web, Error), and LoadWeb reads a file into ProgramState and reports faults
 * through the frontend. WebFilePath gives the file to open or write, and ForceWebExtension gives
 * the web's name. The text holds the node count, the link count, two offsets, then X and Y for
 * each node and two node numbers for each link. A failed load must leave the previous web, its
 * vector sizes and its offsets as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/HostileFiles.h"
#include "support/RecordingFrontend.h"
#include "support/ScratchFolder.h"
#include "support/TestWebs.h"
#include "web/WebFile.h"
#include "web/WebFormat.h"

namespace mesk::testing {
namespace {

// Non-negative values get a leading space and negative ones their minus sign, with one space
// between values, so " 0 -1" and "-5  0" follow. The offsets are always written as 0.
TEST(WebFormat, WritesTheCanonicalTextWithZeroOffsets) {
    ProgramState s;
    SetWeb(s, {{100, 50}, {140, 50}, {120, 90}}, {{1, 2}, {2, 3}});
    EXPECT_EQ(FormatWeb(s.Board),
              " 3  2  0  0\r\n 100  50\r\n 140  50\r\n 120  90\r\n 1  2\r\n 2  3\r\n");
    ProgramState empty;
    // The overload taking arrays and counts writes a header alone for an empty web.
    EXPECT_EQ(FormatWeb(empty.Board.Nodes, 0, empty.Board.Links, 0), " 0  0  0  0\r\n");
    SetWeb(s, {{-5, 0}}, {});
    EXPECT_EQ(FormatWeb(s.Board), " 1  0  0  0\r\n-5  0\r\n");
    SetWeb(s, {{-32768, 32767}, {0, -1}}, {{2, 1}});
    EXPECT_EQ(FormatWeb(s.Board), " 2  1  0  0\r\n-32768  32767\r\n 0 -1\r\n 2  1\r\n");
}

// Self links and duplicate links survive in order; node colours do not, and every node reads back
// as FreeColor.
TEST(WebFormat, RoundTripKeepsPositionsAndLinksInOrderWithSelfAndDuplicateLinks) {
    ProgramState s;
    SetWeb(s, {{10, 20}, {-32768, 32767}, {300, 7}, {0, 0}},
           {{4, 1}, {2, 2}, {1, 3}, {1, 3}, {3, 4}});
    s.Board.Nodes[2].OwnerColor = 12; // colours are not part of the file
    const WebParseResult r = ParseWeb(FormatWeb(s.Board));
    ASSERT_TRUE(r.Ok) << r.Error;
    ProgramState back;
    back.Board = r.Web;
    EXPECT_EQ(NodePositions(back), NodePositions(s));
    EXPECT_EQ(LinkPairs(back), LinkPairs(s));
    // 4 nodes and 5 links give sizes 5 and 6 because slot 0 is never used.
    EXPECT_EQ(back.Board.Nodes.size(), 5u);
    EXPECT_EQ(back.Board.Links.size(), 6u);
    for (int i = 1; i <= back.Board.NodeCount; ++i) {
        EXPECT_EQ(back.Board.Nodes[i].OwnerColor, FreeColor);
        EXPECT_EQ(back.Board.Nodes[i].NeighborColor, FreeColor);
    }
}

TEST(WebFormat, LayoutOfValuesDoesNotMatter) {
    const Pairs nodes = {{100, 50}, {140, 50}, {120, 90}};
    const Pairs links = {{1, 2}, {2, 3}};
    const char* texts[] = {
        "3 2 0 0 100 50 140 50 120 90 1 2 2 3",
        "3,2,0,0,100,50,140,50,120,90,1,2,2,3",
        "3 , 2 ,0, 0\n100 ,50\r\n140,\t50\n120\n90\n1,2\n2,3\n",
        "  \t\n3\t2\t0\t0\n\n\n100 50 140 50 120 90 1 2 2 3 and anything after the last value",
        "+3 2 -0 0 100.4 49.5 140 50.49 119.5 90 1 2 2 3",
        "003 +2 -0 +0 0100 50 140 050 120 90 1 2 2 3",
        "\xEF\xBB\xBF 3  2  0  0\r\n 100  50\r\n 140  50\r\n 120  90\r\n 1  2\r\n 2  3\r\n",
        " 3  2  0  0\r\n 100  50\r\n 140  50\r\n 120  90\r\n 1  2\r\n 2  3\x1A",
        " 3  2  0  0\r\n 100  50\r\n 140  50\r\n 120  90\r\n 1  2\r\n 2  3.0\x1A\x1A",
    };
    // The last value of a web without links, and of an empty web, may carry it too.
    EXPECT_TRUE(ParseWeb("1 0 0 0\r\n5 7\x1A").Ok);
    EXPECT_TRUE(ParseWeb("\xEF\xBB\xBF"
                         "0 0 0 0\x1A")
                    .Ok);
    for (const char* text : texts) {
        const WebParseResult r = ParseWeb(text);
        ASSERT_TRUE(r.Ok) << text << ": " << r.Error;
        ProgramState s;
        s.Board = r.Web;
        EXPECT_EQ(NodePositions(s), nodes) << text;
        EXPECT_EQ(LinkPairs(s), links) << text;
    }
}

TEST(WebFormat, FractionsRoundHalvesToEven) {
    const WebParseResult r = ParseWeb("4 0 0 0  0.5 1.5  2.5 -2.5  2.51 -0.4  7.0 8.");
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.Web.Nodes[1].X, 0);
    EXPECT_EQ(r.Web.Nodes[1].Y, 2);
    EXPECT_EQ(r.Web.Nodes[2].X, 2);
    EXPECT_EQ(r.Web.Nodes[2].Y, -2);
    EXPECT_EQ(r.Web.Nodes[3].X, 3);
    EXPECT_EQ(r.Web.Nodes[3].Y, 0);
    EXPECT_EQ(r.Web.Nodes[4].X, 7);
    EXPECT_EQ(r.Web.Nodes[4].Y, 8);
}

// The third header value is OffsetY and the fourth OffsetX, and both are added to each node:
// (10,10) becomes (10 - 3, 10 + 5) = (7,15).
TEST(WebFormat, HeaderOffsetsAreVerticalFirst) {
    const WebParseResult r = ParseWeb("2 0 5 -3\n10 10\n20 30\n");
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.Web.OffsetY, 5);
    EXPECT_EQ(r.Web.OffsetX, -3);
    EXPECT_EQ(r.Web.Nodes[1].X, 7);
    EXPECT_EQ(r.Web.Nodes[1].Y, 15);
    EXPECT_EQ(r.Web.Nodes[2].X, 17);
    EXPECT_EQ(r.Web.Nodes[2].Y, 35);
}

// The old three-node web is fully replaced: the sizes become count + 1 (3 and 2), the header
// offsets stay in Board, and a good load records no events.
TEST(LoadWeb, ReplacesTheWebAndKeepsTheOffsets) {
    ScratchFolder dir("mesk-webfile");
    ProgramState s;
    RecordingFrontend fe;
    SetWeb(s, {{1, 1}, {2, 2}, {3, 3}}, {{1, 2}});
    ASSERT_TRUE(
        LoadWeb(s, fe, dir.Write("A.WEB", " 2  1  5 -3\r\n 10  10\r\n 20  30\r\n 2  1\r\n")));
    EXPECT_EQ(NodePositions(s), (Pairs{{7, 15}, {17, 35}}));
    EXPECT_EQ(LinkPairs(s), (Pairs{{2, 1}}));
    EXPECT_EQ(s.Board.Nodes.size(), 3u);
    EXPECT_EQ(s.Board.Links.size(), 2u);
    EXPECT_EQ(s.Board.OffsetY, 5);
    EXPECT_EQ(s.Board.OffsetX, -3);
    EXPECT_TRUE(fe.Events.empty());
}

// EditNode 3 would name a node that the one-node web lacks, so any pending move or link is
// dropped.
TEST(LoadWeb, CancelsAPendingMoveOrLinkWhoseNodeBelongsToTheOldWeb) {
    ScratchFolder dir("mesk-webfile");
    ProgramState s;
    RecordingFrontend fe;
    SetWeb(s, {{1, 1}, {2, 2}, {3, 3}});
    s.Editor.MovePending = true;
    s.Editor.EditNode = 3;
    ASSERT_TRUE(LoadWeb(s, fe, dir.Write("B.WEB", "1 0 0 0 5 5")));
    EXPECT_FALSE(s.Editor.MovePending);
    EXPECT_FALSE(s.Editor.LinkPending);
    EXPECT_EQ(s.Editor.EditNode, 0);
}

// Each case starts from a two-node web with offsets 7 and 8, so any change made before the fault
// was found would show. Worked faults: ROUNDUP's 32767.5 rounds to 32768; OFFSET's 32760 + 10
// passes 32767; COMMAS has an empty value between two commas; HUGE is cut to 24 digits and "...".
TEST(LoadWeb, BadFilesAreRejectedWithTheFileAndFaultNamedAndThePreviousWebKept) {
    struct Case {
        const char* name;
        const char* text; // nullptr: no such file
        const char* fault;
    };
    const Case cases[] = {
        {"MISSING.WEB", nullptr, "cannot be opened"},
        {"EMPTY.WEB", "", "ends before the node count"},
        {"SHORT.WEB", "2 1 0 0\n1 1\n30 30\n", "ends before end 1 of link 1"},
        {"HALFNODE.WEB", "2 0 0 0\n1 1\n30", "ends before the Y position of node 2"},
        {"WORD.WEB", "2 0 0 0\n1 1\nx 30\n", "Line 3: the X position of node 2 is \"x\""},
        {"TAIL.WEB", "1 0 0 0\n12abc 5\n", "\"12abc\", which is not a number"},
        {"SIGN.WEB", "1 0 0 0\n- 5\n", "not a number"},
        {"SIGNS.WEB", "1 0 0 0\n+-5 5\n", "is \"+-5\", which is not a number"},
        {"MINUSES.WEB", "1 0 0 0\n--5 5\n", "is \"--5\", which is not a number"},
        {"BINARY.WEB", "1 0 0 0\n\x01\x02\x7f 5\n", "is \"???\", which is not a number"},
        {"BIG.WEB", "1 0 0 0\n40000 5\n", "40000, outside -32768 to 32767"},
        {"SMALL.WEB", "1 0 0 0\n5 -32769\n", "outside -32768 to 32767"},
        {"INTMAX.WEB", "1 0 0 0\n5 2147483648\n", "is 2147483648, outside -32768 to 32767"},
        {"HUGE.WEB", "1 0 0 0\n5 123456789012345678901234567890\n",
         "is 123456789012345678901234..., outside"},
        {"LONG.WEB", "1 0 0 0\n1 ", "too long to be a number"},
        {"ROUNDUP.WEB", "1 0 0 0\n32767.5 0\n", "outside"},
        {"COUNT.WEB", "70000 0 0 0\n", "the node count is 70000, outside"},
        {"NEGNODES.WEB", "-1 0 0 0\n", "the node count is -1, which is negative"},
        {"NEGLINKS.WEB", "0 -2 0 0\n", "the link count is -2, which is negative"},
        {"OFFSET.WEB", "1 0 10 0\n5 32760\n",
         "node 1 lies outside -32768 to 32767 once the offsets"},
        {"OFFSETX.WEB", "1 0 0 -10\n-32760 5\n", "node 1 lies outside"},
        {"LINKZERO.WEB", "2 1 0 0\n1 1\n30 30\n0 1\n", "end 1 of link 1 names node 0"},
        {"LINKHIGH.WEB", "2 1 0 0\n1 1\n30 30\n1 3\n",
         "end 2 of link 1 names node 3, but the nodes are numbered 1 to 2"},
        {"LINKNEG.WEB", "2 1 0 0\n1 1\n30 30\n-1 1\n", "names node -1"},
        {"NONODES.WEB", "0 1 0 0\n1 1\n", "names node 1, but the nodes are numbered nowhere"},
        {"COMMAS.WEB", "1,,0,0,0\n", "Line 1: a comma stands where the link count should be"},
        {"LEADCOMMA.WEB", ",1 0 0 0\n", "a comma stands where the node count should be"},
        // Only the last value may have a stray byte glued after it.
        {"GLUED.WEB", "1 0 0 0\n5\x1A 5\n", "the X position of node 1 is \"5?\""},
    };
    ScratchFolder dir("mesk-webfile");
    for (const Case& c : cases) {
        ProgramState s;
        RecordingFrontend fe;
        SetWeb(s, {{10, 10}, {40, 40}}, {{1, 2}});
        s.Board.OffsetX = 7;
        s.Board.OffsetY = 8;
        std::string text = c.text ? c.text : "";
        // The 100000-digit number is appended here and not written into the table.
        if (std::string(c.name) == "LONG.WEB") {
            text += std::string(100000, '7');
        }
        // MISSING.WEB gets a path but no file.
        const std::string path = c.text ? dir.Write(c.name, text) : dir.Path(c.name);
        EXPECT_FALSE(LoadWeb(s, fe, path)) << c.name;
        ASSERT_EQ(fe.Events.size(), 1u) << c.name;
        const std::string& e = fe.Events[0];
        EXPECT_EQ(e.rfind("Message[Mesk Error|", 0), 0u) << e;
        // The message must name both the file's path and the fault.
        EXPECT_NE(e.find(path), std::string::npos) << e;
        EXPECT_NE(e.find(c.fault), std::string::npos) << e;
        EXPECT_EQ(NodePositions(s), (Pairs{{10, 10}, {40, 40}})) << c.name;
        EXPECT_EQ(LinkPairs(s), (Pairs{{1, 2}})) << c.name;
        EXPECT_EQ(s.Board.Nodes.size(), 3u);
        EXPECT_EQ(s.Board.Links.size(), 2u);
        EXPECT_EQ(s.Board.OffsetX, 7);
        EXPECT_EQ(s.Board.OffsetY, 8);
    }
}

// A folder fails the same way a missing file does, with "cannot be opened".
TEST(LoadWeb, AFolderIsRejectedLikeAnUnreadableFile) {
    ScratchFolder dir("mesk-webfile");
    std::filesystem::create_directories(dir.Path("FOLDER.WEB"));
    ProgramState s;
    RecordingFrontend fe;
    EXPECT_FALSE(LoadWeb(s, fe, dir.Path("FOLDER.WEB")));
    ASSERT_EQ(fe.Events.size(), 1u);
    EXPECT_NE(fe.Events[0].find("cannot be opened"), std::string::npos);
}

TEST(LoadWeb, AFifoADeviceAFolderOrAHugeFileIsRefusedAtOnceAndThePreviousWebKept) {
    ScratchFolder dir("mesk-webfile");
    // Each hostile file is refused before it is read; only the kind "large" reports its size, and
    // every other kind reports "not a regular file".
    for (const HostileFile& f : MakeHostileFiles(dir, "X.WEB", 4 * 1024 * 1024)) {
        ProgramState s;
        RecordingFrontend fe;
        SetWeb(s, {{10, 10}, {40, 40}}, {{1, 2}});
        EXPECT_FALSE(LoadWeb(s, fe, f.Path)) << f.Kind;
        ASSERT_EQ(fe.Events.size(), 1u) << f.Kind;
        const std::string& e = fe.Events[0];
        EXPECT_EQ(e.rfind("Message[Mesk Error|", 0), 0u) << e;
        EXPECT_NE(e.find("The web file \"" + f.Path + "\" was not loaded."), std::string::npos)
            << e;
        EXPECT_NE(e.find(f.Kind == "large" ? "larger than 4 MB" : "not a regular file"),
                  std::string::npos)
            << e;
        EXPECT_EQ(NodePositions(s), (Pairs{{10, 10}, {40, 40}})) << f.Kind;
        EXPECT_EQ(LinkPairs(s), (Pairs{{1, 2}})) << f.Kind;
    }
}

// A name ending in .web, in any case, and ".web" alone are used as given; any other name has
// everything after the first dot of its file name replaced by ".web", or gains ".web" when it has
// no dot. Folder dots are ignored and an empty name stays empty.
TEST(WebFilePath, AChosenWebFileIsOpenedOrWrittenAsChosenNotSwappedForAnother) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"/w/my.board.web", "/w/my.board.web"},
        {"/w/SPIDER.WEB", "/w/SPIDER.WEB"},
        {"/w/board.Web", "/w/board.Web"},
        {"/w/board.txt", "/w/board.web"},
        {"/w/board", "/w/board.web"},
        {"/w/my.board.txt", "/w/my.web"},
        {"/w/v1.2/board", "/w/v1.2/board.web"},
        {"/w/.web", "/w/.web"},
    };
    for (auto [in, out] : cases) {
        EXPECT_EQ(WebFilePath(in), out) << in;
    }
}

// The web's name: the rule taken literally, so that Hall of Fame entries written under it match.
TEST(ForceWebExtension, ReplacesEverythingAfterTheFirstDotOfTheFileNameWhateverItsCase) {
    // Unlike WebFilePath, a name already ending in .WEB is rewritten too, always to lower-case
    // "web", and "board." just gains "web" after its dot.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"board", "board.web"},
        {"board.txt", "board.web"},
        {"board.web", "board.web"},
        {"board.", "board.web"},
        {"my.board.web", "my.web"},
        {"SPIDER.WEB", "SPIDER.web"},
        {"board.Web", "board.web"},
        {"My.Board.WEB", "My.web"},
        {"/home/a/board", "/home/a/board.web"},
        {"/home/a/my.board.WEB", "/home/a/my.web"},
        {"/home/v1.2/board", "/home/v1.2/board.web"},
        {"/home/v1.2/my.board.txt", "/home/v1.2/my.web"},
        {"./board", "./board.web"},
    };
    for (auto [in, out] : cases) {
        EXPECT_EQ(ForceWebExtension(in), out) << in;
    }
}

} // namespace
} // namespace mesk::testing
