/*
 * Checks how the battle's secondary windows look, answer and go away. Each test sets up a
 * TestEnvironment, loads a BattleFixture into the global game data and only then builds a
 * BattleStage, whose winContainer receives the windows. Time moves when Clock is advanced, so
 * animations, loads and closings happen at points the test chooses. Windows are held in a QPointer
 * and deferred deletions are flushed by hand, which lets a test prove that a window is really
 * destroyed and not just hidden. Answers come back through callbacks that write to locals of the
 * test.
 */
#include "PlayerPace.h"
#include "AppPaths.h"
#include "Army.h"
#include "BattleActionWin.h"
#include "BattleFixture.h"
#include "BattleModel.h"
#include "BattleRegistration.h"
#include "BattleStage.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "FramePump.h"
#include "GlobalConstant.h"
#include "GreenNumber.h"
#include "Movie.h"
#include "RedNumber.h"
#include "SelectArmy2BattleWin.h"
#include "ShowBattleActionWin.h"
#include "ShowMedal2BattleWin.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"
#include "util/RowList.h"

#include <QtTest>

// The battle's smaller windows on a stage, driven by real taps: the army picker, the phase
// banner, the floating digits and the after-battle report, with their shipped skins.
class tst_BattleHandWindows : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, while init() below runs again before every
    // test function and every data row.
    void initTestCase() { DisplayTypes::registerTypes(); }
    void init() { BattleRegistration::install(); }
    void skinParts_data();
    void skinParts();
    void pickerLayoutButtonsOnAnEmptyList_data();
    void pickerLayoutButtonsOnAnEmptyList();
    void pickerRowsAndToggles();
    void bannerEnds_data();
    void bannerEnds();
    void bannerWithoutMovie();
    void floatingDigits_data();
    void floatingDigits();
    void report();

private:
    static BattleUnitPtr unit(const QString &id, const QString &name, int days, double blood, double attack, double defense);
};

// Builds a record without touching the game tables, so a picker test can choose days, blood,
// attack and defense freely. Full strength is fixed at 1000, which makes a blood of 800 read as 80
// in a picker row.
BattleUnitPtr tst_BattleHandWindows::unit(const QString &id, const QString &name, int days, double blood, double attack,
                                          double defense)
{
    auto u = std::make_shared<BattleUnit>();
    u->id = id;
    u->name = name;
    u->days = days;
    u->blood = blood;
    u->original_blood = 1000;
    u->attack = attack;
    u->defense = defense;
    u->morale = 90;
    return u;
}

// Each row pairs a skin path, without its .qml ending, with the object names that must exist in
// it. A part renamed in a skin fails here under its own name, before a window test trips over a
// null part.
void tst_BattleHandWindows::skinParts_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("picker") << "swfs/win/selectarmy2battle"
                            << QStringList{"content", "contentmask", "select_attack_range", "select_attack", "select_defense",
                                           "select_blood", "attack_range", "attack", "defense", "blood"};
    QTest::newRow("picker row") << "swfs/item/selectarmy2battleitem"
                                << QStringList{"army_name", "army_medal", "army_blood", "army_morale"};
    QTest::newRow("report") << "swfs/win/showmedal2battle"
                            << QStringList{"flag", "supply_money", "army_name", "army_name2", "army_medal", "medal", "content",
                                           "contentmask"};
    QTest::newRow("report row") << "swfs/item/showmedal2battleitem"
                                << QStringList{"group_name", "army_name", "kill", "experience", "status"};
}

void tst_BattleHandWindows::skinParts()
{
    QFETCH(QString, skin);
    QFETCH(QStringList, parts);
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    auto *holder = new QQuickItem(GlobalConstant::winContainer);
    bool loaded = false;
    // The load reports its end through the callback, so the test advances the clock in steps of 10
    // up to 2000 until the flag is set. The flag is a local captured by reference and has to
    // outlive the load.
    new MultiLoader(GlobalConstant::getFilePath2(skin + ".qml"), holder, 0, 0, 0, 0, 1, 0, [&] { loaded = true; });
    QVERIFY(Clock::instance().advanceUntil([&] { return loaded; }, 2000, 10));
    QVERIFY(!holder->childItems().isEmpty());
    QQuickItem *root = holder->childItems().first();
    for (const QString &p : parts)
        QVERIFY2(DisplayTree::find(root, p), qPrintable(p));
    // Two frames are needed because the report shows frame 1 for a row with full 1 and frame 2 for
    // a row with full 0, as report() checks.
    if (skin.endsWith("showmedal2battleitem"))
        QCOMPARE(qobject_cast<Movie *>(DisplayTree::find(root, "status"))->totalFrames(), 2);
    // The holder leaves winContainer before the banners below are put there.
    delete holder;
    // the banner: three frames, each with its own `action` animation
    for (int frame = 1; frame <= 3; ++frame) {
        // The second constructor argument selects the frame of the skin, and the check on
        // currentFrame() holds the two together. Each banner is disposed of before the next is
        // made.
        QPointer<ShowBattleActionWin> b = new ShowBattleActionWin(GlobalConstant::winContainer, frame);
        Clock::instance().advance(10);
        QVERIFY(b && b->action());
        QVERIFY(b->action()->totalFrames() > 1);
        QCOMPARE(qobject_cast<Movie *>(b->skin())->currentFrame(), frame);
        b->Dispose();
    }
}

// Pairs each layout button with the number its callback must receive. The numbers 1 to 4 stand for
// the buttons; picking a unit answers 0, as pickerRowsAndToggles() shows.
void tst_BattleHandWindows::pickerLayoutButtonsOnAnEmptyList_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::newRow("range") << "attack_range" << 1;
    QTest::newRow("attack") << "attack" << 2;
    QTest::newRow("defence") << "defense" << 3;
    QTest::newRow("hit points") << "blood" << 4;
}

void tst_BattleHandWindows::pickerLayoutButtonsOnAnEmptyList()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    QList<int> answers;
    QPointer<SelectArmy2BattleWin> w =
        new SelectArmy2BattleWin(GlobalConstant::winContainer, {}, [&](int k, const BattleUnitPtr &r) {
            // The answer is stored before the check, because a failing QVERIFY inside a lambda
            // returns from the lambda alone and the test goes on.
            answers << k;
            QVERIFY(!r);
        });
    Clock::instance().advance(50);
    QCOMPARE(w->rows()->count(), 0);
    // The scene point is worked out once, before the first tap, since the button may no longer
    // exist for the second.
    const QPointF at = w->part(button)->mapToScene(QPointF(20, 20));
    stage.clickAt(at);
    stage.clickAt(at); // the second tap finds the picker gone
    Clock::instance().advance(10);
    // deleteLater() normally waits for the event loop. Sending the DeferredDelete events here
    // carries the deletions out at once, so the QPointer can be checked for null below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Comparing the whole list proves the number of answers as well as the kind: a second answer
    // from the second tap would make it two entries long.
    QCOMPARE(answers, QList<int>{kind});
    QVERIFY(!w);
}

void tst_BattleHandWindows::pickerRowsAndToggles()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 800, 1280);
    // The values are chosen so that each sort gives a recognisable order. Only x2 has days left;
    // it also has the highest blood and defense and the lowest attack.
    const QList<BattleUnitPtr> list{unit("A1", "第1步兵师", 0, 500, 30, 5), unit("x2", "远方师", 2, 900, 10, 9),
                                    unit("B3", "第3师", 0, 800, 20, 1)};
    QList<QPair<int, BattleUnitPtr>> answers;
    QPointer<SelectArmy2BattleWin> w = new SelectArmy2BattleWin(
        GlobalConstant::winContainer, list, [&](int k, const BattleUnitPtr &r) { answers.append({k, r}); });
    Clock::instance().advance(50);
    auto order = [&] {
        QStringList ids;
        for (const BattleUnitPtr &u : w->shown())
            ids << u->id;
        return ids.join(' ');
    };
    // Before any toggle x2 stands last although its 900 blood is the highest. Of the two arrived
    // units, B3 with 800 comes before A1 with 500.
    QCOMPARE(order(), QString("B3 A1 x2"));
    RowList *rows = w->rows();
    QCOMPARE(rows->count(), 3);
    auto text = [&](int i, const char *part) { return DisplayTree::find(rows->rowSkin(i), part)->property("text").toString(); };
    // A unit still on its way carries its remaining days after the name, here 2, and its row is
    // dimmed to 0.6.
    QCOMPARE(text(2, "army_name"), QString("远方师·2"));
    QCOMPARE(rows->row(2)->opacity(), 0.6);
    QCOMPARE(text(0, "army_name"), QString("第3师"));
    QCOMPARE(text(0, "army_blood"), QString("80"));
    QCOMPARE(text(0, "army_morale"), QString("90"));
    QCOMPARE(text(1, "army_medal"), QString()); // A1 holds no medal
    // the toggles share one direction flag
    stage.click(w->part("select_attack"));
    // The first toggle sorts downwards, attack 30, 20, 10. The second flips the flag and gives 10,
    // 20, 30. The third is on defense but flips the same flag, so it sorts downwards again: 9, 5,
    // 1. After a toggle, days no longer hold x2 at the end.
    QCOMPARE(order(), QString("A1 B3 x2"));
    stage.click(w->part("select_attack"));
    QCOMPARE(order(), QString("x2 B3 A1"));
    stage.click(w->part("select_defense"));
    // The steps below rely on this order: row 0 is x2, still on its way, and row 1 is A1, which is
    // list.at(0).
    QCOMPARE(order(), QString("x2 A1 B3"));
    Clock::instance().advance(50);
    // a unit still on its way cannot be picked: the player is told when it arrives
    stage.click(rows->row(0));
    Clock::instance().advance(10);
    QVERIFY(answers.isEmpty() && w);
    QQuickItem *told = BattleStage::shownMessage();
    QVERIFY(told);
    QCOMPARE(DisplayTree::find(told, "content")->property("text").toString(), QString("【远方师】尚在途中，2回合后方可上场。"));
    // This tap outside the message closes the message alone. The same point closes the picker at
    // the end of the test, when no message lies above it.
    stage.clickAt(QPointF(4, 4));
    Clock::instance().advance(10);
    QVERIFY(!BattleStage::shownMessage() && w);
    // a long press picks nothing
    const QPoint p = rows->row(1)->mapToScene(QPointF(300, 40)).toPoint();
    // Press and release are sent separately so that the clock can run 600 between them, which
    // turns the tap into a long press.
    PlayerPace::beforePress(stage.window(), p);
    QTest::mousePress(stage.window(), Qt::LeftButton, {}, p);
    Clock::instance().advance(600);
    QTest::mouseRelease(stage.window(), Qt::LeftButton, {}, p);
    QVERIFY(answers.isEmpty() && w);
    // a tap on an arrived unit hands back that very record
    stage.click(rows->row(1));
    Clock::instance().advance(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(answers.size(), 1);
    // Kind 0 means that a unit was picked. The comparison below is between shared pointers, so an
    // equal copy of the record would fail it.
    QCOMPARE(answers.first().first, 0);
    QVERIFY(answers.first().second == list.at(0));
    QVERIFY(!w);
    // the backdrop closes it without an answer
    w = new SelectArmy2BattleWin(GlobalConstant::winContainer, list, [&](int k, const BattleUnitPtr &r) { answers.append({k, r}); });
    Clock::instance().advance(50);
    stage.clickAt(QPointF(4, 4));
    Clock::instance().advance(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    // The second picker writes to the same list, so a size still at 1 shows that closing it by the
    // backdrop called nothing.
    QCOMPARE(answers.size(), 1);
}

// Each row names a way for the banner to go. "end" has no branch of its own in bannerEnds(): it
// simply lets the animation run out.
void tst_BattleHandWindows::bannerEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("its animation ends") << "end";
    QTest::newRow("the back action") << "back";
    QTest::newRow("the window layer emptied") << "emptied";
    QTest::newRow("a resize restarts it") << "resize";
}

void tst_BattleHandWindows::bannerEnds()
{
    QFETCH(QString, how);
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    int called = 0;
    QPointer<ShowBattleActionWin> b = new ShowBattleActionWin(GlobalConstant::winContainer, 2, [&] { ++called; });
    Clock::instance().advance(10);
    QVERIFY(b->action());
    // Read now, because the banner may be gone by the time the wait below needs its length.
    const int length = b->action()->totalFrames();
    // half the stage wide in landscape, centred
    const QRectF r = b->holder()->mapRectToScene(QRectF(0, 0, b->skin()->width(), b->skin()->height()));
    // The stage is 1680 x 1050, so half its width is 840 and its centre is (840, 525). The
    // tolerances absorb rounding in the scaling.
    QVERIFY(qAbs(r.width() - 840) < 2);
    QVERIFY(qAbs(r.center().x() - 840) < 2 && qAbs(r.center().y() - 525) < 2);
    // Ten frames at 24 a second. The check asks only for more than 5, so it does not depend on the
    // exact start of the animation.
    Clock::instance().advance(10 * 1000 / 24);
    QVERIFY(b->action()->currentFrame() > 5);
    stage.clickAt(QPointF(840, 525)); // the field under it takes no tap; the banner stays
    stage.clickAt(QPointF(5, 5));
    QVERIFY(b && b->isOnStage());
    if (how == "back") {
        // Leaving the scene must run the callback at once: for "back" and "emptied" no time passes
        // between here and the check that called is 1.
        b->setParentItem(nullptr);
    } else if (how == "emptied") {
        // childItems() returns a list by value, so the loop is not disturbed when items leave the
        // container.
        for (QQuickItem *c : GlobalConstant::winContainer->childItems())
            c->setParentItem(nullptr);
    } else if (how == "resize") {
        GlobalConstant::applyStageSize(800, 1280);
        GlobalConstant::refreshWindowsSize();
        // The new size starts the animation over without counting as an end, hence called is still
        // 0 below and the later wait allows for a full run again.
        QCOMPARE(b->action()->currentFrame(), 1);
        Clock::instance().advance(100);
        const QRectF p = b->holder()->mapRectToScene(QRectF(0, 0, b->skin()->width(), b->skin()->height()));
        QVERIFY(qAbs(p.width() - 720) < 2); // 90 % in portrait
        QCOMPARE(called, 0);
    }
    // The limit is the whole animation plus four frames of leeway.
    if (how == "end" || how == "resize")
        QVERIFY(Clock::instance().advanceUntil([&] { return called > 0; }, (length + 4) * 1000 / 24, 5));
    QCOMPARE(called, 1);
    // The extra time would expose a second call of the callback, for example one from the
    // animation after the banner had already been removed.
    Clock::instance().advance(500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!b);
    QCOMPARE(called, 1);
}

void tst_BattleHandWindows::bannerWithoutMovie()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    const QString app = env.root() + "/nobanner";
    QDir().mkpath(app + "/asset");
    // The new directory holds an empty asset folder, so the banner finds no skin there. The path
    // is global and is put back before the first check that follows, because a failed check
    // returns at once and would leave the wrong path to later tests.
    AppPaths::setAppDir(app);
    int called = 0;
    QPointer<ShowBattleActionWin> b = new ShowBattleActionWin(GlobalConstant::winContainer, 1, [&] { ++called; });
    Clock::instance().advance(100); // closes on the next frame, so the battle goes on
    AppPaths::setAppDir(TestEnvironment::appDir());
    QCOMPARE(called, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!b);
    // the continuation of a battle that is gone runs nothing
    QPointer<BattleActionWin> win = qobject_cast<BattleActionWin *>(
        WindowRegistry::open("BattleActionWin", {"N1", "N2", 0, "CN1", "CN3", true}));
    Clock::instance().advance(50);
    QVERIFY(win);
    QVERIFY(GlobalConstant::winContainer->childItems().size() == 2); // the battle and its banner
    // Removing the banner also ends it, as in the "emptied" case of bannerEnds(), but this time
    // the battle it would continue has left the stage as well. The 500 that follow give a wrong
    // continuation time to show itself.
    for (QQuickItem *c : GlobalConstant::winContainer->childItems())
        c->setParentItem(nullptr);
    Clock::instance().advance(500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!win);
    QVERIFY(GlobalConstant::winContainer->childItems().isEmpty()); // no picker or list came after
}

// The sign selects the colour and is not drawn. The fraction is cut off, not rounded: -12.7 shows
// 12 in red.
void tst_BattleHandWindows::floatingDigits_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("green");
    QTest::newRow("a gain") << 305.0 << "305" << true;
    QTest::newRow("a loss") << -305.0 << "305" << false;
    QTest::newRow("nothing is red") << 0.0 << "0" << false;
    QTest::newRow("a fraction of a hit") << -12.7 << "12" << false;
}

void tst_BattleHandWindows::floatingDigits()
{
    QFETCH(double, amount);
    QFETCH(QString, digits);
    QFETCH(bool, green);
    TestEnvironment env;
    BattleFixture f(env);
    f.set("hero", "N1", "Content", "");
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    QPointer<BattleActionWin> win = qobject_cast<BattleActionWin *>(
        WindowRegistry::open("BattleActionWin", {"N1", "N2", 0, "CN1", "CN3", true}));
    Clock::instance().advance(50);
    QVERIFY(win && win->skin());
    // The rate is 48 when the number is made and 24 while it flies. The two values differ so that
    // the test can tell a lifetime counted in frames, fixed at creation, from one measured in
    // seconds.
    FramePump::instance().setFrameRate(48);
    QQuickItem *layer = DisplayTree::find(win->holder(), "nBloodContainer");
    QVERIFY(layer);
    // The layer is compared with its own earlier count, and the new number is then taken as its
    // last child.
    const int before = int(layer->childItems().size());
    win->floatNumber(true, BattleSlots::HEADQUARTERS, amount);
    QCOMPARE(int(layer->childItems().size()), before + 1);
    QQuickItem *holder = layer->childItems().last();
    QVERIFY(holder->objectName().startsWith("blood"));
    QString shown;
    double x = 0;
    for (QQuickItem *c : holder->childItems()) {
        auto *d = qobject_cast<BattleDigit *>(c);
        QVERIFY(d);
        QCOMPARE(bool(qobject_cast<GreenNumber *>(d)), green);
        QCOMPARE(bool(qobject_cast<RedNumber *>(d)), !green);
        QCOMPARE(d->x(), x); // side by side, no gaps
        x += d->width();
        // Digit frames count from 1 while digits count from 0, so 305 is made of frames 4, 1 and
        // 6.
        shown += QString::number(d->currentFrame() - 1);
    }
    QCOMPARE(shown, digits);
    // centred on the slot
    QQuickItem *slot = win->slotItem(true, BattleSlots::HEADQUARTERS);
    QVERIFY(qAbs(holder->x() + holder->width() / 2 - (slot->x() + slot->width() / 2)) < 1);
    // it rises 4 a frame for as many frames as the rate had when it was made
    QPointer<QQuickItem> g(holder);
    const double y0 = holder->y();
    FramePump::instance().setFrameRate(24);
    // A frame lasts 41.67 ms. Integer division gives 416, just short of ten frames, so 1 is added;
    // ten frames at 4 each make the 40 checked below.
    Clock::instance().advance(10 * 1000 / 24 + 1);
    QVERIFY(g);
    QCOMPARE(y0 - g->y(), 40.0);
    // The total is now 1958 ms, under 47 frames, so a number that lives 48 frames still shows. The
    // next step brings it to 2042 ms, just past 49 frames, and it must be gone.
    Clock::instance().advance(37 * 1000 / 24);
    QVERIFY(g && g->isVisible());
    Clock::instance().advance(2 * 1000 / 24 + 1);
    // Gone may mean deleted, hidden or taken out of the scene; each of them satisfies the check.
    QVERIFY(!g || !g->isVisible() || !g->parentItem());
    win->Dispose();
}

void tst_BattleHandWindows::report()
{
    TestEnvironment env;
    BattleFixture f(env);
    QVERIFY(f.load());
    BattleStage stage(env.dataRoot(), 1680, 1050);
    // The keys of a row differ from the part names in places: exp feeds "experience" and full
    // selects the frame of "status".
    const QVariantList rows{QVariantMap{{"id", "A1"}, {"group_name", "第一军团"}, {"army_name", "第1步兵师"}, {"kill", 250000},
                                        {"exp", 50}, {"full", 1}, {"supply_money", 350}},
                            QVariantMap{{"id", "A2"}, {"group_name", ""}, {"army_name", "第2炮兵师"}, {"kill", 100000},
                                        {"exp", 3}, {"full", 0}, {"supply_money", 0}}};
    QPointer<ShowMedal2BattleWin> w = new ShowMedal2BattleWin(GlobalConstant::winContainer, rows, "C1");
    Clock::instance().advance(100);
    QCOMPARE(w->part("supply_money")->property("text").toString(), QString("350"));
    RowList *list = w->rowList();
    QCOMPARE(list->count(), 2);
    auto text = [&](int i, const char *p) { return DisplayTree::find(list->rowSkin(i), p)->property("text").toString(); };
    // 万 is 10 000, so 250000 kills read 25.0万.
    QCOMPARE(text(0, "kill"), QString("25.0万"));
    QCOMPARE(text(1, "kill"), QString("10.0万")); // the column reads in one unit
    QCOMPARE(text(0, "experience"), QString("50"));
    QCOMPARE(text(0, "army_name"), QString("第1步兵师"));
    QCOMPARE(qobject_cast<Movie *>(DisplayTree::find(list->rowSkin(0), "status"))->currentFrame(), 1);
    QCOMPARE(qobject_cast<Movie *>(DisplayTree::find(list->rowSkin(1), "status"))->currentFrame(), 2);
    // no medal: the medal area keeps the skin's own look
    QCOMPARE(w->part("army_name2")->property("text").toString(), QString("本战未授勋章"));
    QVERIFY(w->part("medal")->childItems().isEmpty());
    // a resize keeps one flag and rebuilds the rows
    GlobalConstant::applyStageSize(800, 1280);
    GlobalConstant::refreshWindowsSize();
    Clock::instance().advance(100);
    // A window that added a flag on each layout would hold two by now. The row list is still read
    // through the pointer taken before the resize, so the object has to survive it.
    QCOMPARE(w->part("flag")->childItems().size(), 1);
    QCOMPARE(list->count(), 2);
    stage.clickAt(QPointF(4, 4));
    Clock::instance().advance(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    // with a medal: the army, its medal and the badge
    w = new ShowMedal2BattleWin(GlobalConstant::winContainer, rows, "C1", "A1", "MA2");
    Clock::instance().advance(100);
    // The army's name is expected from the game data under the id A1, not from the row, so the
    // fixture must be loaded. The medal id is likewise shown as a name.
    QCOMPARE(w->part("army_name2")->property("text").toString(), GlobalConstant::getArmy("A1").Name());
    QCOMPARE(w->part("army_medal")->property("text").toString(), QString("北陆金星勋章"));
    QCOMPARE(w->part("medal")->childItems().size(), 1);
    // an empty report: no rows, nothing spent
    w->Dispose();
    // The previous window was disposed of first, because assigning to the QPointer drops the only
    // handle the test has on it.
    w = new ShowMedal2BattleWin(GlobalConstant::winContainer, {}, "C1");
    Clock::instance().advance(100);
    QCOMPARE(w->rowList()->count(), 0);
    QCOMPARE(w->part("supply_money")->property("text").toString(), QString("0"));
    w->Dispose();
}

QTEST_MAIN(tst_BattleHandWindows)
#include "tst_BattleHandWindows.moc"
