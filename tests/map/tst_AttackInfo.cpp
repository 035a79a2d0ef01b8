#include "AppPaths.h"
#include "AttackInfoTool.h"
#include "AttackInformation.h"
#include "City.h"
#include "Influence.h"
#include "DisplayTypes.h"
#include "GlobalConstant.h"
#include "ModelRegistration.h"
#include "TextFields.h"
#include "WarFixture.h"

#include <QtTest>
#include <cmath>

// The attack banners: at most five stacked from the top right, the rest waiting; closing one
// moves the ones below up one at a time before a waiting one appears; the buttons.
class tst_AttackInfo : public QObject
{
    Q_OBJECT
private:
    // The banner layer as the map screen has it: in the map screen, which is scaled to logical
    // stage units, 20 units below its top.
    struct BannerLayer
    {
        QQuickItem screen;
        QQuickItem layer;
        BannerLayer()
        {
            screen.setParentItem(GlobalConstant::objContainer);
            screen.setTransformOrigin(QQuickItem::TopLeft);
            layer.setParentItem(&screen);
            layer.setY(20);
            follow();
        }
        void follow() { screen.setScale(GlobalConstant::myScale); }
    };
    static QString text(int i) { return QStringLiteral("【碧浦】起兵攻打【星镜渡%1】").arg(i); }
    // Every banner right below the one before, the first at the top.
    static bool stacked(const AttackInfoTool &tool)
    {
        double top = 0;
        for (AttackInformation *b : tool.banners()) {
            if (b->y() != top || b->measuredHeight() <= 0)
                return false;
            top = std::ceil(b->y() + b->measuredHeight());
        }
        return true;
    }
    static QPointF inScene(AttackInformation *b, const QString &part)
    {
        return WarFixture::centreOf(b->part(part));
    }

private slots:
    void initTestCase()
    {
        DisplayTypes::registerTypes();
        ModelRegistration::install();
    }

    // Six at once: five show, never on each other; the sixth waits until one is closed and the
    // gap is closed, one banner after the other, 0.2 s each.
    void sixAtOnce()
    {
        WarFixture f;
        QVERIFY(f.loadShipped());
        BannerLayer bl;
        AttackInfoTool tool(&bl.layer);
        for (int i = 1; i <= 6; ++i)
            tool.add(text(i), "CN2", "C3");
        QCOMPARE(tool.banners().size(), 1); // each waits for the skin of the one before
        for (int i = 0; i < 10; ++i)
            WarFixture::settle(10);
        QCOMPARE(tool.banners().size(), 5);
        QCOMPARE(tool.waiting().size(), 1);
        QVERIFY(stacked(tool));
        WarFixture::settle(500);
        const double W = AttackInformation::logicalStageWidth();
        for (AttackInformation *b : tool.banners()) {
            QCOMPARE(b->opacity(), 1.0);
            QCOMPARE(b->x() + b->width(), W);
            QCOMPARE(qRound(b->width()), qRound(W * 0.3));
        }
        WarFixture::settle(10000); // no time-out
        QCOMPARE(tool.banners().size(), 5);

        // Closing the top banner: it slides out in 0.2 s, then the four below move up.
        const QList<AttackInformation *> before = tool.banners();
        f.clickAt(inScene(before.first(), "close"));
        WarFixture::settle(200);
        QCOMPARE(tool.banners().size(), 4);
        QVERIFY(tool.isAttackInformationRunning());
        QCOMPARE(tool.waiting().size(), 1);
        for (int k = 1; k <= 4; ++k) {
            WarFixture::settle(200);
            // After k moves the first k banners are in place and no new banner came yet.
            QCOMPARE(before.at(k)->y(), k == 1 ? 0.0 : std::ceil(before.at(k - 1)->y() + before.at(k - 1)->measuredHeight()));
            if (k < 4)
                QCOMPARE(tool.banners().size(), 4);
        }
        WarFixture::settle(20);
        QCOMPARE(tool.banners().size(), 5);
        QCOMPARE(tool.waiting().size(), 0);
        QCOMPARE(tool.banners().last()->record().value("content").toString(), text(6));
        WarFixture::settle(600);
        QVERIFY(stacked(tool));
        f.grab("AttackInfo_landscape.png");
    }

    // A banner announced while another moves up is shown after the move, not during it.
    void announcedDuringAMove()
    {
        WarFixture f;
        QVERIFY(f.loadShipped());
        BannerLayer bl;
        AttackInfoTool tool(&bl.layer);
        tool.add(text(1), "CN2", "C3");
        WarFixture::settle(10);
        tool.add(text(2), "CN2", "C3");
        WarFixture::settle(600);
        QCOMPARE(tool.banners().size(), 2);
        f.clickAt(inScene(tool.banners().first(), "close"));
        WarFixture::settle(200);
        QVERIFY(tool.isAttackInformationRunning());
        tool.add(text(3), "CN2", "C3");
        QCOMPARE(tool.banners().size(), 1);
        QCOMPARE(tool.waiting().size(), 1);
        WarFixture::settle(200);
        WarFixture::settle(20);
        QCOMPARE(tool.banners().size(), 2);
        WarFixture::settle(600);
        QVERIFY(stacked(tool));
    }

    // A banner closed while it still slides in leaves in 0.2 s; the next waiting one follows.
    void closedWhileSlidingIn()
    {
        WarFixture f;
        QVERIFY(f.loadShipped());
        BannerLayer bl;
        AttackInfoTool tool(&bl.layer);
        tool.add(text(1), "CN2", "C3");
        WarFixture::settle(0);
        tool.add(text(2), "CN2", "C3");
        WarFixture::settle(100);
        QCOMPARE(tool.banners().size(), 2);
        AttackInformation *first = tool.banners().first();
        first->onCloseClickHandle();
        WarFixture::settle(200);
        QCOMPARE(tool.banners().size(), 1);
        WarFixture::settle(200); // the second moves up
        WarFixture::settle(600);
        QCOMPARE(tool.banners().first()->y(), 0.0);
        QCOMPARE(tool.banners().first()->opacity(), 1.0);
        QVERIFY(!tool.isAttackInformationRunning());
    }

    // Without the banner's skin an announcement could never be closed: it leaves at once
    // instead of holding one of the five places for good.
    void missingSkinHoldsNoPlace()
    {
        WarFixture f;
        QTemporaryDir empty;
        AppPaths::setAppDir(empty.path());
        BannerLayer bl;
        AttackInfoTool tool(&bl.layer);
        for (int i = 1; i <= 7; ++i)
            tool.add(text(i), "CN2", "C3");
        for (int i = 0; i < 10; ++i)
            WarFixture::settle(10);
        QCOMPARE(tool.banners().size(), 0);
        QCOMPARE(tool.waiting().size(), 0);
        AppPaths::setAppDir(TestEnvironment::appDir());
        tool.add(text(8), "CN2", "C3");
        WarFixture::settle(10);
        QCOMPARE(tool.banners().size(), 1);
    }

    // The centre of the text is the middle of the 67-unit band, for one and for two lines.
    void textCentred_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("one line") << "【碧浦】起兵攻打【霜屿】";
        QTest::newRow("two lines") << "【碧浦港外的一座很长名字的城】起兵攻打【星镜渡以北的另一座城】";
    }
    void textCentred()
    {
        QFETCH(QString, content);
        WarFixture f;
        QVERIFY(f.loadShipped());
        BannerLayer bl;
        AttackInfoTool tool(&bl.layer);
        tool.add(content, "CN2", "C3");
        WarFixture::settle(10);
        QQuickItem *field = tool.banners().first()->part("content");
        const double h = TextFields::textHeight(field);
        QVERIFY(h > 0);
        if (QTest::currentDataTag() == QLatin1String("two lines"))
            QVERIFY(field->property("lineCount").toInt() >= 2);
        QCOMPARE(field->y() + h / 2, AttackInformation::BAND_HEIGHT / 2);
        QCOMPARE(field->height(), h + 10);
    }

    // set_position centres the map on the threatened city; a city that is gone does nothing.
    // The flag shows for an existing influence only.
    void buttons_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("influence");
        QTest::newRow("existing city and influence") << "CN3" << "C3";
        QTest::newRow("city and influence gone") << "CN99" << "C99";
    }
    void buttons()
    {
        QFETCH(QString, city);
        QFETCH(QString, influence);
        WarFixture f;
        QVERIFY(f.loadShipped());
        BannerLayer bl;
        AttackInfoTool tool(&bl.layer);
        tool.add(text(1), city, influence);
        WarFixture::settle(10);
        WarFixture::settle(600);
        AttackInformation *b = tool.banners().first();
        QCOMPARE(b->part("flag")->childItems().size(), GlobalConstant::getInfluence(influence) ? 1 : 0);
        f.clickAt(inScene(b, "set_position"));
        const City c = GlobalConstant::getCity(city);
        QCOMPARE(f.map.calls, c ? QStringList{QString("setMapPosition3 %1 %2").arg(c.PositionX()).arg(c.PositionY())}
                                : QStringList());
        QCOMPARE(tool.banners().size(), 1); // the banner stays
    }

    // After a turn of the stage the banners take the new width and stay stacked at the right.
    void followsTheStage()
    {
        WarFixture f(1680, 1050);
        QVERIFY(f.loadShipped());
        BannerLayer bl;
        AttackInfoTool tool(&bl.layer);
        for (int i = 1; i <= 3; ++i)
            tool.add(text(i), "CN2", "C3");
        for (int i = 0; i < 10; ++i)
            WarFixture::settle(10);
        WarFixture::settle(600);
        f.resize(800, 1280);
        bl.follow();
        tool.setPosition();
        const double W = AttackInformation::logicalStageWidth();
        QCOMPARE(tool.mapToScene(QPointF(0, 0)), QPointF(0, 20 * GlobalConstant::myScale));
        QCOMPARE(tool.mapToScene(QPointF(W, 0)).x(), 800.0); // the right edge of the stage
        for (AttackInformation *b : tool.banners()) {
            QCOMPARE(qRound(b->width()), qRound(W * 0.5));
            QCOMPARE(b->x() + b->width(), W);
        }
        QVERIFY(stacked(tool));
        f.grab("AttackInfo_portrait.png");
    }
};

QTEST_MAIN(tst_AttackInfo)
#include "tst_AttackInfo.moc"
