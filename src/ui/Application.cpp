#include "ui/Application.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <utility>

#include "app/GameFiles.h"
#include "services/Folders.h"
#include "services/HallOfFame.h"
#include "services/PlayerNames.h"
#include "services/Sound.h"
#include "services/qt/FolderFacts.h"
#include "services/qt/SafeFile.h"
#include "ui/CoreTexts.h"
#include "ui/HelpKey.h"
#include "ui/TextFit.h"
#include "ui/WindowFit.h"
#include "web/WebCommands.h"

namespace mesk {
namespace {

// A copy of the program killed while writing MESK.HOF or Player.dat leaves its temporary copy
// beside the file; the next write of that file removes it, and so does the next start.
void RemoveLeftovers(const ProgramState& state) {
    RemoveLeftoverCopies(ScoresFilePath(state));
    RemoveLeftoverCopies(PlayerFilePath(state.Paths.WriteFolder));
}

} // namespace

Application::Application(const QString& programFolder, const FrontendMaker& makeFrontend)
    : folder_(programFolder),
      fe_(makeFrontend ? makeFrontend(state_) : std::make_unique<QtFrontend>(state_)) {
    fe_->SetEndProgramHandler([this] { End(); });
}

Application::~Application() {
    if (main_) {
        main_->CloseSilently();
    }
    delete main_;
    delete title_;
}

bool Application::StartUp() {
    // Before anything is said: every text is translated as it is made, the message that the data
    // files are missing too.
    translation_ = std::make_unique<Translation>();
    // A folder handed in is a whole program folder: data and written files together.
    std::string settingsFile;
    std::string scoresFile = ScoresFilePath(state_);
    if (folder_.isEmpty()) {
        const FolderChoice choice =
            ChooseFolders(GatherFolderFacts(QCoreApplication::applicationDirPath()));
        if (!choice.Found) {
            const std::string text = MissingDataMessage(choice, "\n");
            std::fprintf(stderr, "mesk: %s\n", qPrintable(CoreText(text)));
            fe_->Message(text, "Mesk Error", MsgIcon::Exclamation);
            return false;
        }
        folder_ = QString::fromStdString(choice.DataFolder);
        state_.Paths.WriteFolder = choice.WriteFolder;
        settingsFile = choice.SettingsFile;
        scoresFile = choice.ScoresToRead;
        state_.Paths.StartingPlayerFile = choice.StartingPlayerFile;
    }
    // Data files named without a folder (help texts, sounds) are found in the data folder.
    QDir::setCurrent(folder_);
    state_.Paths.ProgramFolder = QDir(folder_).absolutePath().toStdString();

    state_.Game.FirstGame = true;
    state_.NewLine = "\r\n";
    state_.Colors.Player1 = 12;
    state_.Colors.Player2 = 9;
    state_.Colors.Both = 11;
    state_.Game.Mode = PlayingMode;
    state_.Game.InProgress = false;
    state_.Sound.Enabled = true;

    RemoveLeftovers(state_);
    ReadStartingScores(state_, *fe_, store_, scoresFile);
    SortScores(state_);
    if (settingsFile.empty()) {
        LoadSoundSettings(state_);
    } else {
        LoadSoundSettings(state_, settingsFile);
    }
    state_.Paths.HelpFile =
        state_.Paths.ProgramFolder + "/" + LocalizedName(folder_, "mesk.hlp").toStdString();

    // F1 anywhere opens the help at the topic of what is on screen.
    qApp->installEventFilter(new HelpKeyFilter(state_, this));
    // Every window but the main one opens whole on the screen, its title uncut.
    qApp->installEventFilter(new WindowFitFilter(this));
    // A translated text may run longer than the English one its place was laid out for.
    if (translation_->Language() != QLatin1String("en")) {
        qApp->installEventFilter(new TranslatedTextFilter(this));
    }

    title_ = new TitleWindow(state_, *fe_);
    title_->SetSecondLength(second_);
    connect(title_, &TitleWindow::PlayPressed, this, [this] { OpenMainWindow(PlayingMode); });
    connect(title_, &TitleWindow::SpinnerPressed, this, [this] { OpenMainWindow(SpinnerMode); });
    connect(title_, &TitleWindow::ExitFinished, this, [this] { End(); });

    // The title comes once the opening sound is over.
    opening_ = std::make_unique<SoundPlayer>(state_, *fe_);
    if (!opening_->Play(state_.Sound.Opening, [this] { ShowTitle(); })) {
        ShowTitle();
    }
    return true;
}

void Application::ShowTitle() {
    if (main_ || !title_) {
        return;
    }
    title_->show();
    title_->activateWindow();
    if (!webToOpen_.isEmpty()) {
        OpenWebInSpinner(std::exchange(webToOpen_, QString()));
    }
}

void Application::OpenMainWindow(int16_t gameMode) {
    state_.Game.Mode = gameMode;
    if (!main_) {
        main_ = new MainWindow(state_, *fe_, store_);
        main_->Waiter().SetSecondLength(second_);
        fe_->SetMainWindow(main_);
        connect(main_, &MainWindow::Closed, this, [this] {
            // A closed window is gone even before Qt deletes it: a Play or Spinner press that
            // comes first (the title's buttons are live inside every wait) must load a new one.
            main_ = nullptr;
            fe_->SetMainWindow(nullptr);
            if (title_) {
                title_->show();
                // Home again: the keyboard works there without a click first.
                title_->activateWindow();
            }
        });
        main_->LoadForMode();
    }
    main_->show();
    main_->activateWindow();
    title_->hide();
}

void Application::OpenWebInSpinner(const QString& path) {
    // As a player would choose Spinner and Load (or Play and Open Game for a saved game): once
    // home is there, after the opening sound.
    if (!title_ || !title_->isVisible()) {
        webToOpen_ = path;
        return;
    }
    if (IsSavedGamePath(path.toStdString())) {
        OpenMainWindow(PlayingMode);
        OpenGameFile(state_, *fe_, main_->Game(), path.toStdString());
        return;
    }
    OpenMainWindow(SpinnerMode);
    OpenWebFile(state_, *fe_, path.toStdString());
}

void Application::End() {
    if (main_) {
        main_->CloseSilently();
    }
    if (title_) {
        title_->hide();
    }
    QApplication::exit(0);
}

} // namespace mesk
