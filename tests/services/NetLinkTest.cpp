#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include "services/qt/NetLink.h"

namespace mesk {
namespace {

// Generous: the machine's cores are shared, and each wait ends as soon as its signal comes.
constexpr int SignalWait = 30000;

struct LinkedPair {
    NetLink host;
    NetLink guest;
    QSignalSpy hostConnected{&host, &NetLink::Connected};
    QSignalSpy guestConnected{&guest, &NetLink::Connected};
    quint16 port = 0;

    LinkedPair() {
        QString error;
        EXPECT_TRUE(host.Host(0, error)) << error.toStdString();
        EXPECT_TRUE(host.Listening());
        port = host.ListeningPort();
        guest.Join(QStringLiteral("127.0.0.1"), port);
        EXPECT_TRUE(guestConnected.count() > 0 || guestConnected.wait(SignalWait));
        EXPECT_TRUE(hostConnected.count() > 0 || hostConnected.wait(SignalWait));
    }
};

// Bytes pass both ways unchanged however the connection cuts them, and the host stops listening
// the moment its one guest has come: a second caller is refused.
TEST(NetLink, CarriesBytesBothWaysAndTakesOneGuestOnly) {
    LinkedPair p;
    EXPECT_FALSE(p.host.Listening());
    EXPECT_EQ(p.host.ListeningPort(), 0);

    QByteArray big(1024 * 1024, '\0');
    for (int i = 0; i < big.size(); ++i) {
        big[i] = static_cast<char>(i * 7 % 251);
    }
    QByteArray atHost;
    QObject::connect(&p.host, &NetLink::Received, [&](const QByteArray& b) { atHost += b; });
    QSignalSpy hostReceived(&p.host, &NetLink::Received);
    p.guest.Send(big);
    while (atHost.size() < big.size() && hostReceived.wait(SignalWait)) {
    }
    EXPECT_EQ(atHost, big);

    QSignalSpy guestReceived(&p.guest, &NetLink::Received);
    p.host.Send("CLAIM 3\n");
    ASSERT_TRUE(guestReceived.wait(SignalWait));
    EXPECT_EQ(guestReceived.first().first().toByteArray(), "CLAIM 3\n");

    NetLink late;
    QSignalSpy lateDropped(&late, &NetLink::Dropped);
    late.Join(QStringLiteral("127.0.0.1"), p.port);
    ASSERT_TRUE(lateDropped.wait(SignalWait));
    EXPECT_TRUE(lateDropped.first().first().toString().startsWith("Mesk could not connect to"));
}

// Each way a connection can fail is told once, in words for the player.
TEST(NetLink, EveryFailureIsToldOnce) {
    {
        SCOPED_TRACE("the other side closes");
        LinkedPair p;
        QSignalSpy dropped(&p.host, &NetLink::Dropped);
        QByteArray last;
        QObject::connect(&p.host, &NetLink::Received, [&](const QByteArray& b) { last += b; });
        p.guest.Send("BYE gone\n");
        p.guest.Close();
        ASSERT_TRUE(dropped.wait(SignalWait));
        EXPECT_EQ(dropped.count(), 1);
        EXPECT_EQ(dropped.first().first().toString(), "The other side closed the connection.");
        EXPECT_FALSE(p.host.IsConnected());
        // What came just before the end is still handed on, before the end is told.
        EXPECT_EQ(last, "BYE gone\n");
    }
    {
        SCOPED_TRACE("nobody listens");
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        NetLink guest;
        QSignalSpy dropped(&guest, &NetLink::Dropped);
        guest.Join(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(dropped.wait(SignalWait));
        EXPECT_TRUE(dropped.first().first().toString().contains("could not connect to 127.0.0.1"));
    }
    {
        SCOPED_TRACE("the port is taken");
        QTcpServer taken;
        ASSERT_TRUE(taken.listen(QHostAddress::Any));
        NetLink host;
        QString error;
        EXPECT_FALSE(host.Host(taken.serverPort(), error));
        EXPECT_TRUE(error.startsWith(
            QStringLiteral("Mesk cannot wait for a guest on port %1").arg(taken.serverPort())))
            << error.toStdString();
        EXPECT_FALSE(host.Listening());
    }
    {
        SCOPED_TRACE("a silent peer");
        LinkedPair p;
        QSignalSpy silent(&p.host, &NetLink::Silent);
        p.host.WatchForSilence(50);
        ASSERT_TRUE(silent.wait(SignalWait));
        EXPECT_EQ(silent.count(), 1);
    }
}

} // namespace
} // namespace mesk
