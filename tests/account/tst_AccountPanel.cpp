/*
 * Drives the account panel window against a local test server and compares the login state, the
 * stored settings and the data folder before and after each action. One server serves the whole
 * run, while each test gets its own stage that is already logged in. A test clicks a named skin
 * part, answers the question that appears, lets the stage settle and then checks the result. A
 * reset is judged by its messages, by the files under the data folder and by the music types
 * collected in m_music.
 */
#include "AccountStage.h"
#include "AppPaths.h"
#include "Clock.h"
#include "DataReset.h"
#include "FolderCopy.h"
#include "Game.h"
#include "GameNoticeWin.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

// The account panel: log-out, the data reset (and what it must leave alone), the account
// deletion on iOS.
class tst_AccountPanel : public QObject
{
    Q_OBJECT
private slots:
    // When this check fails, Qt Test runs none of the test functions, and the error text from the
    // server is what gets printed.
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    // Qt Test calls this before each test function and also before each data row, so both rows of
    // logoutAsksFirst() start from a fresh, logged-in stage.
    void init()
    {
        m_stage = std::make_unique<AccountStage>();
        m_stage->logIn();
        // The hook is global and captures this object, so cleanup() has to clear it. Collecting
        // the types in a list shows how often the music was set as well as to what.
        GlobalConstant::onSetGameMusic = [this](int type) { m_music.append(type); };
    }
    void cleanup()
    {
        // Undoes the global state that tests change: failedCopyLeavesTheOldData() sets a space
        // limit and resetFailures() can move the app folder. It is done here because a failed
        // QVERIFY leaves the test function at once, while cleanup() still runs.
        GlobalConstant::onSetGameMusic = {};
        FolderCopy::setSpaceLimit(-1);
        AppPaths::setAppDir(QString());
        m_music.clear();
        m_stage.reset();
    }

    void panelShowsTheAccountAndNoDeletionOffIos()
    {
        GameWin *win = m_stage->open(QStringLiteral("GameNoticeWin"));
        QCOMPARE(win->part(QStringLiteral("member_id"))->property("text").toString(), QStringLiteral("player1"));
        // A part the skin lacks comes back as null. The stage from init() names no system, which
        // is why iosDeletion() builds a stage of its own.
        QVERIFY(!win->part(QStringLiteral("delete_account")));
    }

    void logoutAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void logoutAsksFirst()
    {
        QFETCH(bool, yes);
        GameWin *win = m_stage->open(QStringLiteral("GameNoticeWin"));
        // Serves as a marker: both rows expect it to be 2 afterwards, so a log-out must leave this
        // setting alone.
        member()->GameSpeed = 2;
        m_stage->click(win->part(QStringLiteral("logout")));
        // answer() makes the choice and also returns the text of the question, so this line is a
        // step of the test and not just a check of the wording.
        QCOMPARE(AccountStage::answer(yes), QStringLiteral("此操作将退出现有账户，请谨慎操作，是否执行？"));
        AccountStage::settle();
        QCOMPARE(member()->isLogin, !yes);
        QCOMPARE(AccountStage::windowCount(), yes ? 0 : 1);
        QCOMPARE(member()->GameSpeed, 2);
        // A missing gameinfo object and a missing MemberID both read as an empty string here, so
        // the check accepts either after a log-out.
        QCOMPARE(store().value("gameinfo").toObject().value("MemberID").toString(),
                 yes ? QString() : QStringLiteral("player1"));
    }

    // The reset reinstalls the shipped data and the defaults; saves, auto save, the log
    // and the window mode stay.
    void resetKeepsSavesAndWindowMode()
    {
        const QString data = m_stage->world().env().dataFolder();
        // The save and AutoGame.sqlite must survive. The story file gets wrong bytes to show that
        // its content is replaced, and stray.txt shows that leftovers in the game folder go too,
        // which a plain copy over the old folder would not achieve.
        TestEnvironment::writeFile(data + QStringLiteral("/save/Save.20260101000000.sqlite"), "save");
        TestEnvironment::writeFile(data + QStringLiteral("/AutoGame.sqlite"), "auto");
        TestEnvironment::writeFile(data + QStringLiteral("/asset/game/story.sqlite"), "old");
        TestEnvironment::writeFile(data + QStringLiteral("/asset/game/stray.txt"), "stray");
        Member::writeWindowMode(3);
        // Moves the settings away from the values expected after the reset, so that a reset which
        // skipped them would show: MusicBackground must go from 0 to 1 and AutoSave from 300000 to
        // 0.
        member()->MusicBackground = 0;
        member()->AutoSave = 300000;
        member()->nNewNotice = QStringLiteral("n1");
        member()->saveShareObject();
        GameWin *win = m_stage->open(QStringLiteral("GameNoticeWin"));
        m_stage->click(win->part(QStringLiteral("reset")));
        QVERIFY(AccountStage::answer(true).startsWith(QStringLiteral("此操作将重置账户和设置等数据")));
        // The reset reports its end by a message, so the test clock is moved on until one appears.
        // Reading the files before that could catch the copy half done.
        QVERIFY(Clock::instance().advanceUntil([] { return !AccountStage::messages().isEmpty(); }, 600000, 20));
        AccountStage::settle();
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("初始化游戏数据成功！")});
        QVERIFY(!OnlineTestWorld::overlayShown());
        QCOMPARE(AccountStage::windowCount(), 0);
        QVERIFY(!member()->isLogin);
        QCOMPARE(member()->MusicBackground, 1);
        QCOMPARE(member()->AutoSave, 0);
        // Compares the whole list, so a second call fails the test just as a wrong type does.
        QCOMPARE(m_music, QList<int>{0});
        QCOMPARE(TestEnvironment::readFile(data + QStringLiteral("/save/Save.20260101000000.sqlite")), QByteArray("save"));
        QCOMPARE(TestEnvironment::readFile(data + QStringLiteral("/AutoGame.sqlite")), QByteArray("auto"));
        QCOMPARE(TestEnvironment::readFile(data + QStringLiteral("/asset/game/story.sqlite")),
                 TestEnvironment::readFile(TestEnvironment::appDir() + QStringLiteral("/asset/game/story.sqlite")));
        QVERIFY(!QFile::exists(data + QStringLiteral("/asset/game/stray.txt")));
        QVERIFY(QFile::exists(data + QStringLiteral("/asset/game/") + Game::installMarkName()));
        const QJsonObject top = store();
        QVERIFY(!top.contains("gameinfo"));
        QVERIFY(!top.contains("newnotice"));
        // JSON numbers are read back as doubles, hence 3.0 for the mode 3 written above.
        QCOMPARE(top.value("windowmode").toDouble(), 3.0);
        QCOMPARE(top.value("equipment").toString(), QStringLiteral("dev-0"));
    }

    // A copy that fails part-way leaves the installed data and the account as they were.
    void failedCopyLeavesTheOldData()
    {
        const QString data = m_stage->world().env().dataFolder();
        TestEnvironment::writeFile(data + QStringLiteral("/asset/game/story.sqlite"), "old");
        GameWin *win = m_stage->open(QStringLiteral("GameNoticeWin"));
        // Set after the window is open, so that the limit bears on the copy that the reset starts.
        FolderCopy::setSpaceLimit(10);
        m_stage->click(win->part(QStringLiteral("reset")));
        AccountStage::answer(true);
        QVERIFY(Clock::instance().advanceUntil([] { return !AccountStage::messages().isEmpty(); }, 600000, 20));
        // The digit at the end is the number of the failure; resetFailures() covers 1 and 2.
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("初始化游戏数据失败！3")});
        AccountStage::settle();
        QVERIFY(!OnlineTestWorld::overlayShown());
        QCOMPARE(AccountStage::windowCount(), 1);
        QVERIFY(member()->isLogin);
        QCOMPARE(TestEnvironment::readFile(data + QStringLiteral("/asset/game/story.sqlite")), QByteArray("old"));
        QVERIFY(m_music.isEmpty());
    }

    void resetFailures_data()
    {
        QTest::addColumn<int>("number");
        // The number picks how the reset is broken and is also the digit expected at the end of
        // the message.
        QTest::newRow("no shipped data") << 1;
        QTest::newRow("copy cannot start") << 2;
    }
    void resetFailures()
    {
        QFETCH(int, number);
        const QString data = m_stage->world().env().dataFolder();
        // Number 1 points the app folder at a path this test never fills. Number 2 puts a plain
        // file at the path of the asset folder, so no folder can be made there.
        if (number == 1)
            AppPaths::setAppDir(m_stage->world().env().root() + QStringLiteral("/emptyapp"));
        else
            TestEnvironment::writeFile(data + QStringLiteral("/asset"), "a file where the folder goes");
        // Runs the reset without the panel and its question. QPointer turns null when its object
        // is deleted, which lets the last line show that a failed reset does not linger.
        QPointer<DataReset> reset = new DataReset(this);
        int done = 0;
        // start() returns true even though the reset then fails. The failure is told by the
        // message, and the callback, meant for success, must not run, so done stays 0.
        QVERIFY(reset->start([&done] { ++done; }));
        AccountStage::settle();
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("初始化游戏数据失败！") + QString::number(number)});
        QVERIFY(!OnlineTestWorld::overlayShown());
        QCOMPARE(done, 0);
        QVERIFY(member()->isLogin);
        QVERIFY(reset.isNull());
    }

    void iosDeletion_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("deleted") << QString() << QStringList{QStringLiteral("删除账户成功！")} << false;
        QTest::newRow("token fails")
            << "token.get.php" << QStringList{QStringLiteral("网络有问题，请检查！"), QStringLiteral("删除账户失败！")} << true;
        QTest::newRow("refused") << "account.abandon.php"
                                 << QStringList{QStringLiteral("网络有问题，请检查！"), QStringLiteral("删除账户失败！")} << true;
    }
    void iosDeletion()
    {
        QFETCH(QString, broken);
        QFETCH(QStringList, shown);
        QFETCH(bool, loggedIn);
        // The old stage has to go first: a plain assignment would build the new stage while the
        // old one is still alive.
        m_stage.reset();
        m_stage = std::make_unique<AccountStage>(GlobalConstant::OS_IOS);
        m_stage->logIn();
        if (!broken.isEmpty())
            server().misbehave(broken, GameServerFixture::status(500, "text/html", "<html/>"));
        GameWin *win = m_stage->open(QStringLiteral("GameNoticeWin"));
        QVERIFY(win->part(QStringLiteral("delete_account")));
        m_stage->click(win->part(QStringLiteral("delete_account")));
        QCOMPARE(AccountStage::answer(true), QStringLiteral("此操作将永久删除当前账户，是否执行？"));
        QStringList seen;
        // Closes the messages one by one, so the comparison below also fixes their order: the
        // network message comes before the one about the deletion.
        for (int i = 0; i < shown.size(); ++i)
            seen << AccountStage::closeMessage();
        QCOMPARE(seen, shown);
        AccountStage::settle();
        QCOMPARE(member()->isLogin, loggedIn);
        QCOMPARE(AccountStage::windowCount(), loggedIn ? 1 : 0);
    }

private:
    // Asks the stage each time, because iosDeletion() replaces the stage and a kept pointer could
    // outlive its object.
    Member *member() const { return m_stage->member(); }
    GameServerFixture &server() { return OnlineTestWorld::server(); }
    // Opens the settings anew on each call, so a check reads the store and not the fields of
    // Member.
    static QJsonObject store()
    {
        SettingsStore s(GlobalConstant::myShareObjectName);
        return s.data();
    }
    std::unique_ptr<AccountStage> m_stage;
    QList<int> m_music;
};

QTEST_MAIN(tst_AccountPanel)
#include "tst_AccountPanel.moc"
