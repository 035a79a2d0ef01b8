/*
 * Encodes the same values with JsonText::encode and GlobalConstant::encodeJSON and requires equal
 * results, so the general writer is the reference and no expected text is spelled out. One test
 * feeds hand-picked values, row by row; the other has the rules create orders and compares the
 * text they carry. That second test must load the fixture first, because cities, routes and orders
 * are reached through the story shared in GlobalConstant.
 */
#include "Action.h"
#include "City.h"
#include "GlobalConstant.h"
#include "JsonText.h"
#include "MapLine.h"
#include "ModelFixture.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QtTest>

#include <limits>

// The orders' JSON text written straight from the record is, to the byte, the text of the
// general JSON writer: it feeds the order IDs and stands in the saved files.
class tst_JsonText : public QObject
{
    Q_OBJECT
private slots:
    void sameTextAsTheWriter_data()
    {
        QTest::addColumn<QVariant>("value");
        const QVariantMap point{{"position", 1}, {"number", 2}, {"type", qlonglong(0)}, {"x", 812.7}, {"y", 30.0}};
        QTest::newRow("order") << QVariant(QVariantMap{
            {"Style", "R2"},
            {"Days", 3},
            {"ExtraContent", QVariantMap{{"mode", 0}, {"hero", "N12"}, {"path", QVariantList{point, point}},
                                         {"target_city", "CN5"}, {"from_city", "CN1"}, {"influence", "C2"},
                                         {"days", 3}}}});
        QTest::newRow("empty") << QVariant(QVariantMap{{"a", QVariantMap()}, {"b", QVariantList()}});
        // QVariantMap sorts by QString's operator<, so these keys come out as A1, B, _, a, b, not
        // in insertion or dictionary order.
        QTest::newRow("key order") << QVariant(QVariantMap{{"b", 1}, {"B", 2}, {"_", 3}, {"a", 4}, {"A1", 5}});
        QVariantList reals;
        // 9007199254740992 is 2^53, past which a double cannot hold every whole number. Infinity
        // and NaN have no JSON form, so agreement with the writer is all that is asked.
        for (double d : {0.0, -0.0, 1.0, -3.0, 0.1, 1e-5, 2.5e-7, 812.7, 1000000.0, 1.5e15, 9007199254740990.0,
                         9007199254740992.0, -9007199254740992.0, 1e16, 1e18, 1e21, 1e300, 5e-324,
                         std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
            reals.append(d);
        QTest::newRow("reals") << QVariant(reals);
        // The last number is 2^64 - 1, too big for qlonglong, and 4000000000 is too big for int.
        QTest::newRow("whole numbers") << QVariant(QVariantList{
            0, -5, 2147483647, qlonglong(1) << 60, qlonglong(-1) << 62, uint(4000000000u),
            qulonglong(18446744073709551615ull), true, false});
        // U+0001 must be escaped in JSON, 0x7f need not be; 0xd800 is a lone surrogate with no
        // valid UTF-8 form.
        QTest::newRow("texts") << QVariant(QVariantList{"", "plain", "a\"b", "back\\slash", "line\nbreak",
                                                        QString(QChar(1)), "tab\t", "\x7f", "é", "起兵攻打",
                                                        QString(QChar(0xd800))});
        QTest::newRow("other kinds") << QVariant(QVariantList{QVariant(), QStringList{"a"}, QByteArray("b"),
                                                              float(0.5), QVariantHash{{"k", 1}}});
        QTest::newRow("escaped key") << QVariant(QVariantMap{{"a\"", 1}, {"中", 2}});
    }
    void sameTextAsTheWriter()
    {
        QFETCH(QVariant, value);
        QCOMPARE(JsonText::encode(value), GlobalConstant::encodeJSON(value));
        // Each element alone as well, inside a list (scalars alone take the general way).
        if (value.typeId() == QMetaType::QVariantList) {
            for (const QVariant &v : value.toList())
                QCOMPARE(JsonText::encode(QVariantList{v}), GlobalConstant::encodeJSON(QVariantList{v}));
        }
        QCOMPARE(JsonText::encode(QVariant(42)), GlobalConstant::encodeJSON(QVariant(42)));
    }

    // The orders the rules make carry the writer's text: at creation the whole record, after
    // a step the order content.
    void ordersOfTheRules()
    {
        TestEnvironment env;
        ModelFixture f(env);
        QVERIFY(f.load());
        bool made = false;
        // The attack decision is random, hence the retries. Stopping at the first success leaves
        // one attack order, which the count of 2 below relies on.
        for (int i = 0; i < 400 && !made; ++i)
            made = GlobalConstant::getCity("CN3").refreshAttackAction();
        QVERIFY(made);
        const QVariantList routes = MapLine::findRoute("CN1", "CN5", "C1", 1);
        QVERIFY(!routes.isEmpty());
        const QVariantList path = routes.first().toMap().value("path").toList();
        // The path includes the origin, so days are points minus one: 5 points make 4 days.
        Action move = Action::create("R1", int(path.size()) - 1,
                                     {{"mode", 0}, {"path", path}, {"army", QVariantList{"A1"}}, {"from_city", "CN1"},
                                      {"target_city", "CN5"}, {"influence", "C1"}, {"days", int(path.size()) - 1}});
        QVERIFY(move.addAction());
        const QList<RowRecordPtr> orders = GlobalConstant::dataStoryInfo->getActionList();
        QCOMPARE(orders.size(), 2);
        for (const RowRecordPtr &r : orders) {
            const Action o(r);
            const QVariantMap whole{{"Style", o.Style()}, {"Days", o.Days()}, {"ExtraContent", o.ExtraContent()}};
            QCOMPARE(o.Content(), GlobalConstant::encodeJSON(whole));
            // Taking a point rewrites the order's content, so the whole record has to be compared
            // before this step.
            QVERIFY(!o.takePathPoint().isEmpty());
            QCOMPARE(o.Content(), GlobalConstant::encodeJSON(o.ExtraContent()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_JsonText)
#include "tst_JsonText.moc"
