/*
 * Checks two helpers: the deletion of a file named relative to a base folder, and the prompts that
 * follow a memory-collection request. The deletion rows run on real files in a temporary root and
 * look at both the result and what is left on disk. The prompt rows move a manual clock and read a
 * running counter.
 */
#include "Clock.h"
#include "FileOperation.h"
#include "GCPlus.h"
#include "GlobalConstant.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The file and memory helpers: deleting one save file below the data root, and the
// memory-collection request.
class tst_FileOperation : public QObject
{
    Q_OBJECT
private slots:
    void deleteFile_data()
    {
        QTest::addColumn<QString>("folder");   // "root": the data root; "" none; else as given
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("stays");    // a path under the temp root that must remain
        QTest::newRow("a save file") << "root" << "Kelvanor2/save/Save.1.sqlite" << true << "";
        QTest::newRow("already removed") << "root" << "Kelvanor2/save/Save.gone.sqlite" << false << "";
        QTest::newRow("a folder") << "root" << "Kelvanor2/save" << false << "data/Kelvanor2/save";
        QTest::newRow("no folder") << "" << "Kelvanor2/save/Save.1.sqlite" << false << "data/Kelvanor2/save/Save.1.sqlite";
        QTest::newRow("missing folder") << "/nonexistent/folder" << "Kelvanor2/save/Save.1.sqlite" << false << "";
        QTest::newRow("leaves its folder") << "root" << "Kelvanor2/save/../../../outside.txt" << false << "outside.txt";
        QTest::newRow("absolute path") << "root" << "/outside.txt" << false << "outside.txt";
    }
    void deleteFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, relative);
        QFETCH(bool, result);
        QFETCH(QString, stays);
        TestEnvironment env;
        TestEnvironment::writeFile(env.dataFolder() + "/save/Save.1.sqlite", "save");
        TestEnvironment::writeFile(env.root() + "/outside.txt", "keep");
        // The rows are built before any TestEnvironment exists, so they carry the word "root" and
        // the real path is put in here.
        const QString base = folder == "root" ? env.dataRoot() : folder;
        QCOMPARE(FileOperation::DeleteFile(base, relative), result);
        if (result)
            QVERIFY(!QFile::exists(env.dataRoot() + '/' + relative));
        if (!stays.isEmpty())
            QVERIFY(QFileInfo::exists(env.root() + '/' + stays));
    }

    // Each request returns at once and runs its own two prompts, 50 and 100 ms later.
    void collectionPrompts_data()
    {
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("at49");
        QTest::addColumn<int>("at50");
        QTest::addColumn<int>("at100");
        QTest::newRow("one") << 1 << 0 << 1 << 2;
        // Requests are not merged: 25 of them give 25 prompts at 50 ms and 25 more at 100 ms, 50
        // in all.
        QTest::newRow("many presses in a row") << 25 << 0 << 25 << 50;
    }
    void collectionPrompts()
    {
        QFETCH(int, requests);
        QFETCH(int, at49);
        QFETCH(int, at50);
        QFETCH(int, at100);
        TestEnvironment env;
        // The counter runs on across rows, so only the difference from this reading counts.
        const int before = GCPlus::promptCount();
        for (int i = 0; i < requests; ++i)
            GlobalConstant::gc();
        QCOMPARE(GCPlus::promptCount() - before, 0);
        Clock::instance().advance(49);
        QCOMPARE(GCPlus::promptCount() - before, at49);
        Clock::instance().advance(1);
        QCOMPARE(GCPlus::promptCount() - before, at50);
        Clock::instance().advance(50);
        QCOMPARE(GCPlus::promptCount() - before, at100);
        // A further second shows that no third prompt follows.
        Clock::instance().advance(1000);
        QCOMPARE(GCPlus::promptCount() - before, at100);
    }
};

QTEST_MAIN(tst_FileOperation)
#include "tst_FileOperation.moc"
