#include "PlayerPace.h"
#include "AccountStage.h"

#include "AccountPages.h"
#include "AccountRegistration.h"
#include "Clock.h"
#include "GameWin.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "KeyboardRegistration.h"
#include "Member.h"
#include "MessageAction.h"
#include "SettingsStore.h"

#include <QJsonDocument>
#include "WindowRegistry.h"
#include "util/MultiLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QtTest>

AccountStage::AccountStage(const QString &os, int w, int h)
{
    m_world = std::make_unique<OnlineTestWorld>();
    m_window = new QQuickWindow();
    m_window->resize(w, h);
    Game::buildLayers(m_window->contentItem());
    GlobalConstant::infoContainer = nullptr;
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::myOS = os;
    GlobalConstant::InfluenceID.clear();
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMainGame = nullptr;
    GlobalConstant::myMember = m_world->member();
    AccountRegistration::install();
    KeyboardRegistration::install();
    AccountPages::onOpenPage = [this](const QUrl &url) { openedPages.append(url); };
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("the stage window was not exposed");
}

AccountStage::~AccountStage()
{
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::closeLoading();
    delete m_window;
    m_window = nullptr;
    GlobalConstant::winContainer = nullptr;
    GlobalConstant::objContainer = nullptr;
    GlobalConstant::openningContainer = nullptr;
    GlobalConstant::mainContainer = nullptr;
    AccountPages::onOpenPage = {};
    GlobalConstant::myMainGame = nullptr;
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    m_world.reset();
}

Member *AccountStage::member() const
{
    return m_world->member();
}

void AccountStage::settle(int ms)
{
    for (int i = 0; i < 3; ++i) {
        Clock::instance().advance(ms / 3 + 1);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool AccountStage::waitFor(const std::function<bool()> &cond, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
        settle(3);
    }
    return true;
}

GameWin *AccountStage::open(const QString &name, const QVariantList &args)
{
    auto *win = qobject_cast<GameWin *>(WindowRegistry::open(name, args));
    if (win)
        waitFor([win] { return win->isSkinLoadEnded(); });
    settle();
    return win;
}

GameWin *AccountStage::topWindow()
{
    if (!GlobalConstant::winContainer || GlobalConstant::winContainer->childItems().isEmpty())
        return nullptr;
    return qobject_cast<GameWin *>(GlobalConstant::winContainer->childItems().last());
}

int AccountStage::windowCount()
{
    return GlobalConstant::winContainer ? int(GlobalConstant::winContainer->childItems().size()) : 0;
}

GameWin *AccountStage::findWindow(const QString &name)
{
    if (!GlobalConstant::winContainer)
        return nullptr;
    for (QQuickItem *c : GlobalConstant::winContainer->childItems())
        if (c->objectName() == name)
            return qobject_cast<GameWin *>(c);
    return nullptr;
}

QPointF AccountStage::centre(QQuickItem *item)
{
    if (!item)
        return QPointF(-1, -1);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void AccountStage::click(QQuickItem *item)
{
    click(centre(item));
}

void AccountStage::click(QPointF p)
{
    press(p);
    release(p);
    settle();
}

void AccountStage::press(QPointF p)
{
    PlayerPace::beforePress(m_window, p.toPoint());
    QTest::mousePress(m_window, Qt::LeftButton, {}, p.toPoint());
}

void AccountStage::release(QPointF p)
{
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, p.toPoint());
}

void AccountStage::type(QQuickItem *field, const QString &text)
{
    click(field);
    if (field)
        field->forceActiveFocus();
    for (const QChar c : text)
        QTest::keyClick(m_window, char(c.toLatin1()));
    settle();
}

QStringList AccountStage::messages()
{
    QStringList out;
    for (const InformationRequest &r : GlobalConstant::arrInformationWin)
        out.append(r.content);
    return out;
}

QStringList AccountStage::takeMessages()
{
    const QStringList out = messages();
    GlobalConstant::arrInformationWin.clear();
    return out;
}

QString AccountStage::closeMessage(int timeoutMs)
{
    if (!waitFor([] { return !GlobalConstant::arrInformationWin.isEmpty(); }, timeoutMs))
        return QString();
    const QString text = OnlineTestWorld::closeMessage();
    settle();
    return text;
}

QString AccountStage::answer(bool yes, int timeoutMs)
{
    if (!waitFor([] { return !GlobalConstant::arrInformationWin.isEmpty(); }, timeoutMs))
        return QString();
    const InformationRequest r = GlobalConstant::arrInformationWin.takeFirst();
    if (yes && r.action)
        r.action(r.args);
    if (!yes && r.cancel)
        r.cancel(r.args);
    settle();
    return r.content;
}

void AccountStage::resize(int w, int h)
{
    m_window->resize(w, h);
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::refreshWindowsSize();
    settle();
}

bool AccountStage::shot(const QString &name)
{
    // The picture is always taken (it must draw); it is kept only with KELVANOR_SHOT_DIR set.
    const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
    const QImage img = m_window->grabWindow();
    return !img.isNull() && (dir.isEmpty() || img.save(dir + QLatin1Char('/') + name));
}

void AccountStage::logIn(const QString &id, const QString &guid)
{
    Member *m = member();
    m->MemberID = id;
    m->MemberSn = guid;
    m->EquipmentSn = QStringLiteral("dev-0");
    m->saveShareObject();
    m->checkNormal();
}

bool AccountStage::secretsStayHidden() const
{
    const QString log = m_world->errorLog();
    SettingsStore store(GlobalConstant::myShareObjectName);
    const QString stored = QString::fromUtf8(QJsonDocument(store.data()).toJson());
    QStringList secrets = OnlineTestWorld::server().issuedTokens;
    QStringList guids;
    for (const auto &r : OnlineTestWorld::server().requests) {
        for (const char *name : {"password", "phone_code", "validate_code", "token", "signature"})
            if (r.hasField(QLatin1String(name)))
                secrets << r.field(QLatin1String(name));
        if (r.hasField(QStringLiteral("account")))
            guids << r.field(QStringLiteral("account"));
    }
    guids << member()->MemberSn;
    for (const QString &s : std::as_const(secrets)) {
        if (s.size() < 4)
            continue;
        if (log.contains(s) || stored.contains(s)) {
            qWarning("a secret reached the log or the store");
            return false;
        }
    }
    for (const QString &g : std::as_const(guids)) {
        if (g.size() >= 4 && log.contains(g)) {
            qWarning("the account GUID reached the log");
            return false;
        }
    }
    return true;
}
