#pragma once
// frmNewGame: the modal dialog that sets up a game. The logic lives in services/NewGameSetup; this
// window builds the controls, mirrors the session in them and forwards the clicks.
//
// Use: construct, call Load(); when it returns false no web file was chosen and the dialog must
// not be shown; otherwise exec() it. Tests drive it without exec() through the same slots.

#include <QDialog>

#include "app/NewGameSetup.h"
#include "model/FileStore.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "services/qt/QtFileStore.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mesk {

class NetworkPlay;

// Elements of a control array share their objectName and carry their index in this property.
constexpr const char* ControlIndexProperty = "index";

class NewGameDialog : public QDialog {
    Q_OBJECT
  public:
    // The player names are saved through store; without one, as the program saves them.
    NewGameDialog(ProgramState& state, Frontend& fe, QWidget* parent = nullptr);
    NewGameDialog(ProgramState& state, Frontend& fe, FileStore& store, QWidget* parent = nullptr);

    // The loading steps; false when no web file was chosen.
    bool Load();
    NewGameSession& Session() { return session_; }

    void Accept(); // cmdOk
    // Where Host and Join take a network game; without it (nullptr) they are switched off.
    void SetNetwork(NetworkPlay* network);
    // cmdCancel, Escape and the window manager's close all cancel.
    void reject() override;

  private:
    void BuildControls();
    // The chosen web's path, its name whole; the whole path in the label's tip.
    void ShowMapPath();
    void ShowSetup();
    void ChoosePlayers(int index);
    void SetDifficultyEnabled(bool enabled);
    void FillPlayerCombo(QComboBox* box);

    ProgramState& state_;
    Frontend& fe_;
    QtFileStore programStore_; // the store when none is handed in
    FileStore& store_;
    NewGameSession session_;

    QLabel* lblMap_ = nullptr;
    QRadioButton* optPlayers_[2] = {};
    QComboBox* cmbPlayer1_ = nullptr;
    QComboBox* cmbPlayer2_ = nullptr;
    QGroupBox* fraDifficulty_ = nullptr;
    QRadioButton* optDifficulty_[4] = {}; // Easy, Medium, Hard, Expert
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

    // The network row below the buttons.
    void HostNetworkGame();
    void JoinNetworkGame();
    NetworkPlay* network_ = nullptr;
    QPushButton* cmdHost_ = nullptr;
    QPushButton* cmdJoin_ = nullptr;
};

} // namespace mesk
