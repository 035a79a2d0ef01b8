/*
 * Builds a real window with the game's layers and plays the battle windows in it by mouse. Helpers
 * look up the window or message now shown in the GlobalConstant containers, click one of its parts
 * and advance Clock so that the game can react. Those containers are global, so the helpers need a
 * living BattleStage.
 */
#include "PlayerPace.h"
#include "BattleStage.h"

#include "BattleActionWin.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "Game.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "SelectArmy2BattleWin.h"
#include "ShowBattleActionWin.h"
#include "win/SelectItem2MapWin.h"

#include <QCoreApplication>

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QTest>

BattleStage::BattleStage(const QString &dataRoot, int w, int h)
{
    m_window = new QQuickWindow();
    m_window->resize(w, h);
    m_window->show();
    Game::buildLayers(m_window->contentItem());
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::myDatabasePath = dataRoot;
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    // An existing member is kept, and the destructor does not delete it, so later stages share the
    // same one.
    if (!GlobalConstant::myMember)
        GlobalConstant::myMember = new Member();
}

BattleStage::~BattleStage()
{
    GlobalConstant::closeGameMusic();
    GlobalConstant::arrInformationWin.clear();
    delete m_window;
    GlobalConstant::myDatabasePath.clear();
}

void BattleStage::click(QQuickItem *item)
{
    if (item)
        clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void BattleStage::clickAt(QPointF p)
{
    PlayerPace::beforePress(m_window, p.toPoint());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, p.toPoint());
}

QQuickItem *BattleStage::shownMessage()
{
    if (!GlobalConstant::infoContainer || GlobalConstant::infoContainer->childItems().isEmpty())
        return nullptr;
    return GlobalConstant::infoContainer->childItems().last();
}

bool BattleStage::answer()
{
    QQuickItem *m = shownMessage();
    if (!m)
        return false;
    // A message with a confirm part is answered there; one without is closed by a tap near the
    // stage's top left corner.
    if (QQuickItem *yes = DisplayTree::find(m, "confirm"))
        click(yes);
    else
        clickAt(QPointF(5, 5));
    Clock::instance().advance(50);
    return true;
}

bool BattleStage::pickFirst()
{
    SelectItem2MapWin *list = shown<SelectItem2MapWin>();
    if (!list || list->rowCount() == 0)
        return false;
    click(list->row(0));
    Clock::instance().advance(50);
    return true;
}

bool BattleStage::waitBanner()
{
    Clock::instance().advance(20);
    return Clock::instance().advanceUntil([] { return !shown<ShowBattleActionWin>(); }, 10000, 20);
}

bool BattleStage::deployByTaps(BattleActionWin *win, const char *layout)
{
    QQuickItem *add = win->part("player_item11_add");
    if (!add || !add->isVisible())
        return false;
    click(add);
    Clock::instance().advance(20);
    SelectArmy2BattleWin *picker = shown<SelectArmy2BattleWin>();
    if (!picker)
        return false;
    click(picker->part(layout));
    Clock::instance().advance(20);
    // A window closed with deleteLater stays a child of its layer until this event is delivered,
    // and shown() would still find it. True therefore means that the picker has gone, not that the
    // grid is filled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !shown<SelectArmy2BattleWin>();
}

bool BattleStage::shot(const QString &name)
{
    const QImage img = m_window->grabWindow();
    if (img.isNull())
        return false;
    const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        img.save(dir + QLatin1Char('/') + QStringLiteral("battle_") + name + QStringLiteral(".png"));
    // Compares every 17th pixel in both directions with the centre one; a single different colour
    // is enough to count as drawn. Saving comes first, so a blank picture is written too and can
    // be looked at.
    const QRgb first = img.pixel(img.width() / 2, img.height() / 2);
    for (int y = 0; y < img.height(); y += 17)
        for (int x = 0; x < img.width(); x += 17)
            if (img.pixel(x, y) != first)
                return true;
    return false;
}
