/*
 * Carries a network game's bytes over Qt's TCP classes. Host and Join each call Close first, and
 * then the one guest's socket or the outgoing socket ends up in Adopt, which wires its signals.
 * From then on, ReadAll hands bytes on as Received, and Lost turns the first end into one Dropped.
 * open_ gates sending and reporting, reached_ tells a failed connect from a lost one, and the
 * single-shot silence_ runs only while a watch is asked for.
 */
#include "services/qt/NetLink.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

namespace mesk {

namespace {

// Read in pieces no larger than this, each handed on before the next is read, so that a peer
// pouring bytes meets the protocol's bound instead of filling memory.
constexpr qint64 ReadPiece = 64 * 1024;

} // namespace

NetLink::NetLink(QObject* parent) : QObject(parent) {
    silence_.setSingleShot(true);
    connect(&silence_, &QTimer::timeout, this, &NetLink::Silent);
}

NetLink::~NetLink() {
    Close();
}

bool NetLink::Host(quint16 port, QString& error) {
    Close();
    server_ = new QTcpServer(this);
    // Only one connection is queued, and the guest taken first closes the server in the handler
    // below.
    server_->setMaxPendingConnections(1);
    if (!server_->listen(QHostAddress::Any, port)) {
        error = QStringLiteral("Mesk cannot wait for a guest on port %1: %2")
                    .arg(port)
                    .arg(server_->errorString());
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* socket = server_ ? server_->nextPendingConnection() : nullptr;
        if (socket == nullptr) {
            return;
        }
        // One guest: the door closes behind it.
        server_->close();
        // deleteLater, not delete, because this runs inside the server's own signal. The socket
        // starts as a child of the server, and Adopt gives it a new parent so it outlives the
        // server.
        server_->deleteLater();
        server_ = nullptr;
        Adopt(socket);
        reached_ = true;
        emit Connected();
    });
    return true;
}

quint16 NetLink::ListeningPort() const {
    return server_ ? server_->serverPort() : 0;
}

bool NetLink::Listening() const {
    return server_ != nullptr && server_->isListening();
}

QStringList NetLink::LocalAddresses() {
    QStringList out;
    QStringList loopback;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol &&
            a.protocol() != QAbstractSocket::IPv6Protocol) {
            continue;
        }
        if (a.isLinkLocal()) {
            continue; // needs a scope a friend cannot type
        }
        (a.isLoopback() ? loopback : out) << a.toString();
    }
    // Loopback addresses are appended after all others, so the first entry is one that another
    // machine could use.
    return out + loopback;
}

void NetLink::Join(const QString& host, quint16 port) {
    Close();
    peer_ = QStringLiteral("%1:%2").arg(host).arg(port);
    auto* socket = new QTcpSocket(this);
    Adopt(socket);
    // Set before connecting, so an error before the connected signal is reported as a failed
    // connect that names peer_.
    reached_ = false;
    connect(socket, &QTcpSocket::connected, this, [this] {
        reached_ = true;
        emit Connected();
    });
    socket->connectToHost(host, port);
}

void NetLink::Adopt(QTcpSocket* socket) {
    socket_ = socket;
    socket_->setParent(this);
    // Bounds what Qt buffers unread to four pieces, 256 KiB.
    socket_->setReadBufferSize(ReadPiece * 4);
    open_ = true;
    connect(socket_, &QTcpSocket::readyRead, this, &NetLink::ReadAll);
    connect(socket_, &QTcpSocket::disconnected, this,
            [this] { Lost(QStringLiteral("The other side closed the connection.")); });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError) {
            Lost(QStringLiteral("The other side closed the connection."));
        } else if (!reached_) {
            Lost(QStringLiteral("Mesk could not connect to %1: %2")
                     .arg(peer_, socket_->errorString()));
        } else {
            Lost(QStringLiteral("The connection was lost: %1")
                     .arg(socket_ ? socket_->errorString() : QString()));
        }
    });
}

void NetLink::ReadAll() {
    while (socket_ && socket_->bytesAvailable() > 0) {
        const QByteArray piece = socket_->read(ReadPiece);
        if (piece.isEmpty()) {
            break;
        }
        // Only a watch already running is restarted; once it has fired, it stays off until
        // WatchForSilence is called again.
        if (silence_.isActive()) {
            silence_.start();
        }
        // A receiver may Close the link, which clears socket_, so the loop condition checks it
        // before each piece.
        emit Received(piece);
    }
}

void NetLink::Lost(const QString& why) {
    // disconnected and RemoteHostClosedError may both arrive for one end, and only the first
    // reaches Dropped.
    if (!open_) {
        return;
    }
    // Bytes that came just before the end are still the other side's last word.
    ReadAll();
    open_ = false;
    silence_.stop();
    emit Dropped(why);
}

void NetLink::Send(const QByteArray& bytes) {
    if (socket_ && open_ && !bytes.isEmpty()) {
        socket_->write(bytes);
    }
}

void NetLink::Close() {
    silence_.stop();
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    if (socket_) {
        open_ = false;
        QTcpSocket* socket = socket_;
        socket_ = nullptr;
        // Cut from this link first, so a closing socket sends no Dropped or Received after Close.
        socket->disconnect(this);
        // disconnectFromHost delivers what is still queued (a farewell, the last claim) before
        // the connection ends; a peer that takes none of it is cut off after a while.
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            socket->deleteLater();
        } else {
            connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            // The socket is the timer's context, so once the socket is gone the timer does
            // nothing.
            QTimer::singleShot(10000, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
        }
    }
    peer_.clear();
}

bool NetLink::Flush(int ms) {
    // True at once with no socket or nothing queued; otherwise it blocks up to ms.
    return socket_ == nullptr || socket_->bytesToWrite() == 0 || socket_->waitForBytesWritten(ms);
}

bool NetLink::IsConnected() const {
    return socket_ && open_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void NetLink::WatchForSilence(int ms) {
    silence_.setInterval(ms);
    silence_.start();
}

void NetLink::StopWatch() {
    silence_.stop();
}

} // namespace mesk
