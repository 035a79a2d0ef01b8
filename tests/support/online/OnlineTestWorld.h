#pragma once

#include "GameServerFixture.h"
#include "TestEnvironment.h"

#include <QJsonValue>
#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class Member;
struct InformationRequest;

// What every online test needs: one local game server for the whole test program (its
// certificates made once), and per test function a private world: data and config roots,
// manual clock, the game configuration pointed at the server, the client trusting the
// server's authority, layer containers for the overlay, and a fresh Member.
// Message windows are not shown (no message layer): tests read the queue.
class OnlineTestWorld
{
public:
    // Once per test program (initTestCase): certificates and the listening server.
    static bool startServer(QString *error);
    static GameServerFixture &server();
    static void stopServer();

    OnlineTestWorld();   // per test function (init)
    ~OnlineTestWorld();  // (cleanup)

    TestEnvironment &env() { return *m_env; }
    // For this test only: the game configuration with one setting changed.
    void useSetting(const QString &key, const QJsonValue &value);
    Member *member() const { return m_member; }

    // The message queue.
    static int messageCount();
    static QString messageText(int index = 0);
    // Takes the first message off the queue and runs what its closing runs.
    static QString closeMessage();
    static void clearMessages();
    // The loading overlay's text, "" when none shows.
    static QString overlayText();
    static bool overlayShown();
    // The error log of the data folder.
    QString errorLog() const;

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QQuickItem> m_root;
    Member *m_member = nullptr;
};
