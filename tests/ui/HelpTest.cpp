#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "support/AppFixture.h"
#include "support/EnvironmentValue.h"
#include "support/MenuClicks.h"
#include "support/ModalAnswerer.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "ui/Help.h"
#include "ui/HelpKey.h"
#include "ui/HelpWindow.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"
#include "ui/TitleWindow.h"

namespace mesk {
namespace {

const QString SourceDir = MESK_SOURCE_DIR;
const QString ProgramDir = MESK_PROGRAM_DIR;
const int AllTopics[] = {10, 300, 280, 210, 220, 230, 240, 250, 260, 270};

// Runs the body with another current folder and puts the old one back.
class InFolder {
  public:
    explicit InFolder(const QString& folder) : old_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~InFolder() { QDir::setCurrent(old_); }

  private:
    QString old_;
};

// Watches the text editor instead of starting one.
class EditorWatch {
  public:
    explicit EditorWatch(bool starts) {
        SetTextEditorLauncher([this, starts](const std::string& path, std::function<void()>) {
            Started.push_back(path);
            return starts;
        });
    }
    ~EditorWatch() { SetTextEditorLauncher({}); }
    std::vector<std::string> Started;
};

// The F1 key over the whole application, with the shipped help, for one test. The filter goes
// and the help window closes however the test ends, so a test stopped early leaves no filter
// behind that points at its gone state.
struct F1Key {
    ProgramState state;
    testing::RecordingFrontend fe;
    HelpKeyFilter filter{state};

    F1Key() {
        state.Paths.HelpFile = (SourceDir + "/data/files/mesk.hlp").toStdString();
        qApp->installEventFilter(&filter);
    }
    ~F1Key() {
        qApp->removeEventFilter(&filter);
        HelpWindow::Shared().close();
    }
};

class HelpMenus : public testing::AppFixture {};

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

TEST(HelpKey, EveryWindowAndHighlightedMenuLeadsToItsTopic) {
    ProgramState state;
    testing::RecordingFrontend fe;
    testing::RecordingStore store{fe.Events};
    MainWindow main(state, fe, store);
    TitleWindow title(state, fe);
    QDialog scores(&main);
    scores.setProperty(HelpTopicProperty, 280);
    QDialog noTopic(&main); // a dialog without a topic of its own stands for its owner

    EXPECT_EQ(HelpTopicFor(&main, nullptr), 10);
    EXPECT_EQ(HelpTopicFor(&title, nullptr), 300);
    EXPECT_EQ(HelpTopicFor(&scores, nullptr), 280);
    EXPECT_EQ(HelpTopicFor(&noTopic, nullptr), 10);
    EXPECT_EQ(HelpTopicFor(nullptr, nullptr), 0);

    struct Case {
        const char* Menu;
        const char* Highlighted; // nullptr: the menu is open with nothing highlighted
        int Topic;
    };
    const Case cases[] = {
        {"mnuGame", "mnuNew", 210},
        {"mnuGame", "mnuExit", 210},
        {"mnuGame", nullptr, 210},
        {"mnuOptions", "mnuSound", 220},
        {"mnuHelp", "mnuAbout", 250},
        {"mnuPopup", "mnuDelete", 260},
        {"mnuPopupMisc", "mnuPopupMessage", 270},
    };
    for (const Case& c : cases) {
        auto* menu = main.findChild<QMenu*>(c.Menu);
        ASSERT_NE(menu, nullptr) << c.Menu;
        menu->setActiveAction(c.Highlighted ? main.findChild<QAction*>(c.Highlighted) : nullptr);
        EXPECT_EQ(HelpTopicFor(&main, menu), c.Topic) << c.Menu << " " << c.Highlighted;
    }
}

// Catalog opens no menu: only the keyboard's highlight on the bar makes F1 mean Catalog. The bar
// highlights the entry under the pointer too, and after a click on Catalog the pointer rests there:
// F1 then opened the Catalog topic, though the player was in the main window.
TEST(HelpKey, F1OnTheMainWindowFollowsTheKeyboardNotThePointer) {
    F1Key key;
    testing::RecordingStore store{key.fe.Events};
    MainWindow main(key.state, key.fe, store);
    QMenuBar* bar = main.menuBar();
    auto* catalog = main.findChild<QAction*>("mnuCatalog");
    ASSERT_TRUE(ShowActive(main));

    struct Case {
        const char* Why;
        bool ByKeyboard;
        int Topic;
    };
    const Case cases[] = {
        {"the pointer rests on Catalog after a click", false, 10},
        {"Catalog highlighted from the keyboard", true, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        HelpWindow::Shared().close();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        if (c.ByKeyboard) {
            // Into the Game menu with its key, then along the bar to Catalog.
            QTest::keyClick(&main, Qt::Key_G, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
            for (int i = 0; i < 8 && bar->activeAction() != catalog; ++i) {
                QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                : QApplication::focusWidget();
                QTest::keyClick(to, Qt::Key_Right);
            }
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        } else {
            QSignalSpy clicked(catalog, &QAction::triggered);
            const QPoint on = bar->actionGeometry(catalog).center();
            QTest::mouseClick(bar, Qt::LeftButton, {}, on);
            QTest::mouseMove(bar, on);
            ASSERT_EQ(clicked.size(), 1);
        }
        ASSERT_EQ(bar->activeAction(), catalog);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitFor([] { return HelpWindow::Shared().isVisible(); }));
        EXPECT_EQ(HelpWindow::Shared().CurrentTopic(), c.Topic);
        if (c.ByKeyboard) {
            QTest::keyClick(bar, Qt::Key_Escape);
        }
    }
}

TEST(HelpKey, F1OpensTheHelpWindowAtTheActiveWindowsTopic) {
    F1Key key;
    TitleWindow title(key.state, key.fe);
    ASSERT_TRUE(ShowActive(title));

    QTest::keyClick(&title, Qt::Key_F1);

    HelpWindow& help = HelpWindow::Shared();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentTopic(), 300);
    EXPECT_EQ(help.Browser()->source().fragment(), "topic300");
}

TEST(HelpKey, F1InAnOpenMenuOpensTheMenusTopicAndClosesTheMenu) {
    F1Key key;
    testing::RecordingStore store{key.fe.Events};
    MainWindow main(key.state, key.fe, store);
    ASSERT_TRUE(ShowActive(main));
    auto* options = main.findChild<QMenu*>("mnuOptions");
    options->popup(main.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    options->setActiveAction(main.findChild<QAction*>("mnuSound"));

    QTest::keyClick(options, Qt::Key_F1);

    EXPECT_EQ(HelpWindow::Shared().CurrentTopic(), 220);
    EXPECT_FALSE(options->isVisible());
}

TEST(HelpFile, ShippedHelpHasEveryTopic) {
    QFile file(SourceDir + "/data/files/mesk.hlp");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (int topic : AllTopics) {
        EXPECT_TRUE(text.contains("name=\"" + HelpWindow::AnchorName(topic) + "\"")) << topic;
    }
}

TEST(HelpFile, MissingHelpFileIsSaidInTheHelpWindow) {
    HelpWindow window;
    window.ShowTopic("/nonexistent/mesk.hlp", 10);
    EXPECT_TRUE(window.Browser()->toPlainText().contains("could not be opened"));
    window.close();
}

TEST(About, ShowsNameVersionAndAThirdLine) {
    ProgramState state;
    testing::RecordingFrontend fe;
    ShowAbout(state, fe);
    ASSERT_EQ(fe.Events.size(), 1u);
    const std::string& shown = fe.Events[0];
    const std::string start =
        "Message[About MESK|Information] MESK\r\nVersion " MESK_VERSION "\r\n";
    EXPECT_EQ(shown.rfind(start, 0), 0u) << shown;
    const std::string third = shown.substr(start.size());
    ASSERT_GE(third.size(), 3u);
    EXPECT_EQ(third.substr(third.size() - 2), "\r\n");
    EXPECT_EQ(third.find("\r\n"), third.size() - 2) << "exactly three lines";
}

TEST(HelpText, ContentsAndCatalogStartTheEditorOnTheShippedFilesWithoutWaiting) {
    InFolder folder(ProgramDir);
    ProgramState state;
    testing::RecordingFrontend fe;
    EditorWatch editor(true);
    ShowHelpText(state, fe);
    ShowHelpText(state, fe); // twice: two editors
    ShowCatalog(state, fe);
    const std::string dir = QDir(ProgramDir).absolutePath().toStdString();
    EXPECT_EQ(editor.Started, (std::vector<std::string>{dir + "/webhelp.txt", dir + "/webhelp.txt",
                                                        dir + "/TOLVANE.TXT"}));
    EXPECT_TRUE(fe.Events.empty());
}

// Without a desktop opener (no xdg-open) Contents only said so and Catalog did nothing: the texts
// now show in the program's own read-only window, chosen from the menus with the mouse.
TEST_F(HelpMenus, WithoutADesktopViewerTheTextsShowInTheProgramsOwnWindow) {
    CopyProgramFiles({"webhelp.txt", "TOLVANE.TXT", "mesk.hlp"});
    App().OpenMainWindow(1);
    MainWindow& w = *App().Main();
    EditorWatch editor(false);
    testing::ModalAnswerer answerer([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    HelpWindow& help = HelpWindow::Shared();
    help.close();

    struct Case {
        const char* Menu;
        const char* Entry;
        const char* File;
    };
    const Case cases[] = {{"mnuHelp", "mnuContents", "webhelp.txt"},
                          {nullptr, "mnuCatalog", "TOLVANE.TXT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        if (c.Menu) {
            testing::ClickMenuEntry(w, c.Menu, c.Entry);
        } else {
            testing::ClickBarEntry(w, c.Entry);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }, 2000));
        QFile file(folder_.filePath(c.File));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        EXPECT_EQ(help.Browser()->toPlainText().simplified(), text.simplified());
        EXPECT_TRUE(help.Browser()->isReadOnly());
        EXPECT_TRUE(help.windowTitle().contains(c.File));
        help.close();
    }
    EXPECT_EQ(editor.Started.size(), 2u) << "the desktop's viewer is tried first";
    EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join(", ").toStdString();

    // F1 afterwards still opens the help file itself.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }, 2000));
    EXPECT_EQ(help.windowTitle(), "MESK Help");
    help.close();
}

// In German the Catalog and Contents are the German texts, read as the UTF-8 they are written in.
TEST_F(HelpMenus, InGermanTheOwnWindowShowsTheGermanTextsWhole) {
    testing::EnvironmentValue language("LANGUAGE", "de");
    CopyProgramFiles(
        {"webhelp.txt", "webhelp_de.txt", "TOLVANE.TXT", "TOLVANE_de.TXT", "mesk.hlp"});
    App().OpenMainWindow(1);
    MainWindow& w = *App().Main();
    EditorWatch editor(false);
    HelpWindow& help = HelpWindow::Shared();
    help.close();
    const struct {
        const char* Menu;
        const char* Entry;
        const char* File;
        const char* Has;
    } cases[] = {{"mnuHelp", "mnuContents", "webhelp_de.txt", "Knoten"},
                 {nullptr, "mnuCatalog", "TOLVANE_de.TXT", "Spiele für ruhige Abende"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        c.Menu ? testing::ClickMenuEntry(w, c.Menu, c.Entry) : testing::ClickBarEntry(w, c.Entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }, 2000));
        QFile file(folder_.filePath(c.File));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(help.Browser()->toPlainText().simplified(),
                  QString::fromUtf8(file.readAll()).simplified());
        EXPECT_TRUE(help.Browser()->toPlainText().contains(QString::fromUtf8(c.Has)));
        EXPECT_TRUE(help.windowTitle().contains(c.File));
        help.close();
    }
}

// A desktop opener on PATH for one test, written as a small script; PATH comes back afterwards.
class FakeOpener {
  public:
    explicit FakeOpener(const QString& body) : oldPath_(qgetenv("PATH")) {
        QFile script(dir_.filePath("xdg-open"));
        script.open(QIODevice::WriteOnly);
        script.write(
            ("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Log() + "'\n" + body + "\n").toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toUtf8());
    }
    ~FakeOpener() { qputenv("PATH", oldPath_); }
    QString Log() const { return dir_.filePath("opened"); }
    QStringList Opened() const {
        QFile log(Log());
        return log.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    }

  private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

// On a plain window-manager session xdg-open exists but cannot open text (the default is an
// editor that needs a terminal): it starts, fails and says so only in its exit status. Contents
// and Catalog then showed nothing at all; the program's own window now shows the text.
TEST_F(HelpMenus, TextsTheDesktopOpenerFailsToShowOpenInTheProgramsOwnWindow) {
    CopyProgramFiles({"webhelp.txt", "TOLVANE.TXT", "mesk.hlp"});
    App().OpenMainWindow(1);
    MainWindow& w = *App().Main();
    testing::ModalAnswerer answerer([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    HelpWindow& help = HelpWindow::Shared();
    help.close();

    struct Case {
        const char* Why;
        const char* Opener; // what the opener does after noting its argument
        const char* Menu;
        const char* Entry;
        const char* File;
    };
    const Case cases[] = {
        {"the opener reports failure", "exit 4", "mnuHelp", "mnuContents", "webhelp.txt"},
        {"the opener is killed", "kill -KILL $$", nullptr, "mnuCatalog", "TOLVANE.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        FakeOpener opener(c.Opener);
        if (c.Menu) {
            testing::ClickMenuEntry(w, c.Menu, c.Entry);
        } else {
            testing::ClickBarEntry(w, c.Entry);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }, 30000));
        EXPECT_EQ(opener.Opened(), QStringList{folder_.filePath(c.File)});
        EXPECT_TRUE(help.windowTitle().contains(c.File));
        QFile file(folder_.filePath(c.File));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(help.Browser()->toPlainText().simplified(),
                  QString::fromLatin1(file.readAll()).simplified());
        help.close();
    }
    EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join(", ").toStdString();
}

TEST(HelpText, MissingTextFileIsSaidInsteadOfStartingNothingSilently) {
    QTemporaryDir empty;
    InFolder folder(empty.path());
    ProgramState state;
    testing::RecordingFrontend fe;
    EditorWatch editor(true);
    ShowHelpText(state, fe);
    ShowCatalog(state, fe);
    EXPECT_TRUE(editor.Started.empty());
    ASSERT_EQ(fe.Events.size(), 2u);
    EXPECT_NE(fe.Events[0].find("webhelp.txt was not found"), std::string::npos);
    EXPECT_NE(fe.Events[1].find("TOLVANE.TXT was not found"), std::string::npos);
}

} // namespace
} // namespace mesk
