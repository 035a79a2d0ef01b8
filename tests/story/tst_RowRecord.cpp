#include "RowRecord.h"

#include <QtTest>

// Rows made from one key list share it; a row that adds or removes a key gets its own list,
// and every row keeps answering by key exactly as a walk over its keys would.
class tst_RowRecord : public QObject
{
    Q_OBJECT

    // What a walk over the keys answers: the value at the first place of the key.
    static QVariant walked(const RowRecord &r, const QString &key)
    {
        const int i = int(r.keys().indexOf(key));
        return i < 0 ? QVariant() : r.values().at(i);
    }

private slots:
    void sharedKeysSplitOnChange()
    {
        QStringList keys;
        for (int i = 0; i < 20; ++i)
            keys.append(QStringLiteral("K%1").arg(i));
        QList<RowRecordPtr> rows;
        for (int n = 0; n < 3; ++n) {
            QVariantList values;
            for (int i = 0; i < 20; ++i)
                values.append(n * 100 + i);
            rows.append(RowRecord::create(keys, values));
        }
        QCOMPARE(rows.at(0)->keys().constData(), rows.at(1)->keys().constData());
        QCOMPARE(rows.at(1)->number("K7"), 107.0);

        rows.at(1)->insert("Extra", "x");
        QVERIFY(rows.at(1)->contains("Extra"));
        QVERIFY(!rows.at(0)->contains("Extra"));
        QVERIFY(!rows.at(2)->contains("Extra"));
        QCOMPARE(rows.at(0)->size(), 20);
        QCOMPARE(rows.at(1)->size(), 21);
        QCOMPARE(rows.at(1)->text("Extra"), QString("x"));
        QCOMPARE(rows.at(1)->number("K19"), 119.0);

        QVERIFY(rows.at(2)->remove("K3"));
        QVERIFY(!rows.at(2)->contains("K3"));
        QVERIFY(rows.at(0)->contains("K3"));
        QCOMPARE(rows.at(2)->number("K4"), 204.0);
        QCOMPARE(rows.at(0)->number("K4"), 4.0);
        QVERIFY(!rows.at(2)->remove("K3"));

        const RowRecordPtr copy = rows.at(0)->clone();
        copy->ref("K5") = 555;
        copy->ref("New") = 1;
        QCOMPARE(copy->number("K5"), 555.0);
        QCOMPARE(rows.at(0)->number("K5"), 5.0);
        QVERIFY(!rows.at(0)->contains("New"));
    }

    // Keys made at run time, freed and made again (their characters may land where an earlier
    // text was), and keys named twice in one list: every answer is the walk's answer.
    void answersAsTheWalk()
    {
        const QStringList keys = {"Name", "ID", "People", "Money", "ID", "NongYe", "GongYe", "ShangYe", "ZhiAn",
                                  "LevelID", "Content", "ExtraContent"};
        QVariantList values;
        for (int i = 0; i < keys.size(); ++i)
            values.append(i);
        RowRecord row(keys, values);
        QCOMPARE(row.number("ID"), 1.0); // the first of two
        const QStringList asked = {"People", "Peop", "ZhiAn", "ShangYe", "Name", "ID", "Money", "money", ""};
        for (int round = 0; round < 200; ++round) {
            for (const QString &literal : asked) {
                const QString key = QString(literal.constData(), literal.size()); // fresh characters
                QCOMPARE(row.value(key), walked(row, key));
                QCOMPARE(row.contains(key), row.keys().contains(key));
            }
        }
        row.insert("Late", 99);
        QCOMPARE(row.number("Late"), 99.0);
        QVERIFY(row.remove("People"));
        QCOMPARE(row.value("People"), QVariant());
        QCOMPARE(row.number("Money"), 3.0);
        QCOMPARE(row.value("Late"), walked(row, "Late"));
        QCOMPARE(row.toMap().value("ID").toInt(), 4); // as before: the later value wins in a map
    }

    void emptyAndShortRows()
    {
        RowRecord none;
        QVERIFY(none.keys().isEmpty());
        QCOMPARE(none.text("ID"), QString(""));
        QCOMPARE(none.number("Money"), 0.0);
        QVERIFY(!none.isMarked());
        none.setMarked(true);
        QVERIFY(none.isMarked());
        QCOMPARE(none.keys(), QStringList{"isExtraChanged"});

        RowRecord padded({"A", "B", "C"}, {1});
        QCOMPARE(padded.size(), 3);
        QCOMPARE(padded.value("C"), QVariant());
        QCOMPARE(padded.text("C"), QString(""));
        RowRecord cut({"A"}, {1, 2, 3});
        QCOMPARE(cut.values().size(), qsizetype(1));
    }
};

QTEST_GUILESS_MAIN(tst_RowRecord)
#include "tst_RowRecord.moc"
