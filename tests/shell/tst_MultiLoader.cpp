/*
 * Tests MultiLoader, which loads a picture or QML skin into a holder item and reports through a
 * callback. Loads finish only when the test advances the shared Clock, so a test can change files,
 * reset the holder or delete objects between starting a load and its arrival. The byte cache and
 * the path settings are static state shared by the tests, which is why they are set at the start
 * of a test and cleared afterwards. The last test follows a skin path from lookup through loading
 * to a real window.
 */
#include "AppPaths.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "ShellFixture.h"
#include "TestEnvironment.h"
#include "util/MultiLoader.h"

#include <QImage>
#include <QQuickItem>
#include <QtTest>

namespace {
class PlantedWin : public GameWin
{
public:
    // Starts loading at construction, so the test only has to advance the clock.
    explicit PlantedWin(QQuickItem *c) : GameWin(c, QStringLiteral("swfs/win/planted")) { startWindow(); }
};
}

class tst_MultiLoader : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and data row, even a failed one, so a cache left open by
    // byteCache cannot feed old bytes to the next test.
    void cleanup() { MultiLoader::endGameCache(); }

    // Every load ends in exactly one callback, never inside the constructor.
    void completionRules_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("placed");
        QTest::newRow("empty path") << QString() << QByteArray() << false;
        QTest::newRow("missing file") << "nothere.png" << QByteArray() << false;
        QTest::newRow("upper-case extension") << "pic.PNG" << QByteArray("x") << false;
        QTest::newRow("mixed-case extension") << "pic.Jpg" << QByteArray("x") << false;
        QTest::newRow("no dot") << "picture" << QByteArray("x") << false;
        QTest::newRow("undecodable picture") << "bad.png" << QByteArray("not a picture") << false;
        // The missing closing brace makes this a syntax error: the file is read but no item can be
        // built.
        QTest::newRow("broken skin") << "bad.qml" << QByteArray("import QtQuick\nItem {") << false;
        QTest::newRow("skin") << "ok.qml" << QByteArray("import QtQuick\nItem { width: 40; height: 30 }") << true;
        // The content is the same as in the row above; only the location makes it fail.
        QTest::newRow("skin outside the application folder")
            << "../elsewhere/ok.qml" << QByteArray("import QtQuick\nItem { width: 40; height: 30 }") << false;
    }
    void completionRules()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, placed);
        TestEnvironment env;
        AppPaths::setAppDir(env.root() + "/app"); // skins run only from here
        QString path;
        if (!file.isEmpty()) {
            // Cleaning folds the dots, so app/../elsewhere/ok.qml becomes elsewhere/ok.qml beside
            // the application folder.
            path = QDir::cleanPath(env.root() + "/app/" + file);
            // A row without bytes leaves the file unwritten, which is how the missing-file case
            // arises.
            if (!bytes.isEmpty())
                TestEnvironment::writeFile(path, bytes);
        }
        QQuickItem holder;
        int calls = 0;
        new MultiLoader(path, &holder, 0, 0, 0, 0, 1, 0, [&] { ++calls; });
        // The callback must not run during construction, when a caller may not have finished its
        // own setup.
        QCOMPARE(calls, 0);
        Clock::instance().advance(10);
        QCOMPARE(calls, 1);
        QCOMPARE(holder.childItems().size(), placed ? 1 : 0);
        // The extra time would expose a second, late callback.
        Clock::instance().advance(100);
        QCOMPARE(calls, 1);
    }

    void pictureSizeAndFade()
    {
        TestEnvironment env;
        QImage img(100, 50, QImage::Format_ARGB32);
        img.fill(Qt::red);
        const QString path = env.root() + "/p.png";
        QVERIFY(img.save(path));
        QQuickItem holder;
        new QQuickItem(&holder); // an earlier child stays
        int calls = 0;
        // Width 200 with height 0 stretches only the width: the 100 by 50 picture is shown at 200
        // by 50, not scaled in proportion to 200 by 100.
        new MultiLoader(path, &holder, 5, 6, 200, 0, 1, 0.5, [&] { ++calls; });
        Clock::instance().advance(10);
        QCOMPARE(holder.childItems().size(), 2);
        QQuickItem *content = holder.childItems().last();
        QCOMPARE(content->objectName(), QString("container"));
        QCOMPARE(DisplayTree::displayedSize(content), QSizeF(200, 50));
        QCOMPARE(content->position(), QPointF(5, 6));
        QCOMPARE(calls, 0); // called back after the fade
        // The 0.5 fade is still running at 10 ms and is over by 610 ms, so the callback falls
        // between the two checks.
        Clock::instance().advance(600);
        QCOMPARE(calls, 1);
        QCOMPARE(content->opacity(), 1.0);
    }

    // The per-game cache: one read per path, independent contents, old bytes after a
    // change on disk; without the cache every load reads again.
    void byteCache()
    {
        TestEnvironment env;
        AppPaths::setAppDir(env.root());
        const QString path = TestEnvironment::writeFile(env.root() + "/s.qml", "import QtQuick\nItem { width: 10; height: 10 }");
        MultiLoader::beginGameCache();
        // The counter is not reset between tests, so only the difference from this starting value
        // is compared.
        const qint64 reads = MultiLoader::storageReads();
        QQuickItem a, b;
        new MultiLoader(path, &a);
        // Both loads succeed only if the bytes were taken while the first loader was being
        // constructed; a later read would find garbage.
        TestEnvironment::writeFile(path, "garbage");
        new MultiLoader(path, &b);
        Clock::instance().advance(10);
        QCOMPARE(MultiLoader::storageReads() - reads, 1);
        QCOMPARE(a.childItems().size(), 1);
        QCOMPARE(b.childItems().size(), 1);
        // The cache shares bytes, not items: each holder gets an object of its own.
        QVERIFY(a.childItems().first() != b.childItems().first());
        MultiLoader::endGameCache();
        QQuickItem c;
        new MultiLoader(path, &c);
        Clock::instance().advance(10);
        // With the cache ended, the third load reads the disk again, finds the garbage and places
        // nothing.
        QCOMPARE(MultiLoader::storageReads() - reads, 2);
        QCOMPARE(c.childItems().size(), 0);
    }

    // A holder emptied before the old load arrives never gets it; a gone context is never
    // called back; a gone holder drops the content.
    void supersededAndGone()
    {
        TestEnvironment env;
        AppPaths::setAppDir(env.root());
        const QString path = TestEnvironment::writeFile(env.root() + "/s.qml", "import QtQuick\nItem { width: 10; height: 10 }");
        QQuickItem holder;
        int oldCalls = 0, newCalls = 0;
        new MultiLoader(path, &holder, 0, 0, 0, 0, 1, 0, [&] { ++oldCalls; });
        // Resetting cancels the placement but not the completion: the old callback still runs
        // once, while only the newer content reaches the holder.
        MultiLoader::resetHolder(&holder);
        new MultiLoader(path, &holder, 0, 0, 0, 0, 1, 0, [&] { ++newCalls; });
        Clock::instance().advance(10);
        QCOMPARE(holder.childItems().size(), 1);
        QCOMPARE(oldCalls, 1);
        QCOMPARE(newCalls, 1);

        auto *context = new QObject();
        int goneCalls = 0;
        auto *gone = new QQuickItem();
        new MultiLoader(path, gone, 0, 0, 0, 0, 1, 0, [&] { ++goneCalls; }, context);
        // Both objects go before the clock moves, so the load arrives with no context to call and
        // no holder to fill.
        delete context;
        delete gone;
        Clock::instance().advance(10);
        QCOMPARE(goneCalls, 0);
        // The abandoned load must also leave the pending count.
        QCOMPARE(MultiLoader::pendingCount(), 0);
    }

    // Layouts are code: one planted in the writable data folder is never looked up, never
    // loaded and never run, not even through a link from the application folder; the
    // window that asks for it gets the missing-skin completion. Pictures still fall back.
    void plantedSkinNeverRuns()
    {
        TestEnvironment env;
        const QString app = env.root() + "/app";
        AppPaths::setAppDir(app);
        GlobalConstant::myDatabasePath = env.dataRoot();
        // The warning fires as soon as the item is instantiated, which makes any execution visible
        // to the message handler below.
        const QByteArray planted = "import QtQuick\nItem { width: 10; height: 10; Component.onCompleted: console.warn('planted skin ran') }";
        const QString inData = TestEnvironment::writeFile(env.dataFolder() + "/asset/swfs/win/planted.qml", planted);
        TestEnvironment::writeFile(env.dataFolder() + "/asset/images/only.png", "x");
        TestEnvironment::writeFile(app + "/asset/swfs/win/real.qml", "import QtQuick\nItem { width: 10; height: 10 }");
        // The link's own path lies inside the application folder, so a check on the path text
        // alone would accept it; the target has to be resolved.
        QVERIFY(QFile::link(inData, app + "/asset/swfs/win/linked.qml"));
        // Static because a message handler is a plain function pointer and its lambda can capture
        // nothing. It outlives the call, hence the clear.
        static QStringList ran;
        ran.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (m.contains("planted"))
                ran << m;
        });

        QCOMPARE(GlobalConstant::getFilePath2("swfs/win/planted.qml"), QString());
        // The upper-case spelling must not slip past the rule for layouts and be looked up as an
        // ordinary asset.
        QCOMPARE(GlobalConstant::getFilePath2("swfs/win/PLANTED.QML"), QString());
        QCOMPARE(GlobalConstant::getFilePath2("swfs/win/real.qml"), app + "/asset/swfs/win/real.qml");
        QCOMPARE(GlobalConstant::getFilePath2("images/only.png"), env.dataFolder() + "/asset/images/only.png");
        // These paths go straight to the loader, bypassing getFilePath2, so the loader has to
        // refuse them by itself.
        for (const QString &path : {inData, app + "/asset/swfs/win/linked.qml"}) {
            QQuickItem holder;
            int calls = 0;
            new MultiLoader(path, &holder, 0, 0, 0, 0, 1, 0, [&] { ++calls; });
            Clock::instance().advance(10);
            QCOMPARE(calls, 1);
            QCOMPARE(holder.childItems().size(), 0);
        }
        {
            // The inner scope tears the shell down while the handler is still installed, so
            // messages from that stage are recorded too.
            ShellFixture fx(env.dataRoot());
            auto *win = new PlantedWin(GlobalConstant::winContainer);
            Clock::instance().advance(10);
            QVERIFY(win->isSkinMissing());
            win->tapBackground(); // and it can still be closed
        }
        // Restored before the final check because a failing QVERIFY2 returns at once.
        qInstallMessageHandler(previous);
        QVERIFY2(ran.isEmpty(), qPrintable(ran.join('\n')));
        // The path is global and would otherwise still point into this test's data folder.
        GlobalConstant::myDatabasePath.clear();
    }
};

// Unlike a GUI-less main, this one creates a GUI application object for the Quick items and
// images.
QTEST_MAIN(tst_MultiLoader)
#include "tst_MultiLoader.moc"
