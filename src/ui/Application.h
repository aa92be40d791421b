#pragma once
// The running program: owns the one program state, the Qt front end and the windows, and runs the
// start-up, the switches between the title and the main window, and the end.

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

#include "model/ProgramState.h"
#include "services/qt/QtFileStore.h"
#include "services/qt/SoundService.h"
#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"
#include "ui/TitleWindow.h"
#include "ui/Translation.h"

namespace mesk {

class Application : public QObject {
    Q_OBJECT
  public:
    // Makes the front end the windows talk through; tests put one of their own in its place.
    using FrontendMaker = std::function<std::unique_ptr<QtFrontend>(ProgramState&)>;

    // programFolder: where the program and its data files live, and where the player's files are
    // written; empty means the folders are chosen around the binary (services/Folders).
    explicit Application(const QString& programFolder = QString(),
                         const FrontendMaker& makeFrontend = {});
    ~Application() override;

    // Sets the program-wide state, reads the services' files and shows the title window. False
    // (after saying so) when no data folder was found: the program cannot run.
    bool StartUp();

    ProgramState& State() { return state_; }
    QtFrontend& Front() { return *fe_; }
    TitleWindow* Title() const { return title_; }
    MainWindow* Main() const { return main_; }

    // The title window's Play (mode 1) and Spinner (mode 0).
    void OpenMainWindow(int16_t gameMode);
    // The web file the program was started with: the Spinner opens with it, as if chosen with
    // Spinner and then Load. One that cannot be loaded is reported and the Spinner stays empty.
    // A saved game (named *.meskgame) opens in play instead, as if with Play and Open Game.
    void OpenWebInSpinner(const QString& path);
    // Ends the program at once: no window runs its closing steps.
    void End();

    // How long one second of every pause lasts (the game's, the farewell's); tests that storm
    // the windows make it short. Before StartUp.
    void SetSecondLength(std::chrono::milliseconds length) { second_ = length; }

  private:
    void ShowTitle();

    QString folder_;
    std::unique_ptr<Translation> translation_;
    ProgramState state_;
    QtFileStore store_;
    std::unique_ptr<QtFrontend> fe_;
    TitleWindow* title_ = nullptr;
    QPointer<MainWindow> main_;
    std::unique_ptr<SoundPlayer> opening_;
    // A web named on the command line, opened once the title has come.
    QString webToOpen_;
    std::chrono::milliseconds second_{1000};
};

} // namespace mesk
