/*
 * Checks the grid commands against a recording frontend that logs each prompt, message and redraw
 * as a string: asking for the dot spacing, snapping every node to the grid, and showing or hiding
 * the dots. Each case starts from a fresh ProgramState and compares its editor fields and the
 * logged events afterwards.
 */
#include <gtest/gtest.h>

#include "support/RecordingFrontend.h"
#include "support/TestWebs.h"
#include "web/Grid.h"

namespace mesk::testing {
namespace {

using Events = std::vector<std::string>;

// The expected spacings trace the rules: 5.5 and 6.5 both give 6 and 3.5 gives 4, so halves go to
// the even neighbour; 12abc reads its leading number, while abc, -7 and 3 end at 4 and 99999 and
// 1e300 at 40, each adding a message.
TEST(AskGridSpacing, AnswersAreRoundedHalvesToEvenAndClampedWithAMessage) {
    const std::string min = "Message[Grid Dot Spacing|None] Spacing will be set to minimum of 4.";
    const std::string max = "Message[Grid Dot Spacing|None] Spacing will be set to maximum of 40.";
    const struct {
        const char* answer;
        int16_t spacing;
        std::string message;
    } cases[] = {
        {"4", 4, ""},       {"40", 40, ""}, {"3", 4, min},    {"41", 40, max},    {"abc", 4, min},
        {"99999", 40, max}, {"5.5", 6, ""}, {"6.5", 6, ""},   {"12abc", 12, ""},  {" 25", 25, ""},
        {"-7", 4, min},     {"3.5", 4, ""}, {"40.5", 40, ""}, {"1e300", 40, max},
    };
    for (const auto& c : cases) {
        ProgramState s;
        RecordingFrontend fe;
        fe.InputAnswers = {c.answer};
        AskGridSpacing(s, fe);
        EXPECT_EQ(s.Editor.GridSpacing, c.spacing) << c.answer;
        // The prompt shows the current spacing, here the default of 10, followed by the typed
        // answer.
        Events expected = {"Input[Grid Dot Spacing| 10] Enter grid spacing\r\n(4 to 40): -> " +
                           std::string(c.answer)};
        if (!c.message.empty()) {
            expected.push_back(c.message);
        }
        expected.push_back("RedrawWeb");
        EXPECT_EQ(fe.Events, expected) << c.answer;
        EXPECT_FALSE(s.Editor.WebChanged);
    }
}

TEST(AskGridSpacing, EmptyAnswerChangesNothingAndDrawsNothing) {
    ProgramState s;
    s.Editor.GridSpacing = 7;
    RecordingFrontend fe;
    // No answer is queued, so the prompt comes back empty and no redraw event should follow it.
    AskGridSpacing(s, fe);
    EXPECT_EQ(s.Editor.GridSpacing, 7);
    EXPECT_EQ(fe.Events,
              (Events{"Input[Grid Dot Spacing| 7] Enter grid spacing\r\n(4 to 40): -> "}));
}

// The map is 631 by 339 pixels: grid points run to 630 across and 330 down at spacing 10.
TEST(SnapAllToGrid, MovesEachCoordinateByTheRemainderRuleAndNeverLeavesTheMap) {
    // The expected points follow the remainder rule: a remainder up to half the spacing rounds
    // down and one above it rounds up, so 25 at spacing 10 gives 20, 6 at spacing 4 gives 4 and 7
    // gives 8. Rounding 630 up at spacing 40 would reach 640, off the map, so it drops to 600.
    // Negative coordinates end at 0.
    const struct {
        int spacing;
        int x, y;
        int snappedX, snappedY;
    } cases[] = {
        {10, 14, 25, 10, 20},        {10, 16, 26, 20, 30},        {4, 6, 7, 4, 8},
        {10, 626, 334, 630, 330}, // 340 is off the map: the nearest grid point on it
        {10, 630, 338, 630, 330},    {40, 630, 338, 600, 320},    {7, 629, 338, 630, 336},
        {10, -3, -7, 0, 0},          {10, -13, 0, 0, 0},          {10, 32767, -32768, 630, 0},
        {40, 32767, -32768, 600, 0}, {7, 32767, 32764, 630, 336},
    };
    for (const auto& c : cases) {
        ProgramState s;
        RecordingFrontend fe;
        s.Editor.GridSpacing = static_cast<int16_t>(c.spacing);
        SetWeb(s, {{c.x, c.y}});
        SnapAllToGrid(s, fe);
        EXPECT_EQ(NodePositions(s), (Pairs{{c.snappedX, c.snappedY}}))
            << c.spacing << ": " << c.x << "," << c.y;
    }
}

TEST(SnapAllToGrid, MarksTheWebChangedAndRedrawsEvenWhenEmpty) {
    ProgramState s;
    RecordingFrontend fe;
    SnapAllToGrid(s, fe);
    EXPECT_TRUE(s.Editor.WebChanged);
    EXPECT_EQ(fe.Events, (Events{"RedrawWeb"}));
}

TEST(ToggleGrid, CheckMarkFollowsTheGridAndTheWebStaysUnchanged) {
    ProgramState s;
    RecordingFrontend fe;
    ToggleGrid(s, fe);
    EXPECT_TRUE(s.Editor.GridVisible);
    EXPECT_TRUE(fe.MenuChecked["mnuShowGrid"]);
    ToggleGrid(s, fe);
    EXPECT_FALSE(s.Editor.GridVisible);
    EXPECT_FALSE(fe.MenuChecked["mnuShowGrid"]);
    EXPECT_FALSE(s.Editor.WebChanged);
    EXPECT_EQ(fe.Events, (Events{"RedrawWeb", "RedrawWeb"}));
}

} // namespace
} // namespace mesk::testing
