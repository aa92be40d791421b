#pragma once
// frmMeskMain: the map, the information panel, the player timer and the menus, for both the game
// and the Spinner. The window only builds controls and forwards events to the rules.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameSession.h"
#include "app/MapCursor.h"
#include "model/FileStore.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "ui/QtWaiter.h"
#include "web/qt/MapView.h"

class QAction;
class QMenu;
class QTimer;

namespace mesk {

class NetworkPlay;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The Hall of Fame and saved webs are written through store.
    MainWindow(ProgramState& state, Frontend& fe, FileStore& store, QWidget* parent = nullptr);

    MapView* Map() const { return map_; }
    QMenu* NodePopup() const { return mnuPopup_; }
    QMenu* PromptPopup() const { return mnuPopupMisc_; }

    // The loading steps: centre, menus and panel for the mode, empty web, grid reset.
    void LoadForMode();

    // Closes without the closing questions (the program is ending).
    void CloseSilently();

    // True while one of the window's handlers runs (a modal box of one may be open).
    bool InHandler() const { return handlerDepth_ > 0; }

    // The game played in this window, and what carries out its waits.
    GameSession& Game() { return *game_; }
    // Hosting and joining network games, for the New Game dialog.
    NetworkPlay* Network() { return network_; }
    QtWaiter& Waiter() { return *waiter_; }

    // The map's keyboard cursor.
    const MapCursor& Cursor() const { return cursor_; }

  signals:
    void Closed();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Every entry from the window's controls into the rules goes through here, so the window knows
    // when none of its handlers is on the stack any more.
    void Run(const std::function<void()>& handler);
    // After a handler: ends what its end leaves behind (the link prompt, a closed window).
    void AfterHandler();
    void HidePrompt();
    // Undo and Redo name the step they would take and are greyed when there is none.
    void UpdateEditEntries();

    void BuildMap();
    void OnCursorKey(int qtKey, int shift);
    void BuildPanel();
    void BuildMenus();
    // Spinner > Analyze Web: its outcome's rings stay on the map while the web and mode do.
    void AnalyzeWeb();
    void ShowBestClaims(const std::vector<int16_t>& best);
    void DropBestClaims();

    ProgramState& state_;
    Frontend& fe_;
    FileStore& store_;
    MapView* map_ = nullptr;
    QMenu* mnuPopup_ = nullptr;
    QMenu* mnuPopupMisc_ = nullptr;
    QAction* mnuUndo_ = nullptr;
    QAction* mnuRedo_ = nullptr;
    QAction* mnuUndoClaim_ = nullptr;
    QAction* mnuRedoClaim_ = nullptr;
    QAction* mnuRestart_ = nullptr;
    QAction* mnuSaveGame_ = nullptr;
    QAction* mnuHint_ = nullptr;
    QAction* mnuAnalyze_ = nullptr;
    QTimer* timPlayer_ = nullptr;
    QtWaiter* waiter_ = nullptr;
    NetworkPlay* network_ = nullptr;
    std::unique_ptr<GameSession> game_;
    MapCursor cursor_;
    // The web and mode the analysis rings were found for, while they are shown.
    bool bestShown_ = false;
    std::vector<int16_t> bestNodes_; // the ringed ones, which a screen reader names too
    Web bestBoard_;
    int16_t bestMode_ = SpinnerMode;
    bool closingSilently_ = false;
    int handlerDepth_ = 0;
    // Closed while a handler still ran: deleted once the last one has returned.
    bool deleteWhenIdle_ = false;
};

} // namespace mesk
