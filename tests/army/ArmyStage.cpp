/*
 * Shows a window with the game's layers, fills the GlobalConstant globals with a member, a story
 * and a map, and plays the screens in it by mouse events. The constructor sets up everything but
 * the story, which comes from loadShipped() or from model() and loadModel(), before a test opens
 * windows. Input goes through click(), clickAt() and drag(), which end in settle() so that the
 * reading methods see the result. The globals are shared by the whole process, so two stages must
 * not live at once, and the destructor resets them.
 */
#include "PlayerPace.h"
#include "ArmyStage.h"

#include "AlertWin.h"
#include "ArmyGroup.h"
#include "Influence.h"
#include "Clock.h"
#include "ConfirmWin.h"
#include "DisplayTypes.h"
#include "GameWin.h"
#include "DisplayTree.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Member.h"
#include "ModelFixture.h"
#include "ModelRegistration.h"
#include "RecordingMainGame.h"
#include "StoryFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "util/MultiLoader.h"
#include "win/InputKeyboardWin.h"
#include "win/SelectItem2MapWin.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

ArmyStage::ArmyStage(TestEnvironment &env, int w, int h) : m_env(env)
{
    // Each test makes its own stage, but the display types are registered once per process.
    static bool registered = false;
    if (!registered) {
        DisplayTypes::registerTypes();
        registered = true;
    }
    StoryFixture::prepare(env);
    ModelRegistration::install();
    Hero::onLoadThumbIcon = [](QObject *holder, const QString &path, double x, double y, double w2, double h2) {
        // A holder that is not a QQuickItem gets no picture.
        if (auto *item = qobject_cast<QQuickItem *>(holder))
            new MultiLoader(path, item, x, y, w2, h2);
    };
    m_window = new QQuickWindow();
    m_window->resize(w, h);
    Game::buildLayers(m_window->contentItem());
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::myMember = new Member();
    m_map = std::make_unique<RecordingMainGame>();
    // m_map keeps ownership and the global only borrows the pointer, so the destructor has to
    // clear it.
    GlobalConstant::myMainGame = m_map.get();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("the stage window was not exposed");
}

// The story, model and map members are destroyed after this body, so the globals pointing at them
// are cleared here first. Otherwise the next stage in the process would start with pointers to
// deleted objects.
ArmyStage::~ArmyStage()
{
    GlobalConstant::arrInformationWin.clear();
    delete m_window;
    GlobalConstant::myMainGame = nullptr;
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::InfluenceID.clear();
    delete GlobalConstant::myMember;
    GlobalConstant::myMember = nullptr;
    Hero::onLoadThumbIcon = nullptr;
}

bool ArmyStage::loadShipped(const QString &scenario)
{
    if (!QFile::exists(TestEnvironment::appDir() + QStringLiteral("/asset/") + scenario))
        return false;
    m_shipped = std::make_unique<StoryInfo>(scenario);
    if (!m_shipped->isLoaded)
        return false;
    // The globals are set only after a good load; every early return leaves them as they were.
    GlobalConstant::dataStoryInfo = m_shipped.get();
    GlobalConstant::InfluenceID = m_shipped->nInfluenceID;
    return true;
}

ModelFixture &ArmyStage::model()
{
    // Made on first use and then kept, so the tables a test changes through model() are the ones
    // loadModel() loads. Once it exists, saveAndReload() goes to the fixture and not to the
    // shipped story.
    if (!m_model)
        m_model = std::make_unique<ModelFixture>(m_env);
    return *m_model;
}

bool ArmyStage::loadModel()
{
    // Loading may leave the global member null; then the one from before the load is put back. A
    // member set by the load itself stays.
    Member *member = GlobalConstant::myMember;
    const bool ok = model().load();
    if (!GlobalConstant::myMember)
        GlobalConstant::myMember = member;
    return ok;
}

bool ArmyStage::saveAndReload()
{
    if (m_model)
        return m_model->saveAndReload();
    if (!m_shipped)
        return false;
    // The counter runs for the whole process, so saves get names of their own: army_1.sqlite, then
    // army_2.sqlite, also across stages.
    static int saves = 0;
    const QString path = GlobalConstant::getSavePath(QStringLiteral("army_%1.sqlite").arg(++saves));
    int ok = 0, fail = 0;
    m_shipped->saveData(path, [&ok] { ++ok; }, [&fail](const QString &) { ++fail; });
    // The save reports through the two callbacks, so the clock is moved on until one of them has
    // run. If neither does before the limit, ok is still 0 and the result is false.
    Clock::instance().advanceUntil([&] { return ok + fail > 0; }, 600000, 10);
    if (ok != 1 || fail != 0)
        return false;
    // The new StoryInfo is built while the old one still exists, and the global is null meanwhile
    // so that nothing reads the old story through it. A failed load leaves it null. The player's
    // ID is kept here and put back, so the same side plays on after the reload.
    const QString player = GlobalConstant::InfluenceID;
    GlobalConstant::dataStoryInfo = nullptr;
    m_shipped = std::make_unique<StoryInfo>(path);
    if (!m_shipped->isLoaded)
        return false;
    GlobalConstant::dataStoryInfo = m_shipped.get();
    GlobalConstant::InfluenceID = player;
    return true;
}

StoryInfo *ArmyStage::story() const
{
    return GlobalConstant::dataStoryInfo;
}

void ArmyStage::resize(int w, int h)
{
    m_window->resize(w, h);
    // The stage size is set before the open windows are refreshed, so that they are laid out for
    // the new size.
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::refreshWindowsSize();
    settle();
}

void ArmyStage::settle()
{
    // Handling an event or a timer can queue another, so one pass is not enough: what one round
    // queues gets its turn in the next. The four rounds move the clock on by 4 in all.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        Clock::instance().advance(1);
    }
}

void ArmyStage::click(QQuickItem *item)
{
    if (!item) {
        // qFail marks the test as failed but does not leave the calling test function, so the
        // caller goes on after this return.
        QTest::qFail("click on a missing part", __FILE__, __LINE__);
        return;
    }
    // The centre is taken in the item's own coordinates and then mapped, so scaled or moved
    // parents are allowed for: a 100 x 40 item is hit at its (50, 20).
    clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void ArmyStage::clickAt(const QPointF &scenePos)
{
    PlayerPace::beforePress(m_window, scenePos.toPoint());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, scenePos.toPoint());
    settle();
}

void ArmyStage::drag(const QPointF &from, const QPointF &to, int ms)
{
    PlayerPace::beforePress(m_window, from.toPoint());
    QTest::mousePress(m_window, Qt::LeftButton, {}, from.toPoint());
    const int steps = 5;
    for (int i = 1; i <= steps; ++i) {
        // The time passes in five equal parts, one before each move: 100 ms gives 20 each. The
        // division is whole, so a press under 5 ms takes no clock time. The last move lands
        // exactly on the end point, where the button is released.
        Clock::instance().advance(ms / steps);
        const QPointF p = from + (to - from) * (double(i) / steps);
        QTest::mouseMove(m_window, p.toPoint());
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, to.toPoint());
    settle();
}

QQuickItem *ArmyStage::topWindow()
{
    if (!GlobalConstant::winContainer || GlobalConstant::winContainer->childItems().isEmpty())
        return nullptr;
    // A new child is appended, so the last one is the latest opened and is drawn over its siblings
    // of equal z.
    return GlobalConstant::winContainer->childItems().last();
}

int ArmyStage::windowCount()
{
    return GlobalConstant::winContainer ? int(GlobalConstant::winContainer->childItems().size()) : 0;
}

QQuickItem *ArmyStage::part(const QString &path)
{
    auto *w = qobject_cast<GameWin *>(topWindow());
    return w ? w->part(path) : nullptr;
}

QString ArmyStage::message()
{
    // Messages live in infoContainer, apart from winContainer, so an open message changes neither
    // topWindow() nor windowCount(). A message with an empty text can't be told from no message
    // here.
    QQuickItem *top = GlobalConstant::infoContainer && !GlobalConstant::infoContainer->childItems().isEmpty()
                          ? GlobalConstant::infoContainer->childItems().last()
                          : nullptr;
    if (auto *a = qobject_cast<AlertWin *>(top))
        return a->content();
    if (auto *c = qobject_cast<ConfirmWin *>(top))
        return c->content();
    return QString();
}

void ArmyStage::answer(bool yes)
{
    QQuickItem *top = GlobalConstant::infoContainer && !GlobalConstant::infoContainer->childItems().isEmpty()
                          ? GlobalConstant::infoContainer->childItems().last()
                          : nullptr;
    auto *w = qobject_cast<GameWin *>(top);
    if (!w)
        return;
    // Only a ConfirmWin has two answers. Another window is tapped on its skin, and yes makes no
    // difference there.
    if (qobject_cast<ConfirmWin *>(top))
        click(w->part(yes ? QStringLiteral("confirm") : QStringLiteral("cancel")));
    else
        click(w->skin());
}

QStringList ArmyStage::drainMessages()
{
    QStringList out;
    // The message is read again after each answer, so one raised by an answer is collected too.
    // The limit of 20 ends the loop if a message does not go away or keeps coming back.
    for (int guard = 0; guard < 20 && !message().isEmpty(); ++guard) {
        out << message();
        answer(true);
    }
    return out;
}

bool ArmyStage::grab(const QString &path)
{
    settle();
    return m_window->grabWindow().save(path);
}

namespace {
// Searches from the top down and passes over windows of other types, so it finds a T that is not
// the topmost window, unlike topWindow().
template<typename T>
T *topOf()
{
    if (!GlobalConstant::winContainer)
        return nullptr;
    const QList<QQuickItem *> children = GlobalConstant::winContainer->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (auto *w = qobject_cast<T *>(*it))
            return w;
    return nullptr;
}
} // namespace

QStringList ArmyStage::pickNames()
{
    // Empty both when no list is open and when the open list has no items.
    QStringList out;
    if (auto *w = topOf<SelectItem2MapWin>())
        for (const QVariant &v : w->items())
            out << v.toMap().value(QStringLiteral("name")).toString();
    return out;
}

bool ArmyStage::pick(const QString &name)
{
    auto *w = topOf<SelectItem2MapWin>();
    if (!w)
        return false;
    for (int i = 0; i < w->items().size(); ++i) {
        // The first item of that name that has a row is taken, so of two equal names only the
        // upper one can be picked.
        if (w->items().at(i).toMap().value(QStringLiteral("name")).toString() == name && w->row(i)) {
            click(w->row(i));
            return true;
        }
    }
    return false;
}

void ArmyStage::closePick()
{
    // The tap lands near the window's top left corner; with no list open nothing is tapped.
    if (auto *w = topOf<SelectItem2MapWin>())
        clickAt(w->mapToScene(QPointF(5, 5)));
}

bool ArmyStage::type(const QString &text, bool confirm)
{
    auto *w = topOf<InputKeyboardWin>();
    if (!w)
        return false;
    w->typeText(text);
    // The text is typed before the button is looked for, so false can also mean that it was
    // entered but neither confirmed nor cancelled.
    QQuickItem *button = w->panel() ? DisplayTree::find(w->panel(), confirm ? QStringLiteral("mConfirm") : QStringLiteral("mClose")) : nullptr;
    if (!button)
        return false;
    click(button);
    return true;
}

Army ArmyStage::armyNamed(const QString &name)
{
    // Needs a loaded story. The name must match exactly and the first match wins; without one the
    // result is an empty Army, which tests as false.
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllArmy())
        if (r->text("Name") == name)
            return Army(r);
    return Army();
}

QString ArmyStage::groupNamed(const QString &name, const QString &influenceId)
{
    for (const ArmyGroup &g : GlobalConstant::getInfluence(influenceId).getInfluenceArmyGroup())
        if (g.Name() == name)
            return g.GroupID();
    return QString();
}

QList<Action> ArmyStage::moveOrders()
{
    QList<Action> out;
    // Actions of other styles are passed over, so an empty result does not mean that the story has
    // no actions.
    for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getActionList())
        if (r->text("Style") == QLatin1String("R1"))
            out << Action(r);
    return out;
}
