// A file dialog never hangs on a special file: to show a file's type it used to read any file whose
// name did not tell, and a file like /proc/kmsg blocks that read for ever. Listing a folder reads
// no file's contents now; a file whose contents alone would name its type shows that it was not
// read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "support/ModalAnswerer.h"
#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

// Ends the whole test run with a message when the body has not finished in time: a hang must fail,
// not stall the suite.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "FileDialogListing: the dialog hung on a special file\n");
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

TEST(FileDialogListing, TheListingNeverReadsAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Without an extension, only its first bytes could say this is a PDF document.
    {
        QFile sniffable(dir.filePath("notes"));
        ASSERT_TRUE(sniffable.open(QIODevice::WriteOnly));
        sniffable.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< >>\nendobj\n");
    }
    {
        QFile web(dir.filePath("board.web"));
        ASSERT_TRUE(web.open(QIODevice::WriteOnly));
        web.write(" 1  0  0  0\r\n 10  10\r\n");
    }
    // A FIFO with no writer blocks whoever opens it to read.
    ASSERT_EQ(::mkfifo(dir.filePath("pipe").toLocal8Bit().constData(), 0600), 0);
    ProgramState state;
    state.WebPath = dir.filePath("board.web").toStdString(); // the dialog opens beside it
    QtFrontend fe(state);

    Watchdog watchdog(std::chrono::seconds(60));
    QMap<QString, QString> shownType;
    testing::ModalAnswerer answerer([&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        if (!files) {
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        // The detail view shows each file's type.
        if (auto* detail = files->findChild<QAbstractButton*>("detailModeButton")) {
            QTest::mouseClick(detail, Qt::LeftButton);
        }
        auto* model = files->findChild<QFileSystemModel*>();
        const QModelIndex folder = model ? model->index(dir.path()) : QModelIndex();
        // The file facts (the type column among them) arrive from the model's own thread.
        const auto listed = [&] {
            if (!model || model->rowCount(folder) < 2) {
                return false;
            }
            for (int row = 0; row < model->rowCount(folder); ++row) {
                if (model->index(row, 2, folder).data().toString().isEmpty()) {
                    return false;
                }
            }
            return true;
        };
        (void)QTest::qWaitFor(listed, 10000);
        files->grab(); // paints every column of every row
        for (int row = 0; model && row < model->rowCount(folder); ++row) {
            shownType[model->index(row, 0, folder).data().toString()] =
                model->index(row, 2, folder).data().toString();
        }
        // Typing the FIFO's name, then leaving.
        auto* edit = files->findChild<QLineEdit*>("fileNameEdit");
        edit->setFocus();
        QTest::keyClicks(edit, "pipe");
        // Nothing to wait for: the dialog's completer may look the typed name up meanwhile, and
        // that must not open the FIFO (the watchdog ends a hang).
        QTest::qWait(200);
        QTest::keyClick(edit, Qt::Key_Escape);
        if (files->isVisible()) {
            QTest::keyClick(files, Qt::Key_Escape);
        }
    });
    FileDialogSettings settings;
    settings.Title = "Select Web File";
    settings.Filter = "All files (*)|*";
    settings.DefaultExtension = "web";
    settings.FileMustExist = true;
    EXPECT_EQ(fe.OpenFileDialog(settings), "");
    EXPECT_EQ(answerer.seen.size(), 1);
    ASSERT_TRUE(shownType.contains("notes"))
        << QStringList(shownType.keys()).join(", ").toStdString();
    EXPECT_FALSE(shownType["notes"].contains("PDF", Qt::CaseInsensitive))
        << shownType["notes"].toStdString() << ": the listing read the file";
    EXPECT_FALSE(shownType["board.web"].isEmpty());
}

} // namespace
} // namespace mesk
