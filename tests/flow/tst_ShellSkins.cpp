/*
 * Checks the skin files from three sides: a table of the parts the code looks up, a sweep that
 * compiles each .qml file under the skin directory, and real windows opened while a reporter
 * collects lookups that failed. The table catches a renamed or mistyped part without opening a
 * window, and the sweep reaches skins the table does not name. The window test catches lookups the
 * table has forgotten, so a new part is best added to the table as well.
 */
#include "AppPaths.h"
#include "Clock.h"
#include "DisplayTree.h"
#include "FlowRegistration.h"
#include "FlowStage.h"
#include "FrontCoverWin.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "SkinFactory.h"
#include "TestEnvironment.h"
#include "TextFields.h"
#include "win/InputKeyboardWin.h"
#include "win/SelectItem2MapWin.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QtTest>

// The shipped skins of the shell against what the code asks of them: every part by its
// name (text parts are text fields), every part with frames with enough frames; and every
// shell window opened on the stage reports no missing part.
class tst_ShellSkins : public QObject
{
    Q_OBJECT
private slots:
    void init() { FlowRegistration::install(); }

    // Each row names a skin by its path below asset, without the .qml ending. A dotted name such
    // as "confirm.content" means the part content inside the part confirm. Names under texts must
    // be text fields, while names under parts only have to exist.
    void partsAndFrames_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("movie"); // a part with frames, "" for none
        QTest::addColumn<int>("frames");
        QTest::newRow("alert") << "swfs/win/alert" << QStringList{"icon"} << QStringList{"heroname", "content"} << "" << 0;
        QTest::newRow("confirm") << "swfs/win/confirm" << QStringList{"icon", "confirm", "cancel"}
                                 << QStringList{"heroname", "content", "confirm.content", "cancel.content"} << "" << 0;
        QTest::newRow("pick list") << "swfs/win/selectitem2map" << QStringList{"content", "contentmask"}
                                   << QStringList{"title"} << "" << 0;
        // The one row with a frame check: tank must be a Movie with at least 2 frames.
        QTest::newRow("title screen") << "swfs/win/cover"
                                      << QStringList{"tool", "tool.newgame", "tool.savegame", "tool.setting",
                                                     "tool.account", "cover_top", "cover_bottom"}
                                      << QStringList{"tool.version"} << "tank" << 2;
        // An empty parts list makes the first loop do nothing, so only the text field is checked.
        QTest::newRow("loading overlay") << "swfs/main/loading" << QStringList{} << QStringList{"txtInfo"} << "" << 0;
        QTest::newRow("text entry") << "swfs/main/inputkeyboard"
                                    << QStringList{"mWinBackground", "mInputKeyboardWin", "mInputKeyboardWin.mConfirm",
                                                   "mInputKeyboardWin.mClose", "mInputKeyboardWin.mContent.txtContent"}
                                    << QStringList{"mInputKeyboardWin.title",
                                                   "mInputKeyboardWin.mConfirm.txtContent",
                                                   "mInputKeyboardWin.mClose.txtContent"}
                                    << "" << 0;
        QTest::newRow("preloader") << "swfs/main/preloader" << QStringList{} << QStringList{"txtLoading"} << "" << 0;
    }
    void partsAndFrames()
    {
        QFETCH(QString, skin);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, texts);
        QFETCH(QString, movie);
        QFETCH(int, frames);
        TestEnvironment env;
        // For the alert row this loads asset/swfs/win/alert.qml below the application directory.
        // No parent is passed, so the test deletes the item itself.
        QQuickItem *root = SkinFactory::create(AppPaths::appDir() + "/asset/" + skin + ".qml");
        QVERIFY2(root, qPrintable(skin));
        QVERIFY(root->width() > 0 && root->height() > 0); // the fit uses them
        for (const QString &p : parts)
            QVERIFY2(DisplayTree::find(root, p), qPrintable(skin + ": " + p));
        for (const QString &p : texts)
            QVERIFY2(TextFields::isTextField(DisplayTree::find(root, p)), qPrintable(skin + ": text " + p));
        if (!movie.isEmpty()) {
            auto *m = qobject_cast<Movie *>(DisplayTree::find(root, movie));
            QVERIFY2(m, qPrintable(skin + ": frames " + movie));
            // The count is a lower limit: a skin with more frames than the code asks for still
            // passes.
            QVERIFY(m->totalFrames() >= frames);
        }
        delete root;
    }

    // Every skin the game ships compiles into an item (a broken skin fails here, not in play).
    void everyShippedSkinLoads()
    {
        TestEnvironment env;
        // Failures are gathered instead of stopping at the first, so one run lists each broken
        // skin by its path.
        QStringList broken;
        int count = 0;
        QDirIterator it(AppPaths::appDir() + "/asset/swfs", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            ++count;
            QQuickItem *root = SkinFactory::create(f);
            if (!root)
                broken << f;
            // Deleting null does nothing in C++, so a skin that failed to load needs no branch
            // here.
            delete root;
        }
        // An empty or misplaced directory would leave the list of broken skins empty and pass; a
        // minimum count turns that into a failure.
        QVERIFY(count >= 7);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    }

    // The shell's windows, opened and laid out in both orientations, ask for no part their
    // skin lacks.
    void windowsFindEveryPart_data()
    {
        TestEnvironment::addOrientations();
    }
    void windowsFindEveryPart()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        TestEnvironment env;
        FlowStage stage(env.dataRoot(), w, h);
        QStringList missing;
        DisplayTree::resetReports();
        // The reporter holds a reference to the local list, so it may stay installed only while
        // this function runs.
        DisplayTree::setMissingPartReporter([&](const QString &line) { missing << line; });
        // Both requests are made before the clock moves. The first window is then taken off by
        // hand, so the second gets its turn and its skin is looked up too.
        GlobalConstant::addInformationWin(1, "提示");
        GlobalConstant::addInformationWin(2, "确认？");
        Clock::instance().advance(10);
        GlobalConstant::infoContainer->childItems().last()->setParentItem(nullptr); // the confirmation next
        Clock::instance().advance(10);
        new SelectItem2MapWin(GlobalConstant::winContainer, "选择目标", {QVariantMap{{"name", "碧浦"}}});
        QQuickItem *target = GlobalConstant::addNewText("名", 200, 40, 0, 0);
        new InputKeyboardWin(GlobalConstant::winContainer, target, "请输入...");
        GlobalConstant::setLoadingText("数据加载中");
        new FrontCoverWin(GlobalConstant::openningContainer);
        Clock::instance().advance(1200);
        // Swapping the sides lays the open windows out again in the other orientation, so lookups
        // made only during a new layout are caught as well.
        stage.resize(h, w);
        Clock::instance().advance(100);
        GlobalConstant::closeLoading();
        // Must come before the check below: QVERIFY2 returns from the function on failure, and a
        // reporter left installed would then write to a list that no longer exists.
        DisplayTree::setMissingPartReporter({});
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
        delete target;
    }
};

QTEST_MAIN(tst_ShellSkins)
#include "tst_ShellSkins.moc"
