/*
 * Performs one gesture from the FastTaps table on one of four controls and checks that its effect
 * occurs as often as the row's actions column says, none or once. The test opens the window that
 * holds the control, prepares it with ordinary clicks, records the state, performs the gesture and
 * compares. The scenario has to be loaded before a window opens, and the stage settles before
 * parts are looked up or clicked.
 */
#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "ArmyStage.h"
#include "DisplayTree.h"
#include "FastTaps.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MoveArmyWin.h"
#include "MoveChoice.h"
#include "Movie.h"
#include "RecordingMainGame.h"
#include "SetLandArmyWin.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"
#include "util/RowList.h"

#include <QQuickItem>
#include <QtTest>

// Fast taps on the army windows' confirmations and switches on the shipped scenario, as real
// mouse events: a raise charges once, a move is ordered once, a switch or a row turns once,
// and the message that answers stays up until the player has seen it.
class tst_ArmyTaps : public QObject
{
    Q_OBJECT

    static QPointF centre(QQuickItem *item)
    {
        // Scene coordinates, because the gesture is sent to the window and not to the item.
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    static int frame(QQuickItem *root, const QString &part)
    {
        // A missing part gives -1, which equals neither frame 1 nor frame 2, so the comparison
        // fails instead of crashing.
        auto *m = root ? qobject_cast<Movie *>(DisplayTree::find(root, part)) : nullptr;
        return m ? m->currentFrame() : -1;
    }

private slots:
    void oneActionPerGesture_data()
    {
        // These labels come back in the control column and are compared below as strings; one that
        // matches no branch would run as the move confirmation.
        FastTaps::addRows({"组建 确定", "专长", "军队行", "转移 确定"});
    }
    void oneActionPerGesture()
    {
        QFETCH(QString, control);
        QFETCH(int, gesture);
        QFETCH(int, actions);
        TestEnvironment env;
        ArmyStage stage(env);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        const Influence player = GlobalConstant::getInfluence("C1");
        if (control == "组建 确定" || control == "专长") {
            new SetLandArmyWin(GlobalConstant::winContainer, "CN1");
            ArmyStage::settle();
            stage.click(ArmyStage::part("select_group"));
            QVERIFY(stage.pick("第1集团军"));
            stage.click(ArmyStage::part("army_style1"));
            QVERIFY(stage.pick("步枪兵"));
            const int armies = int(GlobalConstant::dataStoryInfo->getAllArmy().size());
            const double money = player.Money();
            if (control == "专长") {
                QCOMPARE(frame(ArmyStage::topWindow(), "army_special4"), 1);
                FastTaps::perform(stage.window(), centre(ArmyStage::part("army_special4")), gesture);
                QCOMPARE(frame(ArmyStage::topWindow(), "army_special4"), actions ? 2 : 1);
                QCOMPARE(ArmyStage::message(), QString());
                return;
            }
            FastTaps::perform(stage.window(), centre(ArmyStage::part("confirm")), gesture);
            QCOMPARE(int(GlobalConstant::dataStoryInfo->getAllArmy().size()), armies + actions);
            // Checked in both directions: a gesture that counts as no action must leave the money
            // alone.
            QCOMPARE(player.Money() < money, actions == 1);
            QCOMPARE(ArmyStage::message(), actions ? QString("第1集团军第9步枪兵师已经组建完成。") : QString());
            // A raise closes the window, leaving 0; without one it stays open, leaving 1.
            QCOMPARE(ArmyStage::windowCount(), 1 - actions);
            return;
        }
        auto *w = new MoveArmyWin(GlobalConstant::winContainer, "CN6");
        ArmyStage::settle();
        QVERIFY(w->rows()->count() > 0);
        if (control == "军队行") {
            FastTaps::perform(stage.window(), centre(w->rows()->row(0)), gesture);
            // A row toggles, so a second turn would bring back frame 1 and an empty choice.
            QCOMPARE(frame(w->rows()->rowSkin(0), "status"), actions ? 2 : 1);
            QCOMPARE(w->choice().chosen().size(), actions);
            return;
        }
        // The index in the choice's army list is also the row number; -1 would mean the army is
        // not listed.
        const int land = int(w->choice().armies().indexOf(ArmyStage::armyNamed("第1装甲车师").ArmyID()));
        QVERIFY(land >= 0);
        stage.click(w->rows()->row(land));
        // Set before the click, since the recording map answers the pick with this city.
        stage.map().pickCity = "CN1";
        stage.click(w->part("select_city"));
        QCOMPARE(w->choice().target(), QString("CN1"));
        FastTaps::perform(stage.window(), centre(w->part("confirm")), gesture);
        QCOMPARE(int(ArmyStage::moveOrders().size()), actions);
        QCOMPARE(ArmyStage::message(), actions ? QString("军队马上安排。") : QString());
    }
};

QTEST_MAIN(tst_ArmyTaps)
#include "tst_ArmyTaps.moc"
