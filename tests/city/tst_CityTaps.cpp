#include "City.h"
#include "CityAffairWin.h"
#include "CityFigures.h"
#include "CityGame.h"
#include "DisplayTree.h"
#include "FastTaps.h"
#include "Influence.h"
#include "InfluenceActionWin.h"
#include "util/RowList.h"

#include <QtTest>

// Fast taps on the city windows' confirmations and switches, as real mouse events: every
// gesture acts once or not at all, and never on what a closing message uncovers.
class tst_CityTaps : public QObject
{
    Q_OBJECT
private:
    static QPointF centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    static QQuickItem *messagePart(const char *name)
    {
        auto *m = qobject_cast<GameWin *>(ShellFixture::shownMessage());
        return m ? m->part(QLatin1String(name)) : nullptr;
    }

private slots:
    void oneActionPerGesture_data()
    {
        FastTaps::addRows({"升级 确定", "金库转入 确定", "税收自动上缴", "攻击（无地图）", "全国自动上缴"});
    }
    void oneActionPerGesture()
    {
        QFETCH(QString, control);
        QFETCH(int, gesture);
        QFETCH(int, actions);
        CityGame g;
        QVERIFY(g.load());
        const City cn1 = GlobalConstant::getCity("CN1");
        const Influence c1 = GlobalConstant::getInfluence("C1");
        cn1.setPeople(1e9);
        c1.setMoney(1e10 - c1.Money());
        cn1.addExtraContent(2, 0);
        cn1.setCityMoney(500 - cn1.getCityMoney());
        const double money = c1.Money();
        const QString level = cn1.LevelID();
        auto *w = g.open<CityAffairWin>("CN1");
        QQuickWindow *stage = g.stage->window();
        int done = -1;
        if (control == "升级 确定" || control == "金库转入 确定") {
            g.click(w->part(control == "升级 确定" ? "set_level" : "set_tax"));
            QVERIFY(messagePart("confirm"));
            FastTaps::perform(stage, centre(messagePart("confirm")), gesture);
            if (control == "升级 确定")
                done = cn1.LevelID() == level ? 0 : (cn1.LevelID() == "L4" ? 1 : 2);
            else
                done = c1.Money() == money ? 0 : int(std::round((c1.Money() - money) / 500));
            // Confirmed once, or still asked.
            QCOMPARE(qobject_cast<ConfirmWin *>(ShellFixture::shownMessage()) != nullptr, actions == 0);
        } else if (control == "税收自动上缴") {
            FastTaps::perform(stage, centre(w->part("auto_tax")), gesture);
            done = CityFigures::isAutoTax(cn1) ? 1 : 0;
        } else if (control == "攻击（无地图）") {
            // Without a map there is no target pick: the alert says so.
            QVERIFY(!GlobalConstant::myMainGame);
            FastTaps::perform(stage, centre(w->part("army_action")), gesture);
            // The alert stays up: the second click of a double click does not close it unseen.
            done = qobject_cast<AlertWin *>(ShellFixture::shownMessage()) ? 1 : 0;
        } else if (control == "全国自动上缴") {
            auto *actionsWin = g.open<InfluenceActionWin>("C1");
            Clock::instance().advance(50);
            FastTaps::perform(stage, centre(DisplayTree::part(actionsWin->rows()->rowSkin(2), "action")), gesture);
            done = qobject_cast<AlertWin *>(ShellFixture::shownMessage()) ? 1 : 0;
            QCOMPARE(CityFigures::isAutoTax(cn1), actions == 1);
            QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 2);
        }
        QCOMPARE(done, actions);
        // Nothing else was touched: the switch beside the confirmations, the other windows.
        if (control != "税收自动上缴" && control != "全国自动上缴")
            QVERIFY(!CityFigures::isAutoTax(cn1));
        QVERIFY(g.opened.isEmpty());
        QVERIFY(w->parentItem());
    }
};

QTEST_MAIN(tst_CityTaps)
#include "tst_CityTaps.moc"
