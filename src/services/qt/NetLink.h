#pragma once
// The connection of a network game: the host listens for one guest, the guest connects, and
// then both pass bytes. It knows nothing of what the bytes mean (game/net reads them); it only
// carries them, tells when the connection opens or goes, and keeps a watch for a peer that stays
// silent while it is awaited.
//
// Listening lasts only until the one guest has come (or the link is closed): a second caller is
// never taken, and no port stays open once a game is under way or has ended.

#include <QObject>
#include <QStringList>
#include <QTimer>

class QTcpServer;
class QTcpSocket;

namespace mesk {

class NetLink : public QObject {
    Q_OBJECT

  public:
    explicit NetLink(QObject* parent = nullptr);
    ~NetLink() override;

    // Listens on port (0: any free port) on every address of this machine. On failure (the port
    // is taken, say) returns false and sets error to a text a person can act on.
    bool Host(quint16 port, QString& error);
    // The port being listened on; 0 when not listening.
    quint16 ListeningPort() const;
    bool Listening() const;
    // The addresses of this machine a friend could reach, the loopback one last.
    static QStringList LocalAddresses();

    // Connects to host at port; Connected or Dropped follows.
    void Join(const QString& host, quint16 port);

    // Sends bytes once connected.
    void Send(const QByteArray& bytes);
    // Stops listening and closes the connection; what was sent is still delivered.
    void Close();
    bool IsConnected() const;
    // Waits up to ms for what was sent to leave, for a command-line program about to exit; a
    // window never blocks on this.
    bool Flush(int ms);

    // Watches for silence: Silent follows when nothing at all arrives for ms milliseconds.
    // Every byte received starts the watch again; StopWatch ends it.
    void WatchForSilence(int ms);
    void StopWatch();

  signals:
    void Connected();
    void Received(const QByteArray& bytes);
    // The connection could not be made or was lost; why says so for the player.
    void Dropped(const QString& why);
    void Silent();

  private:
    void Adopt(QTcpSocket* socket);
    void ReadAll();
    void Lost(const QString& why);

    QTcpServer* server_ = nullptr;
    QTcpSocket* socket_ = nullptr;
    QTimer silence_;
    QString peer_;
    bool open_ = false;
    bool reached_ = false; // the connection was made once: a later failure is a loss
};

} // namespace mesk
