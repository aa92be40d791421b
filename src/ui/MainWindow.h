#pragma once
// frmMeskMain: the map, the information panel, the player timer and the menus, for both the game
// and the Spinner. The window only builds controls and forwards events to the rules.

#include <QMainWindow>

#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "web/qt/MapView.h"

class QMenu;
class QTimer;

namespace mesk {

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(ProgramState& state, Frontend& fe, QWidget* parent = nullptr);

    MapView* Map() const { return map_; }
    QMenu* NodePopup() const { return mnuPopup_; }
    QMenu* PromptPopup() const { return mnuPopupMisc_; }

    // The loading steps: centre, menus and panel for the mode, empty web, grid reset.
    void LoadForMode();

    // Closes without the closing questions (the program is ending).
    void CloseSilently();

  signals:
    void Closed();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMap();
    void BuildPanel();
    void BuildMenus();

    ProgramState& state_;
    Frontend& fe_;
    MapView* map_ = nullptr;
    QMenu* mnuPopup_ = nullptr;
    QMenu* mnuPopupMisc_ = nullptr;
    QTimer* timPlayer_ = nullptr;
    bool closingSilently_ = false;
};

} // namespace mesk
