// Spinner > Generate Web...: the dialog driven by keys and clicks, the web it makes in place of the
// current one as one undo step, the save question first, and the choices kept for the run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <cstdio>
#include <cstdlib>

#include "game/FairWeb.h"
#include "support/SpinnerDriver.h"
#include "web/WebFormat.h"
#include "web/WebGenerator.h"

namespace mesk {
namespace {

using testing::Spinner;

std::string FileOf(const ProgramState& s) {
    return FormatWeb(s.Board);
}

std::string FileOf(const GeneratedWeb& web) {
    return FormatWeb(web.Board);
}

bool NoModalOpen() {
    return QApplication::activeModalWidget() == nullptr;
}

// Types over the whole text of a spin box.
void TypeInto(QSpinBox* spin, const QString& text) {
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

TEST(GenerateWebDialog, OkMakesTheChosenWebAsOneStepToUndo) {
    Spinner t;
    t.Click(100, 100);
    t.Click(200, 100);
    const std::string before = FileOf(t.s);
    QStringList ranges;
    // The dialog: the shape Rings by the keyboard, 50 nodes, 30 % and seed 7 typed, Enter.
    t.answers.push_back([&](QWidget* modal) {
        ASSERT_EQ(modal->objectName(), "frmGenerateWeb");
        EXPECT_EQ(modal->windowTitle(), "Generate Web");
        auto* shape = modal->findChild<QComboBox*>("cmbShape");
        shape->setFocus();
        QTest::keyClick(shape, Qt::Key_Down); // Grid to Rings
        auto* nodes = modal->findChild<QSpinBox*>("spnNodes");
        ranges << QString::number(nodes->minimum()) + "-" + QString::number(nodes->maximum());
        TypeInto(nodes, "50");
        TypeInto(modal->findChild<QSpinBox*>("spnDensity"), "30");
        TypeInto(modal->findChild<QSpinBox*>("spnSeed"), "7");
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    // The web was changed: the save question first, answered No.
    t.answers.push_back(Spinner::No);
    t.Choose("mnuGenerate");
    ASSERT_TRUE(testing::WaitUntil([&] { return t.answers.empty() && t.s.Board.NodeCount == 50; }));
    EXPECT_EQ(ranges.join(","),
              QString("7-%1").arg(MaxNodes(WebShape::Rings, t.s.MapWidth, t.s.MapHeight)));
    const GeneratedWeb expected =
        GenerateWeb({WebShape::Rings, 50, 30, 7}, t.s.MapWidth, t.s.MapHeight);
    ASSERT_TRUE(expected.Ok);
    EXPECT_EQ(FileOf(t.s), FileOf(expected));
    EXPECT_TRUE(t.s.Editor.WebChanged);
    EXPECT_EQ(t.w.windowTitle(), "MESK");
    EXPECT_EQ(t.Entry("mnuUndo")->text(), "Undo Generate Web");

    t.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(FileOf(t.s), before);
    t.Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(FileOf(t.s), FileOf(expected));
}

TEST(GenerateWebDialog, EscapeAndCancelLeaveTheWebAndAskNothing) {
    Spinner t;
    t.Click(100, 100);
    const std::string before = FileOf(t.s);
    t.answers.push_back([](QWidget* modal) {
        QTest::keyClick(modal->findChild<QSpinBox*>("spnNodes"), Qt::Key_Escape);
    });
    t.Choose("mnuGenerate");
    t.answers.push_back([](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    t.Choose("mnuGenerate");
    EXPECT_TRUE(testing::WaitUntil([&t] { return t.answers.empty(); }));
    EXPECT_EQ(FileOf(t.s), before);
    EXPECT_EQ(t.Entry("mnuUndo")->text(), "Undo Add Node");
}

TEST(GenerateWebDialog, RemembersItsLastChoicesAndKeepsTheCountInTheShapesRange) {
    Spinner t;
    const int spiderMost = MaxNodes(WebShape::Spider, t.s.MapWidth, t.s.MapHeight);
    t.answers.push_back([](QWidget* modal) {
        // 500 nodes on a grid, then a shape that holds fewer: the count goes to its most.
        TypeInto(modal->findChild<QSpinBox*>("spnNodes"), "500");
        auto* shape = modal->findChild<QComboBox*>("cmbShape");
        shape->setFocus();
        QTest::keyClick(shape, Qt::Key_End); // the last shape: Mirror
        QTest::keyClick(shape, Qt::Key_Up);  // Scatter
        QTest::keyClick(shape, Qt::Key_Up);  // Spider
        TypeInto(modal->findChild<QSpinBox*>("spnSeed"), "42");
        QTest::mouseClick(modal->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    });
    t.Choose("mnuGenerate");
    ASSERT_TRUE(testing::WaitUntil([&] { return t.s.Board.NodeCount > 0; }));
    EXPECT_EQ(t.s.Board.NodeCount, spiderMost);
    EXPECT_LT(spiderMost, 500);

    QString shown;
    t.answers.push_back([&](QWidget* modal) {
        shown = modal->findChild<QComboBox*>("cmbShape")->currentText() + " " +
                modal->findChild<QSpinBox*>("spnNodes")->text() + " " +
                modal->findChild<QSpinBox*>("spnSeed")->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
    });
    t.Choose("mnuGenerate");
    ASSERT_TRUE(testing::WaitUntil([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QString("Spider %1 42").arg(spiderMost));
}

// mesk-generate makes the web the dialog makes, and writes the file Save writes, byte for byte.
TEST(GenerateWebDialog, TheDialogAndMeskGenerateWriteTheSameFile) {
    struct Case {
        int ShapeIndex; // in the dialog's list
        const char* Shape;
        int Nodes, Density, Seed;
    };
    const Case cases[] = {
        {0, "grid", 40, 50, 1},   {1, "rings", 21, 30, 7},   {2, "tree", 60, 100, 3},
        {3, "spider", 33, 0, 99}, {4, "scatter", 40, 50, 2}, {5, "mirror", 41, 70, 123456789},
    };
    Spinner t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shape);
        t.answers.push_back([&](QWidget* modal) {
            auto* shape = modal->findChild<QComboBox*>("cmbShape");
            shape->setFocus();
            QTest::keyClick(shape, Qt::Key_Home);
            for (int k = 0; k < c.ShapeIndex; ++k) {
                QTest::keyClick(shape, Qt::Key_Down);
            }
            TypeInto(modal->findChild<QSpinBox*>("spnNodes"), QString::number(c.Nodes));
            TypeInto(modal->findChild<QSpinBox*>("spnDensity"), QString::number(c.Density));
            TypeInto(modal->findChild<QSpinBox*>("spnSeed"), QString::number(c.Seed));
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        });
        t.Choose("mnuGenerate"); // the web before was saved: no question
        ASSERT_TRUE(testing::WaitUntil(
            [&] { return t.answers.empty() && t.s.Board.NodeCount == c.Nodes; }));
        const std::string saved = t.Save();

        const std::string made = t.folder.Path(std::string(c.Shape) + ".web");
        const std::string command = std::string(MESK_PROGRAM_DIR) + "/mesk-generate --shape " +
                                    c.Shape + " --nodes " + std::to_string(c.Nodes) +
                                    " --density " + std::to_string(c.Density) + " --seed " +
                                    std::to_string(c.Seed) + " " + made;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(testing::ReadFile(made), saved);
    }
}

// The dialog's choices typed in, Fair only ticked by the keyboard (Tab from the seed, Space),
// Enter.
std::function<void(QWidget*)> ChooseFair(int shapeIndex, int nodes, int density, int seed) {
    return [=](QWidget* modal) {
        ASSERT_EQ(modal->objectName(), "frmGenerateWeb");
        auto* shape = modal->findChild<QComboBox*>("cmbShape");
        shape->setFocus();
        QTest::keyClick(shape, Qt::Key_Home);
        for (int k = 0; k < shapeIndex; ++k) {
            QTest::keyClick(shape, Qt::Key_Down);
        }
        TypeInto(modal->findChild<QSpinBox*>("spnNodes"), QString::number(nodes));
        TypeInto(modal->findChild<QSpinBox*>("spnDensity"), QString::number(density));
        auto* seedBox = modal->findChild<QSpinBox*>("spnSeed");
        TypeInto(seedBox, QString::number(seed));
        QTest::keyClick(seedBox, Qt::Key_Tab);
        auto* fair = modal->findChild<QCheckBox*>("chkFair");
        ASSERT_EQ(modal->focusWidget(), fair);
        // Ticked unless the last opening left it ticked.
        if (!fair->isChecked()) {
            QTest::keyClick(fair, Qt::Key_Space);
        }
        ASSERT_TRUE(fair->isChecked());
        QTest::keyClick(fair, Qt::Key_Return);
    };
}

// The search window's outcome, read once the search is done; then the given key or button.
std::function<void(QWidget*)> ReadSearch(QString& text, const char* press) {
    return [&text, press](QWidget* modal) {
        ASSERT_EQ(modal->objectName(), "frmSearch");
        auto* ok = modal->findChild<QPushButton*>("cmdOk");
        ASSERT_TRUE(testing::WaitUntil([ok] { return ok->isVisible(); }, 60000));
        text = modal->findChild<QLabel*>("lblStatus")->text();
        QTest::mouseClick(modal->findChild<QPushButton*>(press), Qt::LeftButton);
    };
}

// Fair only: the search names the seed it found, its web replaces the current one, the next
// opening offers that seed with Fair only still ticked, and mesk-generate --fair-only prints the
// same seed and writes the same file.
TEST(GenerateWebDialog, FairOnlyNamesTheSeedItFoundAndMakesItsWeb) {
    Spinner t;
    const WebChoice choice{WebShape::Tree, 12, 50, 5};
    const FairWeb expected = GenerateFairWeb(choice, t.s.MapWidth, t.s.MapHeight);
    ASSERT_TRUE(expected.Found);
    ASSERT_NE(expected.Seed, choice.Seed) << "the case should pass over an unfair seed";
    QString said;
    t.answers.push_back(ChooseFair(2, 12, 50, 5));
    t.answers.push_back(ReadSearch(said, "cmdOk"));
    t.Choose("mnuGenerate");
    ASSERT_TRUE(testing::WaitUntil([&] { return t.answers.empty() && t.s.Board.NodeCount == 12; }));
    EXPECT_TRUE(said.startsWith(QString("Seed %1 makes a fair web: ").arg(expected.Seed)))
        << said.toStdString();
    EXPECT_EQ(t.s.Board, expected.Board);
    EXPECT_EQ(t.Entry("mnuUndo")->text(), "Undo Generate Web");

    QString shown;
    t.answers.push_back([&](QWidget* modal) {
        shown = modal->findChild<QSpinBox*>("spnSeed")->text() +
                (modal->findChild<QCheckBox*>("chkFair")->isChecked() ? " fair" : " any");
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
    });
    t.Choose("mnuGenerate");
    ASSERT_TRUE(testing::WaitUntil([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QString("%1 fair").arg(expected.Seed));

    const std::string saved = t.Save();
    const std::string made = t.folder.Path("fair.web");
    const std::string command = std::string(MESK_PROGRAM_DIR) +
                                "/mesk-generate --shape tree --nodes 12 --density 50 --seed 5 "
                                "--fair-only " +
                                made;
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string printed;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, out)) {
        printed += buffer;
    }
    ASSERT_EQ(pclose(out), 0) << command;
    EXPECT_EQ(printed, "seed " + std::to_string(expected.Seed) + "\nvalue " +
                           std::to_string(expected.Low) + "\n");
    EXPECT_EQ(testing::ReadFile(made), saved);
}

// No fair web among the seeds, or a search cancelled: the window says so or just goes, and the
// web on the map stays as it was, with no save question.
TEST(GenerateWebDialog, FairOnlyWithoutAFairWebLeavesTheWebAsItWas) {
    Spinner t;
    t.Click(100, 100);
    const std::string before = FileOf(t.s);
    QString said;
    // Spiders of 12 nodes: every one of the seeds solved and won by more than a point.
    t.answers.push_back(ChooseFair(3, 12, 50, 1));
    t.answers.push_back(ReadSearch(said, "cmdOk"));
    t.Choose("mnuGenerate");
    ASSERT_TRUE(testing::WaitUntil([&] { return t.answers.empty() && NoModalOpen(); }, 60000));
    EXPECT_EQ(said.toStdString(),
              "None of the " + std::to_string(FairTries) +
                  " seeds from 1 on makes a fair web: each favours one side by more than a "
                  "point. Another shape, density or number of nodes may do.");
    EXPECT_EQ(FileOf(t.s), before);

    // A grid of 150 nodes cannot be solved in time: Cancel while it searches.
    int progress = -1;
    t.answers.push_back(ChooseFair(0, 150, 100, 1));
    t.answers.push_back([&](QWidget* modal) {
        ASSERT_EQ(modal->objectName(), "frmSearch");
        auto* cancel = modal->findChild<QPushButton*>("cmdCancel");
        ASSERT_TRUE(cancel->isVisible());
        progress = modal->findChild<QProgressBar*>("prgSearch")->value();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    t.Choose("mnuGenerate");
    ASSERT_TRUE(testing::WaitUntil([&] { return t.answers.empty() && NoModalOpen(); }, 5000));
    EXPECT_LT(progress, 1000);
    EXPECT_EQ(FileOf(t.s), before);
    EXPECT_EQ(t.Entry("mnuUndo")->text(), "Undo Add Node");
}

} // namespace
} // namespace mesk
