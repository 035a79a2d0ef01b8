#include "ArmyRegistration.h"
#include "City.h"
#include "CityItem.h"
#include "CityRegistration.h"
#include "Clock.h"
#include "DisplayTypes.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "MapFixture.h"
#include "MoveArmyWin.h"
#include "TestEnvironment.h"
#include "ViewItem.h"
#include "util/RowList.h"

#include <QFile>
#include <QQuickWindow>
#include <QtTest>

// A real army-move pick on the large scenario, with the city and army windows installed:
// a tap on one of the player's cities, 调动军队, an army ticked, 选择目的地, then the pick
// ended by the back key or by a tap on the bare map. The dark overlay goes with the pick, the
// move window comes back, and afterwards a landmark's tap still shows its plaque.
class tst_MapPicks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DisplayTypes::registerTypes();
    }
    void movePickEndsCleanly_data();
    void movePickEndsCleanly();
};

namespace {
QPointF centreOf(QQuickItem *item)
{
    return MainGameBase::seenCentre(item);
}

void settle(int ms = 50)
{
    for (int t = 0; t < ms; t += 10) {
        Clock::instance().advance(10);
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

GameWin *topWindow()
{
    const QList<QQuickItem *> items = GlobalConstant::winContainer->childItems();
    return items.isEmpty() ? nullptr : qobject_cast<GameWin *>(items.last());
}
} // namespace

void tst_MapPicks::movePickEndsCleanly_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("back key") << QString("back key");
    QTest::newRow("right button") << QString("right button");
    QTest::newRow("tap on the bare map") << QString("tap on the bare map");
}

void tst_MapPicks::movePickEndsCleanly()
{
    if (!QFile::exists(TestEnvironment::appDir() + "/asset/game/s2.sqlite"))
        QSKIP("the scenario is not built");
    QFETCH(QString, ending);
    TestEnvironment env;
    MapFixture f(env);
    CityRegistration::install();
    ArmyRegistration::install();
    MainGame *game = f.openScenario("game/s2.sqlite");
    QVERIFY(game);
    // One of the player's cities with an army in it.
    CityItem *marker = nullptr;
    for (CityItem *c : game->cityItemsInOrder())
        if (!marker && c->nCity().isCity2Player() && !c->nCity().getCityArmy().isEmpty())
            marker = c;
    QVERIFY(marker);
    const City city = marker->nCity();
    game->setMapPosition3(city.PositionX(), city.PositionY());
    settle();
    f.click(game->sceneOf(marker, QPointF(0, 0)));
    settle();
    GameWin *affairs = topWindow();
    QVERIFY(affairs);
    QCOMPARE(affairs->objectName(), QString("CityAffairWin"));
    f.click(centreOf(affairs->part("move_army")));
    settle();
    auto *move = qobject_cast<MoveArmyWin *>(topWindow());
    QVERIFY(move);
    QVERIFY(move->rows()->row(0));
    f.click(centreOf(move->rows()->row(0)));
    settle();
    f.click(centreOf(move->part("select_city")));
    settle();
    QVERIFY(GlobalConstant::myArmyMoveStatus);
    QCOMPARE(game->nMoveBgContainer->childItems().size(), 1);
    QVERIFY(!GlobalConstant::winContainer->isVisible());

    if (ending == "back key") {
        QTest::keyClick(f.window(), Qt::Key_Escape);
    } else if (ending == "right button") {
        QTest::mouseClick(f.window(), Qt::RightButton, {}, QPoint(600, 500));
    } else {
        game->setMapPosition3(60, 60); // the open sea in the map's corner
        settle();
        f.click(QPointF(40, 300));
    }
    settle();
    // The pick and its overlay end together; the move window is back, nothing was picked.
    QVERIFY(!GlobalConstant::myArmyMoveStatus);
    QVERIFY(game->nMoveBgContainer->childItems().isEmpty());
    QCOMPARE(game->nMoveBgContainer->opacity(), 0.0);
    QVERIFY(GlobalConstant::winContainer->isVisible());
    QCOMPARE(topWindow(), move);
    QVERIFY(move->choice().target().isEmpty());

    // Back on the map, a landmark's tap shows its plaque.
    MapFixture::closeAllWindows();
    ViewItem *landmark = nullptr;
    for (ViewItem *v : std::as_const(game->objViewItem))
        if (!v->Click().isEmpty() && v->Events().isEmpty() && v->isShow() > 0 && (!landmark || v->ViewID() < landmark->ViewID()))
            landmark = v;
    QVERIFY(landmark);
    game->setMapPosition3(landmark->PositionX() + 64, landmark->PositionY() + 64);
    settle(100);
    QVERIFY(landmark->isShown());
    f.click(game->sceneOf(landmark, QPointF(64, 64)));
    settle(100);
    QVERIFY(landmark->hasPopup());
}

QTEST_MAIN(tst_MapPicks)
#include "tst_MapPicks.moc"
