// Every scenario that the shipped scenario list names passes the story check: it loads as the
// game loads it, its references hold, and it saves again with every row.
#include "GlobalConstant.h"
#include "NewStoryInfo.h"
#include "StoryFixture.h"
#include "TestEnvironment.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

class tst_ShippedStories : public QObject
{
    Q_OBJECT

private slots:
    void everyScenarioPassesTheCheck()
    {
        TestEnvironment env;
        StoryFixture::prepare(env); // an empty data folder: the application's copies are read
        const QList<RowRecordPtr> list = NewStoryInfo().getStoryList();
        QVERIFY(list.size() >= 1);
        for (const RowRecordPtr &row : list) {
            const QString rel = row->text("DatabasePath");
            const QString file = GlobalConstant::getFilePath2(rel, 1);
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(rel));
            QProcess p;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert("KELVANOR_CONFIG_ROOT", env.configRoot());
            p.setProcessEnvironment(e);
            p.start(QStringLiteral(KL_STORYTOOL),
                    {"--app", TestEnvironment::appDir(), "--data", env.dataRoot(), "check", file});
            QVERIFY(p.waitForFinished(120000));
            const QByteArray text = p.readAllStandardOutput() + p.readAllStandardError();
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, text.constData());
            QVERIFY2(text.trimmed().endsWith(": ok"), text.constData());
        }
    }
};

QTEST_GUILESS_MAIN(tst_ShippedStories)
#include "tst_ShippedStories.moc"
