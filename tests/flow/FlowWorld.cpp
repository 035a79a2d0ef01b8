#include "PlayerPace.h"
#include "FlowWorld.h"

#include "AlertWin.h"
#include "Clock.h"
#include "ConfirmWin.h"
#include "DisplayTypes.h"
#include "FlowRegistration.h"
#include "GameStarter.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "MainGameBase.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Static, so a test can still read them after the map has been deleted.
int StandInMap::opened = 0;
QString StandInMap::openedFor;
bool StandInMap::openedNew = false;
QString StandInMap::openedStory;

StandInMap::StandInMap(QQuickItem *container)
{
    setObjectName(QStringLiteral("MainGame"));
    ++opened;
    openedFor = GlobalConstant::InfluenceID;
    openedNew = GlobalConstant::isNewGame;
    openedStory = GlobalConstant::dataStoryInfo ? GlobalConstant::dataStoryInfo->nStoryFile : QString();
    GlobalConstant::myMainGame = this;
    setParentItem(container);
}

StandInMap::~StandInMap()
{
    // A newer map may already have taken the global pointer, which must then be kept.
    if (GlobalConstant::myMainGame == this)
        GlobalConstant::myMainGame = nullptr;
}

void StandInMap::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Taking the map out of its layer ends it. Deletion is deferred because the item is still
    // inside its own change notification.
    if (change == ItemParentHasChanged && !value.item)
        deleteLater();
}

FlowWorld::FlowWorld(int w, int h)
{
    static bool registered = false;
    if (!registered) {
        DisplayTypes::registerTypes();
        registered = true;
    }
    stage = std::make_unique<FlowStage>(env.dataRoot(), w, h);
    stage->window()->show();
    FlowRegistration::install();
    Hero::onLoadThumbIcon = [](QObject *holder, const QString &path, double x, double y, double w, double h) {
        if (auto *item = qobject_cast<QQuickItem *>(holder))
            new MultiLoader(path, item, x, y, w, h);
    };
    WindowRegistry::install(GameStarter::MAIN_GAME,
                            [](QQuickItem *c, const WindowRegistry::Args &) { return new StandInMap(c); });
    StandInMap::opened = 0;
    StandInMap::openedFor.clear();
    StandInMap::openedNew = false;
    GlobalConstant::InfluenceID.clear();
    GlobalConstant::isNewGame = false;
    GlobalConstant::WindowMode = 1;
    settle(0);
}

// Windows go first and the stage last. Items taken out of their layers may only be queued for
// deletion, so the queue is emptied while the stage window still exists.
FlowWorld::~FlowWorld()
{
    GlobalConstant::closeLoading();
    GlobalConstant::clearContainer();
    // childItems() returns a copy, so detaching children does not disturb the loop.
    if (QQuickItem *info = GlobalConstant::infoContainer)
        for (QQuickItem *c : info->childItems())
            c->setParentItem(nullptr);
    GlobalConstant::arrInformationWin.clear();
    GameStarter::adopt(nullptr);
    GlobalConstant::InfluenceID.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    stage.reset();
}

QQuickItem *FlowWorld::top(QQuickItem *layer)
{
    if (!layer || layer->childItems().isEmpty())
        return nullptr;
    return layer->childItems().last();
}

int FlowWorld::count(QQuickItem *layer)
{
    return layer ? int(layer->childItems().size()) : 0;
}

void FlowWorld::settle(int ms)
{
    QCoreApplication::processEvents();
    Clock::instance().advance(ms);
    QCoreApplication::processEvents();
    // processEvents() alone can leave deleteLater() objects alive when no event loop runs, so they
    // are deleted here. The zero step then gives the clock a turn without moving time on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::instance().advance(0);
    QCoreApplication::processEvents();
}

QPoint FlowWorld::centre(QQuickItem *item)
{
    return MainGameBase::seenCentre(item).toPoint();
}

void FlowWorld::click(QQuickItem *item)
{
    // QVERIFY2 returns from this function only: the test is marked failed but the caller's code
    // goes on.
    QVERIFY2(item, "nothing to click");
    click(centre(item));
}

void FlowWorld::click(const QPoint &p)
{
    press(p);
    release(p);
}

void FlowWorld::press(const QPoint &p)
{
    PlayerPace::beforePress(window(), p);
    QTest::mousePress(window(), Qt::LeftButton, {}, p);
    QCoreApplication::processEvents();
}

void FlowWorld::release(const QPoint &p)
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, p);
    settle(0);
}

// The time passes before the move, so the pointer rests at p for ms and a drag, if asked for,
// starts afterwards.
void FlowWorld::hold(const QPoint &p, int ms, int dx, int dy)
{
    press(p);
    Clock::instance().advance(ms);
    if (dx || dy)
        QTest::mouseMove(window(), p + QPoint(dx, dy));
    release(p + QPoint(dx, dy));
}

void FlowWorld::typeText(const QString &text)
{
    for (const QChar c : text) {
        // The text carries the character and the key code is unknown, so this suits plain text,
        // not keys recognised by code such as Enter.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window(), &release);
    }
    settle(0);
}

// Empty both when no message is up and when the top item is neither an alert nor a question;
// drainMessages() checks top() to tell these apart.
QString FlowWorld::message()
{
    QQuickItem *m = top(GlobalConstant::infoContainer);
    if (auto *a = qobject_cast<AlertWin *>(m))
        return a->content();
    if (auto *c = qobject_cast<ConfirmWin *>(m))
        return c->content();
    return QString();
}

bool FlowWorld::isQuestion()
{
    return qobject_cast<ConfirmWin *>(top(GlobalConstant::infoContainer)) != nullptr;
}

void FlowWorld::answer(bool yes)
{
    settle(10);
    QQuickItem *m = top(GlobalConstant::infoContainer);
    QVERIFY2(m, "no message shown");
    if (auto *c = qobject_cast<ConfirmWin *>(m)) {
        click(c->part(yes ? QStringLiteral("confirm") : QStringLiteral("cancel")));
    } else if (auto *a = qobject_cast<AlertWin *>(m)) {
        click(a->part(QStringLiteral("content")));
    }
    settle(10);
}

QStringList FlowWorld::drainMessages()
{
    QStringList seen;
    // Questions are declined, so draining confirms nothing. The limit of 20 ends the loop when
    // messages keep coming or one does not close.
    for (int guard = 0; guard < 20; ++guard) {
        settle(10);
        const QString text = message();
        if (text.isEmpty() && !top(GlobalConstant::infoContainer))
            break;
        seen.append(text);
        answer(false);
    }
    return seen;
}

bool FlowWorld::writeSave(const QString &fileName)
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!story)
        return false;
    // -1 while the save runs, 1 on success, 0 on failure. The wait ends after at most 2000 steps
    // of 50 ms, 100,000 ms on the game's clock, and a save still pending then returns false.
    int result = -1;
    story->saveData(GlobalConstant::getSavePath(fileName), [&result] { result = 1; },
                    [&result](const QString &) { result = 0; });
    for (int i = 0; i < 2000 && result < 0; ++i)
        Clock::instance().advance(50);
    GlobalConstant::closeLoading();
    return result == 1;
}

QString FlowWorld::saveFolder() const
{
    return env.dataFolder() + QStringLiteral("/save");
}

void FlowWorld::setTime(const QString &path, const QDateTime &when)
{
    QFile f(path);
    // The time can be set only on an open file, and ReadWrite keeps the contents.
    if (f.open(QIODevice::ReadWrite)) {
        f.setFileTime(when, QFileDevice::FileModificationTime);
        f.close();
    }
}
