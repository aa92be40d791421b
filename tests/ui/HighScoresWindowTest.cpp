/*
 * Checks the hall of fame window. Each score entry becomes one tab-separated list line. The list
 * and the OK button sit at positions derived from twips, with focus going from the list to OK.
 * TabbedFieldOffsets puts each field at the first stop past the end of the previous field, and the
 * drawn text really lands on those stops. The frontend's ShowHallOfFame does not return until OK
 * is clicked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/RecordingFrontend.h"
#include "ui/HighScoresWindow.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

// Fills the table from index 1 upward: the pre-increment stores the first entry at Entries[1] and
// leaves Count equal to the number of entries given.
ProgramState StateWith(std::initializer_list<ScoreEntry> entries) {
    ProgramState state;
    for (const ScoreEntry& e : entries) {
        state.Scores.Entries[++state.Scores.Count] = e;
    }
    return state;
}

TEST(HighScoresWindow, ListsEveryEntryInTableOrderWithShortDifficultyNames) {
    const ProgramState state = StateWith(
        {{"A.WEB", 2, "Ann", 17}, {"a.web", 3, "The Computer", 40}, {"SPIRAL.WEB", 1, "", -2}});
    HighScoresWindow w(state);
    auto* list = w.findChild<QListWidget*>("LstScores");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    // Difficulty 2 is shown as Med., 3 as Hard and 1 as Easy; an empty player name leaves two tabs
    // side by side, and a negative score is shown as it is.
    EXPECT_EQ(list->item(0)->text(), "A.WEB\tMed.\tAnn\t17");
    EXPECT_EQ(list->item(1)->text(), "a.web\tHard\tThe Computer\t40");
    EXPECT_EQ(list->item(2)->text(), "SPIRAL.WEB\tEasy\t\t-2");
}

TEST(HighScoresWindow, EmptyTableShowsAnEmptyList) {
    const ProgramState state;
    HighScoresWindow w(state);
    EXPECT_EQ(w.findChild<QListWidget*>("LstScores")->count(), 0);
}

TEST(HighScoresWindow, ListSpansTheWindowBelowATopMarginAndHasTheFocus) {
    const ProgramState state;
    HighScoresWindow w(state);
    EXPECT_EQ(w.windowTitle(), "HALL of FAME");
    EXPECT_EQ(w.size(), QSize(345, 302));
    auto* list = w.findChild<QListWidget*>("LstScores");
    EXPECT_EQ(list->geometry(), QRect(0, 4, w.width(), Twips(3930)));
    EXPECT_EQ(w.findChild<QPushButton*>("cmdOK")->geometry(), TwipsRect(2160, 4080, 975, 375));
    EXPECT_EQ(w.focusWidget(), list);
    QWidget* next = list->nextInFocusChain();
    // Skips focus-chain widgets that have no name or one of Qt's internal qt_ names, so the check
    // reaches the next named control after the list.
    while (next->objectName().isEmpty() || next->objectName().startsWith("qt_")) {
        next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, w.findChild<QWidget*>("cmdOK"));
    EXPECT_EQ(w.property(HelpTopicProperty).toInt(), 280);
}

TEST(HighScoresWindow, TabbedFieldsStartAtTheNextStopBeyondThePreviousField) {
    struct Case {
        const char* what;
        std::vector<int> widths;
        std::vector<int> offsets;
    };
    const std::vector<int> stops = {1, 70, 100, 170};
    // In the long-name case the 85-wide name ends past stops 1 and 70, so the label goes to 100
    // and ends at 110, and the next field goes to 170; that one ends at 210, past the last stop,
    // and the last field lands at 240, 70 further on, the last gap between stops.
    const Case cases[] = {
        {"short fields line up on the stops", {30, 20, 40, 10}, {0, 70, 100, 170}},
        {"an empty web name puts the label at the first stop", {0, 20, 40, 10}, {0, 1, 70, 170}},
        {"a long web name pushes the rest one stop on", {85, 10, 40, 10}, {0, 100, 170, 240}},
        {"a field ending on a stop moves to the next", {70, 10, 10, 10}, {0, 100, 170, 240}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TabbedFieldOffsets(c.widths, stops), c.offsets) << c.what;
    }
}

// The columns seen on screen: runs of red text pixels in the first row, by their left edge.
std::vector<int> RedColumnStarts(QListWidget* list) {
    const QImage image = list->viewport()->grab().toImage();
    const QRect row = list->visualItemRect(list->item(0));
    std::vector<int> starts;
    // Starting at -100 makes the first red pixel always open a column; red pixels more than 3
    // pixels after the previous one open a new column, closer ones belong to the same run of text.
    int lastRed = -100;
    for (int x = 0; x < image.width(); ++x) {
        bool red = false;
        for (int y = row.top(); y <= row.bottom() && !red; ++y) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as text only when it is strongly red with little green or blue.
            red = c.red() > 150 && c.green() < 120 && c.blue() < 100;
        }
        if (red) {
            if (x - lastRed > 3) {
                starts.push_back(x);
            }
            lastRed = x;
        }
    }
    return starts;
}

TEST(HighScoresWindow, ColumnsAreDrawnAtTheTabStops) {
    const ProgramState state = StateWith({{"W", 1, "P", 7}});
    HighScoresWindow w(state);
    auto* list = w.findChild<QListWidget*>("LstScores");
    // With no selected or current row, no highlight changes the colours of the first row being
    // measured.
    list->clearSelection();
    list->setCurrentRow(-1);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::vector<int> stops = TabStopPixels(list->font());
    const double quarter = QFontMetrics(list->font()).averageCharWidth() / 4.0;
    // The test expects the second stop to lie at 70 quarter average-character widths of the list
    // font, give or take one pixel.
    EXPECT_NEAR(stops[1], 70 * quarter, 1.0);
    const std::vector<int> starts = RedColumnStarts(list);
    ASSERT_EQ(starts.size(), 4u);
    for (int i = 1; i < 4; ++i) {
        // Measured from the first column's start, so any margin to the left of the text cancels
        // out.
        EXPECT_NEAR(starts[i] - starts[0], stops[i], 2) << "column " << i;
    }
}

TEST(HighScoresWindow, ShowingWaitsForOkAndReturns) {
    ProgramState state = StateWith({{"A.WEB", 1, "Ann", 3}});
    QtFrontend fe(state);
    bool sawWindow = false;
    // The zero-length timer fires once ShowHallOfFame's modal window is running, so the lambda
    // finds it as the active modal widget and clicks OK to let the call return.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        sawWindow = modal->objectName() == "frmHighScores";
        QTest::mouseClick(modal->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    fe.ShowHallOfFame();
    EXPECT_TRUE(sawWindow);
    // After OK no modal window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace mesk
