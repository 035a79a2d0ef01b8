/*
 * Checks NumberText row by row: each data function pairs input with the exact text expected, and
 * the test of the same name compares them. Single figures go through amount() and compact(), while
 * a Column is built from a whole list first, because its unit depends on all the figures, and is
 * then asked for each text in turn.
 */
#include "util/NumberText.h"

#include <QtTest>

#include <limits>

// How a figure reads: grouped digits, the short form in 万 and 亿 for narrow fields, and a
// column of figures in the one unit of its largest figure.
class tst_NumberText : public QObject
{
    Q_OBJECT
private slots:
    void amount_data();
    void amount();
    void compact_data();
    void compact();
    void columnsReadInOneUnit_data();
    void columnsReadInOneUnit();
};

void tst_NumberText::amount_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("below a thousand") << 999.0 << "999";
    QTest::newRow("a thousand") << 1000.0 << "1,000";
    QTest::newRow("85374") << 85374.0 << "85,374";
    QTest::newRow("the treasury's limit") << 99999999999.0 << "99,999,999,999";
    QTest::newRow("negative") << -1200.0 << "-1,200";
    QTest::newRow("a fraction keeps two decimals") << 1234.5 << "1,234.5";
    // The third decimal decides the rounding: 2.7349 is nearer to 2.73 than to 2.74.
    QTest::newRow("rounded to two decimals") << 2.7349 << "2.73";
    // -0.001 rounds to zero at two decimals, and the sign has to go with it, or the text would be
    // "-0".
    QTest::newRow("no minus zero") << -0.001 << "0";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0";
}

void tst_NumberText::amount()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText::amount(value), text);
}

void tst_NumberText::compact_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("up to 100 000 in digits") << 100000.0 << "100,000";
    QTest::newRow("above in 万") << 118000.0 << "11.8万";
    // The unit is chosen before rounding: 999,999,999 / 10,000 is 99,999.9999, which rounds up to
    // 100,000.0 and still stays in 万.
    QTest::newRow("万 grouped") << 999999999.0 << "100,000.0万";
    QTest::newRow("亿") << 2.5e9 << "25.0亿";
    // The sum is 13.2e12, so 13.2 in units of 万亿; the expected 13.0 shows that the fraction is
    // dropped here, not rounded.
    QTest::newRow("万亿, cut down") << 1.23e13 + 9e11 << "13.0万亿";
    QTest::newRow("negative") << -250000.0 << "-25.0万";
}

void tst_NumberText::compact()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText::compact(value), text);
}

void tst_NumberText::columnsReadInOneUnit_data()
{
    QTest::addColumn<QList<double>>("figures");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("small figures in digits") << QList<double>{85374, 1200, 0} << QStringList{"85,374", "1,200", "0"};
    // 118,000 passes the 100,000 limit and pulls the others along: 85,374 / 10,000 = 8.5374 reads
    // 8.5万, and even zero takes the unit.
    QTest::newRow("one large figure: all in 万") << QList<double>{85374, 118000, 0} << QStringList{"8.5万", "11.8万", "0.0万"};
    // Size is compared without the sign, so -2.5e9 sets 亿 and 3e8 becomes 3.0 of it.
    QTest::newRow("the largest decides, also negative") << QList<double>{-2.5e9, 3e8} << QStringList{"-25.0亿", "3.0亿"};
    // A NaN must not upset the search for the largest figure: 5 still reads in plain digits.
    QTest::newRow("not a number reads 0") << QList<double>{std::numeric_limits<double>::quiet_NaN(), 5} << QStringList{"0", "5"};
}

void tst_NumberText::columnsReadInOneUnit()
{
    QFETCH(QList<double>, figures);
    QFETCH(QStringList, texts);
    const NumberText::Column column(figures);
    QStringList got;
    for (double f : figures)
        got << column.text(f);
    QCOMPARE(got, texts);
}

QTEST_APPLESS_MAIN(tst_NumberText)
#include "tst_NumberText.moc"
