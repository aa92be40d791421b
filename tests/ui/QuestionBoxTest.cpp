#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

namespace mesk {
namespace {

// A Yes/No question offers no Cancel: a stray Escape or a click on the title bar's close button
// must not pass for No, which to a save question means losing the web.
TEST(QuestionBox, EscapeAndCloseLeaveTheQuestionOpenUntilAButtonAnswers) {
    ProgramState state;
    QtFrontend qt(state);
    Frontend& fe = qt;
    bool stillOpen = false;
    QTimer::singleShot(0, [&stillOpen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        QApplication::processEvents();
        stillOpen = box->isVisible();
        box->button(QMessageBox::Yes)->click();
    });

    EXPECT_TRUE(fe.Ask("Do you wish to save this web?", "End Spinner", MsgIcon::Question));
    EXPECT_TRUE(stillOpen);
}

} // namespace
} // namespace mesk
