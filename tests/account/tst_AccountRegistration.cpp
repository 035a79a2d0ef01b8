/*
 * Opens every account window by name through the window registry and checks that names, parent and
 * arguments come through. Both tests build a local AccountStage, which provides the container the
 * windows are placed in. The second test also follows a callback from the argument list to the
 * button that runs it.
 */
#include "AccountStage.h"
#include "GlobalConstant.h"
#include "IOSRegisterNoticeWin.h"
#include "WindowRegistry.h"

#include <QtTest>

// The account windows in the window registry: every name installed and known, callbacks
// passed through as the constructors take them.
class tst_AccountRegistration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }

    void everyWindowIsInstalledUnderItsKnownName()
    {
        AccountStage stage;
        for (const char *name : {"GameLoginWin", "GameLogin2MobileWin", "GameRegisterWin", "IOSRegisterNoticeWin",
                                 "GameNoticeWin", "OnlineSaveWin", "UploadSaveWin"}) {
            QVERIFY2(WindowRegistry::isInstalled(QLatin1String(name)), name);
            QVERIFY2(WindowRegistry::knownWindows().contains(QLatin1String(name)), name);
            QQuickItem *win = WindowRegistry::open(QLatin1String(name));
            QVERIFY2(win && win->objectName() == QLatin1String(name), name);
            QCOMPARE(win->parentItem(), GlobalConstant::winContainer.data());
        }
        // Looks beyond the seven names above: nothing may be installed that the registry does not
        // know.
        QVERIFY(WindowRegistry::unknownInstalled().isEmpty());
    }

    void noticeRunsTheContinuationItWasGiven()
    {
        AccountStage stage(GlobalConstant::OS_IOS);
        int ran = 0;
        // The type is spelled out because QVariant keeps the exact type it is given; a bare lambda
        // would be stored under its own type, not as std::function<void()>.
        const std::function<void()> next = [&ran] { ++ran; };
        GameWin *notice = stage.open(QStringLiteral("IOSRegisterNoticeWin"), {QVariant::fromValue(next)});
        QVERIFY(notice);
        stage.click(notice->part(QStringLiteral("confirm")));
        QCOMPARE(ran, 1);
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        // cancel closes without it
        notice = stage.open(QStringLiteral("IOSRegisterNoticeWin"), {QVariant::fromValue(next)});
        stage.click(notice->part(QStringLiteral("cancel")));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        // Still 1 from the confirm above, so cancel did not run the callback.
        QCOMPARE(ran, 1);
    }
};

QTEST_MAIN(tst_AccountRegistration)
#include "tst_AccountRegistration.moc"
