/*
 * Prepares a stage, a member record and a replacement for the battle window, loads a story, and
 * lets tests act through real clicks and read back what is on screen. Messages are looked for in
 * infoContainer and windows in winContainer, in both cases from the last child. answer() and
 * closeAlert() settle before and after their click, so their effects can be checked as soon as
 * they return. Cell changes edit the tables of the model, which loadModel() then loads.
 */
#include "PlayerPace.h"
#include "WarFixture.h"

#include "AlertWin.h"
#include "Clock.h"
#include "ConfirmWin.h"
#include "DisplayTree.h"
#include "GameWin.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "MainGameBase.h"
#include "Member.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QTest>

WarFixture::WarFixture(int stageWidth, int stageHeight, quint64 seed) : env(seed)
{
    m_member = new Member();
    GlobalConstant::myMember = m_member;
    m_window = new QQuickWindow();
    m_window->resize(stageWidth, stageHeight);
    Game::buildLayers(m_window->contentItem());
    GlobalConstant::applyStageSize(stageWidth, stageHeight);
    GlobalConstant::arrInformationWin.clear();
    m_window->show();
    // This static hook stays set after the fixture is gone; it captures nothing, so a later call
    // does not reach into a dead object. A holder that is not a QQuickItem gets no icon.
    Hero::onLoadThumbIcon = [](QObject *holder, const QString &path, double x, double y, double w, double h) {
        if (auto *item = qobject_cast<QQuickItem *>(holder))
            new MultiLoader(path, item, x, y, w, h);
    };
    // Records the arguments and returns null, so no battle window joins the window layer. The
    // lambda holds this, which is why the destructor uninstalls it first.
    WindowRegistry::install(QStringLiteral("BattleActionWin"), [this](QQuickItem *, const WindowRegistry::Args &a) {
        battles.append(a);
        return static_cast<QQuickItem *>(nullptr);
    });
}

WarFixture::~WarFixture()
{
    WindowRegistry::uninstall(QStringLiteral("BattleActionWin"));
    GlobalConstant::arrInformationWin.clear();
    delete m_window;
    m_window = nullptr;
    // Sent after the window is deleted but before the member and the shipped story go, so objects
    // waiting for deletion are destroyed while both still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared only when it points at the shipped story owned here; a story loaded through the
    // model is left alone.
    if (GlobalConstant::dataStoryInfo == m_shipped.get())
        GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMember = nullptr;
    delete m_member;
}

bool WarFixture::loadModel()
{
    return model.load();
}

bool WarFixture::loadShipped(const QString &scenario)
{
    m_shipped = std::make_unique<StoryInfo>(scenario);
    if (!m_shipped->isLoaded)
        return false;
    GlobalConstant::dataStoryInfo = m_shipped.get();
    GlobalConstant::InfluenceID = m_shipped->nInfluenceID;
    // A scenario that names no influence of its own falls back to the first one it shows; if it
    // shows none, the ID stays empty.
    if (GlobalConstant::InfluenceID.isEmpty() && !m_shipped->getAllInfluence2Show().isEmpty())
        GlobalConstant::InfluenceID = m_shipped->getAllInfluence2Show().first()->text(QStringLiteral("ID"));
    return true;
}

namespace {
// Column 0 holds the ID. With columns ID and Name, setting Control of a new N6 to 70 appends
// Control as column 2, gives the existing rows an empty third cell and adds the row N6, empty, 70.
// Padding the old rows keeps them as long as the column list, which r[col] relies on.
void setTableCell(StoryFixture::Table &t, const QString &id, const QString &column, const QVariant &value)
{
    int col = int(t.columns.indexOf(column));
    if (col < 0) {
        t.columns.append(column);
        for (QVariantList &r : t.rows)
            r.append(QVariant());
        col = int(t.columns.size()) - 1;
    }
    for (QVariantList &r : t.rows) {
        if (r.value(0).toString() == id) {
            r[col] = value;
            return;
        }
    }
    QVariantList row(t.columns.size());
    row[0] = id;
    row[col] = value;
    t.rows.append(row);
}
} // namespace

void WarFixture::setCell(const QString &table, const QString &id, const QString &column, const QVariant &value)
{
    setTableCell(model.storyTable(table), id, column, value);
}

void WarFixture::setBaseCell(const QString &table, const QString &id, const QString &column, const QVariant &value)
{
    setTableCell(model.baseTable(table), id, column, value);
}

void WarFixture::setCells(const QStringList &cells)
{
    for (const QString &c : cells) {
        const QStringList p = c.split(QLatin1Char('|'));
        // An entry without exactly four parts is skipped silently, so a value cannot contain the
        // separator. Values arrive as text: 10 is stored as "10".
        if (p.size() != 4)
            continue;
        // The prefix is five characters long: "base:traffic" becomes the rule table "traffic".
        if (p[0].startsWith(QLatin1String("base:")))
            setBaseCell(p[0].mid(5), p[1], p[2], p[3]);
        else
            setCell(p[0], p[1], p[2], p[3]);
    }
}

void WarFixture::resize(int w, int h)
{
    m_window->resize(w, h);
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::refreshWindowsSize();
    settle();
}

// Events already queued are handled before time moves, and those posted by timers during the
// advance are handled after it.
void WarFixture::settle(int ms)
{
    QCoreApplication::processEvents();
    Clock::instance().advance(ms);
    QCoreApplication::processEvents();
}

QPointF WarFixture::centreOf(QQuickItem *item)
{
    return MainGameBase::seenCentre(item);
}

void WarFixture::clickAt(const QPointF &scenePoint)
{
    PlayerPace::beforePress(m_window, scenePoint.toPoint());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, scenePoint.toPoint());
    QCoreApplication::processEvents();
}

void WarFixture::click(QQuickItem *item)
{
    clickAt(centreOf(item));
}

namespace {
// The last child was added last and, at equal z, is drawn on top.
QQuickItem *shownMessage()
{
    if (!GlobalConstant::infoContainer || GlobalConstant::infoContainer->childItems().isEmpty())
        return nullptr;
    return GlobalConstant::infoContainer->childItems().last();
}
} // namespace

QString WarFixture::messageText()
{
    QQuickItem *m = shownMessage();
    if (auto *c = qobject_cast<ConfirmWin *>(m))
        return c->content();
    if (auto *a = qobject_cast<AlertWin *>(m))
        return a->content();
    // A message of another type gives the same empty text as no message at all.
    return QString();
}

QString WarFixture::messageSpeaker()
{
    QQuickItem *m = shownMessage();
    if (auto *c = qobject_cast<ConfirmWin *>(m))
        return c->speakerName();
    if (auto *a = qobject_cast<AlertWin *>(m))
        return a->speakerName();
    return QString();
}

bool WarFixture::isConfirmation()
{
    return qobject_cast<ConfirmWin *>(shownMessage());
}

bool WarFixture::answer(bool yes)
{
    settle();
    auto *c = qobject_cast<ConfirmWin *>(shownMessage());
    // The buttons are parts of the skin, so without one there is nothing to click. False also
    // means that the top message is no confirmation, and then no click is made.
    if (!c || !c->skin())
        return false;
    click(c->part(yes ? QStringLiteral("confirm") : QStringLiteral("cancel")));
    settle();
    return true;
}

bool WarFixture::closeAlert()
{
    settle();
    auto *a = qobject_cast<AlertWin *>(shownMessage());
    if (!a || !a->skin())
        return false;
    click(a->skin());
    settle();
    return true;
}

GameWin *WarFixture::topWindow()
{
    if (!GlobalConstant::winContainer)
        return nullptr;
    const auto items = GlobalConstant::winContainer->childItems();
    // Runs from the top down and passes over children that are not GameWin, whereas windowCount()
    // counts those too.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (auto *w = qobject_cast<GameWin *>(*it))
            return w;
    }
    return nullptr;
}

int WarFixture::windowCount()
{
    return GlobalConstant::winContainer ? int(GlobalConstant::winContainer->childItems().size()) : -1;
}

QString WarFixture::grab(const QString &name)
{
    const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
    // An empty result tells the caller that no picture was asked for.
    if (dir.isEmpty())
        return QString();
    const QString path = dir + QLatin1Char('/') + name;
    m_window->grabWindow().save(path);
    return path;
}
