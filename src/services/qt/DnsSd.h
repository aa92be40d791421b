#pragma once
// Games on the local network through the system's DNS-SD service (Avahi), by its command-line
// tools: avahi-publish announces a hosted game while it waits for its guest, avahi-browse tells
// the join window of the games announced. Both are optional: when a tool is missing or the
// daemon is not running, nothing is announced and the list stays empty, and typing an address
// works as ever. The tools run as child processes of ours and end with the hosting or the
// window that asked for them.

#include <QObject>
#include <QProcess>
#include <QString>
#include <vector>

#include "services/LocalGames.h"

namespace mesk {

class GamePublisher : public QObject {
    Q_OBJECT
  public:
    explicit GamePublisher(QObject* parent = nullptr);
    ~GamePublisher() override;

    // Announces the game of the player named player waiting on port; what was announced before
    // is withdrawn first.
    void Publish(const QString& player, quint16 port);
    // Withdraws the announcement (the guest came, or the hosting ended).
    void Withdraw();
    bool Publishing() const;

  private:
    QProcess* process_ = nullptr;
};

class GameBrowser : public QObject {
    Q_OBJECT
  public:
    explicit GameBrowser(QObject* parent = nullptr);
    ~GameBrowser() override;

    void Start();
    void Stop();
    const std::vector<LocalGame>& Games() const { return list_.Games(); }

  signals:
    // The list of games changed.
    void GamesChanged();
    // No list can be had: the tool is missing, or it ended (no daemon runs).
    void Unavailable();

  private:
    void ReadLines();

    QProcess* process_ = nullptr;
    LocalGameList list_;
    QByteArray partial_;
};

// The instance name a game is announced under: the player's name and this computer's, within
// the 63 bytes a DNS-SD name may hold.
QString GameInstanceName(const QString& player, const QString& computer);

} // namespace mesk
