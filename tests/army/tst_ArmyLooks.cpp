/*
 * Builds one army window per data row, lets it settle and measures its holder in scene coordinates
 * against the stage size. The data function crosses the window keys with two sizes, and windows()
 * turns a key into a constructor call through an if chain, so a new window needs an entry in both.
 * The raising windows are given a group and a style first, so that they are measured with content.
 * armyNamed() and groupNamed() translate the scenario's display names into the IDs the windows
 * take.
 */
#include "Army.h"
#include "ArmyGroup.h"
#include "ArmyGroupWin.h"
#include "ArmyStage.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MoveArmyWin.h"
#include "MoveGroupWin.h"
#include "SetAirArmyWin.h"
#include "SetCommanderWin.h"
#include "SetLandArmyWin.h"
#include "SetNavyArmyWin.h"
#include "ShowAirArmyWin.h"
#include "ShowArmyMedalWin.h"
#include "ShowLandArmyWin.h"
#include "ShowNavyArmyWin.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QQuickItem>
#include <QtTest>

// Every army window on the shipped scenario, landscape and portrait: the skin lies inside
// the stage. With ARMY_SHOTS set to a folder, each is grabbed there as a PNG to look at.
class tst_ArmyLooks : public QObject
{
    Q_OBJECT

    static QString armyNamed(const QString &name)
    {
        // Searches the armies of the whole scenario, whereas groupNamed() looks at C1's groups
        // alone. The first match wins, and an unknown name gives an empty ID.
        for (const RowRecordPtr &r : GlobalConstant::dataStoryInfo->getAllArmy())
            if (r->text("Name") == name)
                return r->text("ID");
        return QString();
    }
    static QString groupNamed(const QString &name)
    {
        for (const ArmyGroup &g : GlobalConstant::getInfluence("C1").getInfluenceArmyGroup())
            if (g.Name() == name)
                return g.GroupID();
        return QString();
    }

private slots:
    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        const QStringList names = {"armygroup", "setcommander", "setlandarmy", "setnavyarmy", "setairarmy",
                                   "showlandarmy", "shownavyarmy", "showairarmy", "showarmymedal", "movearmy",
                                   "movegroup"};
        // Eleven keys in two sizes make 22 rows. newRow() copies the title, so the temporary
        // string behind qPrintable() may end with the statement.
        for (const QString &n : names) {
            QTest::newRow(qPrintable(n + " landscape")) << n << 1680 << 1050;
            QTest::newRow(qPrintable(n + " portrait")) << n << 800 << 1280;
        }
    }
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(int, w);
        QFETCH(int, h);
        TestEnvironment env;
        ArmyStage stage(env, w, h);
        if (!stage.loadShipped())
            QSKIP("the shipped scenario is not built");
        QQuickItem *container = GlobalConstant::winContainer;
        const QString land = armyNamed("第2步枪兵师");
        // Set before the window is built. The list names MA1 twice, so showlandarmy is also laid
        // out with a repeated entry.
        GlobalConstant::getArmy(land).addExtraContent(1, QVariantList{"MA1", "MB2", "MC3", "MA1"});
        // Stays null when no branch knows the key, which the QVERIFY after the chain turns into a
        // failure.
        GameWin *win = nullptr;
        if (window == "armygroup")
            win = new ArmyGroupWin(container, "CN1");
        else if (window == "setcommander")
            win = new SetCommanderWin(container, "CN1", 0);
        else if (window == "setlandarmy") {
            auto *r = new SetLandArmyWin(container, "CN5");
            // The choice is filled in directly and not by clicks, since just the look of the
            // finished window matters here.
            r->raising().setGroup(groupNamed("第1集团军"));
            r->raising().setStyle("LA1", 1);
            win = r;
        } else if (window == "setnavyarmy") {
            auto *r = new SetNavyArmyWin(container, "CN5");
            r->raising().setGroup(groupNamed("第1舰队"));
            r->raising().setStyle("NV1");
            r->raising().setName("海狼号");
            win = r;
        } else if (window == "setairarmy") {
            auto *r = new SetAirArmyWin(container, "CN5");
            r->raising().setGroup(groupNamed("第1航空军"));
            r->raising().setStyle("AR2");
            win = r;
        } else if (window == "showlandarmy")
            win = new ShowLandArmyWin(container, land);
        else if (window == "shownavyarmy")
            win = new ShowNavyArmyWin(container, armyNamed("第1驱逐舰舰队"));
        else if (window == "showairarmy")
            win = new ShowAirArmyWin(container, armyNamed("第2战斗机航空联队"));
        else if (window == "showarmymedal")
            win = new ShowArmyMedalWin(container, "MA1");
        else if (window == "movearmy")
            win = new MoveArmyWin(container, "CN6");
        else if (window == "movegroup")
            win = new MoveGroupWin(container, "CN1", groupNamed("第1集团军"));
        QVERIFY(win);
        ArmyStage::settle();
        // The first settle lets the window finish building; it is then placed again, and the
        // second settle lets that take effect before anything is measured.
        win->setPosition();
        ArmyStage::settle();
        QVERIFY(win->skin());
        // Mapping to the scene takes in the scale and offset of the items above, so the rectangle
        // can be compared with the stage's own size.
        const QRectF r = win->holder()->mapRectToScene(QRectF(0, 0, win->holder()->width(), win->holder()->height()));
        // Half a pixel is allowed at the right and bottom for rounding: on a 1680 wide stage an
        // edge at 1680.3 passes and one at 1680.6 fails. Left and top get no such margin.
        QVERIFY2(r.left() >= 0 && r.top() >= 0 && r.right() <= w + 0.5 && r.bottom() <= h + 0.5,
                 qPrintable(QString("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
        // When the variable is unset this is empty and nothing is written. A window that failed
        // the check above has already returned, so it leaves no picture.
        const QString dir = qEnvironmentVariable("ARMY_SHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            // Window and size are both in the name, as in movearmy_800x1280.png, so the rows do
            // not overwrite one another.
            QVERIFY(stage.grab(QString("%1/%2_%3x%4.png").arg(dir, window).arg(w).arg(h)));
        }
    }
};

QTEST_MAIN(tst_ArmyLooks)
#include "tst_ArmyLooks.moc"
