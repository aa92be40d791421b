#pragma once
// frmMeskTitle: the borderless blue home window with Play, Spinner and Exit.

#include <QWidget>
#include <chrono>

#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "services/qt/SoundService.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;

namespace mesk {

class TitleWindow : public QWidget {
    Q_OBJECT
  public:
    TitleWindow(ProgramState& state, Frontend& fe, QWidget* parent = nullptr);

    // How long one second of the farewell's pause lasts; tests make it short.
    void SetSecondLength(std::chrono::milliseconds length) { second_ = length; }

  signals:
    void PlayPressed();
    void SpinnerPressed();
    // The farewell is over: the program must end now.
    void ExitFinished();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Exit();

    ProgramState& state_;
    QLabel* thankYou_ = nullptr;
    // The pause between the thanks and the exit sound.
    static constexpr int FarewellSeconds = 2;

    // Set at the first Exit press: from then on the program is leaving and opens nothing.
    bool leaving_ = false;
    std::chrono::milliseconds second_{1000};
    SoundPlayer farewellSound_;
};

} // namespace mesk
