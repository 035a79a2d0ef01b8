/*
 * Lets GlobalConstant build and fill real Qt Quick text items, then reads the outcome back from
 * their properties. The font is loaded once in initTestCase; init and cleanup set and clear the
 * static font name around each data row. Every test body creates a TestEnvironment, then a
 * ShellFixture on its data root, and only after that uses the window container or the overlay.
 * Locals are destroyed in reverse order, so the fixture goes before the environment it was built
 * on.
 */
#include "AppPaths.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "LoadingMC.h"
#include "ShellFixture.h"
#include "TestEnvironment.h"
#include "TextFields.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QtTest>

// The hub's text fields: markup wrapped in the game's font and the field's colour,
// multiline fields, the base format's line spacing; and the loading overlay's text, which
// must fit its panel whatever the game shows in it.
class tst_HubTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DisplayTypes::registerTypes();
        // addApplicationFont returns -1 when the file can't be loaded. The family name comes from
        // the font's own data, since the file name says nothing about it.
        const int id = QFontDatabase::addApplicationFont(TestEnvironment::appDir() + "/fonts/fonts");
        QVERIFY(id >= 0);
        m_family = QFontDatabase::applicationFontFamilies(id).value(0);
        QVERIFY(!m_family.isEmpty());
    }
    void init()
    {
        GlobalConstant::myMember = nullptr;
        GlobalConstant::myFont_LiBian = m_family;
        GlobalConstant::IS_HEI_SIMPLIFIED = true;
    }
    void cleanup() { GlobalConstant::myFont_LiBian.clear(); }

    void setTextMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("expected"); // %1: the game's font
        // The colour is written as a hex number without padding, so #00ff00 becomes #ff00. The
        // wrapper goes around the markup and leaves the inner tags alone.
        QTest::newRow("markup in the field's colour") << "<b>攻陷</b>" << true << "#00ff00"
                                                      << "<font face='%1' color='#ff00'><b>攻陷</b></font>";
        QTest::newRow("white field") << "胜利" << true << "#ffffff" << "<font face='%1' color='#ffffff'>胜利</font>";
        QTest::newRow("black field: no leading zeros") << "a" << true << "#000000" << "<font face='%1' color='#0'>a</font>";
        // No wrapper is put around nothing, so a test for an empty text still works on the field.
        QTest::newRow("empty markup stays empty") << "" << true << "#ff0000" << "";
        QTest::newRow("plain text untouched") << "<b>x</b>" << false << "#ff0000" << "<b>x</b>";
    }
    void setTextMarkup()
    {
        QFETCH(QString, text);
        QFETCH(bool, html);
        QFETCH(QString, colour);
        QFETCH(QString, expected);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        // The field starts with the text "old", so a setText that did nothing would fail the
        // comparison below.
        QQuickItem *field = TextFields::create("old", 300, 40, 0, 0, TextFormat(), false, false,
                                               GlobalConstant::winContainer);
        // The colour must be set before setText, which copies it into the wrapper.
        field->setProperty("color", QColor(colour));
        GlobalConstant::setText(field, text, html);
        // QString::arg warns when the string has no place marker, so it is called only for rows
        // that contain %1.
        QCOMPARE(field->property("text").toString(), expected.contains("%1") ? expected.arg(m_family) : expected);
        QCOMPARE(field->property("textFormat").toInt(), html ? 4 : 0); // StyledText : PlainText
        QCOMPARE(field->property("font").value<QFont>().family(), m_family);
        QCOMPARE(field->property("color").value<QColor>(), QColor(colour)); // the field keeps its colour
    }

    void newTextFields_data()
    {
        QTest::addColumn<QVariantMap>("format");
        QTest::addColumn<bool>("multiline");
        QTest::addColumn<double>("leading");
        QTest::newRow("base format: leading 2") << QVariantMap{{"size", 30}} << false << 2.0;
        // A leading given by the caller replaces the base value of 2; it is not added to it.
        QTest::newRow("own leading wins") << QVariantMap{{"size", 30}, {"leading", 8}} << false << 8.0;
        QTest::newRow("multiline, base leading") << QVariantMap{{"size", 30}} << true << 2.0;
    }
    void newTextFields()
    {
        QFETCH(QVariantMap, format);
        QFETCH(bool, multiline);
        QFETCH(double, leading);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        const QString text = "北方诸城连年征战，百姓流离失所，守军日夜操练，以待来犯之敌。";
        // The requested height of 20 is less than one line at size 30, so the height checks below
        // show that the field grows to hold its text.
        QQuickItem *field = GlobalConstant::addNewText(text, 200, 20, 5, 6, format, false, multiline,
                                                       GlobalConstant::winContainer);
        QVERIFY(field);
        QCOMPARE(field->position(), QPointF(5, 6));
        QCOMPARE(*TextFields::formatOf(field).leading, leading);
        QCOMPARE(field->property("mouseEnabled").toBool(), false);
        const double textH = TextFields::textHeight(field);
        const double lineH = QFontMetricsF(field->property("font").value<QFont>()).height() + leading;
        if (multiline) {
            QCOMPARE(field->property("lineCount").toInt() > 2, true); // words wrapped
            QVERIFY(field->height() >= textH + 15 - 0.01);            // + half the font size
            // The leading counts for every line, the last one included: n lines measure n * (font
            // height + leading), within about a pixel of rounding.
            QVERIFY(qAbs(textH - field->property("lineCount").toInt() * lineH) < 1.01);
        } else {
            QCOMPARE(field->property("lineCount").toInt(), 1);
            // A single line gets a fifth of its height as spare room; the 0.01 absorbs
            // floating-point error.
            QVERIFY(field->height() >= 1.2 * textH - 0.01);
        }
        // The short form keeps single-line plain text.
        QQuickItem *plain = GlobalConstant::addNewText("<b>x</b>", 100, 20, 0, 0, {}, GlobalConstant::winContainer);
        QCOMPARE(plain->property("text").toString(), QString("<b>x</b>"));
        QCOMPARE(plain->property("textFormat").toInt(), 0);
        // This overload is given no container, so the test deletes the item itself.
        QQuickItem *markup = GlobalConstant::addNewText("<b>x</b>", 100, 20, 0, 0, {}, true);
        QCOMPARE(markup->property("textFormat").toInt(), 4);
        delete markup;
    }

    // Every text the game shows in the overlay fits its field, landscape and portrait.
    void loadingTextFits_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("text");
        const QStringList texts = {"初始化游戏数据...100%", "下载中...已完成100%", "下载完成，等候解压...",
                                   "读写权限获取失败", "正在启动上传...", "加载地图...100%", "正在保存...100%",
                                   "正在读取存档...", "自动保存中...", "数据加载中"};
        for (const QString &t : texts) {
            // Ten texts in two window shapes make twenty rows. Progress texts are tried at 100%,
            // where the figure has the most digits.
            QTest::newRow(qPrintable("landscape " + t)) << 1680 << 1050 << t;
            QTest::newRow(qPrintable("portrait " + t)) << 800 << 1280 << t;
        }
    }
    void loadingTextFits()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, text);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot(), w, h);
        // The overlay pointer is read after this call, and a null there fails the test before the
        // field is looked up.
        GlobalConstant::setLoadingText(text);
        LoadingMC *overlay = GlobalConstant::myLoadingMC;
        QVERIFY(overlay);
        QQuickItem *field = overlay->findChild<QQuickItem *>("txtInfo");
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), text);
        // truncated reports elided or dropped text, but not a line that simply runs past its
        // field; the width comparison below catches that, with half a pixel for rounding.
        QVERIFY2(!field->property("truncated").toBool(), qPrintable(text));
        QVERIFY(TextFields::textWidth(field) <= field->width() + 0.5);
        GlobalConstant::closeLoading();
    }

private:
    // Kept apart from the static font name because cleanup clears that one after each row.
    QString m_family;
};

QTEST_MAIN(tst_HubTexts)
#include "tst_HubTexts.moc"
