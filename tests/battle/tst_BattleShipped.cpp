#include "BattleFixture.h"
#include "BattleModel.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "Member.h"
#include "StoryInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QtTest>

#include <memory>

// Every front of the shipped scenarios fought to its end: along each traffic line between
// the cities of two influences, the first city's influence attacks the second with its
// leader of the most Control, the battle played automatically from the first turn. Every
// battle is decided, within the last round, and the report reaches the game.
class tst_BattleShipped : public QObject
{
    Q_OBJECT
private slots:
    void everyFrontEnds();
};

void tst_BattleShipped::everyFrontEnds()
{
    TestEnvironment env(5);
    std::unique_ptr<Member> member;
    if (!GlobalConstant::myMember) {
        member = std::make_unique<Member>();
        GlobalConstant::myMember = member.get();
    }
    const QStringList files = QDir(TestEnvironment::appDir() + "/asset/game").entryList({"s*.sqlite"}, QDir::Files, QDir::Name);
    int battles = 0;
    for (const QString &file : files) {
        if (file.contains("_base") || file == "story.sqlite")
            continue;
        StoryInfo story("game/" + file);
        QVERIFY2(story.isLoaded, qPrintable(file));
        GlobalConstant::dataStoryInfo = &story;
        auto strongest = [&](const QString &influence) {
            QString best;
            double most = -1;
            for (const RowRecordPtr &h : story.getAllHero())
                if (h->text("InfluenceID") == influence && h->number("Control") > most)
                    best = h->text("ID"), most = h->number("Control");
            return best;
        };
        QSet<QString> seen;
        for (const RowRecordPtr &city : story.getAllCity())
            for (const RowRecordPtr &line : story.getCity2Taffic(city->text("ID"))) {
                const QString a = line->text("City1"), b = line->text("City2");
                const RowRecordPtr ca = story.getCity(a), cb = story.getCity(b);
                if (!ca || !cb || seen.contains(a + "|" + b))
                    continue;
                seen.insert(a + "|" + b);
                const QString ia = ca->text("InfluenceID"), ib = cb->text("InfluenceID");
                if (ia.isEmpty() || ib.isEmpty() || ia == ib)
                    continue;
                GlobalConstant::InfluenceID = ia;
                HeadlessBattleView view;
                BattleModel battle(strongest(ia), strongest(ib), int(line->number("Type")) == 1 ? 1 : 0, a, b, true);
                const int r = BattleFixture::runAuto(battle, view);
                QVERIFY2(r != 0, qPrintable(file + ": " + a + " against " + b));
                QVERIFY(battle.nRound <= BattleModel::MAX_ROUNDS + 1);
                QVERIFY(view.isFinished);
                ++battles;
            }
        GlobalConstant::dataStoryInfo = nullptr;
    }
    QVERIFY(battles > 0);
    qInfo("%d battles fought", battles);
    if (member)
        GlobalConstant::myMember = nullptr;
}

QTEST_GUILESS_MAIN(tst_BattleShipped)
#include "tst_BattleShipped.moc"
