// Every caption of every window fits its control in the layout's font: the layout's widths were
// measured in another font, and a cut caption ("Single player vs. the Comput") is what a player
// sees first.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/RecordingFrontend.h"
#include "ui/HighScoresWindow.h"
#include "ui/Layout.h"
#include "ui/NewGameDialog.h"

namespace mesk {
namespace {

using testing::AppFixture;

int TextWidth(const QWidget* w, const QString& text) {
    QString plain = text;
    plain.remove(QRegularExpression("&(?!&)"));
    return w->fontMetrics().horizontalAdvance(plain);
}

// The room a control leaves for its caption, or -1 when it shows none.
int Room(const QWidget* w) {
    if (const auto* option = qobject_cast<const QRadioButton*>(w)) {
        return CaptionRoom(option);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).width();
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
        return tool->contentsRect().width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->contentsRect().width() - 2 * label->margin();
    }
    return -1;
}

QString Caption(const QWidget* w) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->pixmap().isNull() ? label->text() : QString();
    }
    return {};
}

// "name: caption (needs N, has M)" for every caption wider than its room, joined by "; ".
std::string CutCaptions(const QWidget& window) {
    QStringList cut;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QString caption = Caption(w);
        const int room = Room(w);
        if (caption.isEmpty() || room < 0) {
            continue;
        }
        const int needed = TextWidth(w, caption);
        if (needed > room) {
            cut << QString("%1: %2 (needs %3, has %4)")
                       .arg(w->objectName(), caption)
                       .arg(needed)
                       .arg(room);
        }
    }
    return cut.join("; ").toStdString();
}

class Captions : public AppFixture {};

TEST_F(Captions, NoWindowCutsACaption) {
    CopyProgramFiles({"TITLE.BMP", "MESK_ICON.BMP", "SPINNER_ICON.BMP"});
    EXPECT_EQ(CutCaptions(*App().Title()), "") << "title window";
    for (int16_t mode : {1, 0}) {
        App().OpenMainWindow(mode);
        EXPECT_EQ(CutCaptions(*App().Main()), "") << "main window, mode " << mode;
        App().Main()->close();
    }

    testing::RecordingFrontend fe;
    ProgramState state;
    NewGameDialog dialog(state, fe);
    EXPECT_EQ(CutCaptions(dialog), "") << "New Game";
    auto* difficulty = dialog.findChild<QGroupBox*>("fraDifficulty");
    EXPECT_LE(TextWidth(difficulty, difficulty->title()), difficulty->width() / 2);

    HighScoresWindow scores(state);
    EXPECT_EQ(CutCaptions(scores), "") << "Hall of Fame";
}

} // namespace
} // namespace mesk
