/*
 * Checks that WindowRegistry opens a window by name: a factory is installed under the name, and
 * open() calls it with a container and the arguments and returns the item it made. Where no
 * factory is found, open() returns null and the player gets a message instead. The registry is
 * shared by the whole process, so it is emptied after each test.
 */
#include "AlertWin.h"
#include "Clock.h"
#include "GlobalConstant.h"
#include "ShellFixture.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"

#include <QQuickItem>
#include <QSet>
#include <QtTest>

// Screens open each other by class name: a factory per name, the container and the
// arguments handed through, "该功能即将开放。" for a name nothing installed.
class tst_WindowRegistry : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and data row, also a failed one. Some factories here capture local
    // variables by reference and must not stay installed once those are gone.
    void cleanup()
    {
        for (const QString &n : WindowRegistry::installedNames())
            WindowRegistry::uninstall(n);
    }

    void unknownNameIsComingSoon()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        // Another window is installed on purpose, so the miss below comes from the name and not
        // from an empty registry.
        WindowRegistry::install("CityAffairWin", [](QQuickItem *c, const WindowRegistry::Args &) { return new QQuickItem(c); });
        QVERIFY(!WindowRegistry::open("MoveArmyWin", {"A1"}));
        auto *alert = qobject_cast<AlertWin *>(ShellFixture::shownMessage());
        QVERIFY(alert);
        QCOMPARE(alert->content(), QString("该功能即将开放。"));
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 0);
        // An empty name and a factory-less install change nothing.
        WindowRegistry::install("", [](QQuickItem *c, const WindowRegistry::Args &) { return new QQuickItem(c); });
        WindowRegistry::install("MoveArmyWin", {});
        // Neither call left a trace: the empty name is not listed, and MoveArmyWin without a
        // factory still counts as not installed.
        QCOMPARE(WindowRegistry::installedNames(), QStringList{"CityAffairWin"});
    }

    void openPassesContainerAndArgs_data()
    {
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<bool>("ownContainer");
        QTest::newRow("no arguments, window layer") << QVariantList{} << false;
        QTest::newRow("a city, window layer") << QVariantList{"CN3"} << false;
        QTest::newRow("ids and a flag, own layer") << QVariantList{"CN3", "A7", true, 0} << true;
    }
    void openPassesContainerAndArgs()
    {
        QFETCH(QVariantList, args);
        QFETCH(bool, ownContainer);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        QQuickItem *seen = nullptr;
        WindowRegistry::Args got;
        WindowRegistry::install("CityArmyWin", [&](QQuickItem *c, const WindowRegistry::Args &a) {
            seen = c;
            got = a;
            return new QQuickItem(c);
        });
        // A null layer means "the usual place": open() then passes winContainer to the factory.
        QQuickItem *layer = ownContainer ? GlobalConstant::ctrlContainer.data() : nullptr;
        QQuickItem *win = WindowRegistry::open("CityArmyWin", args, layer);
        QVERIFY(win);
        QCOMPARE(seen, ownContainer ? layer : GlobalConstant::winContainer.data());
        QCOMPARE(win->parentItem(), seen);
        QCOMPARE(got, args);
        // arg() returns its fallback for an index outside the list: index 0 of an empty list gives
        // "none", and -1 gives 5 in the next check.
        QCOMPARE(WindowRegistry::arg(got, 0, "none"), args.isEmpty() ? QVariant("none") : args.first());
        QCOMPARE(WindowRegistry::arg(got, -1, 5), QVariant(5));
        QVERIFY(!ShellFixture::shownMessage());
    }

    // The list of the game's windows has each class once; a misspelt install shows up.
    void knownWindowsCatchTypos()
    {
        const QStringList &known = WindowRegistry::knownWindows();
        // A set drops duplicates, so equal sizes prove that no name is listed twice.
        QCOMPARE(QSet<QString>(known.begin(), known.end()).size(), known.size());
        for (const QString &n : known)
            QVERIFY2(n.endsWith("Win") || n == "MainGame", qPrintable(n));
        for (const QString &n : known)
            WindowRegistry::install(n, [](QQuickItem *c, const WindowRegistry::Args &) { return new QQuickItem(c); });
        QVERIFY(WindowRegistry::unknownInstalled().isEmpty());
        // The name lacks an "f". install() accepts it without complaint, and the slip shows when
        // the installed names are held against the known ones.
        WindowRegistry::install("CityAfairWin", [](QQuickItem *c, const WindowRegistry::Args &) { return new QQuickItem(c); });
        QCOMPARE(WindowRegistry::unknownInstalled(), QStringList{"CityAfairWin"});
    }
};

QTEST_MAIN(tst_WindowRegistry)
#include "tst_WindowRegistry.moc"
