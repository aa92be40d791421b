#pragma once
// frmMeskTitle: the borderless blue home window with Play, Spinner and Exit.

#include <QWidget>

#include "model/Frontend.h"
#include "model/ProgramState.h"

class QCloseEvent;
class QKeyEvent;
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

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Exit();

    ProgramState& state_;
    Frontend& fe_;
    QLabel* thankYou_ = nullptr;
    // Set at the first Exit press: from then on the program is leaving and opens nothing.
    bool leaving_ = false;
    bool farewellDone_ = false;
};

} // namespace mesk
