/*
 * Checks the text items that TextFields makes and refills: how high they become, which format they
 * keep, how a long line is fitted into its width, and the font tag for coloured text. A field is
 * made by create, changed by fill and read back through formatOf, textHeight, textWidth and its
 * QML properties. The size a field was given and the size it is drawn at can differ, and the tests
 * look at both.
 */
#include "DisplayTestStage.h"
#include "TextFields.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtTest>

class tst_TextFields : public QObject
{
    Q_OBJECT
private slots:
    void createGrowsButNeverShrinks_data();
    void createGrowsButNeverShrinks();
    void formatIsApplied();
    void fillKeepsWhatIsNotGiven();
    void longTextKeepsInItsWidth_data();
    void longTextKeepsInItsWidth();
    void fontTag_data();
    void fontTag();
};

void tst_TextFields::createGrowsButNeverShrinks_data()
{
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<double>("givenHeight");
    QTest::newRow("single line, low") << false << 1.0;
    QTest::newRow("single line, high") << false << 300.0;
    QTest::newRow("multiline, low") << true << 1.0;
    QTest::newRow("multiline, high") << true << 300.0;
}

void tst_TextFields::createGrowsButNeverShrinks()
{
    QFETCH(bool, multiline);
    QFETCH(double, givenHeight);
    TextFormat f;
    f.size = 20;
    QQuickItem parent;
    const QString text = QStringLiteral("军团出发 军团出发 军团出发 军团出发 军团出发 军团出发");
    QQuickItem *field = TextFields::create(text, 120, givenHeight, 5, 6, f, false, multiline, &parent);
    QVERIFY(field);
    QCOMPARE(field->parentItem(), &parent);
    QCOMPARE(field->position(), QPointF(5, 6));
    QCOMPARE(field->width(), 120.0);
    QCOMPARE(field->property("mouseEnabled").toBool(), false);
    const double th = TextFields::textHeight(field);
    QVERIFY(th > 0);
    // At size 20 one line stays below 40 pixels, so this bound tells one line from several.
    if (multiline)
        QVERIFY(th > 40); // wrapped onto several lines
    else
        QVERIFY(th < 40);
    const double grown = multiline ? th + 10 : 1.2 * th;
    QCOMPARE(field->height(), std::max(givenHeight, grown));
}

void tst_TextFields::formatIsApplied()
{
    TextFormat f;
    f.font = QStringLiteral("WenQuanYi Micro Hei");
    f.size = 26;
    f.color = 0x336699;
    f.align = TextFormat::Align::Center;
    f.leading = 2;
    QQuickItem *field = TextFields::create(QStringLiteral("<b>天下</b>"), 200, 30, 0, 0, f, true, false);
    QVERIFY(field);
    const TextFormat back = TextFields::formatOf(field);
    QCOMPARE(back.font, f.font);
    QCOMPARE(back.size, f.size);
    QCOMPARE(back.color, f.color);
    QCOMPARE(back.align, f.align);
    QCOMPARE(back.leading, f.leading);
    QCOMPARE(field->property("textFormat").toInt(), 4); // Text.StyledText
    QCOMPARE(field->property("wrapMode").toInt(), 0);
    // Made without a parent, so the test has to delete it.
    delete field;
}

void tst_TextFields::fillKeepsWhatIsNotGiven()
{
    TextFormat f;
    f.size = 18;
    f.color = 0xff0000;
    QQuickItem *field = TextFields::create(QString(), 100, 5, 0, 0, f, false, false);
    QVERIFY(field);
    // Only the size is set in this format. Its other members stay empty, which fill takes as
    // "leave as it is", so the red must survive.
    TextFormat change;
    change.size = 30;
    TextFields::fill(field, QStringLiteral("一二三"), change, false);
    const TextFormat now = TextFields::formatOf(field);
    QCOMPARE(now.size, std::optional<double>(30));
    QCOMPARE(now.color, std::optional<QRgb>(0xff0000));
    QCOMPARE(field->property("text").toString(), QStringLiteral("一二三"));
    QCOMPARE(field->height(), 1.2 * TextFields::textHeight(field));
    // A shorter text does not shrink the field.
    const double h = field->height();
    // Empty text and an empty format: neither the height nor anything else is asked to change, and
    // the height reached before is kept.
    TextFields::fill(field, QString(), TextFormat(), false);
    QCOMPARE(field->height(), h);
    TextFields::fill(nullptr, QStringLiteral("x"), change, true); // nothing happens
    delete field;
}

// The field is 230 wide with size 28, and these characters are about as wide as the font size.
// Five need 140 and fit; eleven need 308 and fit only at about 20; twenty-two would need a size
// near 10, below the smallest allowed, so they are also cut short.
void tst_TextFields::longTextKeepsInItsWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("elided");
    QTest::newRow("fits") << QStringLiteral("海峡前哨战") << false << false;
    QTest::newRow("drawn smaller") << QStringLiteral("大陆风云：铁与火的年代") << true << false;
    QTest::newRow("shortened beyond the smallest size") << QStringLiteral("大陆风云：铁与火的年代大陆风云：铁与火的年代") << true << true;
}

// A single-line field never draws beyond its width: a long text is drawn smaller on the same
// baseline, a far too long one shortened; the next fill starts from the field's own size.
void tst_TextFields::longTextKeepsInItsWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, smaller);
    QFETCH(bool, elided);
    TextFormat f;
    f.size = 28;
    QQuickItem parent;
    // Created empty, so the baseline measured next is that of the field's own size, before any
    // fitting.
    QQuickItem *field = TextFields::create(QString(), 230, 36, 90, 24, f, false, false, &parent);
    // The baseline lies at the top padding plus the font's ascent. A smaller font has a smaller
    // ascent, so the padding must make up the difference: if the ascent falls from 26 to 20, the
    // padding grows by 6.
    const double baseline = field->property("topPadding").toDouble() + QFontMetricsF(field->property("font").value<QFont>()).ascent();
    TextFields::fill(field, text, TextFormat(), false);
    const int size = field->property("font").value<QFont>().pixelSize();
    QCOMPARE(size < 28, smaller);
    // FIT_SHARE sets how far a text may shrink; past that it is shortened instead.
    QVERIFY(size >= qRound(28 * TextFields::FIT_SHARE));
    QCOMPARE(field->property("truncated").toBool(), elided);
    // Half a pixel is allowed for rounding in the measured width.
    QVERIFY(TextFields::textWidth(field) <= 230.5);
    // formatOf gives the field's own size, not the one drawn. Were it the drawn size, each long
    // text would leave the field smaller for the next.
    QCOMPARE(TextFields::formatOf(field).size.value_or(0), 28.0);
    const double nowBaseline = field->property("topPadding").toDouble() + QFontMetricsF(field->property("font").value<QFont>()).ascent();
    QVERIFY(std::abs(nowBaseline - baseline) < 1.0);
    // A short text again: the field's own size, padding and no ellipsis.
    TextFields::fill(field, QStringLiteral("北岚联邦"), TextFormat(), false);
    QCOMPARE(field->property("font").value<QFont>().pixelSize(), 28);
    // The padding that held the baseline must go back to zero along with the size.
    QCOMPARE(field->property("topPadding").toDouble(), 0.0);
    QVERIFY(!field->property("truncated").toBool());
}

void tst_TextFields::fontTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<QString>("expected");
    // The colour is written in plain hex without padding, so 0x00ff00 becomes ff00 and black a
    // single 0.
    QTest::newRow("no leading zeros") << "abc" << 0x00ff00u << "<font face='F' color='#ff00'>abc</font>";
    QTest::newRow("lower case") << "x" << 0xABCDEFu << "<font face='F' color='#abcdef'>x</font>";
    QTest::newRow("black") << "x" << 0u << "<font face='F' color='#0'>x</font>";
    // Empty text gives an empty string, not a tag with nothing in it.
    QTest::newRow("empty text") << "" << 0xffffffu << "";
}

void tst_TextFields::fontTag()
{
    QFETCH(QString, text);
    QFETCH(uint, rgb);
    QFETCH(QString, expected);
    QCOMPARE(TextFields::fontTag(text, "F", rgb), expected);
}

QTEST_MAIN(tst_TextFields)
#include "tst_TextFields.moc"
