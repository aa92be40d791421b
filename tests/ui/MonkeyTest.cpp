// A seeded storm of random events on the real windows: presses and releases of every mouse button
// on and off the map, the Delete key, F1, the menu commands of both modes, new games, loads of
// good and bad webs, saves into good and unwritable folders, and the main window closed and opened
// again at any moment, inside a move's pauses and sounds too. New games are played at every level,
// Expert's search thread included. Boxes and dialogs are answered at random, however they were
// opened (a press on the menu bar can open any of them), and each must close the way a player
// closes it. After every event the model, the editor and the files written must still be sound.
//
// MESK_MONKEY_SEED and MESK_MONKEY_EVENTS choose the storm (`make monkey SEED=... EVENTS=...`);
// the seed is printed first, and again with the event that broke something, even on a crash.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <unistd.h>
#include <vector>

#include "game/SavedGame.h"
#include "game/Scoring.h"
#include "services/HallOfFame.h"
#include "support/AppFixture.h"
#include "support/RecordingFrontend.h"
#include "support/RecordingStore.h"
#include "ui/HelpWindow.h"
#include "ui/HighScoresWindow.h"
#include "ui/NewGameDialog.h"
#include "web/WebFormat.h"

namespace mesk {
namespace {

using testing::AppFixture;

// What the storm was doing, kept where a crash handler can still print it.
char CrashNote[256] = "";

void PrintNoteAndDie(int signal) {
    const char head[] = "\nMonkey fault: ";
    (void)!write(2, head, sizeof head - 1);
    (void)!write(2, CrashNote, strnlen(CrashNote, sizeof CrashNote));
    (void)!write(2, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const qulonglong n = v.toULongLong(&ok);
    return ok ? n : fallback;
}

class Monkey;

// The real Qt front end, with every modal box and dialog answered by the monkey.
class MonkeyFrontend : public QtFrontend {
  public:
    MonkeyFrontend(ProgramState& state, Monkey& monkey);

    void Message(const std::string& text, const std::string& title, MsgIcon icon) override;
    bool Ask(const std::string& text, const std::string& title, MsgIcon icon,
             bool defaultNo) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& preset) override;
    int16_t PopupNodeMenu() override;
    std::string OpenFileDialog(const FileDialogSettings& settings) override;
    std::string SaveFileDialog(const FileDialogSettings& settings) override;
    void RunNewGameDialog() override;
    void ShowHallOfFame() override;

  private:
    ProgramState& state_;
    Monkey& monkey_;
};

class Monkey {
  public:
    Monkey(Application* const& app, const QString& folder, uint64_t seed)
        : app_(app), folder_(folder), seed_(seed), random_(seed) {
        // Any window the storm opens that runs a loop of its own is answered from inside that
        // loop, however it was opened.
        QObject::connect(&leaver_, &QTimer::timeout, [this] { AnswerModal(); });
        leaver_.start(1);
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // One random event of a player. Pauses and sounds pass between events, so events land in
    // every wait of a claim as they would from a player.
    void Act();

    std::string WebToOpen();
    std::string WebToSave();
    std::string Last() const { return last_; }
    std::map<std::string, int> Counts; // how often each kind of event came, for the summary
    void StartEvent(uint64_t event) {
        event_ = event;
        Note("");
    }

    // Windows the storm left only by closing them: none of the storm's windows should need it.
    std::vector<std::string> Forced;
    // A window the storm is clicking and typing into itself, left alone by AnswerModal.
    QPointer<QWidget> Driven;

  private:
    QPoint MapPoint();
    void Press();
    void Menu();
    void AnswerModal();
    void AnswerGenerateDialog(QWidget* dialog);
    void CloseOrOpen();

    // Says what is being done, in the note a crash prints.
    void Note(const std::string& action) {
        last_ = action;
        if (!action.empty()) {
            ++Counts[action.substr(0, action.find(' '))];
        }
        std::snprintf(CrashNote, sizeof CrashNote, "seed %llu, event %llu%s%s",
                      static_cast<unsigned long long>(seed_),
                      static_cast<unsigned long long>(event_), action.empty() ? "" : ": ",
                      action.c_str());
    }

    Application* const& app_;
    QString folder_;
    uint64_t seed_;
    std::mt19937_64 random_;
    uint64_t event_ = 0;
    std::string last_;
    QTimer leaver_;
    QPointer<QWidget> facing_; // the modal window being answered
    int tries_ = 0;            // answers it has had so far
};

MonkeyFrontend::MonkeyFrontend(ProgramState& state, Monkey& monkey)
    : QtFrontend(state), state_(state), monkey_(monkey) {}

void MonkeyFrontend::Message(const std::string&, const std::string&, MsgIcon) {}

bool MonkeyFrontend::Ask(const std::string&, const std::string&, MsgIcon, bool) {
    return monkey_.Chance(60);
}

std::string MonkeyFrontend::InputBox(const std::string&, const std::string&, const std::string&) {
    const char* answers[] = {"", "3", "4", "10", "abc", "41", "5.5", "99999"};
    return answers[monkey_.Pick(8)];
}

int16_t MonkeyFrontend::PopupNodeMenu() {
    const int16_t choices[] = {0, 2, 3, 4, 4};
    state_.Editor.PopupChoice = choices[monkey_.Pick(5)];
    return state_.Editor.PopupChoice;
}

std::string MonkeyFrontend::OpenFileDialog(const FileDialogSettings&) {
    return monkey_.WebToOpen();
}

std::string MonkeyFrontend::SaveFileDialog(const FileDialogSettings&) {
    return monkey_.WebToSave();
}

void MonkeyFrontend::RunNewGameDialog() {
    // The real dialog and its controls, clicked and typed into instead of run modally.
    NewGameDialog dialog(state_, *this);
    if (!dialog.Load()) {
        return;
    }
    monkey_.Driven = &dialog;
    dialog.show();
    if (monkey_.Chance(50)) {
        QTest::mouseClick(dialog.findChildren<QRadioButton*>("optPlayers")[monkey_.Pick(2)],
                          Qt::LeftButton);
    }
    // Every level, Expert too: its search runs on a thread of its own while the storm goes on.
    const char* difficulties[] = {"OptEasy", "OptMedium", "OptHard", "OptExpert"};
    const char* level = difficulties[monkey_.Pick(4)];
    ++monkey_.Counts[level + 3]; // the summary tells how often each level was chosen
    QTest::mouseClick(dialog.findChild<QRadioButton*>(level), Qt::LeftButton);
    // Mostly names a game can start with, now and then one that Ok must refuse.
    const char* names[] = {"Ann", "Bob", "Åsa", "Zoe", "", "The Computer"};
    for (const char* box : {"cmbPlayer1", "cmbPlayer2"}) {
        QLineEdit* edit = dialog.findChild<QComboBox*>(box)->lineEdit();
        edit->clear();
        QTest::keyClicks(
            edit,
            QString::fromUtf8(names[monkey_.Chance(85) ? monkey_.Pick(4) : 4 + monkey_.Pick(2)]));
    }
    if (monkey_.Chance(90)) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    }
    if (dialog.isVisible()) { // refused, or never accepted
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
}

void MonkeyFrontend::ShowHallOfFame() {
    HighScoresWindow window(state_);
    monkey_.Driven = &window;
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
}

std::string Monkey::WebToOpen() {
    const QString webs = folder_ + "/webs/";
    switch (Pick(8)) {
    case 0:
        return "";
    case 1:
        return (folder_ + "/bad.web").toStdString();
    case 2:
        return (folder_ + "/offmap.web").toStdString();
    case 3:
        return (folder_ + "/no-such.web").toStdString();
    case 4:
        return (folder_ + "/saved/").toStdString(); // a folder
    default: {
        const QStringList files = QDir(webs).entryList({"*.WEB", "*.web"}, QDir::Files);
        return files.isEmpty() ? std::string() : (webs + files[Pick(files.size())]).toStdString();
    }
    }
}

std::string Monkey::WebToSave() {
    switch (Pick(5)) {
    case 0:
        return "";
    case 1:
        return (folder_ + "/no-such-folder/x.web").toStdString();
    case 2:
        return (folder_ + "/bad.web/x.web").toStdString(); // under a file: cannot be created
    default:
        return (folder_ + "/saved/s" + QString::number(Pick(3)) + ".web").toStdString();
    }
}

QPoint Monkey::MapPoint() {
    MainWindow* w = app_->Main();
    const ProgramState& s = app_->State();
    const QPoint origin = w->Map()->mapTo(w, w->Map()->contentsRect().topLeft());
    if (s.Board.NodeCount > 0 && Chance(60)) { // on or near a node
        const WebNode& n = s.Board.Nodes[static_cast<size_t>(1 + Pick(s.Board.NodeCount))];
        return origin + QPoint(n.X + Pick(15) - 7, n.Y + Pick(15) - 7);
    }
    // Anywhere in the window: on the map, its edges, and off it on the panel or the margins.
    return QPoint(Pick(w->width()), Pick(w->height()));
}

void Monkey::Press() {
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton, Qt::BackButton};
    const Qt::MouseButton b = buttons[Pick(5)];
    QPointer<MainWindow> w = app_->Main();
    Note("press button " + std::to_string(int(b)));
    // Through the window system, as a real press arrives.
    QTest::mousePress(w->windowHandle(), b, {}, MapPoint());
    if (w && w->isVisible()) {
        QTest::mouseRelease(w->windowHandle(), b, {}, MapPoint());
    }
}

void Monkey::Menu() {
    QList<QAction*> commands;
    for (QAction* a : app_->Main()->findChildren<QAction*>()) {
        const QString name = a->objectName();
        // The node popup's entries answer its menu only; Catalog and Contents start an editor.
        if (a->isVisible() && !a->isSeparator() && !a->menu() && name.startsWith("mnu") &&
            name != "mnuConnect" && name != "mnuDelete" && name != "mnuCancel" &&
            name != "mnuPopupMessage" && name != "mnuCatalog" && name != "mnuContents") {
            commands << a;
        }
    }
    if (!commands.isEmpty()) {
        QAction* a = commands[Pick(commands.size())];
        // A new game now and then keeps the storm playing rather than only editing.
        if (app_->State().Game.Mode == PlayingMode && !app_->State().Game.InProgress &&
            Chance(60)) {
            a = app_->Main()->findChild<QAction*>("mnuNew");
        }
        Note("menu " + a->objectName().toStdString());
        a->trigger();
    }
}

void Monkey::AnswerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == Driven.data()) {
        return;
    }
    if (modal != facing_.data()) {
        facing_ = modal;
        tries_ = 0;
    }
    const std::string name = modal->objectName().toStdString();
    switch (tries_++) {
    case 0: // as a player would
        if (name == "frmGenerateWeb") {
            AnswerGenerateDialog(modal);
        } else {
            QTest::keyClick(modal, Qt::Key_Escape);
        }
        break;
    case 1: // still open: the choice was refused, or Ok could not be pressed
        if (auto* cancel = modal->findChild<QPushButton*>("cmdCancel");
            cancel != nullptr && cancel->isEnabled()) {
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
            QTest::keyClick(modal, Qt::Key_Escape);
        }
        break;
    default: // no way out a player has: the storm would stop here for good
        Forced.push_back(name.empty() ? modal->metaObject()->className() : name);
        modal->close();
        break;
    }
}

void Monkey::AnswerGenerateDialog(QWidget* dialog) {
    // Random choices, then Ok, Cancel or Escape.
    auto* shape = dialog->findChild<QComboBox*>("cmbShape");
    QTest::mouseClick(shape, Qt::LeftButton); // opens its list
    if (QWidget* list = QApplication::activePopupWidget()) {
        QTest::keyClick(list, Qt::Key_Escape);
    }
    shape->setCurrentIndex(Pick(shape->count()));
    for (const char* name : {"spnNodes", "spnDensity", "spnSeed"}) {
        auto* spin = dialog->findChild<QSpinBox*>(name);
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        // Mostly small webs, so the storm stays quick; now and then text out of range.
        const char* typed[] = {"5", "12", "40", "99999", "-3", "x"};
        QTest::keyClicks(spin, typed[Chance(80) ? Pick(3) : 3 + Pick(3)]);
    }
    const int way = Pick(10);
    if (way < 7) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    } else if (way < 9) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    } else {
        QTest::keyClick(dialog, Qt::Key_Escape);
    }
}

void Monkey::CloseOrOpen() {
    if (MainWindow* w = app_->Main()) {
        Note("close the main window");
        w->close();
    } else {
        const bool play = Chance(50);
        Note(play ? "Play" : "Spinner");
        QTest::mouseClick(app_->Title()->findChild<QToolButton*>(play ? "cmdMain" : "cmdBuilder"),
                          Qt::LeftButton);
    }
}

void Monkey::Act() {
    if (!app_->Main() || !app_->Main()->isVisible()) {
        CloseOrOpen();
        return;
    }
    MainWindow* w = app_->Main();
    switch (Pick(20)) {
    case 0:
        CloseOrOpen();
        break;
    case 1:
    case 2:
        Note("Delete key");
        QTest::mouseMove(w->windowHandle(), MapPoint());
        QTest::keyClick(w->windowHandle(), Qt::Key_Delete);
        break;
    case 3:
        Note("F1");
        QTest::keyClick(w->windowHandle(), Qt::Key_F1);
        HelpWindow::Shared().close();
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        Menu();
        break;
    default:
        Press();
        break;
    }
}

// The model's invariants, the editor's state machine and the files written.
std::string Fault(const ProgramState& s, const QString& folder) {
    if (s.Board.NodeCount < 0 || s.Board.LinkCount < 0 ||
        s.Board.Nodes.size() < size_t(s.Board.NodeCount) + 1 ||
        s.Board.Links.size() < size_t(s.Board.LinkCount) + 1) {
        return "tables smaller than their counts";
    }
    for (int i = 1; i <= s.Board.LinkCount; ++i) {
        const WebLink& l = s.Board.Links[static_cast<size_t>(i)];
        if (l.Node1 < 1 || l.Node1 > s.Board.NodeCount || l.Node2 < 1 ||
            l.Node2 > s.Board.NodeCount) {
            return "link " + std::to_string(i) + " has an end outside the nodes";
        }
    }
    for (int i = 1; i <= s.Board.NodeCount; ++i) {
        const WebNode& n = s.Board.Nodes[static_cast<size_t>(i)];
        const bool owned = n.OwnerColor == s.Colors.Player1 || n.OwnerColor == s.Colors.Player2;
        if ((n.NeighborColor == s.Colors.Both && n.OwnerColor != s.Colors.Both) ||
            (owned && n.NeighborColor != FreeColor && n.NeighborColor != n.OwnerColor)) {
            return "node " + std::to_string(i) + " was claimed while not free";
        }
    }
    if (s.Game.InProgress) {
        const BoardCounts c = CountBoard(s);
        if (c.P1Captured + c.P2Captured + c.Neutral + c.P1Potential + c.P2Potential - c.Free !=
            s.Board.NodeCount) {
            return "the counts do not add up to the nodes";
        }
    }
    if (s.Editor.MovePending && s.Editor.LinkPending) {
        return "a move and a link pending at once";
    }
    if ((s.Editor.MovePending || s.Editor.LinkPending) &&
        (s.Editor.EditNode < 1 || s.Editor.EditNode > s.Board.NodeCount)) {
        return "a pending move or link names no node";
    }
    for (const QString& name : QDir(folder + "/saved").entryList(QDir::Files)) {
        QFile f(folder + "/saved/" + name);
        if (name.endsWith(".meskgame")) {
            if (!f.open(QIODevice::ReadOnly) ||
                !ParseSavedGame(f.readAll().toStdString(), s.Colors).Ok()) {
                return "saved game " + name.toStdString() + " is not a whole game";
            }
            continue;
        }
        if (!f.open(QIODevice::ReadOnly) || !ParseWeb(f.readAll().toStdString()).Ok) {
            return "saved web " + name.toStdString() + " is not a whole web";
        }
    }
    QFile hof(folder + "/MESK.HOF");
    if (hof.exists() && hof.open(QIODevice::ReadOnly)) {
        const std::string bytes = hof.readAll().toStdString();
        ProgramState table;
        testing::RecordingFrontend quiet;
        testing::RecordingStore unwritten{quiet.Events};
        ReadScoresFile(table, quiet, unwritten, (folder + "/MESK.HOF").toStdString());
        if (EncodeScores(table) != bytes) {
            return "MESK.HOF holds a partial record";
        }
    }
    return "";
}

class MonkeyStorm : public AppFixture {};

TEST_F(MonkeyStorm, NoEventBreaksTheModelTheEditorOrTheFiles) {
    const uint64_t seed = EnvNumber("MESK_MONKEY_SEED", 20261212);
    const uint64_t events = EnvNumber("MESK_MONKEY_EVENTS", 1000);
    std::printf("MESK monkey: seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(events));
    std::fflush(stdout);

    const QString folder = folder_.path();
    QDir().mkpath(folder + "/webs");
    QDir().mkpath(folder + "/saved");
    for (const QString& web : QDir(MESK_PROGRAM_DIR "/webs").entryList(QDir::Files)) {
        QFile::copy(MESK_PROGRAM_DIR "/webs/" + web, folder + "/webs/" + web);
    }
    QFile bad(folder + "/bad.web");
    bad.open(QIODevice::WriteOnly);
    bad.write("3 1 0 0\r\n10 10\r\nseven\r\n");
    bad.close();
    QFile offMap(folder + "/offmap.web");
    offMap.open(QIODevice::WriteOnly);
    offMap.write(" 2  1  0  0\r\n 100  100\r\n 900  50\r\n 1  2\r\n");
    offMap.close();

    Application* app = nullptr;
    Monkey monkey(app, folder, seed);
    // A pause passes in a few turns of the event loop.
    SecondLength = std::chrono::milliseconds(2);
    MakeFrontend = [&monkey](ProgramState& s) {
        return std::make_unique<MonkeyFrontend>(s, monkey);
    };
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
        std::signal(sig, PrintNoteAndDie);
    }
    app = &App();

    int games = 0;
    bool playing = false;
    for (uint64_t i = 0; i < events; ++i) {
        monkey.StartEvent(i);
        monkey.Act();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (app->State().Game.InProgress && !playing) {
            ++games;
        }
        playing = app->State().Game.InProgress;
        const std::string fault = Fault(app->State(), folder);
        ASSERT_EQ(fault, "") << "monkey seed " << seed << ", event " << i << " (" << monkey.Last()
                             << ")";
    }
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
        std::signal(sig, SIG_DFL);
    }
    std::string forced;
    for (const std::string& name : monkey.Forced) {
        forced += " " + name;
    }
    EXPECT_EQ(forced, "") << "windows the storm could leave only by closing them (seed " << seed
                          << ")";
    std::string summary;
    for (const auto& [kind, count] : monkey.Counts) {
        summary += " " + kind + " " + std::to_string(count);
    }
    std::printf("MESK monkey: %llu events, games %d:%s\n", static_cast<unsigned long long>(events),
                games, summary.c_str());
}

} // namespace
} // namespace mesk
