/*
 * Walks the shell through its screens on one stage in a fixed order, from splash and notice to
 * alert, pick list, text entry and loading overlay, and grabs a picture of each. The clock is
 * advanced by hand between most steps, so a timed screen is caught at a chosen moment. Alert, pick
 * list and text entry are each detached from their container before the next screen opens, which
 * keeps them out of the later pictures.
 */
#include "AlertWin.h"
#include "Clock.h"
#include "ConfirmWin.h"
#include "FlowRegistration.h"
#include "FlowStage.h"
#include "GlobalConstant.h"
#include "TestEnvironment.h"
#include "util/CompanyLogo.h"
#include "util/PublicTipsWin.h"
#include "win/InputKeyboardWin.h"
#include "win/SelectItem2MapWin.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QtTest>

// The shell's screens drawn as a player sees them: each is grabbed and checked for being
// drawn at all; with KELVANOR_SHOT_DIR set the pictures are kept there.
class tst_ShellScreens : public QObject
{
    Q_OBJECT
private:
    static void grab(FlowStage &stage, const QString &name) { FlowStage::grab(stage.window(), name); }

private slots:
    void init() { FlowRegistration::install(); }

    void screens_data()
    {
        TestEnvironment::addOrientations();
    }
    void screens()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        TestEnvironment env;
        // The stage works on the environment's data root, so env is declared first and therefore
        // destroyed last.
        FlowStage stage(env.dataRoot(), w, h);
        GlobalConstant::startSplash();
        Clock::instance().advance(1500);
        grab(stage, "logo_" + tag);
        Clock::instance().advance(2000);
        // By now the clock stands 1500 + 2000 = 3500 past the start of the splash, and the newest
        // child must be the notice; the cast gives null for another type and fails the row.
        QVERIFY(qobject_cast<PublicTipsWin *>(GlobalConstant::openningContainer->childItems().last()));
        Clock::instance().advance(1500);
        grab(stage, "notice_" + tag);
        Clock::instance().advance(3000);

        GlobalConstant::addInformationWin(1, "该功能即将开放。");
        Clock::instance().advance(10);
        grab(stage, "alert_" + tag);
        GlobalConstant::infoContainer->childItems().first()->setParentItem(nullptr);

        QVariantList tracks;
        for (int i = 1; i <= 15; ++i)
            tracks << QVariantMap{{"order", i}, {"name", QStringLiteral("乐曲 %1").arg(i)}};
        new SelectItem2MapWin(GlobalConstant::winContainer, "选择音乐", tracks);
        Clock::instance().advance(10);
        grab(stage, "picklist_" + tag);
        GlobalConstant::winContainer->childItems().first()->setParentItem(nullptr);

        QQuickItem *target = GlobalConstant::addNewText("第一次世界大战", 300, 40, 0, 0);
        new InputKeyboardWin(GlobalConstant::winContainer, target, "请输入剧情名称");
        grab(stage, "textentry_" + tag);
        // The window was given target as its field, so it leaves the stage before target is
        // deleted.
        GlobalConstant::winContainer->childItems().first()->setParentItem(nullptr);
        delete target;

        GlobalConstant::setLoadingText("初始化游戏数据...100%");
        grab(stage, "loading_longest_" + tag);
        GlobalConstant::setLoadingText("正在保存...50%");
        // The overlay is still open here, so the confirmation has to draw above it.
        GlobalConstant::addInformationWin(2, "亲~，你就这样离开我很心疼的哦~");
        Clock::instance().advance(10);
        grab(stage, "confirm_over_loading_" + tag);
        GlobalConstant::closeLoading();
        GlobalConstant::infoContainer->childItems().first()->setParentItem(nullptr);
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(tst_ShellScreens)
#include "tst_ShellScreens.moc"
