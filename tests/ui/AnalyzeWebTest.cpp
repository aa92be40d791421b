// Spinner > Analyze Web...: the search window driven by keys and clicks, its outcome checked
// against the plain solver, red's best first claims ringed on the map until the web changes, and
// a search stopped at once by Cancel, Escape or the main window's closing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <fstream>

#include "reference/PlainSolver.h"
#include "support/SpinnerDriver.h"
#include "support/StartOnWeb.h"
#include "ui/AnalyzeWeb.h"
#include "ui/HelpKey.h"
#include "ui/HelpWindow.h"
#include "web/WebFormat.h"
#include "web/WebGenerator.h"

namespace mesk {
namespace {

using testing::Spinner;
using testing::WaitUntil;

// A web file of the generator's making in the test's folder; returns its path.
std::string WriteWeb(Spinner& t, const WebChoice& choice, const std::string& name) {
    const GeneratedWeb made = GenerateWeb(choice, t.s.MapWidth, t.s.MapHeight);
    EXPECT_TRUE(made.Ok) << made.Error;
    const std::string path = t.folder.Path(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << FormatWeb(made.Board);
    return path;
}

// Load, with the save question that a changed web brings answered No.
void Load(Spinner& t, const std::string& path) {
    if (t.s.Editor.WebChanged) {
        t.answers.push_back(Spinner::No);
    }
    t.answers.push_back(Spinner::TypeName(path));
    t.Choose("mnuLoad");
    ASSERT_TRUE(WaitUntil([&] { return t.answers.empty() && t.s.WebPath == path; }));
}

// The plain solver's value and best first claims of the web on the map, red to move.
reference::PlainSolution Plainly(const Spinner& t) {
    ProgramState game;
    game.Board = t.s.Board;
    testing::ScratchFolder folder("mesk-analyze-plain");
    testing::StartGameOnTables(game, folder.Path("web.web"), GameSetup{"A", "B", 1, 2});
    return reference::SolvePlainly(game, 1);
}

QList<QPoint> PlacesOf(const Spinner& t, const std::vector<int16_t>& nodes) {
    QList<QPoint> at;
    for (const int16_t n : nodes) {
        at << QPoint(t.s.Board.Nodes[static_cast<size_t>(n)].X,
                     t.s.Board.Nodes[static_cast<size_t>(n)].Y);
    }
    return at;
}

// The nodes a screen reader names as red's best first claims.
std::vector<int16_t> NamedBest(const Spinner& t) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(t.map);
    std::vector<int16_t> named;
    for (int n = 1; n <= t.s.Board.NodeCount; ++n) {
        if (table->child(n - 1)
                ->text(QAccessible::Name)
                .endsWith(", one of red's best first claims")) {
            named.push_back(static_cast<int16_t>(n));
        }
    }
    return named;
}

QPushButton* Button(QWidget* modal, const char* name) {
    return modal->findChild<QPushButton*>(name);
}

// What the search window showed once its search was done, and which key closed it.
struct Outcome {
    QString text;
    int bar = -1;
    bool okHadFocus = false;
    bool tabKeptFocus = false;
};

// Waits in the search window for the outcome, notes it, then closes the window by key (a
// Qt::Key) or, for key 0, by a click on Ok.
std::function<void(QWidget*)> ReadOutcome(Outcome& seen, int key) {
    return [&seen, key](QWidget* modal) {
        ASSERT_EQ(modal->objectName(), "frmSearch");
        EXPECT_EQ(modal->windowTitle(), "Analyze Web");
        QPushButton* ok = Button(modal, "cmdOk");
        ASSERT_TRUE(WaitUntil([ok] { return ok->isVisible(); }, 60000));
        seen.text = modal->findChild<QLabel*>("lblStatus")->text();
        seen.bar = modal->findChild<QProgressBar*>("prgSearch")->value();
        seen.okHadFocus = modal->focusWidget() == ok;
        QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
        seen.tabKeptFocus = modal->focusWidget() == ok;
        EXPECT_FALSE(Button(modal, "cmdCancel")->isVisible());
        if (key == 0) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            QTest::keyClick(modal->focusWidget(), static_cast<Qt::Key>(key));
        }
    };
}

bool NoModal() {
    return QApplication::activeModalWidget() == nullptr;
}

TEST(AnalyzeWeb, TheEntryAndItsKeyTellWhoWinsAndRingRedsBestFirstClaims) {
    Spinner t;
    // Nothing to analyze on an empty web: the entry is greyed and its key does nothing.
    EXPECT_FALSE(t.Entry("mnuAnalyze")->isEnabled());
    t.Key(Qt::Key_A);
    QTest::qWait(50);
    EXPECT_TRUE(t.answerer.seen.isEmpty());

    struct Case {
        WebChoice choice;
        bool byKey;
        int closeKey; // 0: a click on Ok
    };
    const Case cases[] = {
        {{WebShape::Grid, 12, 80, 1}, false, Qt::Key_Return},
        {{WebShape::Tree, 12, 50, 1}, true, Qt::Key_Escape},
        {{WebShape::Mirror, 14, 90, 5}, true, Qt::Key_Space},
        {{WebShape::Spider, 12, 50, 1}, false, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ShapeInfo(c.choice.Shape).Name));
        Load(t, WriteWeb(t, c.choice, "case" + std::to_string(++i) + ".web"));
        const reference::PlainSolution plain = Plainly(t);
        Outcome seen;
        t.answers.push_back(ReadOutcome(seen, c.closeKey));
        if (c.byKey) {
            t.Key(Qt::Key_A);
        } else {
            t.Choose("mnuAnalyze");
        }
        ASSERT_TRUE(WaitUntil([&] { return t.answers.empty() && NoModal(); }, 60000));
        const QString who =
            plain.Value > 0   ? QString("Red wins by %1 under best play.").arg(plain.Value)
            : plain.Value < 0 ? QString("Blue wins by %1 under best play.").arg(-plain.Value)
                              : QString("A draw under best play.");
        EXPECT_TRUE(seen.text.startsWith(who)) << seen.text.toStdString();
        EXPECT_TRUE(seen.text.contains("ringed on the map")) << seen.text.toStdString();
        EXPECT_EQ(seen.bar, 1000);
        EXPECT_TRUE(seen.okHadFocus);
        EXPECT_TRUE(seen.tabKeptFocus);
        EXPECT_EQ(t.map->BestClaims(), PlacesOf(t, plain.BestClaims));
        EXPECT_FALSE(t.map->BestClaims().isEmpty());
        EXPECT_EQ(NamedBest(t), plain.BestClaims);
    }
}

// The outcome's words for each kind of answer the search can give.
TEST(AnalyzeWeb, TheOutcomeNamesTheWinnerTheMarginOrTheBounds) {
    struct Case {
        ExactSolution solution;
        const char* text;
    };
    const Case cases[] = {
        {{3, 3, true, {2, 5}, true},
         "Red wins by 3 under best play. Red's best first claims are "
         "ringed on the map."},
        {{-2, -2, true, {4}, true},
         "Blue wins by 2 under best play. Red's best first claim is "
         "ringed on the map."},
        {{0, 0, true, {1, 2, 3}, true},
         "A draw under best play. Red's best first claims are "
         "ringed on the map."},
        {{1, 1, true, {}, false},
         "Red wins by 1 under best play. Red's best first claims were "
         "not found within the budget."},
        {{-3, 5, false, {}, false},
         "The budget ran out before the end. Under best play red's "
         "total minus blue's lies between -3 and 5."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebAnalysis::Outcome(c.solution).toStdString(), c.text);
    }
}

// A web far too large to finish: however the search is stopped, the window goes at once (long
// before the search could have ended), nothing is ringed, and the web stays as it was.
TEST(AnalyzeWeb, CancelEscapeSpaceEnterAndClosingTheMainWindowStopTheSearch) {
    Spinner t;
    const std::string path = WriteWeb(t, {WebShape::Grid, 150, 100, 1}, "large.web");
    Load(t, path);
    const Web before = t.s.Board;
    enum class Way { Cancel, Escape, Space, Enter, CloseMain };
    for (const Way way : {Way::Cancel, Way::Escape, Way::Space, Way::Enter, Way::CloseMain}) {
        SCOPED_TRACE(static_cast<int>(way));
        int barSeen = 0;
        t.answers.push_back([&, way](QWidget* modal) {
            auto* bar = modal->findChild<QProgressBar*>("prgSearch");
            // The bar moves: the search reports how far it has come.
            ASSERT_TRUE(WaitUntil([bar] { return bar->value() > 0; }, 30000));
            barSeen = bar->value();
            EXPECT_TRUE(Button(modal, "cmdCancel")->hasFocus());
            switch (way) {
            case Way::Cancel:
                QTest::mouseClick(Button(modal, "cmdCancel"), Qt::LeftButton);
                break;
            case Way::Escape:
                QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
                break;
            case Way::Space:
                QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
                break;
            case Way::Enter:
                QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
                break;
            case Way::CloseMain:
                t.w.close();
                break;
            }
        });
        t.Key(Qt::Key_A);
        ASSERT_TRUE(WaitUntil([&] { return t.answers.empty() && NoModal(); }, 5000));
        EXPECT_GT(barSeen, 0);
        EXPECT_LT(barSeen, 1000);
        EXPECT_TRUE(t.map->BestClaims().isEmpty());
        EXPECT_EQ(t.s.Board, before);
    }
    EXPECT_FALSE(t.w.isVisible());
}

// The rings stay while the web does, and go at the next change of it.
TEST(AnalyzeWeb, TheRingsStayUntilTheWebChanges) {
    Spinner t;
    const WebChoice choice{WebShape::Grid, 12, 80, 1};
    const std::string path = WriteWeb(t, choice, "grid.web");
    // An open spot, well clear of every node.
    const GeneratedWeb web = GenerateWeb(choice, t.s.MapWidth, t.s.MapHeight);
    QPoint open;
    for (int y = 20; y < t.s.MapHeight - 20 && open.isNull(); y += 5) {
        for (int x = 20; x < t.s.MapWidth - 20 && open.isNull(); x += 5) {
            bool clear = true;
            for (int n = 1; n <= web.Board.NodeCount; ++n) {
                const WebNode& node = web.Board.Nodes[static_cast<size_t>(n)];
                clear = clear && std::abs(node.X - x) + std::abs(node.Y - y) > 60;
            }
            open = clear ? QPoint(x, y) : QPoint();
        }
    }
    ASSERT_FALSE(open.isNull());

    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a node added", [&] { t.Click(open.x(), open.y()); }},
        {"Undo", [&] { t.Key(Qt::Key_Z, Qt::ControlModifier); }},
        {"Load",
         [&] {
             t.answers.push_back(Spinner::TypeName(path));
             t.Choose("mnuLoad");
         }},
        {"New", [&] { t.Choose("mnuNew"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(t, path);
        Outcome seen;
        t.answers.push_back(ReadOutcome(seen, Qt::Key_Return));
        t.Choose("mnuAnalyze");
        ASSERT_TRUE(WaitUntil([&] { return t.answers.empty() && NoModal(); }, 60000));
        ASSERT_FALSE(t.map->BestClaims().isEmpty());
        // Keys that only move the cursor change nothing.
        t.Key(Qt::Key_Right);
        t.Key(Qt::Key_Down);
        EXPECT_FALSE(t.map->BestClaims().isEmpty());
        c.act();
        ASSERT_TRUE(WaitUntil([&] { return t.answers.empty() && NoModal(); }));
        EXPECT_TRUE(t.map->BestClaims().isEmpty());
        EXPECT_TRUE(NamedBest(t).empty());
    }
}

TEST(AnalyzeWeb, F1InTheSearchWindowOpensTheSpinnerMenusTopic) {
    Spinner t;
    t.s.Paths.HelpFile = std::string(MESK_SOURCE_DIR) + "/data/files/mesk.hlp";
    HelpKeyFilter filter(t.s);
    qApp->installEventFilter(&filter);
    Load(t, WriteWeb(t, {WebShape::Grid, 12, 80, 1}, "grid.web"));
    int topic = 0;
    t.answers.push_back([&](QWidget* modal) {
        QPushButton* ok = Button(modal, "cmdOk");
        ASSERT_TRUE(WaitUntil([ok] { return ok->isVisible(); }, 60000));
        QTest::keyClick(modal->focusWidget(), Qt::Key_F1);
        ASSERT_TRUE(WaitUntil([] { return HelpWindow::Shared().isVisible(); }));
        topic = HelpWindow::Shared().CurrentTopic();
        HelpWindow::Shared().close();
        QTest::keyClick(ok, Qt::Key_Escape);
    });
    t.Choose("mnuAnalyze");
    EXPECT_TRUE(WaitUntil([&] { return t.answers.empty() && NoModal(); }, 60000));
    qApp->removeEventFilter(&filter);
    EXPECT_EQ(topic, WebAnalysis::HelpTopic);
}

} // namespace
} // namespace mesk
