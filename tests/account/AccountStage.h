#pragma once

#include "OnlineTestWorld.h"

#include <QPointF>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <memory>

class GameWin;
class QQuickItem;

// The account windows' test stage: the online world (local game server, manual clock,
// fresh Member, private data root) and the layer containers in a shown offscreen window,
// with the account windows installed in the registry and the system browser faked.
// Messages stay queued (no message layer): tests read and close them in order.
class AccountStage
{
public:
    explicit AccountStage(const QString &os = QStringLiteral("Linux"), int w = 1680, int h = 1050);
    ~AccountStage();

    OnlineTestWorld &world() { return *m_world; }
    Member *member() const;
    GameServerFixture &server() { return OnlineTestWorld::server(); }
    QQuickWindow *window() const { return m_window; }

    // Lets pending loads and replies land: events, the clock a little forward.
    static void settle(int ms = 30);
    // Waits (real time) until cond holds, letting the clock run a little meanwhile.
    static bool waitFor(const std::function<bool()> &cond, int timeoutMs = 10000);
    // Opens a registered window and waits for its skin.
    GameWin *open(const QString &name, const QVariantList &args = {});
    static GameWin *topWindow();
    static int windowCount();
    static GameWin *findWindow(const QString &name);

    void click(QQuickItem *item);
    void click(QPointF p);
    void press(QPointF p);
    void release(QPointF p);
    static QPointF centre(QQuickItem *item);
    // Clicks into a typed field and types the text with real key events.
    void type(QQuickItem *field, const QString &text);

    static QStringList messages();
    static QStringList takeMessages();
    // Waits for a message and closes the first one (running what its closing runs).
    static QString closeMessage(int timeoutMs = 10000);
    // Answers the first message, a confirmation, with yes or no.
    static QString answer(bool yes, int timeoutMs = 10000);

    void resize(int w, int h);
    bool shot(const QString &name);

    // A logged-in account on this device (for the panel and the cloud windows).
    void logIn(const QString &id = QStringLiteral("player1"), const QString &guid = QStringLiteral("user-9"));

    // No token, signature, password, code or account GUID sent to the server so far is in
    // the error log; none but the account GUID (the account record) is in the settings store.
    bool secretsStayHidden() const;

    QList<QUrl> openedPages;

private:
    std::unique_ptr<OnlineTestWorld> m_world;
    QQuickWindow *m_window = nullptr;
};
