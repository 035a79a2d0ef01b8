/*
 * Drives the two settings windows with real clicks and checks each change in three places: the
 * running Member record, the frame shown by the control, and a second Member that reads the store
 * again. Each test builds its own FlowWorld first, then sets fields on GlobalConstant::myMember,
 * and opens the window after that so that it shows those values. The windows, the record and the
 * music share state through GlobalConstant, which is why several tests put values back at their
 * end.
 */
#include "Clock.h"
#include "DisplayTree.h"
#include "FastTaps.h"
#include "FlowWorld.h"
#include "GameSetting2Win.h"
#include "GameSettingWin.h"
#include "GameSettings.h"
#include "GameStarter.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "Movie.h"
#include "StageWindow.h"
#include "WindowRegistry.h"
#include "media/GameMusic.h"
#include "win/SelectItem2MapWin.h"

#include <QtTest>

// Both settings windows by clicks: every change is stored at once and read back as a
// fresh start would read it.
class tst_SettingsWin : public QObject
{
    Q_OBJECT
private:
    // Both windows come through here: inGameWindow passes the other name and casts the result
    // further down to GameSetting2Win. The cast gives null if the registry opens nothing or a
    // window of another type. The settle lets pending work run before a test clicks.
    static GameSettingWin *open(const char *name = "GameSettingWin")
    {
        auto *win = qobject_cast<GameSettingWin *>(WindowRegistry::open(QLatin1String(name)));
        FlowWorld::settle(10);
        return win;
    }
    // Answers -1 when the part is missing or is no Movie, so a comparison with frame 1 or 2 fails
    // as a plain mismatch instead of a null access.
    static int frame(GameSettingWin *win, const QString &part)
    {
        auto *m = qobject_cast<Movie *>(win->part(part));
        return m ? m->currentFrame() : -1;
    }
    // The settings as the next start reads them (a second record that does not stay the
    // game's own).
    struct Restarted
    {
        // Members are initialised in the order they are declared, so this must stay above fresh:
        // the game's record is noted before the second one is built and could take its place.
        Member *running = GlobalConstant::myMember;
        Member fresh;
        ~Restarted() { GlobalConstant::myMember = running; }
        // Puts the running record back before handing out the fresh one, so code that runs while
        // the helper is alive, such as a later click, still works on the game's own settings.
        Member *operator->() { GlobalConstant::myMember = running; return &fresh; }
    };
    static std::unique_ptr<Restarted> restarted() { return std::make_unique<Restarted>(); }

private slots:
    void toggles_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Three rows for each switch. The value 7 stands for a stored number that is neither 0 nor
        // 1: it must show as on, and one click must bring it to 0, not to 6 or 1.
        for (const char *p : {"music_background", "music_effect", "full_view"}) {
            QTest::newRow(qPrintable(QString(p) + " on")) << p << 0 << 1;
            QTest::newRow(qPrintable(QString(p) + " off")) << p << 1 << 0;
            QTest::newRow(qPrintable(QString(p) + " odd value off")) << p << 7 << 0;
        }
    }
    void toggles()
    {
        QFETCH(QString, part);
        QFETCH(int, before);
        QFETCH(int, after);
        FlowWorld w;
        Member *m = GlobalConstant::myMember;
        // Points at the field behind the switch so that one body serves all three; a part that is
        // neither music switch falls through to FullView.
        int *field = part == "music_background" ? &m->MusicBackground : part == "music_effect" ? &m->MusicEffect : &m->FullView;
        *field = before;
        GameSettingWin *win = open();
        // On the switches frame 1 means on and frame 2 means off. The option buttons in options()
        // use the frames differently: there 2 marks the chosen one.
        QCOMPARE(frame(win, part), before != 0 ? 1 : 2);
        w.click(win->part(part));
        QCOMPARE(*field, after);
        QCOMPARE(frame(win, part), after != 0 ? 1 : 2);
        auto fresh = restarted();
        QCOMPARE(part == "music_background" ? (*fresh)->MusicBackground
                 : part == "music_effect"   ? (*fresh)->MusicEffect
                                            : (*fresh)->FullView,
                 after);
        // Ends the second record here, which restores myMember before the music checks and the
        // final save.
        fresh.reset();
        if (part == "music_background") {
            // The title's window starts the opening music.
            QCOMPARE(bool(GlobalConstant::myGameMusic), after > 0);
            if (after > 0)
                QCOMPARE(GlobalConstant::myGameMusic->trackPath(), QString("sound/bgmusic/bgMusic_Openning.mp3"));
        }
        *field = 1;
        m->saveShareObject();
    }

    // Fast taps on the switches and the closing button: a double click turns a switch once,
    // and the close takes only its window.
    void fastTaps_data()
    {
        FastTaps::addRows({"music_background", "music_effect", "full_view", "close"});
    }
    void fastTaps()
    {
        QFETCH(QString, control);
        QFETCH(int, gesture);
        QFETCH(int, actions);
        FlowWorld w;
        Member *m = GlobalConstant::myMember;
        m->MusicBackground = m->MusicEffect = m->FullView = 1;
        // Made before the settings window so that it lies beneath it; a close that acted twice
        // would take this one too and leave a count of 0.
        auto *below = new QQuickItem(GlobalConstant::winContainer); // a window under the settings
        FlowWorld::settle(10);
        GameSettingWin *win = open();
        FastTaps::perform(w.window(), FlowWorld::centre(win->part(control)), gesture);
        if (control == "close") {
            // With one action the count falls from 2 to 1 and the lower item is on top; with none
            // both remain and the settings window still covers it.
            QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 2 - actions);
            QCOMPARE(FlowWorld::top(GlobalConstant::winContainer) == below, actions == 1);
        } else {
            const int value = control == "music_background" ? m->MusicBackground
                              : control == "music_effect"   ? m->MusicEffect
                                                            : m->FullView;
            // The switch starts at 1, so one action gives 0 and frame 2. A second toggle would
            // bring it back to 1 and fail the row that expects one action.
            QCOMPARE(value, 1 - actions);
            QCOMPARE(frame(win, control), actions ? 2 : 1);
            QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 2);
        }
        m->MusicBackground = m->MusicEffect = m->FullView = 1;
        m->saveShareObject();
    }

    // The option tapped is the one shown chosen and stored; a tap on the chosen one writes
    // nothing.
    void options()
    {
        FlowWorld w;
        Member *m = GlobalConstant::myMember;
        m->GameSpeed = 1;
        // Matches none of the intervals in milliseconds used by these tests: 0 for off, 300000 and
        // 600000.
        m->AutoSave = 12345;
        GameSettingWin *win = open();
        QCOMPARE(win->part("gamespeed1.content")->property("text").toString(), QStringLiteral("快速"));
        QCOMPARE(win->part("autosave3.content")->property("text").toString(), QStringLiteral("10分钟"));
        QCOMPARE(frame(win, "autosave1"), 2); // any other interval shows "off"
        QCOMPARE(frame(win, "gamespeed2"), 2);
        // The stored speed is the button's number less one. Each tap differs from the speed before
        // it (1, then 0, 2, 1), so none is a tap on the chosen option, and the store ends at 1 for
        // the check below.
        const QList<QPair<QString, int>> speeds = {{"gamespeed1", 0}, {"gamespeed3", 2}, {"gamespeed2", 1}};
        for (const auto &s : speeds) {
            w.click(win->part(s.first));
            QCOMPARE(m->GameSpeed, s.second);
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(frame(win, QString("gamespeed%1").arg(i)), QString("gamespeed%1").arg(i) == s.first ? 2 : 1);
            QCOMPARE((*restarted())->GameSpeed, s.second);
        }
        w.click(win->part("autosave2"));
        QCOMPARE((*restarted())->AutoSave, 300000);
        // Changed in memory only: a tap on the chosen option stores nothing.
        m->GameSpeed = 2;
        // Had this tap saved the record, the 2 set in memory would have gone to the store with it;
        // reading back 1 proves that nothing was written.
        w.click(win->part("autosave2"));
        QCOMPARE((*restarted())->GameSpeed, 1);
        w.click(win->part("close"));
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 0);
    }

    // The display mode is stored for the next start, full screen (0) included.
    void displayModeSurvivesRestart()
    {
        FlowWorld w;
        GameSettingWin *win = open();
        QCOMPARE(frame(win, "screen2"), 2);
        w.click(win->part("screen1"));
        QCOMPARE(GlobalConstant::WindowMode, 0.0);
        QCOMPARE(Member::readWindowMode(), 0.0);
        QCOMPARE(frame(win, "screen1"), 2);
        QCOMPARE(frame(win, "screen2"), 1);
        w.click(win->part("screen3"));
        QCOMPARE(Member::readWindowMode(), 2.0);
        // Returns to 0 over a stored 2, so the 0 read back must come from this click and not from
        // a value left unwritten.
        w.click(win->part("screen1"));
        QCOMPARE(Member::readWindowMode(), 0.0);
    }

    // Phones and tablets: two modes; the stage turns at once with the start-up's scale rule.
    void phoneModes()
    {
        FlowWorld w;
        // Set before the window opens, because the choice of modes depends on it: screen1 is
        // absent, and screen2 and screen3 store 0 and 1, whereas on the desktop screen3 stores 2.
        GlobalConstant::myOS = GlobalConstant::OS_ANDROID;
        StageWindow stage;
        GlobalConstant::myStage = &stage;
        GameSettingWin *win = open();
        QVERIFY(!DisplayTree::find(win->skin(), "screen1"));
        QCOMPARE(win->part("screen2.content")->property("text").toString(), QStringLiteral("竖屏"));
        QCOMPARE(win->part("screen3.content")->property("text").toString(), QStringLiteral("横屏"));
        QCOMPARE(frame(win, "screen3"), 2);
        w.click(win->part("screen2"));
        QCOMPARE(GlobalConstant::WindowMode, 0.0);
        QCOMPARE(Member::readWindowMode(), 0.0);
        QVERIFY(GlobalConstant::myStageWidth <= GlobalConstant::myStageHeight);
        QCOMPARE(GlobalConstant::myScale, GlobalConstant::scaleFor(GlobalConstant::myStageWidth, GlobalConstant::myStageHeight));
        // Fetches the window on top again after the turn, so the next click does not rely on the
        // earlier pointer still being the open window.
        win = FlowWorld::topAs<GameSettingWin>(GlobalConstant::winContainer);
        w.click(win->part("screen3"));
        QCOMPARE(Member::readWindowMode(), 1.0);
        QCOMPARE(GlobalConstant::myScale, GlobalConstant::scaleFor(GlobalConstant::myStageWidth, GlobalConstant::myStageHeight));
        QVERIFY(GlobalConstant::myStageWidth >= GlobalConstant::myStageHeight);
        // The stage is a local destroyed before w, so the global pointer is cleared while it is
        // still valid.
        GlobalConstant::myStage = nullptr;
        GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    }

    // In a game: the track is chosen from the list and plays at once; the map music starts
    // with the music; a new auto-save interval counts from now.
    void inGameWindow()
    {
        FlowWorld w;
        GameStarter::openScenario(QStringLiteral("game/s1.sqlite"));
        auto *map = qobject_cast<StandInMap *>(WindowRegistry::open(GameStarter::MAIN_GAME, {}, GlobalConstant::objContainer));
        Member *m = GlobalConstant::myMember;
        // No track has this number, so the window must show an empty name.
        m->MusicMode = 99;
        auto *win = qobject_cast<GameSetting2Win *>(open("GameSetting2Win"));
        QCOMPARE(win->part("music")->property("text").toString(), QString());
        w.click(win->part("set_music"));
        auto *list = FlowWorld::topAs<SelectItem2MapWin>(GlobalConstant::winContainer);
        QVERIFY(list);
        QCOMPARE(list->rowCount(), 15);
        FlowWorld::settle(10);
        // Rows count from 0 and tracks from 1: row 2 is the third entry and stores MusicMode 3.
        w.click(list->row(2));
        QCOMPARE(m->MusicMode, 3);
        QCOMPARE((*restarted())->MusicMode, 3);
        QCOMPARE(win->part("music")->property("text").toString(), QStringLiteral("中华盛世"));
        QCOMPARE(GlobalConstant::myGameMusic->trackPath(), QString("sound/bgmusic/C1.BF900.mp3"));
        w.click(win->part("music_background")); // off
        QVERIFY(!GlobalConstant::myGameMusic);
        w.click(win->part("music_background")); // on: the map music, not the opening
        QCOMPARE(GlobalConstant::myGameMusic->trackPath(), QString("sound/bgmusic/C1.BF900.mp3"));

        m->AutoSave = 600000;
        // Brings the window in line with the value just set in memory, so that autosave3 is the
        // chosen option and the tap on it re-arms nothing. The two real changes that follow count
        // one each, and the speed change adds none.
        win->setAutoSave();
        w.click(win->part("autosave3"));
        QCOMPARE(map->autoSaveRearms, 0);
        w.click(win->part("autosave2"));
        w.click(win->part("autosave1"));
        QCOMPARE(map->autoSaveRearms, 2);
        QCOMPARE(m->AutoSave, 0);
        w.click(win->part("gamespeed1"));
        QCOMPARE(map->autoSaveRearms, 2);
    }

    // Track numbers run from 1 to 15; 0 lies outside and gives an empty name.
    void trackTable()
    {
        QCOMPARE(GameSettings::tracks().size(), 15);
        QCOMPARE(GameSettings::trackName(1), QStringLiteral("大战前夕"));
        QCOMPARE(GameSettings::trackName(15), QStringLiteral("将士远征"));
        QCOMPARE(GameSettings::trackName(0), QString());
    }
};

QTEST_MAIN(tst_SettingsWin)
#include "tst_SettingsWin.moc"
