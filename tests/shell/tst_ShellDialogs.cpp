/*
 * Drives the shell's messages, confirmations, loading overlay, pick list, scroller, word filter,
 * text entry and music, and checks what they leave behind. Tests that need the shell build a
 * TestEnvironment, then a ShellFixture on its data root, and look for windows in GlobalConstant's
 * containers. Time moves when a test calls Clock::instance().advance(), which brings in skins and
 * finishes snap-backs. The app directory, word list, member and speaker lookup are shared by the
 * whole process, so a test that replaces one puts it back at its end.
 */
#include "AlertWin.h"
#include "AppPaths.h"
#include "Backdrop.h"
#include "Clock.h"
#include "ConfirmWin.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "ShellFixture.h"
#include "TestEnvironment.h"
#include "media/GameMusic.h"
#include "media/GameMusicEffect.h"
#include "util/EasingAction.h"
#include "util/TextFilter.h"
#include "win/InputKeyboardWin.h"
#include "win/SelectItem2MapWin.h"

#include <QQuickItem>
#include <QtTest>

class tst_ShellDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Messages one at a time, in queue order, also when a callback queues another.
    void queueOrder()
    {
        TestEnvironment env;
        // The fixture works on the environment's data root, so it is declared second and therefore
        // destroyed first.
        ShellFixture fx(env.dataRoot());
        QStringList log;
        // "a" is shown at once. Its callback runs when it closes and queues "c" while "b" is
        // already waiting, so "c" has to come last.
        GlobalConstant::addInformationWin(1, "a", false, QString(), [&] {
            log << "a closed";
            GlobalConstant::addInformationWin(1, "c");
        });
        GlobalConstant::addInformationWin(1, "b");
        QCOMPARE(ShellFixture::childCount(GlobalConstant::infoContainer), 1);
        GlobalConstant::showInformationWin(); // never two at once
        QCOMPARE(ShellFixture::childCount(GlobalConstant::infoContainer), 1);
        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            auto *alert = qobject_cast<AlertWin *>(ShellFixture::shownMessage());
            QVERIFY(alert);
            shown << alert->content();
            QCOMPARE(alert->speakerName(), QString("事务官"));
            // Taking the alert out of its parent is what closes it: that runs its callback and
            // brings up the next message, which the next round of the loop picks up.
            alert->setParentItem(nullptr);
        }
        QCOMPARE(shown, (QStringList{"a", "b", "c"}));
        QCOMPARE(log, QStringList{"a closed"});
        QVERIFY(!ShellFixture::shownMessage());
    }

    void backdropAndSpeaker()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        int closed = 0;
        // The lookup returns an image path and a speaker name. "H1" is the one id it knows; other
        // ids get an empty pair.
        GlobalConstant::onFindSpeaker = [](const QString &hero) {
            return hero == "H1" ? QPair<QString, QString>("images/waiter.png", "张将军") : QPair<QString, QString>();
        };
        // The trailing 0 is the argument handed back to the callback. The callback adds it to
        // closed, so any other number passed instead would show in the sum.
        GlobalConstant::addInformationWin(1, "x", false, "H1", [&](const QVariant &v) { closed += v.toInt(); }, {}, 0);
        GlobalConstant::addInformationWin(1, "y");
        auto *a = qobject_cast<AlertWin *>(ShellFixture::shownMessage());
        QCOMPARE(a->speakerName(), QString("张将军"));
        // The window reacts to taps after its skin has arrived, and the skin arrives when the
        // clock moves.
        Clock::instance().advance(10);
        a->tapBackground();
        QCOMPARE(closed, 0); // called with args 0
        auto *b = qobject_cast<AlertWin *>(ShellFixture::shownMessage());
        QVERIFY(b && b != a);
        // "y" was queued without a hero id, so it falls back to the default speaker although the
        // lookup is still set.
        QCOMPARE(b->speakerName(), QString("事务官"));
        // The lookup is static and would otherwise answer for the messages of later tests.
        GlobalConstant::onFindSpeaker = nullptr;
        b->setParentItem(nullptr);
    }

    void confirmArgs_data()
    {
        // An invalid QVariant stands for "no argument". A valid 0 is still an argument and must
        // come back as 0, not be taken for a missing one.
        QTest::addColumn<QVariant>("args");
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes without args") << QVariant() << true;
        QTest::newRow("no with 0") << QVariant(0) << false;
        QTest::newRow("yes with a path") << QVariant("save/x.sqlite") << true;
    }
    void confirmArgs()
    {
        QFETCH(QVariant, args);
        QFETCH(bool, yes);
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        QVariantList got;
        int plain = 0;
        // One recorder serves both answers, so the list shows that exactly one callback ran and
        // what it was given.
        auto record = [&](const QVariant &v) { got << v; };
        // The two forms of the call take different callbacks: with an argument they receive a
        // QVariant, without one they take nothing and are merely counted.
        if (args.isValid())
            GlobalConstant::addInformationWin(2, "q", false, QString(), record, record, args);
        else
            GlobalConstant::addInformationWin(2, "q", false, QString(), [&] { ++plain; }, [&] { ++plain; });
        Clock::instance().advance(10);
        auto *c = qobject_cast<ConfirmWin *>(ShellFixture::shownMessage());
        QVERIFY(c && c->skin());
        c->tapBackground(); // a backdrop tap does nothing
        QVERIFY(c->parentItem());
        // tapControl() reports whether the named control could be tapped, so a skin lacking that
        // button fails here and not in the later checks.
        QVERIFY(c->tapControl(yes ? "confirm" : "cancel"));
        QVERIFY(!ShellFixture::shownMessage());
        if (args.isValid())
            QCOMPARE(got, QVariantList{args});
        else
            QCOMPARE(plain, 1);
    }

    // A confirmation without its skin is answered "no" by a backdrop tap.
    void confirmWithoutSkinHasWayOut()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        // The app directory is a private one under the test's root, so removing the skin there
        // leaves the real assets alone. It must be switched before the message is queued, because
        // the window loads its skin from it.
        const QString app = ShellFixture::makeAppDir(env.root(), {});
        QFile::remove(app + "/asset/swfs/win/confirm.qml");
        AppPaths::setAppDir(app);
        int no = 0;
        GlobalConstant::addInformationWin(2, "q", false, QString(), {}, [&] { ++no; });
        Clock::instance().advance(10);
        auto *c = qobject_cast<ConfirmWin *>(ShellFixture::shownMessage());
        QVERIFY(c && c->isSkinMissing());
        // Without a skin there are no buttons to tap, so the back rule must also let the player
        // out by closing the window.
        QCOMPARE(c->backRule(), GameWin::BackRule::Close);
        c->tapBackground();
        QCOMPARE(no, 1);
        QVERIFY(!ShellFixture::shownMessage());
        // The app directory is process-wide, and later tests need the real skins again.
        AppPaths::setAppDir(TestEnvironment::appDir());
    }

    void clearContainerForgetsOverlay()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        GlobalConstant::setLoadingText("一");
        // The second text replaces the first on the same overlay; a second overlay would make the
        // child count 2.
        GlobalConstant::setLoadingText("二");
        QCOMPARE(ShellFixture::childCount(GlobalConstant::ctrlContainer), 1);
        QCOMPARE(GlobalConstant::myLoadingMC->loadingText(), QString("二"));
        GlobalConstant::clearContainer();
        // The pointer has to be cleared along with the container. Otherwise the next
        // setLoadingText() would write to an overlay that is gone instead of making a new one.
        QVERIFY(!GlobalConstant::myLoadingMC);
        GlobalConstant::setLoadingText("三");
        QCOMPARE(ShellFixture::childCount(GlobalConstant::ctrlContainer), 1);
        GlobalConstant::closeLoading();
        // One pass of the event loop before counting, so that the check holds even if the overlay
        // is removed with a delay.
        QCoreApplication::processEvents();
        QCOMPARE(ShellFixture::childCount(GlobalConstant::ctrlContainer), 0);
    }

    void windowLayout_data()
    {
        TestEnvironment::addOrientations();
    }
    // The skin fits 90 % of the logical stage, centred, again after a resize.
    void windowLayout()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        TestEnvironment env;
        // The window is built on a 1680 x 1050 stage and resized afterwards, so the checks below
        // see the second layout, not the first.
        ShellFixture fx(env.dataRoot(), 1680, 1050);
        auto *win = new SelectItem2MapWin(GlobalConstant::winContainer, "选择目标", {});
        Clock::instance().advance(10);
        GlobalConstant::applyStageSize(w, h);
        GlobalConstant::refreshWindowsSize();
        // Windows are laid out in logical units, which are stage pixels divided by myScale: at a
        // scale of 0.5, a stage 800 pixels wide is 1600 units wide.
        const double lw = w / GlobalConstant::myScale, lh = h / GlobalConstant::myScale;
        QQuickItem *holder = win->holder();
        const double hw = holder->width() * holder->scale(), hh = holder->height() * holder->scale();
        // The skin keeps its proportions, so one side reaches 90 % and the other may fall short.
        // The slack of about one unit covers the cut to whole numbers.
        QVERIFY(qAbs(hw - int(lw * 0.9)) < 1.01 || qAbs(hh - int(lh * 0.9)) < 1.01);
        QVERIFY(hw <= lw * 0.9 + 1 && hh <= lh * 0.9 + 1);
        // Centred means equal margins: twice the left margin plus the width gives the stage width,
        // and likewise for the height.
        QCOMPARE(qRound(holder->x() * 2 + hw), qRound(lw));
        QCOMPARE(qRound(holder->y() * 2 + hh), qRound(lh));
        QCOMPARE(win->background()->size(), QSizeF(lw, lh));
    }

    void pickSort()
    {
        // The order "10" is a string on purpose: compared as text it would come before 2, compared
        // as a number it comes last. The two items of order 2 stand as "b", "A" here and are put
        // right by name.
        QVariantList items{QVariantMap{{"order", 2}, {"name", "b"}}, QVariantMap{{"order", 1}, {"name", "z"}},
                           QVariantMap{{"order", "10"}, {"name", "c"}}, QVariantMap{{"order", 2}, {"name", "A"}}};
        SelectItem2MapWin::sortItems(items);
        QStringList names;
        for (const QVariant &v : items)
            names << v.toMap().value("name").toString();
        QCOMPARE(names, (QStringList{"z", "A", "b", "c"}));
    }

    // A tap on a row gives [item] once; a drag picks nothing; other closes give [].
    void pickCallbacks()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        QList<QVariantList> calls;
        QVariantList items{QVariantMap{{"name", "b"}, {"id", 2}}, QVariantMap{{"name", "a"}, {"id", 1}},
                           QVariantMap{{"id", 9}}};
        auto *win = new SelectItem2MapWin(GlobalConstant::winContainer, "选择主帅", items,
                                          [&](const QVariantList &l) { calls << l; });
        Clock::instance().advance(10);
        // Sorted: the nameless item first (an empty slot), then "a", "b".
        QCOMPARE(win->rowCount(), 2);
        QVERIFY(!win->row(0));
        // Rows are 70 units apart, and the empty slot keeps its place: row 2 starts at 2 * 70 =
        // 140.
        QCOMPARE(win->row(2)->y(), 140.0);
        win->onRowPress(1, {100, 100});
        win->onRowRelease(1, {100, 125}); // moved 25: a drag
        QCOMPARE(calls.size(), 0);
        win->onRowPress(1, {100, 100});
        Clock::instance().advance(100);
        // The pointer moved 5 and 10 units in 100 ms, which still counts as a tap. The press was
        // on row 1, but row 2 is picked, the item with id 2.
        win->onRowRelease(2, {105, 110}); // the row under the pointer at release
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().first().toMap().value("id").toInt(), 2);
        // The window is torn down after the pick. If that reported a close as well, a second call
        // with an empty list would appear here.
        QCoreApplication::processEvents();
        QCOMPARE(calls.size(), 1);

        calls.clear();
        new SelectItem2MapWin(GlobalConstant::winContainer, "选择国家", items, [&](const QVariantList &l) { calls << l; });
        Clock::instance().advance(10);
        // The container is cleared from outside, with no tap on the window; whoever waits for the
        // pick must still get one empty answer.
        GlobalConstant::clearContainer();
        QCOMPARE(calls, QList<QVariantList>{QVariantList{}});
    }

    void pickNotClosableEmptyStillCloses()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        // An empty answer adds 1 and a real pick 100, so a total of 1 means exactly one empty
        // answer.
        int calls = 0;
        // The last argument asks for a window that cannot be closed. With no items there would be
        // nothing to pick and no way out, so the window allows closing anyway.
        auto *win = new SelectItem2MapWin(GlobalConstant::winContainer, "选择防守主帅", {},
                                          [&](const QVariantList &l) { calls += l.isEmpty() ? 1 : 100; }, false);
        Clock::instance().advance(10);
        QVERIFY(win->isCloseEnabled());
        win->tapBackground();
        QCOMPARE(calls, 1);
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 0);
    }

    // Clamping of the finger drag and the wheel, and the snap-back.
    void scrolling()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot(), 1680, 1050);
        // The mask and the content are children of this item and are deleted with it. It is
        // declared before the scroller, so the scroller goes first.
        QQuickItem list;
        auto *mask = new QQuickItem(&list);
        mask->setSize({700, 100});
        mask->setY(50);
        auto *content = new QQuickItem(&list);
        content->setSize({700, 500});
        content->setY(50);
        GlobalConstant::myOS = GlobalConstant::OS_ANDROID;
        EasingAction phone(content, mask);
        QCOMPARE(phone.overscroll(), 175);
        QVERIFY(phone.isScrollable() && phone.isBarShown());
        phone.pressContent(0);
        phone.movePointer(10);
        phone.onFrameStep();
        QCOMPARE(phone.contentY(), 50.0); // 10 units is dropped
        phone.movePointer(21);
        phone.onFrameStep();
        // The first 10 units of the drag do not count, which leaves 21 - 10 = 11, and 11 * 3 = 33.
        QCOMPARE(phone.contentY(), 50.0 + 33); // gain 3
        phone.movePointer(1000);
        phone.onFrameStep();
        QCOMPARE(phone.contentY(), 50.0 + 175); // at most O past the top
        phone.release();
        // After release the content glides back to its resting place at the top of the mask, y =
        // 50, and has arrived after 250 ms.
        Clock::instance().advance(250);
        QCOMPARE(phone.contentY(), 50.0);
        phone.Dispose();
        QVERIFY(!phone.isBarShown());

        GlobalConstant::myOS = GlobalConstant::OS_LINUX;
        QQuickItem list2;
        auto *mask2 = new QQuickItem(&list2);
        mask2->setSize({700, 100});
        auto *content2 = new QQuickItem(&list2);
        content2->setSize({700, 100});
        EasingAction desk(content2, mask2);
        QVERIFY(!desk.isScrollable() && !desk.isBarShown());
        // The content is exactly as high as the mask, so there is nothing to scroll and the wheel
        // must not move it.
        desk.wheel(-3);
        QCOMPARE(desk.contentY(), 0.0);
        content2->setHeight(400);
        // The content grew after the scroller was built; the bar appears once the scroller is told
        // to measure again.
        desk.refreshScrollBar();
        QVERIFY(desk.isBarShown());
        desk.wheel(-3);
        // Each wheel unit moves the list by 40: 3 * 40 = 120.
        QCOMPARE(desk.contentY(), -120.0);
        desk.wheel(-100);
        // The list ends at 100 - 400 = -300, where the content's bottom meets the mask's. The
        // wheel may overshoot that by 175, to -475, before the list snaps back.
        QCOMPARE(desk.contentY(), -300.0 - 175);
        Clock::instance().advance(250);
        QCOMPARE(desk.contentY(), -300.0);
    }

    void wordFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inside a word") << "大坏蛋王" << "*" << "大*王";
        // 坏蛋 stands before 坏蛋们 in the list, so the shorter word matches and 们 is left over; list
        // order counts, not length.
        QTest::newRow("first in list wins") << "坏蛋们" << "#" << "#们";
        QTest::newRow("twice in a row") << "坏蛋坏蛋" << "*" << "**";
        QTest::newRow("case differs") << "BAD name" << "*" << "BAD name";
        QTest::newRow("lower case") << "bad name" << "*" << "* name";
        QTest::newRow("empty replacement deletes") << "x坏y" << "" << "xy";
        // The replacement contains the refused word itself. Scanning it again would never come to
        // an end.
        QTest::newRow("replacement not rescanned") << "坏" << "坏坏" << "坏坏";
        QTest::newRow("empty text") << "" << "*" << "";
    }
    void wordFilter()
    {
        QFETCH(QString, text);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        const QStringList words{"坏蛋", "坏蛋们", "bad", "坏"};
        QCOMPARE(TextFilter::useTextFilter(text, replacement, words), expected);
    }

    void shippedWordList()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        // An empty list does not switch the filter off but brings back the shipped words, as the
        // size check confirms.
        TextFilter::setWords({});
        QVERIFY(TextFilter::words().size() > 10);
        // The replacement must pass the filter unchanged, or a text filtered twice would differ
        // from one filtered once.
        QCOMPARE(TextFilter::useTextFilter(GlobalConstant::DEFAULT_TEXT_FILTER, "*"), GlobalConstant::DEFAULT_TEXT_FILTER);
        QCOMPARE(TextFilter::useTextFilter("你个笨蛋", GlobalConstant::DEFAULT_TEXT_FILTER), QString("你个感谢国家感谢党"));
    }

    void textEntry()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        TextFilter::setWords({"坏"});
        QQuickItem *target = GlobalConstant::addNewText("旧名", 300, 40, 0, 0);
        QStringList got;
        auto *dlg = new InputKeyboardWin(GlobalConstant::winContainer, target, "请输入剧情名称",
                                         [&](const QString &t) { got << t; });
        QVERIFY(dlg->editField());
        QCOMPARE(dlg->text(), QString("旧名"));
        QCOMPARE(dlg->panel()->y(), 20.0);
        dlg->typeText("坏");
        QCOMPARE(dlg->text(), QString("坏")); // one character is left alone
        // typeText() sets the whole text and does not append. With two characters the filter
        // applies, so 坏 is replaced and the "a" stays.
        dlg->typeText("坏a");
        QCOMPARE(dlg->text(), GlobalConstant::DEFAULT_TEXT_FILTER + "a");
        dlg->onConfirmClickHandle();
        // Confirming hands the filtered text to the callback, writes it to the target item and
        // closes the window.
        QCOMPARE(got, QStringList{GlobalConstant::DEFAULT_TEXT_FILTER + "a"});
        QCOMPARE(target->property("text").toString(), GlobalConstant::DEFAULT_TEXT_FILTER + "a");
        QCOMPARE(ShellFixture::childCount(GlobalConstant::winContainer), 0);

        auto *cancel = new InputKeyboardWin(GlobalConstant::winContainer, target, "", [&](const QString &t) { got << t; });
        cancel->typeText("");
        cancel->onCloseClickHandle();
        // Closing without confirming drops the edit: the callback is not run, so the one earlier
        // entry is all there is.
        QCOMPARE(got.size(), 1);
        auto *empty = new InputKeyboardWin(GlobalConstant::winContainer, target, "", [&](const QString &t) { got << t; });
        empty->typeText("");
        empty->onConfirmClickHandle();
        // An empty text is a valid answer when confirmed: it reaches the callback and empties the
        // target.
        QCOMPARE(got.last(), QString());
        QCOMPARE(target->property("text").toString(), QString());
        delete target;
        TextFilter::setWords({});
    }

    void musicRules()
    {
        TestEnvironment env;
        ShellFixture fx(env.dataRoot());
        Member member;
        // The music settings are read through this pointer to a local object, so it has to be
        // reset before the test returns.
        GlobalConstant::myMember = &member;
        QCOMPARE(GameMusic::trackFor(2, 0), QString("sound/bgmusic/background_music.mp3"));
        // Numbers 1 to 15 have tracks to check; 0 and 16, just outside that range, both give the
        // common background track.
        QCOMPARE(GameMusic::trackFor(2, 16), QString("sound/bgmusic/background_music.mp3"));
        QCOMPARE(GameMusic::trackFor(2, 14), QString("sound/bgmusic/C10.AT1801.mp3"));
        for (int m = 1; m <= 15; ++m)
            QVERIFY2(QFileInfo::exists(AppPaths::appDir() + '/' + GameMusic::trackFor(2, m)), qPrintable(GameMusic::trackFor(2, m)));
        GlobalConstant::setGameMusic(0);
        QVERIFY(GlobalConstant::myGameMusic);
        Clock::instance().advance(10);
        QCOMPARE(GlobalConstant::myGameMusic->state(), GameMusic::State::Playing);
        GlobalConstant::myGameMusic->setMusicPause();
        GlobalConstant::myGameMusic->setMusicResume();
        // Resuming counts as a new start: one from setGameMusic() and one from setMusicResume().
        QCOMPARE(GlobalConstant::myGameMusic->startCount(), 2);
        member.MusicBackground = 0;
        // With background music switched off, asking for a track closes the current one and leaves
        // no player behind.
        GlobalConstant::setGameMusic(2);
        QVERIFY(!GlobalConstant::myGameMusic);
        for (int i = 0; i < 30; ++i) {
            new GameMusicEffect(14);
            QVERIFY(GameMusicEffect::familyOf(14).contains(GameMusicEffect::recentSounds().last()));
            QVERIFY(QFileInfo::exists(GameMusicEffect::fileOf(GameMusicEffect::recentSounds().last())));
        }
        // A missing track: nothing plays, pause and resume do nothing.
        member.MusicBackground = 1;
        // The test's root holds no sound files, so the next track cannot be found. The player
        // object still exists, but in the Disposed state.
        AppPaths::setAppDir(env.root());
        GlobalConstant::setGameMusic(1);
        QVERIFY(GlobalConstant::myGameMusic);
        QCOMPARE(GlobalConstant::myGameMusic->state(), GameMusic::State::Disposed);
        GlobalConstant::myGameMusic->setMusicResume();
        QCOMPARE(GlobalConstant::myGameMusic->startCount(), 0);
        GlobalConstant::closeGameMusic();
        QVERIFY(!GlobalConstant::myGameMusic);
        AppPaths::setAppDir(TestEnvironment::appDir());
        member.MusicEffect = 0;
        // The int casts match the literal 64, because std::min needs both arguments to have one
        // type.
        const int before = int(GameMusicEffect::recentSounds().size());
        GlobalConstant::clickMusicEffect();
        GlobalConstant::getMusicEffiect(13);
        QCOMPARE(int(GameMusicEffect::recentSounds().size()), std::min(64, before));
        GlobalConstant::myMember = nullptr;
    }
};

QTEST_MAIN(tst_ShellDialogs)
#include "tst_ShellDialogs.moc"
