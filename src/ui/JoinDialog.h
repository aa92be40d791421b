#pragma once
// frmJoin: joining a friend's game. The host's address (host or host:port), its game code and
// the player's name; Join checks them and asks to connect (JoinAsked), and the window waits
// until the game has come (it is then accepted) or the attempt failed (ShowFailed: the boxes
// open again for another try). Cancel, Escape and closing give up.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mesk {

class JoinDialog : public QDialog {
    Q_OBJECT
  public:
    explicit JoinDialog(const QString& name, QWidget* parent = nullptr);

    // The attempt failed (its message is told elsewhere): the boxes may be changed again.
    void ShowFailed();

  signals:
    void JoinAsked(const QString& host, int port, int code, const QString& name);

  private:
    void Join();
    void SetBusy(bool busy);

    QLineEdit* address_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* join_ = nullptr;
};

} // namespace mesk
