/*
 * Runs Qt Test cases against the cloud-save window, with a local server standing in for the
 * account service and its storage. The server is shared by the whole run, while the stage with its
 * logged-in member and data folder is rebuilt around each case. A typical case opens the window
 * through openCloud, which waits for the first list to be shown, then scripts a server fault if it
 * needs one, taps a row button and reads the messages that come up. Results are checked from three
 * sides: the row texts, the number and fields of requests the server saw, and the save files or
 * cloud slots left behind. Row indexes start at 0 and slot numbers at 1, so row 2 stands for slot
 * 3 in the seeded list.
 */
#include "AccountStage.h"
#include "Clock.h"
#include "FastTaps.h"
#include "CloudSlot.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "OnlineSaveWin.h"
#include "SaveFiles.h"
#include "TestEnvironment.h"
#include "UploadSaveWin.h"
#include "util/RowList.h"
#include "DisplayTree.h"
#include "RecordingMainGame.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <memory>

namespace {
// Texts that several cases compare word for word, so a change of wording in the window has to be
// matched here.
const QString kUploaded = QStringLiteral("存档上传成功！");
const QString kUploadFailed = QStringLiteral("存档上传失败！");
const QString kNetwork = QStringLiteral("网络有问题，请检查！");
}

// The cloud-save window against the local server: the list and its rows, download, upload
// through the picker, reset, and what a misbehaving server or a resize mid-flow do.
class tst_OnlineSaveWin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test runs none of the cases when this check fails, so a server that cannot start
        // gives one clear error instead of a failure in every case.
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    void init()
    {
        // A new stage and login for each case, so downloaded files, open windows and token state
        // do not carry over. The two slots are seeded afterwards, before any window asks for the
        // list.
        m_stage = std::make_unique<AccountStage>();
        m_stage->logIn();
        SaveFiles::Header h;
        h.story = QStringLiteral("云端剧本");
        GameServerFixture::Slot stored;
        stored.status = 1;
        stored.saveTime = QStringLiteral("2026-12-20 08:00:00");
        // The summary has its own savetime, which differs from the slot's saveTime above. The list
        // case relies on this to tell the two columns apart: datetime shows the summary's value
        // and savetime the slot's.
        stored.extra = QStringLiteral("{\"story\":\"云端剧本\",\"influence\":\"秦\",\"savetime\":\"1939.09.01\"}");
        // The slot holds the bytes of a save built from the header, not filler, because a download
        // case later opens the downloaded file with SavePicker and expects the same story name.
        stored.data = SaveFiles::bytesOf(h, m_stage->world().env().root());
        server().cloudSlots.insert(1, stored);
        GameServerFixture::Slot abnormal;
        // Status 2 is the abnormal state: upload into it is refused, reset is still allowed. Its
        // summary is not JSON on purpose, to exercise the row's fallback text.
        abnormal.status = 2;
        abnormal.extra = QStringLiteral("not json");
        server().cloudSlots.insert(2, abnormal);
    }
    void cleanup()
    {
        // One case points this global at a game object on its own stack, which is gone by the time
        // cleanup runs. It is cleared before the stage is torn down so that nothing can follow the
        // dangling pointer, even when the case stopped at a failed check.
        GlobalConstant::myMainGame = nullptr;
        m_stage.reset();
    }

    // With no game set, the window leaves out the local save button but keeps the local load
    // button. Three rows come back although init seeds two slots; the third is slot 3, which the
    // upload cases use as their free target.
    void listFillsRowsInReplyOrder()
    {
        OnlineSaveWin *win = openCloud();
        QVERIFY(!win->part(QStringLiteral("local_savegame")));
        QVERIFY(win->part(QStringLiteral("local_loadgame")));
        QCOMPARE(win->part(QStringLiteral("title"))->property("text").toString(), QStringLiteral("网络存档"));
        QCOMPARE(win->rows()->count(), 3);
        // Rows are stacked without gaps, so the third one starts at twice the row height.
        QCOMPARE(win->rows()->row(2)->y(), 2 * OnlineSaveWin::ROW_HEIGHT);
        QCOMPARE(rowText(win, 0, "num"), QStringLiteral("1"));
        QCOMPARE(rowText(win, 0, "story"), QStringLiteral("云端剧本"));
        QCOMPARE(rowText(win, 0, "country"), QStringLiteral("秦"));
        QCOMPARE(rowText(win, 0, "datetime"), QStringLiteral("1939.09.01"));
        QCOMPARE(rowText(win, 0, "savetime"), QStringLiteral("2026-12-20 08:00:00"));
        QCOMPARE(rowText(win, 0, "title_story"), QStringLiteral("剧情"));
        // A summary that is no JSON object keeps the row skin's text.
        QCOMPARE(rowText(win, 1, "story"), QStringLiteral("—"));
        QCOMPARE(rowText(win, 2, "num"), QStringLiteral("3"));
        // The token step came first, then the signed list; nothing else.
        QCOMPARE(server().countTo(QStringLiteral("progress.list.php")), 1);
    }

    // A running game is what makes the local save button appear. Both local buttons answer with
    // the same notice and leave the window open, hence the count of one before close is tapped.
    void withAGameBothLocalButtonsShowAndAnswerNotYet()
    {
        RecordingMainGame game;
        GlobalConstant::myMainGame = &game;
        OnlineSaveWin *win = openCloud();
        QVERIFY(win->part(QStringLiteral("local_savegame")));
        m_stage->click(win->part(QStringLiteral("local_savegame")));
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("该功能即将开放。")});
        m_stage->click(win->part(QStringLiteral("local_loadgame")));
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("该功能即将开放。")});
        QCOMPARE(AccountStage::windowCount(), 1);
        m_stage->click(win->part(QStringLiteral("close")));
        // Waits for the count to fall, since the window may still be listed right after the tap.
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
    }

    // Two downloads in the same second: two new saves, none replaced; the list stays.
    void downloadTwiceInASecondKeepsBoth()
    {
        OnlineSaveWin *win = openCloud();
        // Downloads land in the same save folder that the local picker reads, which lets the cases
        // count files to learn how many downloads were really stored.
        const QString folder = m_stage->world().env().dataFolder() + QStringLiteral("/save");
        for (int i = 0; i < 2; ++i) {
            tapRowButton(win, 0, "download");
            QCOMPARE(AccountStage::closeMessage(), QStringLiteral("下载成功！"));
        }
        // Two files mean the second download took another name instead of overwriting the first.
        const QStringList files = QDir(folder).entryList({QStringLiteral("Save.*.sqlite")}, QDir::Files);
        QCOMPARE(files.size(), 2);
        QCOMPARE(server().countTo(QStringLiteral("progress.list.php")), 1);
        // The downloaded save is an ordinary save slot: the picker reads it.
        SavePicker::Entry e;
        QVERIFY(SavePicker::read(SavePicker::candidates().first(), 0, &e));
        QCOMPARE(e.story_name, QStringLiteral("云端剧本"));
    }

    // A resize during a download: the overlay and the window's guard stay until the download
    // ends, so no second download starts and no list reply closes the overlay; the list the
    // layout pass wanted comes afterwards.
    void resizeMidDownloadKeepsTheOverlay()
    {
        OnlineSaveWin *win = openCloud();
        server().misbehave(QStringLiteral("oss"), GameServerFixture::hold(), 1);
        tapRowButton(win, 0, "download");
        // The resizes must hit a download in progress, so the case goes on only once the server is
        // holding the storage request.
        QVERIFY(AccountStage::waitFor([this] { return server().heldCount() == 1; }));
        m_stage->resize(800, 1280);
        m_stage->resize(1680, 1050);
        AccountStage::settle(200);
        QVERIFY(OnlineTestWorld::overlayShown());
        QCOMPARE(server().countTo(QStringLiteral("progress.list.php")), 1);
        // A second download of any slot is not started meanwhile.
        win->onDownload(0);
        // The call above goes straight to the window's handler, because a tap could be stopped by
        // the overlay and would not test the window's own guard. The pause gives a wrongly started
        // second request time to reach the server before the count is taken.
        AccountStage::settle(100);
        QCOMPARE(server().countTo(QStringLiteral("/oss/slot1")), 1);
        QVERIFY(OnlineTestWorld::overlayShown());
        server().releaseHeld();
        QCOMPARE(AccountStage::closeMessage(), QStringLiteral("下载成功！"));
        QVERIFY(!win->isFlowRunning());
        // Two is the list from opening plus one for the layout change. The pair of resizes during
        // the download is answered by a single later fetch, not one per resize.
        QVERIFY(AccountStage::waitFor([this] { return server().countTo(QStringLiteral("progress.list.php")) == 2; }));
        QVERIFY(AccountStage::waitFor([] { return !OnlineTestWorld::overlayShown(); }));
        const QString folder = m_stage->world().env().dataFolder() + QStringLiteral("/save");
        QCOMPARE(QDir(folder).entryList({QStringLiteral("Save.*.sqlite")}, QDir::Files).size(), 1);
    }

    // Fast taps on a row's download button: one download, one message.
    void fastTapsOnDownload_data()
    {
        // The shared helper supplies the gesture and actions columns: which taps to perform and
        // how many downloads they should cause.
        FastTaps::addRows({"download"});
    }
    void fastTapsOnDownload()
    {
        QFETCH(int, gesture);
        QFETCH(int, actions);
        OnlineSaveWin *win = openCloud();
        QQuickItem *button = DisplayTree::find(win->rows()->rowSkin(0), QStringLiteral("download"));
        FastTaps::perform(m_stage->window(), AccountStage::centre(button), gesture);
        // With actions at 0 no message is due, so waiting for one here would fail the case.
        if (actions)
            QCOMPARE(AccountStage::closeMessage(), QStringLiteral("下载成功！"));
        AccountStage::settle(100);
        QVERIFY(AccountStage::messages().isEmpty());
        // The same number is checked against storage requests and files, so a second download that
        // ran without showing a message would still be caught.
        QCOMPARE(server().countTo(QStringLiteral("/oss/slot1")), actions);
        const QString folder = m_stage->world().env().dataFolder() + QStringLiteral("/save");
        QCOMPARE(int(QDir(folder).entryList({QStringLiteral("Save.*.sqlite")}, QDir::Files).size()), actions);
    }

    void downloadRefusals_data()
    {
        // The first two rows carry a url, so their message can come only from the status: 0 and
        // the unreadable "abc" both count as an empty slot. The last two have status 1 and fail on
        // the url instead, one missing and one plain http.
        QTest::addColumn<QVariantMap>("slot");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty slot") << QVariantMap{{"slot", 4}, {"status", 0}, {"url", "https://x.invalid/a"}}
                                    << "无任何存档可下载。";
        QTest::newRow("status not numeric") << QVariantMap{{"slot", 4}, {"status", "abc"}, {"url", "https://x.invalid/a"}}
                                            << "无任何存档可下载。";
        QTest::newRow("no url") << QVariantMap{{"slot", 4}, {"status", 1}} << "下载失败！";
        QTest::newRow("http url") << QVariantMap{{"slot", 4}, {"status", 1}, {"url", "http://127.0.0.1/a"}} << "下载失败！";
    }
    void downloadRefusals()
    {
        QFETCH(QVariantMap, slot);
        QFETCH(QString, message);
        // Scripted before the window opens, so the very first list is the odd one. Its single
        // element is slot 4 yet sits in row 0: rows follow the position in the reply, not the slot
        // number.
        server().misbehave(QStringLiteral("progress.list.php"),
                           GameServerFixture::reply({{"result", true}, {"result_list", QVariantList{slot}}}));
        OnlineSaveWin *win = openCloud();
        QCOMPARE(win->rows()->count(), 1);
        tapRowButton(win, 0, "download");
        // The refusal is decided from the list data already held, so the message is there as soon
        // as the tap has settled.
        QCOMPARE(AccountStage::takeMessages(), QStringList{message});
        AccountStage::settle(100);
        QVERIFY(!OnlineTestWorld::overlayShown());
        // Matches any sqlite name, so a leftover under an unexpected name fails the case too.
        QVERIFY(QDir(m_stage->world().env().dataFolder() + QStringLiteral("/save"))
                    .entryList({QStringLiteral("*.sqlite")}, QDir::Files).isEmpty());
    }

    void badListReplies_data()
    {
        QTest::addColumn<QVariant>("list");
        QTest::addColumn<int>("rows");
        // A reply that is no array leaves the three old rows in place, while an empty array is a
        // valid answer and clears them.
        QTest::newRow("not an array: previous list") << QVariant(QStringLiteral("oops")) << 3;
        QTest::newRow("no whole slot: no row")
            << QVariant(QVariantList{QVariantMap{{"slot", 1.5}}, QVariantMap{{"slot", "x"}}, QVariantMap{{"status", 1}},
                                     QVariantMap{{"slot", "7"}}, QVariant(5)})
            << 1;
        QTest::newRow("empty array") << QVariant(QVariantList{}) << 0;
    }
    void badListReplies()
    {
        QFETCH(QVariant, list);
        QFETCH(int, rows);
        OnlineSaveWin *win = openCloud();
        QCOMPARE(win->rows()->count(), 3);
        // Scripted after opening, so the window first holds a good list of three rows. The resize
        // then makes it fetch again and meet the bad reply.
        server().misbehave(QStringLiteral("progress.list.php"),
                           GameServerFixture::reply({{"result", true}, {"result_list", list}}), 1);
        m_stage->resize(800, 1280);
        QVERIFY(AccountStage::waitFor([this] { return server().countTo(QStringLiteral("progress.list.php")) == 2; }));
        AccountStage::waitFor([] { return !OnlineTestWorld::overlayShown(); });
        AccountStage::settle(100);
        QCOMPARE(win->rows()->count(), rows);
        // Unlike a failed request, an unusable list inside a successful reply is handled without
        // any message.
        QVERIFY(AccountStage::messages().isEmpty());
    }

    // A misbehaving slot list: its message, and the list stays as it was.
    void misbehavingList_data()
    {
        // The kind is an index into the array built in the test body, so the numbers here and the
        // order there must change together.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("held past 30 s") << 0 << "网络超时，请稍后重试";
        QTest::newRow("500 HTML") << 1 << "网络有问题，请检查！";
        QTest::newRow("refused with msg") << 2 << "签名过期";
        QTest::newRow("redirect to http") << 3 << "网络有问题，请检查！";
    }
    void misbehavingList()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        OnlineSaveWin *win = openCloud();
        const GameServerFixture::Misbehaviour m[] = {
            GameServerFixture::hold(), GameServerFixture::status(500, "text/html", "<html>err</html>"),
            GameServerFixture::reply({{"result", false}, {"msg", "签名过期"}}),
            GameServerFixture::redirect(server().plainOrigin() + QStringLiteral("/api/progress.list.php"))};
        server().misbehave(QStringLiteral("progress.list.php"), m[kind]);
        // A resize is the trigger for the second list request; no button is tapped.
        m_stage->resize(800, 1280);
        if (kind == 0) {
            QVERIFY(AccountStage::waitFor([this] { return server().heldCount() == 1; }));
            // Time comes from the test clock, so the 30 s limit passes without a real wait: 30001
            // ms is one past it. The request must be held by the server first, or the clock could
            // jump before the wait for a reply has begun.
            Clock::instance().advance(30001);
        }
        QCOMPARE(AccountStage::closeMessage(), message);
        AccountStage::settle(100);
        QCOMPARE(win->rows()->count(), 3);
        QCOMPARE(rowText(win, 0, "story"), QStringLiteral("云端剧本"));
        QVERIFY(!OnlineTestWorld::overlayShown());
        QCOMPARE(AccountStage::windowCount(), 1);
        // A failed list, even one refused with an expired signature, must not log the member out.
        QVERIFY(member()->isLogin);
        // Lets go of the reply held in the timeout case; the other kinds hold nothing.
        server().releaseHeld();
    }

    void uploadThroughThePicker()
    {
        // The local story name differs from the seeded cloud one, so finding it in the row proves
        // that the list was fetched again after the upload.
        SaveFiles::Header h;
        h.story = QStringLiteral("本地剧本");
        SaveFiles::write(m_stage->world().env().dataFolder() + QStringLiteral("/save/Save.20261201000000.sqlite"), h);
        OnlineSaveWin *win = openCloud();
        tapRowButton(win, 2, "upload");
        auto *picker = qobject_cast<UploadSaveWin *>(AccountStage::findWindow(QStringLiteral("UploadSaveWin")));
        QVERIFY(picker);
        // Wait for the picker's skin before using its rows, then move the clock on and tap. The
        // other cases that upload through the picker keep this order.
        QVERIFY(AccountStage::waitFor([picker] { return picker->isSkinLoadEnded(); }));
        Clock::instance().advance(200);
        m_stage->click(picker->row(0));
        QCOMPARE(AccountStage::closeMessage(), kUploaded);
        QVERIFY(AccountStage::waitFor([this] { return server().countTo(QStringLiteral("progress.list.php")) == 2; }));
        // The result of this wait is not checked; if the slot stays empty, the row text below is
        // what fails.
        AccountStage::waitFor([win] { return win->slotList().value(2).status == 1; });
        AccountStage::settle(100);
        QCOMPARE(rowText(win, 2, "story"), QStringLiteral("本地剧本"));
        // Row 2 must be sent as slot "3". The story in the extra field comes from the save's
        // header, since the file name holds nothing but digits.
        const auto pre = server().requestsTo(QStringLiteral("progress.oss.presave.php")).first();
        QCOMPARE(pre.field(QStringLiteral("slot")), QStringLiteral("3"));
        QCOMPARE(pre.field(QStringLiteral("version")), GlobalConstant::getGameVersion());
        QCOMPARE(QJsonDocument::fromJson(pre.field(QStringLiteral("extra")).toUtf8()).object().value("story").toString(),
                 QStringLiteral("本地剧本"));
        // The cloud copy must equal the local file byte for byte.
        QCOMPARE(server().cloudSlots.value(3).data,
                 TestEnvironment::readFile(m_stage->world().env().dataFolder() + QStringLiteral("/save/Save.20261201000000.sqlite")));
        QVERIFY(AccountStage::messages().isEmpty());
        QVERIFY(m_stage->secretsStayHidden());
    }

    void uploadWithCallbackHandsTheSlotAndCloses()
    {
        SaveFiles::write(m_stage->world().env().dataFolder() + QStringLiteral("/save/Save.20261201000000.sqlite"));
        int got = -1;
        // Stored in a Callback variable before it goes into the QVariant: a variant remembers the
        // exact type, and a bare lambda has a type of its own that the window could not ask for.
        const OnlineSaveWin::Callback cb = [&got](int slot) { got = slot; };
        OnlineSaveWin *win = openCloud({QVariant::fromValue(cb)});
        tapRowButton(win, 0, "upload");
        auto *picker = qobject_cast<UploadSaveWin *>(AccountStage::findWindow(QStringLiteral("UploadSaveWin")));
        QVERIFY(AccountStage::waitFor([picker] { return picker->isSkinLoadEnded(); }));
        Clock::instance().advance(200);
        m_stage->click(picker->row(0));
        QCOMPARE(AccountStage::closeMessage(), kUploaded);
        // The callback gets the slot number, 1, not the row index 0. The starting value of -1
        // would show that it was not called at all.
        QCOMPARE(got, 1);
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        // With a callback the window closes after the upload, so the list is not fetched a second
        // time.
        QCOMPARE(server().countTo(QStringLiteral("progress.list.php")), 1);
    }

    // The refusal comes before the picker is opened, so the user is not asked to choose a file
    // that cannot be sent.
    void uploadIntoAnAbnormalSlotIsRefused()
    {
        OnlineSaveWin *win = openCloud();
        tapRowButton(win, 1, "upload");
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("存档位置异常，不能上传，请重置档位。")});
        QVERIFY(!AccountStage::findWindow(QStringLiteral("UploadSaveWin")));
    }

    // Each failing step ends the upload in the request's message, then the one failure
    // message; never the success one; the list is not reloaded; the slot keeps its save.
    void failedUploadSteps_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("kind"); // 0 500 HTML, 1 403 XML, 2 refusal without msg, 3 drop
        QTest::addColumn<QStringList>("shown");
        // The rows follow the upload's steps in order: token, pre-save, storage, post-save. Each
        // is broken in a different way, so a row covers both a step and a kind of failure.
        QTest::newRow("token 500") << "token.get.php" << 0 << QStringList{kNetwork, kUploadFailed};
        // A refusal without a text never fails silently.
        QTest::newRow("pre-save refused, no msg") << "progress.oss.presave.php" << 2
                                                  << QStringList{QStringLiteral("服务器返回数据有误，请稍后重试!"), kUploadFailed};
        QTest::newRow("storage 403 XML") << "oss" << 1 << QStringList{kNetwork, kUploadFailed};
        QTest::newRow("post-save dropped") << "progress.oss.postsave.php" << 3 << QStringList{kNetwork, kUploadFailed};
    }
    void failedUploadSteps()
    {
        QFETCH(QString, script);
        QFETCH(int, kind);
        QFETCH(QStringList, shown);
        SaveFiles::write(m_stage->world().env().dataFolder() + QStringLiteral("/save/Save.20261201000000.sqlite"));
        OnlineSaveWin *win = openCloud();
        // Kept to prove that a failed upload leaves slot 1 with its earlier bytes.
        const QByteArray before = server().cloudSlots.value(1).data;
        // The list already went through a token step; without this line the token row would have
        // no new request to break.
        member()->nHasToken = false; // the upload fetches a token of its own
        // Chosen by the numbers listed at the column: 0, 1 and 2 are tested in turn and whatever
        // is left, here 3, drops the connection.
        const GameServerFixture::Misbehaviour m =
            kind == 0 ? GameServerFixture::status(500, "text/html", "<html>err</html>")
            : kind == 1 ? GameServerFixture::status(403, "application/xml", "<Error/>")
            : kind == 2 ? GameServerFixture::reply({{"result", false}})
                        : GameServerFixture::drop();
        server().misbehave(script, m);
        tapRowButton(win, 0, "upload");
        auto *picker = qobject_cast<UploadSaveWin *>(AccountStage::findWindow(QStringLiteral("UploadSaveWin")));
        QVERIFY(AccountStage::waitFor([picker] { return picker->isSkinLoadEnded(); }));
        Clock::instance().advance(200);
        m_stage->click(picker->row(0));
        QStringList seen;
        // Closes as many messages as the row expects and compares them in order, so the request's
        // message must come before the general one. An extra message is caught by the empty check
        // at the end.
        for (int i = 0; i < shown.size(); ++i)
            seen << AccountStage::closeMessage();
        QCOMPARE(seen, shown);
        AccountStage::settle(200);
        QVERIFY(!AccountStage::messages().contains(kUploaded));
        QCOMPARE(server().countTo(QStringLiteral("progress.list.php")), 1);
        QCOMPARE(server().cloudSlots.value(1).data, before);
        QVERIFY(!win->isFlowRunning());
        // After a failed pre-save or storage upload the slot's post-save still goes out.
        QVERIFY(AccountStage::waitFor([] { return !OnlineTestWorld::overlayShown(); }));
        QVERIFY(AccountStage::messages().isEmpty());
    }

    void missingFileEndsInTheFailureMessage()
    {
        OnlineSaveWin *win = openCloud();
        SaveFiles::write(m_stage->world().env().dataFolder() + QStringLiteral("/save/Save.20261201000000.sqlite"));
        tapRowButton(win, 0, "upload");
        auto *picker = qobject_cast<UploadSaveWin *>(AccountStage::findWindow(QStringLiteral("UploadSaveWin")));
        QVERIFY(AccountStage::waitFor([picker] { return picker->isSkinLoadEnded(); }));
        Clock::instance().advance(200);
        // Removed after the picker has loaded and before the row is tapped, so the file is still
        // offered but can no longer be read when the upload starts.
        QFile::remove(m_stage->world().env().dataFolder() + QStringLiteral("/save/Save.20261201000000.sqlite"));
        m_stage->click(picker->row(0));
        QCOMPARE(AccountStage::closeMessage(), QStringLiteral("存档有误，上传失败!"));
        QCOMPARE(AccountStage::closeMessage(), kUploadFailed);
        // The file is read before the server is told about the upload, so a missing file leaves no
        // half-started pre-save behind.
        QCOMPARE(server().countTo(QStringLiteral("progress.oss.presave.php")), 0);
    }

    // A resize during an upload fetches no list (that would drop the upload); the list
    // comes when the upload has ended.
    void resizeMidUploadDropsNothing()
    {
        SaveFiles::write(m_stage->world().env().dataFolder() + QStringLiteral("/save/Save.20261201000000.sqlite"));
        OnlineSaveWin *win = openCloud();
        server().misbehave(QStringLiteral("oss"), GameServerFixture::hold(), 1);
        tapRowButton(win, 2, "upload");
        auto *picker = qobject_cast<UploadSaveWin *>(AccountStage::findWindow(QStringLiteral("UploadSaveWin")));
        QVERIFY(AccountStage::waitFor([picker] { return picker->isSkinLoadEnded(); }));
        Clock::instance().advance(200);
        m_stage->click(picker->row(0));
        // The upload must have reached storage before the resizes, or they would not fall in the
        // middle of it.
        QVERIFY(AccountStage::waitFor([this] { return server().heldCount() == 1; }));
        m_stage->resize(800, 1280);
        m_stage->resize(1680, 1050);
        AccountStage::settle(100);
        // Still the one list from opening: the resizes have asked for nothing while the upload is
        // held.
        QCOMPARE(server().countTo(QStringLiteral("progress.list.php")), 1);
        server().releaseHeld();
        QCOMPARE(AccountStage::closeMessage(), kUploaded);
        QVERIFY(AccountStage::waitFor([this] { return server().countTo(QStringLiteral("progress.list.php")) == 2; }));
    }

    // A window closed mid-upload: the outcome shows its message, nothing else follows.
    void closedWindowOnlyShowsTheOutcome()
    {
        SaveFiles::write(m_stage->world().env().dataFolder() + QStringLiteral("/save/Save.20261201000000.sqlite"));
        OnlineSaveWin *win = openCloud();
        server().misbehave(QStringLiteral("oss"), GameServerFixture::hold(), 1);
        tapRowButton(win, 2, "upload");
        auto *picker = qobject_cast<UploadSaveWin *>(AccountStage::findWindow(QStringLiteral("UploadSaveWin")));
        QVERIFY(AccountStage::waitFor([picker] { return picker->isSkinLoadEnded(); }));
        Clock::instance().advance(200);
        m_stage->click(picker->row(0));
        QVERIFY(AccountStage::waitFor([this] { return server().heldCount() == 1; }));
        // The window goes away while the storage request is open. From here on the case does not
        // touch win and checks the stage and server instead.
        win->Dispose();
        AccountStage::settle();
        QCOMPARE(AccountStage::windowCount(), 0);
        server().releaseHeld();
        // The upload outlives its window and still reports success, but there is no list left to
        // refresh, so the count below stays at one.
        QCOMPARE(AccountStage::closeMessage(), kUploaded);
        AccountStage::settle(200);
        QCOMPARE(server().countTo(QStringLiteral("progress.list.php")), 1);
        QVERIFY(AccountStage::messages().isEmpty());
        QVERIFY(m_stage->secretsStayHidden());
    }

    void resetAsksThenResets_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("reset") << false;
        QTest::newRow("refused") << true;
    }
    void resetAsksThenResets()
    {
        QFETCH(bool, fails);
        OnlineSaveWin *win = openCloud();
        if (fails)
            server().misbehave(QStringLiteral("progress.oss.postsave.php"),
                               GameServerFixture::reply({{"result", false}, {"msg", "<b>不行</b>"}}));
        // Whatever the status: the abnormal slot resets too.
        tapRowButton(win, 1, "reset");
        // Answering returns the question's text, so this line both checks the warning and confirms
        // the reset. Nothing may be sent before that.
        QCOMPARE(AccountStage::answer(true), QStringLiteral("重置后该档位的网络存档将被清除且无法恢复，确定执行？"));
        if (fails) {
            // The server's text appears with its tags as plain characters; they are neither
            // stripped nor turned into formatting. The window's own failure message follows it.
            QCOMPARE(AccountStage::closeMessage(), QStringLiteral("<b>不行</b>"));
            QCOMPARE(AccountStage::closeMessage(), QStringLiteral("重置失败"));
            AccountStage::settle(100);
            QCOMPARE(server().countTo(QStringLiteral("progress.list.php")), 1);
            // A refused reset leaves the slot abnormal, and the list is not fetched again.
            QCOMPARE(server().cloudSlots.value(2).status, 2);
        } else {
            QCOMPARE(AccountStage::closeMessage(), QStringLiteral("重置成功"));
            QVERIFY(AccountStage::waitFor([this] { return server().countTo(QStringLiteral("progress.list.php")) == 2; }));
            QCOMPARE(server().cloudSlots.value(2).status, 0);
            // A reset uses the post-save script, the same one that ends an upload. Row 1 is sent
            // as slot "2".
            QCOMPARE(server().requestsTo(QStringLiteral("progress.oss.postsave.php")).first().field(QStringLiteral("slot")),
                     QStringLiteral("2"));
        }
        QVERIFY(m_stage->secretsStayHidden());
    }

    void cancelledResetSendsNothing()
    {
        OnlineSaveWin *win = openCloud();
        tapRowButton(win, 0, "reset");
        AccountStage::answer(false);
        AccountStage::settle(100);
        // Declining the question must stop the reset before its request, so the script is not
        // called.
        QCOMPARE(server().countTo(QStringLiteral("progress.oss.postsave.php")), 0);
    }

    // The tap test of the row buttons: a release on the button chooses; within 20 px but
    // over no button, or 25 px away, nothing.
    void rowButtonTapTest_data()
    {
        // The offset is the way from the press, at the button's centre, to the release. The 25 px
        // case moves straight down and the last one to the left.
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("on the button") << QPointF(0, 0) << true;
        QTest::newRow("25 px away") << QPointF(0, 25) << false;
        QTest::newRow("beside the button") << QPointF(-90, 0) << false;
    }
    void rowButtonTapTest()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, chosen);
        OnlineSaveWin *win = openCloud();
        QQuickItem *button = DisplayTree::find(win->rows()->rowSkin(2), QStringLiteral("reset"));
        const QPointF at = AccountStage::centre(button);
        // Press and release are sent separately, since a click would put both at the same point.
        m_stage->press(at);
        m_stage->release(at + offset);
        AccountStage::settle();
        // The reset button shows its question at once, so counting messages tells whether the tap
        // was taken, without waiting for the server.
        QCOMPARE(AccountStage::messages().size(), chosen ? 1 : 0);
    }

    void slotParsing_data()
    {
        QTest::addColumn<QVariantMap>("element");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("summary");
        // Slot and status may arrive as text: "2" reads as 2. A missing status reads as 0, the
        // empty state, while a fractional slot rejects the whole element.
        QTest::newRow("numeric text status") << QVariantMap{{"slot", "2"}, {"status", "2"}} << true << 2 << false;
        QTest::newRow("absent status") << QVariantMap{{"slot", 1}} << true << 0 << false;
        QTest::newRow("fractional slot") << QVariantMap{{"slot", 1.5}} << false << 0 << false;
        QTest::newRow("summary object text")
            << QVariantMap{{"slot", 1}, {"status", 1}, {"extra", "{\"story\":\"a\"}"}} << true << 1 << true;
        // Valid JSON is not enough: [1] parses as an array, and a summary has to be an object. The
        // element itself is still read.
        QTest::newRow("summary array") << QVariantMap{{"slot", 1}, {"extra", "[1]"}} << true << 0 << false;
    }
    void slotParsing()
    {
        QFETCH(QVariantMap, element);
        QFETCH(bool, read);
        QFETCH(int, status);
        QFETCH(bool, summary);
        CloudSlot s;
        QCOMPARE(CloudSlot::read(element, &s), read);
        // For a rejected element just the return value is checked, so the status and summary given
        // in that row do not matter.
        if (!read)
            return;
        QCOMPARE(s.status, status);
        QCOMPARE(s.hasSummary, summary);
    }

private:
    // Reads through the stage, so it can be used only between init and cleanup.
    Member *member() const { return m_stage->member(); }
    GameServerFixture &server() { return OnlineTestWorld::server(); }
    // Returns the window once its first list is settled, which is why cases can count one list
    // request right after it. Gives null when the opened window is of another type.
    OnlineSaveWin *openCloud(const QVariantList &args = {})
    {
        auto *win = qobject_cast<OnlineSaveWin *>(m_stage->open(QStringLiteral("OnlineSaveWin"), args));
        if (!win)
            return nullptr;
        // The count is tested before isFilled because an empty list would ask for row -1. Neither
        // wait is checked: a list that stays empty uses up the 3000 ms limit, and the case's own
        // checks then decide.
        AccountStage::waitFor([win] {
            return win->rows() && win->rows()->count() > 0 && win->rows()->isFilled(win->rows()->count() - 1);
        }, 3000);
        AccountStage::waitFor([] { return !OnlineTestWorld::overlayShown(); }, 3000);
        AccountStage::settle();
        return win;
    }
    static QString rowText(OnlineSaveWin *win, int row, const char *part)
    {
        QQuickItem *p = DisplayTree::find(win->rows()->rowSkin(row), QLatin1String(part));
        // A part that is not found gives a marker text, so the comparison fails with a readable
        // value instead of crashing on a null pointer.
        return p ? p->property("text").toString() : QStringLiteral("<missing>");
    }
    void tapRowButton(OnlineSaveWin *win, int row, const char *button)
    {
        // Takes a row index, not a slot number, and looks the button up in that row's skin, since
        // the same button names occur in several rows.
        m_stage->click(DisplayTree::find(win->rows()->rowSkin(row), QLatin1String(button)));
        AccountStage::settle();
    }
    std::unique_ptr<AccountStage> m_stage;
};

// Supplies the program's main. The moc file is included below because the Q_OBJECT class is
// declared in this source file, not in a header.
QTEST_MAIN(tst_OnlineSaveWin)
#include "tst_OnlineSaveWin.moc"
