#include "Clock.h"
#include "FastTaps.h"
#include "FlowWorld.h"
#include "GameStarter.h"
#include "GlobalConstant.h"
#include "QelSQLite2Save.h"
#include "DisplayTree.h"
#include "SaveGameWin.h"
#include "SaveGameWriter.h"
#include "SaveSlotList.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "win/InputKeyboardWin.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The save window: a new save under a typed name, overwriting a slot, and one message per
// save whatever happens.
class tst_SaveGameWin : public QObject
{
    Q_OBJECT
private:
    StandInMap *m_map = nullptr;

    // A running game of the first scenario with a map and two slots, "甲" and "乙".
    void startGame(FlowWorld &w)
    {
        StoryInfo *s = GameStarter::openScenario(QStringLiteral("game/s1.sqlite"));
        QVERIFY(s && s->isLoaded);
        GlobalConstant::InfluenceID = QStringLiteral("C1");
        m_map = qobject_cast<StandInMap *>(WindowRegistry::open(GameStarter::MAIN_GAME, {}, GlobalConstant::objContainer));
        QVERIFY(m_map);
        s->nStoryName = QStringLiteral("甲");
        QVERIFY(FlowWorld::writeSave("slot0.sqlite"));
        FlowWorld::setTime(w.saveFolder() + "/slot0.sqlite", QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
        s->nStoryName = QStringLiteral("乙");
        QVERIFY(FlowWorld::writeSave("slot1.sqlite"));
        FlowWorld::setTime(w.saveFolder() + "/slot1.sqlite", QDateTime(QDate(2026, 1, 1), QTime(11, 0)));
    }
    static SaveGameWin *open()
    {
        auto *win = qobject_cast<SaveGameWin *>(WindowRegistry::open(QStringLiteral("SaveGameWin")));
        FlowWorld::settle(10);
        for (int i = 0; i < 5; ++i)
            Clock::instance().advance(100);
        return win;
    }
    // Lets the save run to its end; answers the messages that came, closing alerts.
    static QStringList finish(FlowWorld &w)
    {
        for (int i = 0; i < 400; ++i)
            Clock::instance().advance(50);
        return w.drainMessages();
    }
    static QStringList slotFiles(FlowWorld &w)
    {
        QStringList out;
        for (const auto &p : SaveSlotList::listFolder(w.saveFolder()))
            out << p.filename;
        return out;
    }
    static InputKeyboardWin *dialog() { return FlowWorld::topAs<InputKeyboardWin>(GlobalConstant::winContainer); }

private slots:
    void init() { QelSQLite2Save::setPageLimitForTesting(0); }
    void cleanup() { QelSQLite2Save::setPageLimitForTesting(0); }

    // Typed in the dialog, the name becomes the game's and the slot's; the file name is the
    // clock's; the new slot comes first once the message is closed.
    void newSaveUnderTypedName()
    {
        FlowWorld w;
        startGame(w);
        SaveGameWin *win = open();
        w.click(win->part("addsave"));
        InputKeyboardWin *d = dialog();
        QVERIFY(d);
        QCOMPARE(d->text(), QStringLiteral("乙"));
        w.click(d->editField());
        QTest::keyClick(w.window(), Qt::Key_A, Qt::ControlModifier);
        w.typeText(QStringLiteral("西线's \"决战\""));
        QCOMPARE(d->text(), QStringLiteral("西线's \"决战\""));
        w.click(DisplayTree::find(d->panel(), "mConfirm"));
        QCOMPARE(finish(w), QStringList{QStringLiteral("保存成功！")});
        QCOMPARE(m_map->saveDataCalls, 1);
        QCOMPARE(GlobalConstant::dataStoryInfo->nStoryName, QStringLiteral("西线's \"决战\""));
        const QString file = win->writer()->fileName();
        QVERIFY(QRegularExpression("^Save\\.\\d{14}(-\\d+)?\\.sqlite$").match(file).hasMatch());
        for (int i = 0; i < 5; ++i)
            Clock::instance().advance(100);
        QCOMPARE(win->slotList()->shown().first().path, file);
        QCOMPARE(win->slotList()->shown().first().story_name, QStringLiteral("西线's \"决战\""));
        QCOMPARE(win->slotList()->shown().size(), 3);
    }

    void emptyNameAndCancel()
    {
        FlowWorld w;
        startGame(w);
        SaveGameWin *win = open();
        w.click(win->part("addsave"));
        w.click(DisplayTree::find(dialog()->panel(), "mClose"));
        QVERIFY(finish(w).isEmpty());
        QCOMPARE(slotFiles(w).size(), 2);
        w.click(win->part("addsave"));
        dialog()->typeText(QString());
        w.click(DisplayTree::find(dialog()->panel(), "mConfirm"));
        QCOMPARE(finish(w), QStringList{QStringLiteral("保存成功！")});
        QCOMPARE(SaveSlotList::readSlot(w.saveFolder(), win->writer()->fileName())->story_name, QStringLiteral("乙"));
    }

    // A failing save says so once, writes no slot and keeps the typed name for the next.
    void failingSaveSaysSoOnce()
    {
        FlowWorld w;
        startGame(w);
        SaveGameWin *win = open();
        QelSQLite2Save::setPageLimitForTesting(3);
        w.click(win->part("addsave"));
        dialog()->typeText(QStringLiteral("失败的"));
        w.click(DisplayTree::find(dialog()->panel(), "mConfirm"));
        Clock::instance().advance(SaveGameWriter::WATCHDOG_MS * 2);
        QCOMPARE(finish(w), QStringList{QStringLiteral("保存失败！")});
        QCOMPARE(slotFiles(w), QStringList({"slot1.sqlite", "slot0.sqlite"}));
        QCOMPARE(GlobalConstant::myLoadingMC.isNull() || !GlobalConstant::myLoadingMC->parentItem(), true);
        QelSQLite2Save::setPageLimitForTesting(0);
        w.click(win->part("addsave"));
        QCOMPARE(dialog()->text(), QStringLiteral("失败的"));
    }

    // Overwriting: the game comes back as the newest slot under a new name, and the old file
    // goes; a failed overwrite keeps it; a file gone meanwhile is reported.
    void overwriteSlot()
    {
        FlowWorld w;
        startGame(w);
        SaveGameWin *win = open();
        const QByteArray old0 = TestEnvironment::readFile(w.saveFolder() + "/slot0.sqlite");
        GlobalConstant::dataStoryInfo->nStoryName = QStringLiteral("丙");
        QelSQLite2Save::setPageLimitForTesting(3);
        w.click(win->row("slot0.sqlite"));
        QCOMPARE(FlowWorld::message(), QStringLiteral("确定覆盖存档“甲”的北岚联邦？"));
        w.answer(true);
        QCOMPARE(finish(w), QStringList{QStringLiteral("保存失败！")});
        QCOMPARE(TestEnvironment::readFile(w.saveFolder() + "/slot0.sqlite"), old0);

        QelSQLite2Save::setPageLimitForTesting(0);
        w.click(win->row("slot0.sqlite"));
        w.answer(true);
        QCOMPARE(finish(w), QStringList{QStringLiteral("保存成功！")});
        QVERIFY(!QFile::exists(w.saveFolder() + "/slot0.sqlite"));
        const QStringList files = slotFiles(w);
        QCOMPARE(files.size(), 2);
        QVERIFY(files.contains(win->writer()->fileName()));
        for (int i = 0; i < 5; ++i)
            Clock::instance().advance(100);
        QCOMPARE(win->slotList()->shown().first().story_name, QStringLiteral("丙"));

        w.click(win->row("slot1.sqlite"));
        QFile::remove(w.saveFolder() + "/slot1.sqlite");
        w.answer(true);
        QCOMPARE(finish(w), QStringList{QStringLiteral("覆盖失败Kelvanor2/save/slot1.sqlite")});
    }

    // Fast taps on a save slot and on the overwrite question's 确定: one question, one save,
    // one message, and the second click of a double click reaches nothing beneath.
    void fastTaps_data()
    {
        FastTaps::addRows({"存档位", "确定覆盖"});
    }
    void fastTaps()
    {
        QFETCH(QString, control);
        QFETCH(int, gesture);
        QFETCH(int, actions);
        FlowWorld w;
        startGame(w);
        SaveGameWin *win = open();
        if (control == "存档位") {
            FastTaps::perform(w.window(), FlowWorld::centre(win->row("slot0.sqlite")), gesture);
            QCOMPARE(FlowWorld::isQuestion(), actions == 1);
            QCOMPARE(FlowWorld::count(GlobalConstant::infoContainer), actions);
            return;
        }
        w.click(win->row("slot0.sqlite"));
        QVERIFY(FlowWorld::isQuestion());
        auto *question = qobject_cast<GameWin *>(FlowWorld::top(GlobalConstant::infoContainer));
        FastTaps::perform(w.window(), FlowWorld::centre(question->part("confirm")), gesture);
        if (!actions) {
            QVERIFY(FlowWorld::isQuestion());
            return;
        }
        QCOMPARE(finish(w), QStringList{QStringLiteral("保存成功！")});
        QCOMPARE(slotFiles(w).size(), 2);
        QVERIFY(!QFile::exists(w.saveFolder() + "/slot0.sqlite"));
        QCOMPARE(FlowWorld::count(GlobalConstant::winContainer), 1);
    }

    // A hold on a row of the save window does nothing: it has no long press.
    void holdDoesNothing()
    {
        FlowWorld w;
        startGame(w);
        SaveGameWin *win = open();
        w.hold(FlowWorld::centre(win->row("slot1.sqlite")), 1500);
        QVERIFY(FlowWorld::message().isEmpty());
    }
};

QTEST_MAIN(tst_SaveGameWin)
#include "tst_SaveGameWin.moc"
