/*
 * Drives the keyboard as a user would, by clicks at the centres of its keys, and compares its
 * text, its edit line and what the callback received. A test first builds a StageFixture, which
 * supplies the containers, then a target field, then the keyboard on top of it. The keyboard edits
 * its own copy of the text and hands it over on confirm, so the tests also check that the target
 * itself is unchanged. Closing is finished by StageFixture::settle(), which is why windows are
 * counted after it.
 */
#include "AppPaths.h"
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "FullKeyboardWin.h"
#include "GlobalConstant.h"
#include "KeyboardRegistration.h"
#include "SkinFactory.h"
#include "StageFixture.h"
#include "WindowRegistry.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

// The full on-screen keyboard driven by mouse presses on the stage window: typing with the
// shift lock, refused keys, delete, masking, one confirmation, the back key and the layout
// in both orientations.
class tst_FullKeyboardWin : public QObject
{
    Q_OBJECT
private:
    // A target text field as the account windows make them.
    static QQuickItem *field(const QString &text, const QByteArray &extra = {})
    {
        // The text goes between the quotes as it is, so it must hold no quote or backslash. The
        // extra part is placed after the last semicolon as further QML: field("12",
        // "maximumLength: 4") gives a field with text "12" and that limit. The parent comes from
        // mainContainer, so a fixture must exist before this is called.
        const QByteArray qml = "import QtQuick\nTextInput { width: 400; height: 60; text: \"" + text.toUtf8() + "\"; "
                               + extra + " }";
        return SkinFactory::createInline(qml, GlobalConstant::mainContainer->parentItem());
    }
    // Looks each key up right before its click, so a missing one is reported by name and tapping
    // stops there.
    static void tapKeys(StageFixture &stage, FullKeyboardWin *kb, const QStringList &keys)
    {
        for (const QString &k : keys) {
            QQuickItem *key = kb->key(k);
            QVERIFY2(key, qPrintable(k));
            stage.click(key);
        }
    }

private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }

    // A row gives the text the target starts with, extra QML for the target, the keys tapped in
    // order and the text expected at the end.
    void typing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digit appended") << "abc" << QByteArray() << QStringList{"mNumber1"} << "abc1";
        // q is typed small, then the lock turns on and gives Q and W, while 7 and @ come out as
        // they are. The second mShift releases the lock, so the next letter is q again, followed
        // by }.
        QTest::newRow("shift is a lock; digits and signs ignore it")
            << "" << QByteArray()
            << QStringList{"mLetterQ", "mShift", "mLetterQ", "mLetterW", "mNumber7", "mSign2", "mShift", "mLetterQ", "mSign20"}
            << "qQW7@q}";
        // "xy" loses its y, then the blank and the sign are appended: "x", "x ", "x -".
        QTest::newRow("blank and delete") << "xy" << QByteArray() << QStringList{"mDelete", "mBlank", "mSign13"} << "x -";
        QTest::newRow("delete on empty stays empty") << "" << QByteArray() << QStringList{"mDelete", "mDelete"} << "";
        // From "13" only 8 and 0 get through, giving "138" and then "1380"; the letter, the sign
        // and the blank leave the text as it was.
        QTest::newRow("digits-only target refuses letters and signs")
            << "13" << QByteArray("property string restrict: \"0-9\"")
            << QStringList{"mLetterA", "mNumber8", "mSign1", "mBlank", "mNumber0"} << "1380";
        // The pattern admits letters, digits, @, dot and underscore, so k, @, _ and 2 are taken,
        // while mSign4 and the blank are refused.
        QTest::newRow("validator pattern of the account field")
            << "" << QByteArray("validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9@._]*/ }")
            << QStringList{"mLetterK", "mSign2", "mSign4", "mSign14", "mBlank", "mNumber2"} << "k@_2";
        // "12" grows to "1234", where 5 is refused. Deleting gives "123" and makes room for 6,
        // hence "1236".
        QTest::newRow("typing field stops at its maximum length")
            << "12" << QByteArray("maximumLength: 4") << QStringList{"mNumber3", "mNumber4", "mNumber5", "mDelete", "mNumber6"} << "1236";
        // The limit counts only for a field that can be typed into: with readOnly set, "12"
        // becomes "123" although maximumLength is 2.
        QTest::newRow("display-only field passes no maximum length")
            << "12" << QByteArray("maximumLength: 2; readOnly: true") << QStringList{"mNumber3"} << "123";
    }
    void typing()
    {
        QFETCH(QString, start);
        QFETCH(QByteArray, props);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        StageFixture stage;
        QQuickItem *target = field(start, props);
        QVERIFY(target);
        QStringList got;
        // Collecting each call in a list shows both the text passed on and how often the callback
        // ran.
        auto *kb = new FullKeyboardWin(GlobalConstant::winContainer, target, [&](const QString &t) { got << t; });
        QCOMPARE(kb->text(), start);
        QCOMPARE(kb->editLine()->property("text").toString(), start);
        tapKeys(stage, kb, keys);
        QCOMPARE(kb->text(), expected);
        QCOMPARE(kb->editLine()->property("text").toString(), expected);
        // The label on the key has to follow the lock, so it is compared with the state the row
        // ended in.
        QCOMPARE(kb->key("mLetterQ")->findChild<QQuickItem *>("txtContent")->property("text").toString(),
                 kb->isShift() ? QString("Q") : QString("q"));
        stage.click(kb->key("mConfirm"));
        QCOMPARE(got, QStringList{expected});
        QCOMPARE(target->property("text").toString(), start); // the opener writes, never the keyboard
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
    }

    // The callback runs once and only with both a target and a callback; every other way
    // out runs nothing.
    void closingWays()
    {
        // The default stage is 1680 x 1050, so a tap at (1675, 1045) falls 5 from both edges. The
        // panel is centred and fills at most 0.9 of the stage, which ends it at about 1596 across
        // and 997 down, so the tap meets only the backdrop.
        StageFixture stage;
        QQuickItem *target = field("abc", "echoMode: TextInput.Password");
        int calls = 0;
        auto *kb = new FullKeyboardWin(GlobalConstant::winContainer, target, [&](const QString &) { ++calls; });
        // A password target must stay masked on the keyboard, so the edit line takes over its echo
        // mode.
        QCOMPARE(kb->editLine()->property("echoMode").toInt(), int(target->property("echoMode").toInt()));
        // The backdrop takes the tap and does nothing.
        stage.click(QPointF(1675, 1045));
        QCOMPARE(StageFixture::windowCount(), 1);
        // A press that slides off a key adds nothing and leaves the key undimmed.
        QQuickItem *key = kb->key("mLetterB");
        stage.press(StageFixture::centre(key));
        QCOMPARE(key->opacity(), 0.6);
        // The release happens over another key, and neither b nor 0 may be typed.
        stage.move(StageFixture::centre(kb->key("mNumber0")));
        stage.release(StageFixture::centre(kb->key("mNumber0")));
        QCOMPARE(key->opacity(), 1.0);
        QCOMPARE(kb->text(), QString("abc"));
        // A confirmation tapped twice in a row calls once.
        const QPointF ok = StageFixture::centre(kb->key("mConfirm"));
        // The point was worked out beforehand, since the first click may already start closing the
        // window. No settling comes between the two clicks, so the second arrives before the
        // closing has finished.
        stage.click(ok);
        stage.click(ok);
        StageFixture::settle();
        QCOMPARE(calls, 1);

        // The back key: no callback, the target keeps its text.
        kb = new FullKeyboardWin(GlobalConstant::winContainer, target, [&](const QString &) { ++calls; });
        // The 9 changes only the keyboard's own text and is lost with it.
        tapKeys(stage, kb, {"mNumber9"});
        StageFixture::backKey();
        QCOMPARE(StageFixture::windowCount(), 0);
        QCOMPARE(calls, 1);
        QCOMPARE(target->property("text").toString(), QString("abc"));

        // Without a target or without a callback confirm only closes.
        kb = new FullKeyboardWin(GlobalConstant::winContainer, nullptr, [&](const QString &) { ++calls; });
        stage.click(kb->key("mConfirm"));
        kb = new FullKeyboardWin(GlobalConstant::winContainer, target);
        stage.click(kb->key("mConfirm"));
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
        QCOMPARE(calls, 1);

        // Without a container it is built but never shown.
        FullKeyboardWin loose(nullptr, target, [&](const QString &) { ++calls; });
        QVERIFY(!loose.parentItem());
        QVERIFY(!loose.isOnStage());
    }

    // Without its layout a tap on the backdrop closes it, calling nothing.
    void withoutLayout()
    {
        StageFixture stage;
        QQuickItem *target = field("abc");
        int calls = 0;
        // The application directory is shared by the whole process, so it points to an empty
        // folder only while the keyboard is built and is put back at once. The constructor then
        // finds no layout, which leaves panel() null.
        const QString built = AppPaths::appDir();
        QTemporaryDir empty;
        AppPaths::setAppDir(empty.path());
        auto *kb = new FullKeyboardWin(GlobalConstant::winContainer, target, [&](const QString &) { ++calls; });
        AppPaths::setAppDir(built);
        QVERIFY(!kb->panel());
        stage.click(QPointF(1675, 1045));
        StageFixture::settle();
        QCOMPARE(StageFixture::windowCount(), 0);
        QCOMPARE(calls, 0);
    }

    // Through the registry, as the account windows open it.
    void openedByName()
    {
        StageFixture stage;
        KeyboardRegistration::install();
        QQuickItem *target = field("a");
        QString got;
        // The variable has the exact type std::function<void(const QString &)> because QVariant
        // stores a value under its own type; a bare lambda would be stored as something else and
        // not be found as a callback.
        std::function<void(const QString &)> cb = [&](const QString &t) { got = t; };
        const WindowRegistry::Args args{QVariant::fromValue<QObject *>(target), QVariant::fromValue(cb)};
        // A desktop types into its fields: no keyboard there.
        QVERIFY(!WindowRegistry::open("FullKeyboardWin", args));
        GlobalConstant::myOS = GlobalConstant::OS_IOS;
        auto *kb = qobject_cast<FullKeyboardWin *>(WindowRegistry::open("FullKeyboardWin", args));
        QVERIFY(kb);
        tapKeys(stage, kb, {"mLetterZ"});
        stage.click(kb->key("mConfirm"));
        QCOMPARE(got, QString("az"));
    }

    void layout_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("shot");
        QTest::newRow("landscape") << 1680 << 1050 << "fullkeyboard_landscape.png";
        QTest::newRow("portrait") << 800 << 1280 << "fullkeyboard_portrait.png";
    }
    void layout()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, shot);
        StageFixture stage(w, h);
        GlobalConstant::myOS = GlobalConstant::OS_ANDROID;
        QQuickItem *target = field("player");
        auto *kb = new FullKeyboardWin(GlobalConstant::winContainer, target);
        // A key without its txtContent label fails here under its own name.
        for (const QString &name : FullKeyboardWin::keyNames()) {
            QQuickItem *k = kb->key(name);
            QVERIFY2(k && DisplayTree::find(k, "txtContent"), qPrintable(name));
        }
        QCOMPARE(FullKeyboardWin::keyNames().size(), 60);
        QCOMPARE(kb->key("mSign11")->findChild<QQuickItem *>("txtContent")->property("text").toString(), QString("^"));
        QCOMPARE(kb->key("mBlank")->findChild<QQuickItem *>("txtContent")->property("text").toString(), QString("空格"));
        // Leaves the lock on and "playerA" in the line, so the end of the test can show that a new
        // layout loses neither.
        tapKeys(stage, kb, {"mShift", "mLetterA"});
        // Window sizes are divided by myScale to get the units the items are laid out in, and the
        // scale is read at each call because resizing changes it. The tighter side decides the
        // fit: on a stage of 1000 x 500 units a panel of 900 x 300 gives max(0.9, 0.6) = 0.9 and
        // passes. The panel must also be centred, and the backdrop must cover the stage to within
        // one unit.
        auto check = [&](int sw, int sh) {
            const double lw = sw / GlobalConstant::myScale, lh = sh / GlobalConstant::myScale;
            const QRectF panel = DisplayTree::bounds(kb->panel(), kb);
            const double fitted = std::max(panel.width() / lw, panel.height() / lh);
            QVERIFY2(std::abs(fitted - 0.9) < 0.01, qPrintable(QString::number(fitted)));
            QVERIFY(std::abs(panel.center().x() - lw / 2) < 1 && std::abs(panel.center().y() - lh / 2) < 1);
            const QRectF back = DisplayTree::bounds(kb->background(), kb);
            QVERIFY(back.width() >= lw - 1 && back.height() >= lh - 1);
        };
        check(w, h);
        QVERIFY(stage.shot(shot));
        // Turns the stage while the keyboard is open, so the second check tests the new layout of
        // an existing window, not a fresh one.
        stage.resize(h, w);
        check(h, w);
        QCOMPARE(kb->text(), QString("playerA"));
        QVERIFY(kb->isShift());
    }
};

QTEST_MAIN(tst_FullKeyboardWin)
#include "tst_FullKeyboardWin.moc"
