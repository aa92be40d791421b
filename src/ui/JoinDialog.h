#pragma once
// frmJoin: joining a friend's game. The games found on the local network (choosing one fills the
// address), the host's address (host or host:port), its game code and the player's name; Join
// checks them and asks to connect (JoinAsked), and the window waits until the game has come (it
// is then accepted) or the attempt failed (ShowFailed: the boxes open again for another try).
// Cancel, Escape and closing give up.

#include <QDialog>
#include <vector>

#include "services/LocalGames.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mesk {

class JoinDialog : public QDialog {
    Q_OBJECT
  public:
    explicit JoinDialog(const QString& name, QWidget* parent = nullptr);

    // The attempt failed (its message is told elsewhere): the boxes may be changed again.
    void ShowFailed();
    // The games on the local network now; the one chosen stays chosen while it is there.
    void ShowLocalGames(const std::vector<LocalGame>& games);
    // No list can be had (no DNS-SD service here): the list goes away.
    void HideLocalGames();

  signals:
    void JoinAsked(const QString& host, int port, int code, const QString& name);

  private:
    void Join();
    void SetBusy(bool busy);

    QLabel* gamesLabel_ = nullptr;
    QListWidget* games_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* join_ = nullptr;
};

} // namespace mesk
