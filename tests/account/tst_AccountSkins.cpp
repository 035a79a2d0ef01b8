/*
 * Opens each account window on several systems and stage sizes and checks that the skin holds the
 * parts the code asks for and stays inside the stage. The data rows name the window, its parts and
 * those parts that need two frames; the test body loops over the runs and builds a new stage for
 * each. Cloud and local saves are laid out before a window opens, so that the save windows have
 * rows to show. The skin of a single save row is loaded on its own in a separate test.
 */
#include "AccountStage.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "OnlineSaveWin.h"
#include "RecordingMainGame.h"
#include "SaveFiles.h"
#include "SkinFactory.h"
#include "TestEnvironment.h"
#include "Clock.h"
#include "util/RowList.h"

#include <QtTest>
#include <memory>

// The shipped skins of the account windows hold every part the windows reach, on the
// phone paths (tap areas kept) in both orientations. With KELVANOR_ACCOUNT_SHOTS set the
// test also grabs each window (kept in KELVANOR_SHOT_DIR when it is set) for a look.
class tst_AccountSkins : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }

    void skinsHoldTheirParts_data()
    {
        QTest::addColumn<QString>("window");
        // The parts column is demanded in full on phone runs, while the twoFrames column is
        // checked on every run. A dotted name such as mobile.content reaches an item inside
        // another part.
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("twoFrames");
        QTest::newRow("login") << "GameLoginWin"
                               << QStringList{"title", "title_username", "title_password", "username", "password",
                                              "select_username", "select_password", "password_status", "login",
                                              "mobile", "mobile.content", "register", "register.content", "find", "bg"}
                               << QStringList{"login", "find", "password_status"};
        QTest::newRow("login2mobile") << "GameLogin2MobileWin"
                                      << QStringList{"title", "title_phone", "phone", "title_code", "code", "get_code",
                                                     "get_code.content", "select_phone", "select_code", "login",
                                                     "normal", "normal.content", "register", "find", "bg"}
                                      << QStringList{"login", "find"};
        QTest::newRow("register") << "GameRegisterWin"
                                  << QStringList{"title", "description", "username", "password", "confirm_password",
                                                 "phone", "code", "title_username", "title_password",
                                                 "title_confirm_password", "title_phone", "title_code",
                                                 "select_username", "select_password", "select_confirm_password",
                                                 "select_phone", "select_code", "confirm.content", "cancel.content",
                                                 "help.content", "get_code.content", "password_status", "bg"}
                                  << QStringList{"password_status"};
        QTest::newRow("iosregisternotice") << "IOSRegisterNoticeWin"
                                           << QStringList{"confirm", "cancel", "info1", "info2"} << QStringList{};
        // The delete_account part is left out of this list because it depends on the system; the
        // test body checks it separately.
        QTest::newRow("notice") << "GameNoticeWin"
                                << QStringList{"member_id", "logout", "reset"} << QStringList{};
        QTest::newRow("onlinesave") << "OnlineSaveWin"
                                    << QStringList{"title", "local_savegame", "local_loadgame", "close", "content",
                                                   "contentmask"}
                                    << QStringList{};
        QTest::newRow("uploadsave") << "UploadSaveWin"
                                    << QStringList{"story", "influence", "gametime", "savetime", "content",
                                                   "contentmask"}
                                    << QStringList{};
    }
    void skinsHoldTheirParts()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, twoFrames);
        // Changes nothing about the checks; it just adds pictures to the run.
        const bool shots = qEnvironmentVariableIsSet("KELVANOR_ACCOUNT_SHOTS");
        // Each pair is a system and a stage size. iOS runs in landscape and Android in portrait,
        // while Linux runs in both, so each orientation is met with and without tap areas.
        const QList<QPair<QString, QSize>> runs = {{GlobalConstant::OS_IOS, {1680, 1050}},
                                                   {GlobalConstant::OS_ANDROID, {800, 1280}},
                                                   {GlobalConstant::OS_LINUX, {1680, 1050}},
                                                   {GlobalConstant::OS_LINUX, {800, 1280}}};
        for (const auto &run : runs) {
            const bool phone = run.first != GlobalConstant::OS_LINUX;
            // Declared inside the loop, so the stage of one run is destroyed before the next
            // system is set up.
            AccountStage stage(run.first, run.second.width(), run.second.height());
            stage.logIn(QStringLiteral("commander@kelvanor.cn"));
            // Comes before open(), so that the saves are in place when a window first asks for
            // them.
            fillCloud(stage);
            RecordingMainGame game;
            GlobalConstant::myMainGame = &game;
            GameWin *win = stage.open(window);
            QVERIFY2(win && win->skin(), qPrintable(window));
            // The cast gives null for every other window, so only the online save window waits
            // here. Its rows arrive after it opens; the wait lasts until there are three and
            // isFilled(2) holds.
            if (auto *cloud = qobject_cast<OnlineSaveWin *>(win)) {
                QVERIFY(AccountStage::waitFor([cloud] {
                    return cloud->rows() && cloud->rows()->count() == 3 && cloud->rows()->isFilled(2);
                }));
            }
            if (window == QLatin1String("OnlineSaveWin") || window == QLatin1String("UploadSaveWin")) {
                // The result of this wait is not checked; it gives the overlay time to go. The
                // clock step and the settle then let timed changes finish before the size is
                // measured and a picture taken.
                AccountStage::waitFor([] { return !OnlineTestWorld::overlayShown(); }, 3000);
                Clock::instance().advance(500);
                AccountStage::settle(100);
            }
            // Restricted to phones because the lists contain the select_ tap areas, which desktop
            // skins must not have.
            if (phone) {
                for (const QString &p : parts)
                    QVERIFY2(win->part(p), qPrintable(window + QLatin1Char(' ') + p));
            }
            for (const QString &p : twoFrames) {
                // The cast gives null for a missing part and also for a part that is not a Movie,
                // so one check covers both. The two frames carry a state: password_status, for
                // example, shows frame 1 while the password is masked and frame 2 while it is
                // readable.
                auto *movie = qobject_cast<Movie *>(win->part(p));
                QVERIFY2(movie && movie->totalFrames() == 2, qPrintable(p));
            }
            // The opposite rule for desktops: there the fields take typing directly, and a tap
            // area over a field would catch the click.
            if (!phone) {
                for (const QString &p : parts)
                    if (p.startsWith(QLatin1String("select_")))
                        QVERIFY2(!win->part(p), qPrintable(p));
            }
            // Holds for all four runs: the deletion button must exist on iOS and must be missing
            // on Android and Linux.
            if (window == QLatin1String("GameNoticeWin"))
                QCOMPARE(bool(win->part(QStringLiteral("delete_account"))), run.first == GlobalConstant::OS_IOS);
            // The skin fits the stage.
            const QRectF box = win->holder()->mapRectToScene(QRectF(QPointF(0, 0), win->holder()->size()));
            QVERIFY(box.left() >= 0 && box.top() >= 0);
            // The far edges have one unit of slack, the near ones none. On a stage 800 wide a
            // right edge of 801 passes and 801.5 fails.
            QVERIFY(box.right() <= run.second.width() + 1 && box.bottom() <= run.second.height() + 1);
            if (shots)
                stage.shot(QStringLiteral("account_%1_%2_%3x%4.png")
                               .arg(window, run.first)
                               .arg(run.second.width())
                               .arg(run.second.height()));
            // Limited to phones, since the select_username area clicked here exists only in their
            // skins.
            if (shots && phone && window == QLatin1String("GameLoginWin")) {
                // The full keyboard over the login window, as phones and tablets see it.
                stage.click(win->part(QStringLiteral("select_username")));
                AccountStage::settle(100);
                stage.shot(QStringLiteral("account_keyboard_%1_%2x%3.png")
                               .arg(run.first)
                               .arg(run.second.width())
                               .arg(run.second.height()));
            }
            // The global holds the address of a local object of this loop body, so it has to be
            // cleared before that object goes out of scope.
            GlobalConstant::myMainGame = nullptr;
        }
    }

    void rowSkinHoldsItsParts()
    {
        AccountStage stage;
        // Loads the row skin straight from the app folder, without a window or a list around it,
        // so a missing part points at this one skin.
        QQuickItem *row = SkinFactory::create(TestEnvironment::appDir() + QStringLiteral("/asset/swfs/item/onlinesaveitem.qml"),
                                              stage.window()->contentItem());
        QVERIFY(row);
        for (const char *p : {"title_story", "title_country", "title_datetime", "title_savetime", "num", "savetime",
                              "story", "country", "datetime", "upload", "download", "reset"})
            QVERIFY2(DisplayTree::find(row, QLatin1String(p)), p);
        // Ties the width in the skin to the constant in the code; changing one without the other
        // fails here.
        QCOMPARE(row->width(), OnlineSaveWin::ROW_WIDTH);
        delete row;
    }

private:
    // Lays out one cloud slot, one auto save and one ordinary save. Each run calls it again for
    // its own stage and uses the same slot key and file names.
    static void fillCloud(AccountStage &stage)
    {
        GameServerFixture::Slot stored;
        stored.status = 1;
        stored.saveTime = QStringLiteral("2026-12-20 08:00:00");
        // The extra field is JSON text carried inside a string, which is why its quotes are
        // escaped.
        stored.extra = QStringLiteral("{\"story\":\"第二次世界大战\",\"influence\":\"北方联盟\",\"savetime\":\"1939.09.01\"}");
        OnlineTestWorld::server().cloudSlots.insert(1, stored);
        const QString data = stage.world().env().dataFolder();
        SaveFiles::Header h;
        h.story = QStringLiteral("第二次世界大战");
        h.influenceName = QStringLiteral("北方联盟");
        SaveFiles::write(data + QStringLiteral("/AutoGame.sqlite"), h);
        // Reuses the header of the auto save, so any field not set again carries over. The
        // negative year puts a date before year 1 into the list.
        h.year = -210;
        h.month = 3;
        h.day = 5;
        h.story = QStringLiteral("秦灭六国");
        h.influenceName = QStringLiteral("秦");
        SaveFiles::write(data + QStringLiteral("/save/Save.20261224093000.sqlite"), h);
    }
};

QTEST_MAIN(tst_AccountSkins)
#include "tst_AccountSkins.moc"
