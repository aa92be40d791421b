/*
 * Builds each window and dialog of the program in turn, gathers what CutTexts reports as cut in
 * each, and expects nothing, once for each language. The language is put in LANGUAGE before the
 * test body's first App() call builds a window. A second test checks FitTranslatedTexts on a small
 * window of labels. In it, a label may grow into free room, shrink its font beside a near
 * neighbour, or stay cut and be reported.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <gtest/gtest.h>

#include "game/FairWeb.h"
#include "support/AppFixture.h"
#include "ui/AnalyzeWeb.h"
#include "ui/GenerateWebDialog.h"
#include "ui/HighScoresWindow.h"
#include "ui/HostWaitDialog.h"
#include "ui/JoinDialog.h"
#include "ui/NewGameDialog.h"
#include "ui/SearchWindow.h"
#include "ui/TextFit.h"
#include "web/WebGenerator.h"

namespace mesk {
namespace {

class TextFit : public testing::AppFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        // Set here in SetUp, before the test body first calls App(), so the windows are built in
        // this run's language.
        qputenv("LANGUAGE", GetParam());
        CopyProgramFiles({"MESK_ICON.BMP", "SPINNER_ICON.BMP"});
    }
    void TearDown() override {
        // The base teardown runs while the language is still set. It is unset afterwards so the
        // next instance starts without it.
        AppFixture::TearDown();
        qunsetenv("LANGUAGE");
    }

    // Each window is shown before CutTexts measures it. The search window is measured again after
    // each outcome, since each outcome changes the texts it shows.
    QStringList CutInEveryWindow() {
        QStringList cut;
        cut << CutTexts(*App().Title());
        App().OpenMainWindow(1);
        cut << CutTexts(*App().Main());
        ProgramState& state = App().State();
        NewGameDialog newGame(state, App().Front());
        newGame.show();
        cut << CutTexts(newGame);
        GenerateWebDialog generate(WebChoice{}, 600, 400);
        generate.show();
        cut << CutTexts(generate);
        // The search window while it works and with its longest outcomes.
        SearchWindow search(WebAnalysis::tr("Analyze Web"),
                            WebAnalysis::tr("Working out who wins this web under best play, red "
                                            "moving first."),
                            WebAnalysis::HelpTopic);
        search.show();
        cut << CutTexts(search);
        search.ShowOutcome(WebAnalysis::Outcome(ExactSolution{-23, 17, false, {}, false}));
        cut << CutTexts(search);
        search.ShowOutcome(WebAnalysis::Outcome(ExactSolution{12, 12, true, {}, false}));
        cut << CutTexts(search);
        // A fair-web outcome built from FairTries tries, 17 unsettled and a nine-digit number, so
        // the shown text carries long numbers.
        FairWeb none;
        none.Tries = FairTries;
        none.Unsettled = 17;
        search.ShowOutcome(GenerateWebDialog::FairOutcome(none, 123456789));
        cut << CutTexts(search);
        HighScoresWindow fame(state);
        fame.show();
        cut << CutTexts(fame);
        HostWaitDialog wait({"192.168.100.200", "fd00:1234:5678::abcd"}, 29317, "0472");
        wait.show();
        cut << CutTexts(wait);
        JoinDialog join("Ann");
        join.show();
        cut << CutTexts(join);
        return cut;
    }
};

TEST_P(TextFit, NoWindowCutsItsTexts) {
    const QStringList cut = CutInEveryWindow();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(cut.isEmpty()) << GetParam() << " on a screen of " << screen.width() << "x"
                               << screen.height() << ":\n"
                               << cut.join('\n').toStdString();
    // Kept in the test report as a property even when the test passes, to tell which screen size
    // it ran on.
    RecordProperty("screen",
                   QString("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
}

// en_XA is the pseudo-translation, whose texts the PseudoTranslation test holds at least 40 %
// longer than the English ones.
INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("en", "de", "en_XA"));

// The measure and the fit on a small fixture: a label cut by its width grows into the free room
// beside it, up to its neighbour; where the neighbour leaves too little its font shrinks; a text
// that cannot fit even so is still named.
TEST(TextFitFixture, CutLabelsGrowUpToTheirNeighboursThenShrinkAndTheRestIsNamed) {
    QWidget window;
    window.setObjectName("frmFixture");
    window.resize(400, 100);
    auto label = [&window](const char* name, const QString& text, QRect geometry) {
        auto* l = new QLabel(text, &window);
        l->setObjectName(name);
        l->setGeometry(geometry);
        return l;
    };
    const QString words = "Ein recht langer Text";
    // The width of the text in the window's font; each geometry below is set against it. With need
    // = 120, lblFree is 60 wide with room to its right. lblTight is 116 wide with its neighbour
    // starting at 118, so it can grow only to a width of 118 and must shrink its font instead.
    const int need = QFontMetrics(window.font()).horizontalAdvance(words);
    QLabel* free = label("lblFree", words, QRect(0, 0, need / 2, 20));
    QLabel* tight = label("lblTight", words, QRect(0, 30, need - 4, 20));
    label("lblNeighbour", "x", QRect(need - 2, 30, 20, 20));
    QLabel* hopeless = label("lblHopeless", words + words + words, QRect(0, 60, 40, 20));
    label("lblWall", "x", QRect(41, 60, 20, 20));
    window.show();

    // Before the fit, lblFree, lblTight and lblHopeless are the three reported, and the two
    // one-letter labels fit.
    EXPECT_EQ(CutTexts(window).size(), 3);
    const QFont before = tight->font();
    FitTranslatedTexts(window);
    EXPECT_GE(free->contentsRect().width(), need);
    EXPECT_EQ(free->x(), 0) << "a left-aligned text grows to the right";
    EXPECT_LT(tight->geometry().right(), need - 2) << "never over the neighbour";
    EXPECT_LT(tight->font().pointSizeF(), before.pointSizeF());
    // After the fit only lblHopeless is left. It is reported as the window's object name, a slash,
    // the label's name and its text.
    EXPECT_EQ(CutTexts(window), QStringList{"frmFixture/lblHopeless: " + hopeless->text()});
}

} // namespace
} // namespace mesk
