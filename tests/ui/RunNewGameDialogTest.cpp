/*
 * Drives the frontend's New Game flow, in which a file dialog picks the web and the frmNewGame
 * dialog then shows it. Each test runs in a scratch working folder, and a ModalAnswerer answers
 * every modal window as it opens. The tests check the list of windows it saw, then what the flow
 * leaves in ProgramState: WebPath, WebTitle, FirstGame and the player count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "support/ModalAnswerer.h"
#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

using testing::ModalAnswerer;

// Cancels the shown New Game dialog and returns the web file it was showing.
QString CancelNoting(QWidget* dialog, const ProgramState& state) {
    // Read before Cancel is clicked, because a cancelled dialog leaves WebPath empty (see the
    // second test), so reading it afterwards would lose the path that was shown.
    const QString shown = QString::fromStdString(state.WebPath);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    return shown;
}

// Makes a temporary folder the current directory for one test and restores the previous one on
// destruction. The destructor's body runs before the members are destroyed, so the directory is
// changed back before the temporary folder is removed.
struct InScratchFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    InScratchFolder() { QDir::setCurrent(dir.path()); }
    ~InScratchFolder() { QDir::setCurrent(previous); }
};

TEST(RunNewGameDialog, CancelledWebFileNeverShowsTheDialog) {
    InScratchFolder folder;
    ProgramState state;
    // A path already set, so the test can see that a cancelled file choice clears it.
    state.WebPath = "/old/path.web";
    QtFrontend fe(state);
    ModalAnswerer answerer([](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->reject();
        }
    });
    fe.RunNewGameDialog();
    // Only the file dialog appeared: rejecting it ends the flow before frmNewGame is built.
    EXPECT_EQ(answerer.seen, QStringList{"QFileDialog"});
    EXPECT_TRUE(state.WebPath.empty());
    EXPECT_TRUE(state.Game.FirstGame);
}

TEST(RunNewGameDialog, ChosenWebShowsTheDialogModallyAndCancelStartsNoGame) {
    InScratchFolder folder;
    const QString web = folder.dir.filePath("spiral.web");
    // The web file must exist on disk for the file dialog to accept it.
    std::ofstream(web.toStdString()) << "0 0 0 0\r\n";
    ProgramState state;
    QtFrontend fe(state);
    QString shownPath;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            EXPECT_EQ(files->windowTitle(), "Select Web File");
            files->selectFile(web);
            static_cast<QDialog*>(files)->accept(); // QFileDialog checks the file exists
        } else if (modal->objectName() == "frmNewGame") {
            shownPath = CancelNoting(modal, state);
        }
    });
    fe.RunNewGameDialog();
    EXPECT_EQ(answerer.seen, (QStringList{"QFileDialog", "frmNewGame"}));
    EXPECT_EQ(shownPath, web);
    // After Cancel, the title keeps the chosen file's name while WebPath is cleared, FirstGame is
    // false and the player count is 1.
    EXPECT_EQ(state.WebTitle, "spiral.web");
    EXPECT_TRUE(state.WebPath.empty());
    EXPECT_FALSE(state.Game.FirstGame);
    EXPECT_EQ(state.Game.Setup.PlayerCount, 1);
}

TEST(RunNewGameDialog, EnterOnThePresetWebOpensItWhateverTheCaseOfItsName) {
    InScratchFolder folder;
    QDir(folder.dir.path()).mkpath("webs");
    const QString web = folder.dir.filePath("webs/SPIRAL.WEB");
    std::ofstream(web.toStdString()) << "0 0 0 0\r\n";
    ProgramState state;
    state.Paths.ProgramFolder = folder.dir.path().toStdString();
    // Differs from the file on disk only in case, so it names the file only where names are
    // matched without regard to case.
    state.WebTitle = "SPIRAL.web"; // the name the last game's web was given
    state.Game.FirstGame = false;
    QtFrontend fe(state);
    QString shownPath;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            // Pressed outside the answerer's own slot: a "file not found" box must be answered
            // by its next turn.
            QTimer::singleShot(0, files, [files] {
                // Enter on the preset name, not a chosen file: the dialog closes only if that name
                // leads to the file. Otherwise it stays open until the reject half a second later.
                QTest::keyClick(files->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
            });
            // A name that names no file leaves the dialog open: give up on it then.
            QTimer::singleShot(500, files, [files] { files->reject(); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept(); // "file not found"
        } else if (modal->objectName() == "frmNewGame") {
            shownPath = CancelNoting(modal, state);
        }
    });
    fe.RunNewGameDialog();
    EXPECT_EQ(answerer.seen, (QStringList{"QFileDialog", "frmNewGame"}));
    // The path shown is the file's own spelling on disk, not the preset title's.
    EXPECT_EQ(shownPath, web);
}

} // namespace
} // namespace mesk
