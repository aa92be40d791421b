#pragma once
// frmMeskTitle: the borderless blue home window with Play, Spinner and Exit.

#include <QWidget>

#include "model/Frontend.h"
#include "model/ProgramState.h"

class QLabel;

namespace mesk {

class TitleWindow : public QWidget {
    Q_OBJECT
  public:
    TitleWindow(ProgramState& state, Frontend& fe, QWidget* parent = nullptr);

  signals:
    void PlayPressed();
    void SpinnerPressed();
    // The farewell is over: the program must end now.
    void ExitFinished();

  private:
    void Exit();

    ProgramState& state_;
    Frontend& fe_;
    QLabel* thankYou_ = nullptr;
    bool farewellDone_ = false;
};

} // namespace mesk
