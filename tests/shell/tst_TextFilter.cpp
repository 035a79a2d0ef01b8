/*
 * Runs the shipped word list against real game texts, ordinary words and refused words. The first
 * test gathers the cells and JSON strings of the content directory, filters each and reports those
 * that changed; the other two work through fixed tables. Each test first checks that the list has
 * at least 10 words, since with an empty list nothing would change and the harmless texts would
 * pass unnoticed.
 */
#include "GlobalConstant.h"
#include "ShellFixture.h"
#include "TestEnvironment.h"
#include "util/TextFilter.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QtTest>

namespace {
// Every text of a JSON value, recursively.
void collect(const QVariant &v, QStringList &out)
{
    if (v.typeId() == QMetaType::QString) {
        out << v.toString();
    } else if (v.canConvert<QVariantMap>() && v.typeId() == QMetaType::QVariantMap) {
        // Walking the map yields its values, so object keys are not collected; numbers, booleans
        // and nulls match no branch and are skipped as well.
        for (const QVariant &x : v.toMap())
            collect(x, out);
    } else if (v.typeId() == QMetaType::QVariantList) {
        for (const QVariant &x : v.toList())
            collect(x, out);
    }
}
}

// The shipped word list refuses what it should and leaves every ordinary name alone: the
// names, places, army styles and texts of the shipped scenarios and rule tables never change.
class tst_TextFilter : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and data row. The empty list selects the shipped words, whatever an
    // earlier test had set.
    void init() { TextFilter::setWords({}); }

    void shippedScenarioTextsUnchanged()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        QVERIFY(TextFilter::words().size() >= 10);
        QStringList texts;
        QDirIterator it(QStringLiteral(KL_CONTENT_DIR), {"*.tsv", "*.json"}, QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            const QByteArray bytes = TestEnvironment::readFile(path);
            ++files;
            if (path.endsWith(".json")) {
                collect(QJsonDocument::fromJson(bytes).toVariant(), texts);
            } else {
                // Each cell is filtered by itself, so a refused word cannot arise across a tab
                // from the end of one cell and the start of the next.
                for (const QString &line : QString::fromUtf8(bytes).split('\n'))
                    texts << line.split('\t');
            }
        }
        // These minimums catch a wrong or nearly empty content directory, where the test would
        // otherwise pass without having looked at anything.
        QVERIFY(files >= 20);
        QVERIFY(texts.size() > 1000);
        QStringList changed;
        for (const QString &t : texts) {
            if (TextFilter::useTextFilter(t, GlobalConstant::DEFAULT_TEXT_FILTER) != t)
                changed << t;
        }
        // All changed texts are gathered before the check, so one failed run names every one of
        // them.
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(" | ")));
    }

    void ordinaryWordsPass_data()
    {
        QTest::addColumn<QString>("text");
        // These words may contain or resemble something refused, yet must come through whole.
        // Whoever extends the word list should expect to trip over them first.
        for (const char *t : {"Lisbon", "Esbjerg", "LISBON", "Yoshitaka", "Bitche", "Scunthorpe", "Hashimoto",
                              "体操", "操练场", "牲畜生产", "尼玛次仁", "妈妈的城", "垃圾场", "傻瓜相机",
                              "今日你好", "去死亡谷", "屎壳郎", "贱卖粮仓", "第三装甲军"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void ordinaryWordsPass()
    {
        QFETCH(QString, text);
        TestEnvironment env;
        QVERIFY(TextFilter::words().size() >= 10);
        QCOMPARE(TextFilter::useTextFilter(text, GlobalConstant::DEFAULT_TEXT_FILTER), text);
    }

    void refusedWordsCaught_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // * stands for the replacement
        QTest::newRow("inside a name") << "大笨蛋军团" << "大*军团";
        QTest::newRow("two in a row") << "混蛋混蛋" << "**";
        QTest::newRow("latin") << "my fuck save" << "my * save";
        // Full-width letters are different characters from the Latin ones, but must be caught just
        // the same.
        QTest::newRow("full width") << "ｆｕｃｋ" << "*";
        QTest::newRow("the replacement itself") << GlobalConstant::DEFAULT_TEXT_FILTER << GlobalConstant::DEFAULT_TEXT_FILTER;
    }
    void refusedWordsCaught()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TestEnvironment env;
        QVERIFY(TextFilter::words().size() >= 10);
        // The * in the table is swapped for the real replacement: "my * save" is compared as "my
        // 感谢国家感谢党 save".
        QString want = expected;
        if (text != GlobalConstant::DEFAULT_TEXT_FILTER)
            want.replace('*', GlobalConstant::DEFAULT_TEXT_FILTER);
        QCOMPARE(TextFilter::useTextFilter(text, GlobalConstant::DEFAULT_TEXT_FILTER), want);
    }
};

QTEST_MAIN(tst_TextFilter)
#include "tst_TextFilter.moc"
