// The save dialog must not close on a name whose folder does not exist.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

TEST(SaveFileDialog, NameInAMissingFolderIsRefusedAndTheDialogStaysOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("no such folder/board.web");
    ProgramState state;
    QtFrontend fe(state);

    // Answers each new modal window in turn: the dialog gets the bad name, the warning is
    // closed, and the dialog, still open, is then cancelled.
    QStringList seen;
    QWidget* last = nullptr;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last) {
            return;
        }
        last = modal;
        // Answered outside this slot: a timer is not fired again while its slot is running, and
        // the warning runs its own event loop.
        QTimer::singleShot(0, modal, [&, modal] {
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                seen << "dialog";
                if (seen.count("dialog") == 1) {
                    files->findChild<QLineEdit*>("fileNameEdit")->setText(missing); // typed in
                    static_cast<QDialog*>(files)->accept(); // as the Save button does
                } else {
                    files->reject();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << "warning";
                box->accept();
            }
        });
    });
    timer.start(10);

    FileDialogSettings settings;
    settings.Title = "Save Web File";
    settings.Filter = "web (*.web)|*.web";
    settings.DefaultExtension = "web";
    EXPECT_EQ(fe.SaveFileDialog(settings), "");
    EXPECT_EQ(seen.join(", ").toStdString(), "dialog, warning, dialog");
}

} // namespace
} // namespace mesk
