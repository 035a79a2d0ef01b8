#include "StoryTable.h"

#include <QtTest>

// A keyed table against a plain list of its keys, through removals that pack the table a few
// places at a time and puts that land in the middle of a packing: the same rows in the same
// order, every key found, nothing found twice.
class tst_StoryTable : public QObject
{
    Q_OBJECT

    static RowRecordPtr row(const QString &id, int value)
    {
        RowRecordPtr r = RowRecord::create();
        r->insert("ID", id);
        r->insert("Value", value);
        return r;
    }

    static QString difference(const StoryTable &t, const QStringList &keys)
    {
        QStringList walked;
        t.forEach([&](const RowRecordPtr &r) { walked.append(r->text("ID")); });
        if (walked != keys)
            return "order: " + walked.mid(0, 20).join(',');
        if (t.size() != keys.size() || t.rows().size() != keys.size())
            return "size";
        for (const QString &k : keys) {
            if (!t.contains(k) || t.get(k)->text("ID") != k)
                return "lookup of " + k;
        }
        return QString();
    }

private slots:
    // A walk a few records a step, while records are removed (the table packing meanwhile) and
    // put: it meets every record that stood when it began and still stands, in order, once,
    // and none put after it began.
    void walkOutlastsChanges_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("removals"); // records removed between steps
        QTest::newRow("1000 rows, 7 a step, 2 removed") << 1000 << 7 << 2;
        QTest::newRow("1000 rows, 7 a step, 6 removed: packed meanwhile") << 1000 << 7 << 6;
        QTest::newRow("3000 rows, 150 a step, 120 removed") << 3000 << 150 << 120;
        QTest::newRow("100 rows, 1 a step") << 100 << 1 << 1;
    }

    void walkOutlastsChanges()
    {
        QFETCH(int, rows);
        QFETCH(int, step);
        QFETCH(int, removals);
        StoryTable t("army", "ID");
        for (int i = 0; i < rows; ++i)
            t.put(QString("A%1").arg(i), row(QString("A%1").arg(i), i));
        QStringList before;
        t.forEach([&](const RowRecordPtr &r) { before.append(r->text("ID")); });
        const qint64 end = t.walkEnd();
        qint64 at = 0;
        QStringList met, gone;
        int round = 0;
        while (at < end) {
            at = t.walk(at, end, step, [&](const RowRecordPtr &r) { met.append(r->text("ID")); });
            // Between steps: records removed (some met already, some still ahead), one new.
            ++round;
            for (int k = 0; k < removals; ++k) {
                const QString key = QString("A%1").arg((round * 37 + k * 53) % rows);
                if (t.remove(key) && !met.contains(key))
                    gone.append(key);
            }
            t.put(QString("B%1").arg(round), row(QString("B%1").arg(round), -round));
            QVERIFY(round < rows * 2);
        }
        QStringList expected = before;
        for (const QString &k : gone)
            expected.removeOne(k);
        QCOMPARE(met, expected);
        QCOMPARE(t.walk(end, end, 10, [](const RowRecordPtr &) { QFAIL("past the end"); }), end);
        // A walk begun now meets the new records too, after the old ones.
        QStringList all;
        t.walk(0, t.walkEnd(), rows * 3, [&](const RowRecordPtr &r) { all.append(r->text("ID")); });
        QStringList now;
        t.forEach([&](const RowRecordPtr &r) { now.append(r->text("ID")); });
        QCOMPARE(all, now);
    }

    void packsWhileItChanges_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("removeEvery"); // removals take every n-th key, from the front
        QTest::addColumn<int>("putEvery");    // after every n-th removal a new key is put
        QTest::newRow("half of 1000, no puts") << 1000 << 2 << 0;
        QTest::newRow("nearly all of 1000, puts between") << 1000 << 1 << 7;
        QTest::newRow("every third of 5000, puts between") << 5000 << 3 << 2;
        QTest::newRow("small table") << 60 << 1 << 0;
    }

    void packsWhileItChanges()
    {
        QFETCH(int, rows);
        QFETCH(int, removeEvery);
        QFETCH(int, putEvery);
        StoryTable t("army", "ID");
        QStringList keys;
        for (int i = 0; i < rows; ++i) {
            t.put(QString("A%1").arg(i), row(QString("A%1").arg(i), i));
            keys.append(QString("A%1").arg(i));
        }
        int removed = 0, added = 0;
        for (int round = 0; round < 3; ++round) {
            const QStringList now = keys;
            for (int i = 0; i < now.size(); i += removeEvery) {
                if (keys.size() <= 1)
                    break;
                QVERIFY(t.remove(now.at(i)));
                QVERIFY(!t.remove(now.at(i)));
                keys.removeOne(now.at(i));
                ++removed;
                if (putEvery > 0 && removed % putEvery == 0) {
                    const QString k = QString("B%1").arg(added++);
                    t.put(k, row(k, added));
                    keys.append(k);
                }
                // A record put again under its key keeps its place and is the one found.
                if (removed % 11 == 0 && !keys.isEmpty()) {
                    const QString k = keys.at(keys.size() / 2);
                    t.put(k, row(k, -removed));
                    QCOMPARE(t.get(k)->number("Value"), double(-removed));
                }
                if (removed % 97 == 0)
                    QCOMPARE(difference(t, keys), QString());
            }
            QCOMPARE(difference(t, keys), QString());
        }
    }
};

QTEST_GUILESS_MAIN(tst_StoryTable)
#include "tst_StoryTable.moc"
