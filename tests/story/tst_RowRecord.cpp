#include "GlobalConstant.h"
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

    // A JSON column kept as text until it is read: every way of reading gives the decoded
    // value, the same as decoding at once; a copy of the values taken before keeps its text
    // and the row reads decoded all the same.
    void jsonDecodedOnFirstRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("object") << "{\"money\":5,\"list\":[1,\"a\"],\"r\":0.5}";
        QTest::newRow("list") << "[{\"x\":1},{\"y\":2}]";
        QTest::newRow("scalar") << "12";
        QTest::newRow("not JSON") << "{not json";
        QTest::newRow("text with escapes") << "{\"n\":\"起\\\"兵\"}";
    }

    void jsonDecodedOnFirstRead()
    {
        QFETCH(QString, text);
        const QVariant decoded = RowRecord::decodeJson(text);
        auto ways = [&](const std::function<QVariant(const RowRecordPtr &)> &read) {
            auto row = RowRecord::create({"ID", "Content", "ExtraContent"}, {"A1", text, RowRecord::jsonText(text)});
            const QVariantList held = row->heldValues();
            QCOMPARE(read(row), decoded);
            QCOMPARE(read(row), decoded); // and again, decoded in place
            QVERIFY(held.at(2).metaType() != decoded.metaType() || !decoded.isValid());
            QCOMPARE(row->text("Content"), text);
        };
        ways([](const RowRecordPtr &r) { return r->value("ExtraContent"); });
        ways([](const RowRecordPtr &r) { return *r->find("ExtraContent"); });
        ways([](const RowRecordPtr &r) { return r->at(2); });
        ways([](const RowRecordPtr &r) { return r->values().at(2); });
        ways([](const RowRecordPtr &r) { return r->toMap().value("ExtraContent"); });
        ways([](const RowRecordPtr &r) { return r->ref("ExtraContent"); });
        ways([](const RowRecordPtr &r) { return r->clone()->value("ExtraContent"); });
        // A value written before the first read replaces the text.
        auto row = RowRecord::create({"ExtraContent"}, {RowRecord::jsonText(text)});
        row->insert("ExtraContent", QVariantMap{{"new", 1}});
        QCOMPARE(row->value("ExtraContent").toMap().value("new").toInt(), 1);
        // The decode is the hub's: objects and lists as maps and lists, numbers as numbers.
        if (text.startsWith('{') && decoded.isValid())
            QCOMPARE(decoded.typeId(), int(QMetaType::QVariantMap));
        if (text == "12")
            QCOMPARE(decoded, GlobalConstant::decodeJSON(text));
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
