// Every control a player can reach with Tab in the program's own windows has a name a screen
// reader can say: a box without one is read as "edit" or "combo box", and its meaning is lost.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/RecordingFrontend.h"
#include "ui/GenerateWebDialog.h"
#include "ui/HelpWindow.h"
#include "ui/HighScoresWindow.h"
#include "ui/NewGameDialog.h"
#include "ui/TitleWindow.h"

namespace mesk {
namespace {

// The focusable controls of window w that a screen reader would read without a name. The line
// edit inside a combo or spin box is part of that box and read with its name.
std::string Unnamed(QWidget& w) {
    QStringList out;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (c->focusPolicy() == Qt::NoFocus || !c->isVisibleTo(&w) ||
            qobject_cast<QComboBox*>(c->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(c->parentWidget())) {
            continue;
        }
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(c);
        if (!reader || reader->text(QAccessible::Name).trimmed().isEmpty()) {
            out << (c->objectName().isEmpty() ? c->metaObject()->className() : c->objectName());
        }
    }
    return out.join(", ").toStdString();
}

class AccessibleNames : public testing::AppFixture {};

TEST_F(AccessibleNames, EveryFocusableControlOfEveryWindowHasOne) {
    App().OpenMainWindow(1);
    EXPECT_EQ(Unnamed(*App().Main()), "") << "main window";

    ProgramState state;
    testing::RecordingFrontend fe;
    NewGameDialog newGame(state, fe);
    EXPECT_EQ(Unnamed(newGame), "") << "New Game";
    GenerateWebDialog generate(WebChoice{}, 633, 341);
    EXPECT_EQ(Unnamed(generate), "") << "Generate Web";
    HighScoresWindow scores(state);
    EXPECT_EQ(Unnamed(scores), "") << "Hall of Fame";
    TitleWindow title(state, fe);
    EXPECT_EQ(Unnamed(title), "") << "title window";
    HelpWindow help;
    EXPECT_EQ(Unnamed(help), "") << "help window";
}

} // namespace
} // namespace mesk
