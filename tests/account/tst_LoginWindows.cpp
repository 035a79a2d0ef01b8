/*
 * Plays through password login, phone login and registration on a staged window world and checks
 * messages, open windows, login state and the requests that reached the test server. Each test
 * calls stage() first, which builds a fresh world for one system, then opens a window, fills or
 * types into its fields and clicks. Results arrive in steps, so the tests wait for a window or
 * message and settle before they count. The server is shared by the whole run, and timeouts and
 * cool-downs move with the test clock, not with real time.
 */
#include "AccountField.h"
#include "AccountPages.h"
#include "AccountStage.h"
#include "AccountWin.h"
#include "CodeCoolDown.h"
#include "Clock.h"
#include "FastTaps.h"
#include "FullKeyboardWin.h"
#include "GameLogin2MobileWin.h"
#include "GameLoginWin.h"
#include "GameRegisterWin.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "Movie.h"

#include <QtTest>
#include <memory>

// The two login windows and the registration as a player meets them: fields, links,
// device step, login and welcome, the code cool-down, validation of the form.
class tst_LoginWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(OnlineTestWorld::startServer(&error), qPrintable(error));
    }
    void cleanupTestCase() { OnlineTestWorld::stopServer(); }
    // Runs after each test and each data row. A new stage is not made here because the tests
    // differ in the system they need.
    void cleanup() { m_stage.reset(); }

    void passwordLoginWithDeviceStepOnceAndMessageBeforeWelcome()
    {
        stage();
        server().addAccount(QStringLiteral("ann@x.cn"), QStringLiteral("pw:1 秘"), QStringLiteral("user-7"));
        // With this set, a successful login shows two messages, and the order matters: the text
        // from the server first, the welcome second.
        server().loginMessage = QStringLiteral("今日维护公告");
        // The second round shows what is remembered. The first login has to register the device
        // and the second finds it known, so the counts below are one registration and two logins.
        for (int round = 0; round < 2; ++round) {
            GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
            QVERIFY(win);
            m_stage->type(win->part(QStringLiteral("username")), QStringLiteral("ann@x.cn"));
            // The password takes any character, also by typing.
            m_stage->type(win->part(QStringLiteral("password")), QStringLiteral("pw:1 "));
            // Replaces the typed text as a whole and adds a Chinese sign, so that the login sends
            // a password with a colon, a blank and a sign outside ASCII.
            win->part(QStringLiteral("password"))->setProperty("text", QStringLiteral("pw:1 秘"));
            m_stage->click(win->part(QStringLiteral("login")));
            QCOMPARE(m_stage->closeMessage(), QStringLiteral("今日维护公告"));
            QCOMPARE(m_stage->closeMessage(),
                     QStringLiteral("亲爱的用户ann@x.cn，欢迎您来到") + GlobalConstant::APPNAME + QStringLiteral("的世界！"));
            QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
            QVERIFY(member()->isLogin);
            QCOMPARE(member()->MemberSn, QStringLiteral("user-7"));
            // Ends the session so that the next round has to log in again. The device stays
            // registered, as the count of 1 below shows.
            member()->logoutAccount();
        }
        QCOMPARE(server().countTo(QStringLiteral("device.register.php")), 1);
        QCOMPARE(server().countTo(QStringLiteral("login.php")), 2);
        // Reads the field as the server received it, so any loss or change of a sign in the
        // encoding would show.
        QCOMPARE(server().requestsTo(QStringLiteral("login.php")).last().field(QStringLiteral("password")),
                 QStringLiteral("pw:1 秘"));
        QVERIFY(m_stage->secretsStayHidden());
    }

    void loginInputChecks_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // Fixes the order of the checks: with both fields empty, just the account is asked for,
        // and the password is not mentioned.
        QTest::newRow("both empty") << "" << "" << "请输入账户!";
        QTest::newRow("no password") << "ann" << "" << "请输入密码!";
        QTest::newRow("no account") << "" << "pw" << "请输入账户!";
    }
    void loginInputChecks()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, message);
        stage();
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        win->part(QStringLiteral("username"))->setProperty("text", account);
        win->part(QStringLiteral("password"))->setProperty("text", password);
        m_stage->click(win->part(QStringLiteral("login")));
        // The whole list is compared, so a second message in the same click would fail.
        QCOMPARE(AccountStage::takeMessages(), QStringList{message});
        AccountStage::settle(100);
        // Counts requests of any kind, so not even the device step may start before the fields are
        // filled.
        QCOMPARE(server().requests.size(), 0);
        QCOMPARE(AccountStage::windowCount(), 1);
    }

    void refusedLoginKeepsTheWindowAndTexts()
    {
        stage();
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        // With a device number in place the login skips the device step and goes straight to
        // login.php. It has to be set before the click.
        member()->EquipmentSn = QStringLiteral("dev-0");
        win->part(QStringLiteral("username"))->setProperty("text", QStringLiteral("nobody"));
        win->part(QStringLiteral("password"))->setProperty("text", QStringLiteral("wrong"));
        m_stage->click(win->part(QStringLiteral("login")));
        QCOMPARE(m_stage->closeMessage(), QStringLiteral("账号或密码错误"));
        AccountStage::settle();
        QCOMPARE(AccountStage::windowCount(), 1);
        QVERIFY(!member()->isLogin);
        QCOMPARE(AccountField::text(win, QStringLiteral("username")), QStringLiteral("nobody"));
    }

    // The device step fails on the network: the network message, and the window stays with
    // what was typed, for another try.
    void failedDeviceStepKeepsTheWindowAndTexts()
    {
        stage();
        // No device number is set in this test, so the login begins with device.register.php, and
        // that request gets the 500 answer.
        server().misbehave(QStringLiteral("device.register.php"),
                           GameServerFixture::status(500, "text/html", "<html>oops</html>"));
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        win->part(QStringLiteral("username"))->setProperty("text", QStringLiteral("ann"));
        win->part(QStringLiteral("password"))->setProperty("text", QStringLiteral("pw"));
        m_stage->click(win->part(QStringLiteral("login")));
        QCOMPARE(m_stage->closeMessage(), QStringLiteral("网络有问题，请检查！"));
        AccountStage::settle(100);
        QCOMPARE(AccountStage::windowCount(), 1);
        // Compares the window itself, not just the count: a window closed and opened again would
        // fail here.
        QCOMPARE(AccountStage::topWindow(), win);
        QCOMPARE(AccountField::text(win, QStringLiteral("username")), QStringLiteral("ann"));
        QCOMPARE(AccountField::text(win, QStringLiteral("password")), QStringLiteral("pw"));
        QVERIFY(!OnlineTestWorld::overlayShown());
        // The login must not be tried once the device step has failed, so neither the account nor
        // the password is sent to login.php.
        QCOMPARE(server().countTo(QStringLiteral("login.php")), 0);
        QVERIFY(!member()->isLogin);
    }

    void failedTokenAfterLoginClosesTheWindowToo()
    {
        stage();
        server().addAccount(QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("user-7"));
        // Just the step after the login breaks. The welcome therefore appears first and the
        // network message second, and the player still counts as logged in with the window closed.
        server().misbehave(QStringLiteral("token.get.php"), GameServerFixture::drop());
        member()->EquipmentSn = QStringLiteral("dev-0");
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        win->part(QStringLiteral("username"))->setProperty("text", QStringLiteral("ann"));
        win->part(QStringLiteral("password"))->setProperty("text", QStringLiteral("pw"));
        m_stage->click(win->part(QStringLiteral("login")));
        QCOMPARE(m_stage->closeMessage(), AccountWin::welcomeText(QStringLiteral("ann")));
        QCOMPARE(m_stage->closeMessage(), QStringLiteral("网络有问题，请检查！"));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        QVERIFY(member()->isLogin);
    }

    // A misbehaving server at the login step: the player sees why, the window stays with its
    // texts, no account is logged in and the overlay is gone.
    void misbehavingLogin_data()
    {
        // The number is an index into the array in misbehavingLogin(), so the rows and the array
        // must keep the same order. Kind 4, for example, picks the answer that lacks guid.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("held past 30 s") << 0 << "网络超时，请稍后重试";
        QTest::newRow("500 HTML") << 1 << "网络有问题，请检查！";
        QTest::newRow("403 XML") << 2 << "网络有问题，请检查！";
        // The redirect leads from the server to its plain http address; the expected outcome is
        // the network message and no login.
        QTest::newRow("redirect to http") << 3 << "网络有问题，请检查！";
        // The answer arrives in good order but without the guid key, so it gets the message about
        // bad data and not the one about the network.
        QTest::newRow("no guid") << 4 << "服务器返回数据有误，请稍后重试!";
        QTest::newRow("dropped") << 5 << "网络有问题，请检查！";
    }
    void misbehavingLogin()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        stage();
        server().addAccount(QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("user-7"));
        member()->EquipmentSn = QStringLiteral("dev-0");
        const GameServerFixture::Misbehaviour m[] = {
            GameServerFixture::hold(), GameServerFixture::status(500, "text/html", "<html>err</html>"),
            GameServerFixture::status(403, "application/xml", "<Error/>"),
            GameServerFixture::redirect(server().plainOrigin() + QStringLiteral("/api/login.php")),
            GameServerFixture::dropKeys({QStringLiteral("guid")}), GameServerFixture::drop()};
        // Set up before the click, so that the first login request already meets the chosen fault.
        server().misbehave(QStringLiteral("login.php"), m[kind]);
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        win->part(QStringLiteral("username"))->setProperty("text", QStringLiteral("ann"));
        win->part(QStringLiteral("password"))->setProperty("text", QStringLiteral("pw"));
        m_stage->click(win->part(QStringLiteral("login")));
        if (kind == 0) {
            // Waits until the server holds the request before the clock moves. Moving it earlier
            // could pass the time limit before the request had been sent. The step of 30001 ms
            // then lies just beyond 30 s.
            QVERIFY(AccountStage::waitFor([this] { return server().heldCount() == 1; }));
            Clock::instance().advance(30001);
        }
        QCOMPARE(m_stage->closeMessage(), message);
        AccountStage::settle(100);
        // closeMessage() took the one expected message, so nothing more may have followed it.
        QVERIFY(AccountStage::messages().isEmpty());
        QCOMPARE(AccountStage::windowCount(), 1);
        QVERIFY(!member()->isLogin);
        QVERIFY(!OnlineTestWorld::overlayShown());
        QCOMPARE(AccountField::text(win, QStringLiteral("username")), QStringLiteral("ann"));
        // Lets the request of kind 0 go, so that the shared server does not carry it into the next
        // test.
        server().releaseHeld();
    }

    // Desktops type into the fields; the account field refuses signs outside its set.
    void desktopFieldsTakeTypingWithinTheirSets()
    {
        stage();
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        // On desktops the tap areas are missing and the fields take the keys themselves;
        // phoneTapAreasOpenTheFullKeyboard() covers the other case.
        QVERIFY(!win->part(QStringLiteral("select_username")));
        QVERIFY(!win->part(QStringLiteral("select_password")));
        m_stage->type(win->part(QStringLiteral("username")), QStringLiteral("a:b,c{d}"));
        // Typing goes sign by sign, so just the colon is lost and the rest stays. This differs
        // from pasted text, which is refused as a whole.
        QCOMPARE(AccountField::text(win, QStringLiteral("username")), QStringLiteral("ab,c{d}"));
        // Closes the first window so that the phone login is the one receiving the keys that
        // follow.
        win->Dispose();
        AccountStage::settle();
        GameWin *phone = m_stage->open(QStringLiteral("GameLogin2MobileWin"));
        m_stage->type(phone->part(QStringLiteral("phone")), QStringLiteral("13a8-00"));
        // The letter and the dash are dropped from 13a8-00, which leaves the five digits.
        QCOMPARE(AccountField::text(phone, QStringLiteral("phone")), QStringLiteral("13800"));
    }

    void characterSets_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const QString account = AccountField::ACCOUNT_PATTERN;
        QTest::newRow("letters digits blank") << account << "Ab 09 zZ" << true;
        QTest::newRow("signs of the set") << account << "@._!#$%&*=?{|}~" << true;
        // In ASCII these five signs have the codes 43 to 47 without a gap, so a range from + to /
        // takes in all of them, the comma and the dash included.
        QTest::newRow("range + to /") << account << "+,-./" << true;
        // The colon has code 58, directly after the digit 9, so a range of digits does not reach
        // it.
        QTest::newRow("colon") << account << "a:b" << false;
        QTest::newRow("chinese") << account << "张三" << false;
        QTest::newRow("bracket") << account << "[x]" << false;
        QTest::newRow("phone digits") << AccountField::PHONE_PATTERN << "0123456789" << true;
        // A country prefix with a plus is refused; just the digits of the number fit this set.
        QTest::newRow("phone plus") << AccountField::PHONE_PATTERN << "+86" << false;
    }
    void characterSets()
    {
        QFETCH(QString, set);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // Asks the pattern check directly, so this test needs no stage and no window.
        QCOMPARE(AccountField::accepts(set, text), accepted);
    }

    // Pasted text meets the same rule as typed text.
    void pastedTextOutsideTheSetIsRefused()
    {
        stage();
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        QQuickItem *field = win->part(QStringLiteral("username"));
        m_stage->click(field);
        // Calls the insert() of the QML text input by name, which puts the text in as one piece.
        // One sign outside the set refuses the whole piece: ab:c leaves the field empty and does
        // not turn into abc.
        QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("ab:c")));
        QCOMPARE(AccountField::text(win, QStringLiteral("username")), QString());
        QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("abc")));
        QCOMPARE(AccountField::text(win, QStringLiteral("username")), QStringLiteral("abc"));
    }

    void phoneTapAreasOpenTheFullKeyboard()
    {
        stage(GlobalConstant::OS_ANDROID);
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        QQuickItem *field = win->part(QStringLiteral("username"));
        // On a phone the field itself takes no keys, so the text can change only through the
        // keyboard window or the code.
        QVERIFY(field->property("readOnly").toBool());
        field->setProperty("text", QStringLiteral("ab"));
        m_stage->click(win->part(QStringLiteral("select_username")));
        // Windows opened later are added behind the others in the container's child list, so the
        // last child is the keyboard on top of the login window.
        auto *keyboard = qobject_cast<FullKeyboardWin *>(GlobalConstant::winContainer->childItems().last());
        QVERIFY(keyboard);
        // The keyboard starts with the text of the field, so the C typed next is added to ab and
        // gives abc once confirmed.
        QCOMPARE(keyboard->text(), QStringLiteral("ab"));
        m_stage->click(keyboard->key(QStringLiteral("mLetterC")));
        m_stage->click(keyboard->key(QStringLiteral("mConfirm")));
        AccountStage::settle();
        QCOMPARE(AccountField::text(win, QStringLiteral("username")), QStringLiteral("abc"));
        // The keyboard has closed itself after the confirm key, and the login window is the one
        // left.
        QCOMPARE(AccountStage::windowCount(), 1);
    }

    // Fast taps on the login window's button, switch and link: one request, one turn, one
    // window, and a double click never reaches what opens under the pointer.
    void fastTaps_data()
    {
        // Makes rows for each of the three controls. The columns read below are the control, the
        // gesture to perform and the number of times the control must act on it.
        FastTaps::addRows({"login", "password_status", "mobile"});
    }
    void fastTaps()
    {
        QFETCH(QString, control);
        QFETCH(int, gesture);
        QFETCH(int, actions);
        stage();
        member()->EquipmentSn = QStringLiteral("dev-0");
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        QVERIFY(win);
        // No such account is added, so an accepted click ends in a refusal and the login window
        // stays for the checks that follow.
        win->part(QStringLiteral("username"))->setProperty("text", QStringLiteral("nobody"));
        win->part(QStringLiteral("password"))->setProperty("text", QStringLiteral("wrong"));
        FastTaps::perform(m_stage->window(), AccountStage::centre(win->part(control)), gesture);
        if (control == "login") {
            // A gesture that must not act shows no message, so waiting for one to close would be
            // wrong there.
            if (actions)
                QCOMPARE(m_stage->closeMessage(), QStringLiteral("账号或密码错误"));
            AccountStage::settle(100);
            // Compares the number of requests with the number of expected actions, so a double
            // click that sent two logins would fail.
            QCOMPARE(server().countTo(QStringLiteral("login.php")), actions);
            QVERIFY(AccountStage::messages().isEmpty());
            QCOMPARE(AccountStage::topWindow(), win);
        } else if (control == "password_status") {
            // One turn makes the password readable and a second would mask it again, so a gesture
            // that acted twice would look like one that never acted.
            QCOMPARE(AccountField::isMasked(win, QStringLiteral("password")), actions == 0);
            QCOMPARE(AccountStage::topWindow(), win);
        } else {
            AccountStage::settle(100);
            // The phone login replaces the login window, so there is one window either way, and
            // its name tells which case happened.
            QCOMPARE(AccountStage::windowCount(), 1);
            GameWin *top = AccountStage::topWindow();
            QCOMPARE(top->objectName(), actions ? QStringLiteral("GameLogin2MobileWin") : QStringLiteral("GameLoginWin"));
            // The new window opens under the pointer. A second tap falling through to it could
            // press a button there, which would show as a request or an opened page.
            QVERIFY(server().requests.isEmpty());
            QVERIFY(m_stage->openedPages.isEmpty());
        }
    }

    void passwordToggleAndLinks()
    {
        stage();
        auto *win = qobject_cast<GameLoginWin *>(m_stage->open(QStringLiteral("GameLoginWin")));
        auto *status = qobject_cast<Movie *>(win->part(QStringLiteral("password_status")));
        QVERIFY(AccountField::isMasked(win, QStringLiteral("password")));
        // The switch picture and the masking have to move together: frame 1 goes with a masked
        // password and frame 2 with a readable one.
        QCOMPARE(status->currentFrame(), 1);
        m_stage->click(status);
        QVERIFY(!AccountField::isMasked(win, QStringLiteral("password")));
        QCOMPARE(status->currentFrame(), 2);
        // find: the recovery page opens, the window stays.
        m_stage->click(win->part(QStringLiteral("find")));
        QCOMPARE(m_stage->openedPages, QList<QUrl>{QUrl(GlobalConstant::URL_FINDCODE())});
        QCOMPARE(AccountStage::windowCount(), 1);
        // mobile: the phone login replaces it, and its normal link leads back.
        m_stage->click(win->part(QStringLiteral("mobile")));
        // The new window can be found before the old one has gone, so the settle comes before the
        // count.
        QVERIFY(AccountStage::waitFor([] { return AccountStage::findWindow(QStringLiteral("GameLogin2MobileWin")); }));
        AccountStage::settle();
        QCOMPARE(AccountStage::windowCount(), 1);
        GameWin *phone = AccountStage::findWindow(QStringLiteral("GameLogin2MobileWin"));
        // A window can be found before its skin has loaded. Its parts are reached only after this
        // wait.
        QVERIFY(AccountStage::waitFor([phone] { return phone->isSkinLoadEnded(); }));
        // On Linux the link opens the form at once; iosRegistrationGoesThroughTheNotice() covers
        // the notice that iOS puts in between.
        m_stage->click(phone->part(QStringLiteral("register")));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::findWindow(QStringLiteral("GameRegisterWin")); }));
        AccountStage::settle();
        QCOMPARE(AccountStage::windowCount(), 1);
    }

    void pagesOpenOnlyForHttps_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.kelvanor.invalid/help" << true;
        QTest::newRow("http") << "http://www.kelvanor.invalid/help" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
        // The scheme is right but the host is empty, so checking the scheme alone would let this
        // address through.
        QTest::newRow("no host") << "https:///x" << false;
    }
    void pagesOpenOnlyForHttps()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // The stage has to exist before the call, since its openedPages list is where an opened
        // page is looked for.
        stage();
        QCOMPARE(AccountPages::open(address), opened);
        // Checks the effect as well as the return value: a refused address must not have been
        // opened all the same.
        QCOMPARE(m_stage->openedPages.size(), opened ? 1 : 0);
    }

    void backdropClosesWithoutRequest()
    {
        stage();
        GameWin *win = m_stage->open(QStringLiteral("GameLoginWin"));
        // The point lies close to the corner of the stage, outside the window's own panel, so the
        // click lands on the backdrop.
        m_stage->click(QPointF(5, 5));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        QCOMPARE(server().requests.size(), 0);
        Q_UNUSED(win);
    }

    void phoneLoginCoolDownCountsSecondsFromAcceptance()
    {
        stage();
        auto *win = qobject_cast<GameLogin2MobileWin *>(m_stage->open(QStringLiteral("GameLogin2MobileWin")));
        QQuickItem *getCode = win->part(QStringLiteral("get_code"));
        // The phone field is still empty, so this click gets a message and starts no cool-down;
        // otherwise the next ask would be turned away.
        m_stage->click(getCode);
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("请输入手机号码!")});
        win->part(QStringLiteral("phone"))->setProperty("text", QStringLiteral("13800000000"));
        m_stage->click(getCode);
        // The cool-down starts when the server accepts the request and not with the click, so the
        // test waits for it before it clicks again.
        QVERIFY(AccountStage::waitFor([win] { return win->coolDown()->isGettingValidCode(); }));
        m_stage->click(getCode);
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("60秒内不需重复申请验证码。")});
        Clock::instance().advance(10000);
        m_stage->click(getCode);
        // The clock has moved by 10000 ms, so 60 - 10 = 50 seconds are left.
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("50秒内不需重复申请验证码。")});
        // Together with the 10000 before, this makes exactly 60 s, and at that point the cool-down
        // must already be over.
        Clock::instance().advance(50000);
        QVERIFY(!win->coolDown()->isGettingValidCode());
        m_stage->click(getCode);
        // The total of 2 also shows that the clicks during the cool-down and the one without a
        // number never reached the server.
        QVERIFY(AccountStage::waitFor([this] { return server().countTo(QStringLiteral("phone.validate.send.php")) == 2; }));
        QCOMPARE(server().requestsTo(QStringLiteral("phone.validate.send.php")).last().field(QStringLiteral("type")),
                 QStringLiteral("login"));
        QCOMPARE(win->part(QStringLiteral("get_code"))->findChild<QQuickItem *>(QStringLiteral("content"))
                     ->property("text").toString(),
                 QStringLiteral("获取"));
    }

    void phoneLoginWelcomesThePhoneNumber()
    {
        stage();
        member()->EquipmentSn = QStringLiteral("dev-0");
        GameWin *win = m_stage->open(QStringLiteral("GameLogin2MobileWin"));
        m_stage->click(win->part(QStringLiteral("login")));
        // The phone number is asked for before the code, although both fields are empty here.
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("请输入手机号码!")});
        win->part(QStringLiteral("phone"))->setProperty("text", QStringLiteral("13900000001"));
        m_stage->click(win->part(QStringLiteral("login")));
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("请输入验证码!")});
        // A code the server accepts logs in, asked for here or not.
        win->part(QStringLiteral("code"))->setProperty("text", server().smsCode);
        m_stage->click(win->part(QStringLiteral("login")));
        // The phone login greets the player by the number typed, since no account name was
        // entered.
        QCOMPARE(m_stage->closeMessage(), AccountWin::welcomeText(QStringLiteral("13900000001")));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        QVERIFY(member()->isLogin);
        // Shows that the code was never requested from this window, so the login does not depend
        // on an earlier ask.
        QCOMPARE(server().countTo(QStringLiteral("phone.validate.send.php")), 0);
        QVERIFY(m_stage->secretsStayHidden());
    }

    void coolDownEndsWithTheWindow()
    {
        stage();
        auto *win = qobject_cast<GameLogin2MobileWin *>(m_stage->open(QStringLiteral("GameLogin2MobileWin")));
        win->part(QStringLiteral("phone"))->setProperty("text", QStringLiteral("13800000000"));
        m_stage->click(win->part(QStringLiteral("get_code")));
        QVERIFY(AccountStage::waitFor([win] { return win->coolDown()->isGettingValidCode(); }));
        // Leaves the window while its cool-down is running; the way back through the login window
        // then builds a new phone login.
        m_stage->click(win->part(QStringLiteral("normal")));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::findWindow(QStringLiteral("GameLoginWin")); }));
        GameWin *login = AccountStage::findWindow(QStringLiteral("GameLoginWin"));
        QVERIFY(AccountStage::waitFor([login] { return login->isSkinLoadEnded(); }));
        m_stage->click(login->part(QStringLiteral("mobile")));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::findWindow(QStringLiteral("GameLogin2MobileWin")); }));
        auto *again = qobject_cast<GameLogin2MobileWin *>(AccountStage::findWindow(QStringLiteral("GameLogin2MobileWin")));
        QVERIFY(AccountStage::waitFor([again] { return again->isSkinLoadEnded(); }));
        again->part(QStringLiteral("phone"))->setProperty("text", QStringLiteral("13800000000"));
        // A cool-down carried over from the first window would answer this click with the seconds
        // message, and the server would never see it.
        m_stage->click(again->part(QStringLiteral("get_code")));
        // The second request proves that the new window had no cool-down of its own running.
        QVERIFY(AccountStage::waitFor([this] { return server().countTo(QStringLiteral("phone.validate.send.php")) == 2; }));
        // The server sends one code a minute per number: the second ask is refused there.
        QVERIFY(AccountStage::waitFor([] { return !AccountStage::messages().isEmpty(); }));
        QCOMPARE(AccountStage::takeMessages(), QStringList{QStringLiteral("验证码发送过于频繁，请稍后再试")});
    }

    void registrationValidation_data()
    {
        QTest::addColumn<QStringList>("fields"); // username, password, confirm, phone, code
        QTest::addColumn<QString>("message");
        // Each row lacks one more thing further down the form, so together the rows fix the order
        // in which the checks run.
        QTest::newRow("no account") << QStringList{"", "a", "a", "", ""} << "请输入账户!";
        QTest::newRow("no password") << QStringList{"u", "", "a", "", ""} << "请输入密码!";
        QTest::newRow("no repetition") << QStringList{"u", "a", "", "", ""} << "请输入确认密码!";
        // The two texts differ just in case, so the comparison has to tell a from A.
        QTest::newRow("mismatch") << QStringList{"u", "a", "A", "", ""} << "两次输入密码不一致!";
        // A phone number needs a code, but not the other way round:
        // registrationLogsInAndWelcomes() sends a code without a number.
        QTest::newRow("phone without code") << QStringList{"u", "a", "a", "138", ""} << "请输入手机验证码!";
    }
    void registrationValidation()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        stage();
        GameWin *win = m_stage->open(QStringLiteral("GameRegisterWin"));
        // The order of these names has to match the order of the texts in the fields column.
        const char *names[] = {"username", "password", "confirm_password", "phone", "code"};
        for (int i = 0; i < 5; ++i)
            win->part(QLatin1String(names[i]))->setProperty("text", fields.at(i));
        m_stage->click(win->part(QStringLiteral("confirm")));
        QCOMPARE(AccountStage::takeMessages(), QStringList{message});
        AccountStage::settle(100);
        QCOMPARE(server().requests.size(), 0);
    }

    void registrationLogsInAndWelcomes()
    {
        stage();
        auto *win = qobject_cast<GameRegisterWin *>(m_stage->open(QStringLiteral("GameRegisterWin")));
        QVERIFY(AccountField::isMasked(win, QStringLiteral("password")));
        QVERIFY(AccountField::isMasked(win, QStringLiteral("confirm_password")));
        // Two blanks count as an account name. They are not trimmed, so the welcome and the email
        // field sent to the server must both hold them.
        m_stage->type(win->part(QStringLiteral("username")), QStringLiteral("  "));
        m_stage->type(win->part(QStringLiteral("password")), QStringLiteral("p@ss"));
        m_stage->type(win->part(QStringLiteral("confirm_password")), QStringLiteral("p@ss"));
        // A code without a phone number passes and goes out with an empty number.
        m_stage->type(win->part(QStringLiteral("code")), QStringLiteral("1234"));
        m_stage->click(win->part(QStringLiteral("confirm")));
        QCOMPARE(m_stage->closeMessage(), AccountWin::welcomeText(QStringLiteral("  ")));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
        QVERIFY(member()->isLogin);
        const auto req = server().requestsTo(QStringLiteral("register.php")).first();
        QCOMPARE(req.field(QStringLiteral("email")), QStringLiteral("  "));
        QCOMPARE(req.field(QStringLiteral("phone")), QString());
        QCOMPARE(req.field(QStringLiteral("validate_code")), QStringLiteral("1234"));
        // No device number was set beforehand, so the registration goes through the device step as
        // well, once.
        QCOMPARE(server().countTo(QStringLiteral("device.register.php")), 1);
        QVERIFY(m_stage->secretsStayHidden());
    }

    void refusedRegistrationLogsOutThenSaysSo()
    {
        stage();
        // Logs in first, as the test has to see that a refused registration ends the session the
        // player already had.
        m_stage->logIn();
        server().addAccount(QStringLiteral("taken"), QStringLiteral("x"), QStringLiteral("user-3"));
        GameWin *win = m_stage->open(QStringLiteral("GameRegisterWin"));
        win->part(QStringLiteral("username"))->setProperty("text", QStringLiteral("taken"));
        win->part(QStringLiteral("password"))->setProperty("text", QStringLiteral("a"));
        win->part(QStringLiteral("confirm_password"))->setProperty("text", QStringLiteral("a"));
        m_stage->click(win->part(QStringLiteral("confirm")));
        // Two messages follow each other: the reason given by the server, then the general one of
        // the form.
        QCOMPARE(m_stage->closeMessage(), QStringLiteral("账号已存在"));
        QCOMPARE(m_stage->closeMessage(), QStringLiteral("注册失败。"));
        QVERIFY(!member()->isLogin);
        QCOMPARE(AccountStage::windowCount(), 1);
        // The form stays open with its text, so the player can change the name and try again.
        QCOMPARE(AccountField::text(win, QStringLiteral("username")), QStringLiteral("taken"));
    }

    void resizeMasksThePasswordAgain()
    {
        stage();
        auto *win = qobject_cast<GameRegisterWin *>(m_stage->open(QStringLiteral("GameRegisterWin")));
        // Makes the password readable first, so that the masking after the resize is a change and
        // not just the starting state.
        m_stage->click(win->part(QStringLiteral("password_status")));
        QVERIFY(!AccountField::isMasked(win, QStringLiteral("password")));
        // Turns the stage from landscape to portrait. The parts are looked up again afterwards and
        // not kept from before.
        m_stage->resize(800, 1280);
        QVERIFY(AccountField::isMasked(win, QStringLiteral("password")));
        // The switch has to return to frame 1 along with the masking, or the next click would show
        // the wrong state.
        QCOMPARE(qobject_cast<Movie *>(win->part(QStringLiteral("password_status")))->currentFrame(), 1);
    }

    void iosRegistrationGoesThroughTheNotice()
    {
        stage(GlobalConstant::OS_IOS);
        GameWin *login = m_stage->open(QStringLiteral("GameLoginWin"));
        QCOMPARE(qobject_cast<Movie *>(login->part(QStringLiteral("login")))->currentFrame(), 2);
        QCOMPARE(qobject_cast<Movie *>(login->part(QStringLiteral("find")))->currentFrame(), 2);
        m_stage->click(login->part(QStringLiteral("register")));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::findWindow(QStringLiteral("IOSRegisterNoticeWin")); }));
        GameWin *notice = AccountStage::findWindow(QStringLiteral("IOSRegisterNoticeWin"));
        QVERIFY(AccountStage::waitFor([notice] { return notice->isSkinLoadEnded(); }));
        AccountStage::settle();
        // The notice has taken the place of the login window and does not lie on top of it.
        QCOMPARE(AccountStage::windowCount(), 1);
        // Opening the two pages leaves the notice in place, since its confirm button is clicked
        // afterwards.
        m_stage->click(notice->part(QStringLiteral("info1")));
        m_stage->click(notice->part(QStringLiteral("info2")));
        // The extra parentheses are needed: the preprocessor would take the comma between the two
        // addresses as one between arguments of QCOMPARE.
        QCOMPARE(m_stage->openedPages, (QList<QUrl>{QUrl(GlobalConstant::URL_IOS_USER_ACCEPTION()),
                                                    QUrl(GlobalConstant::URL_IOS_PRIVACY_STATEMENT())}));
        m_stage->click(notice->part(QStringLiteral("confirm")));
        QVERIFY(AccountStage::waitFor([] { return AccountStage::findWindow(QStringLiteral("GameRegisterWin")); }));
        AccountStage::settle();
        QCOMPARE(AccountStage::windowCount(), 1);
    }

    void iosNoticeBackdropLeavesNothingOpen()
    {
        stage(GlobalConstant::OS_IOS);
        // Starts the registration without a login window, so nothing lies below the notice that
        // could stay open.
        AccountWin::openRegistration();
        GameWin *notice = AccountStage::findWindow(QStringLiteral("IOSRegisterNoticeWin"));
        QVERIFY(AccountStage::waitFor([notice] { return notice->isSkinLoadEnded(); }));
        m_stage->click(QPointF(3, 3));
        // Closing by the backdrop counts as a refusal: the registration form must not follow.
        QVERIFY(AccountStage::waitFor([] { return AccountStage::windowCount() == 0; }));
    }

private:
    // Has to be the first call of a test that uses windows or the member, because cleanup() leaves
    // m_stage empty. The old stage is dropped before the new one is built, so two never exist side
    // by side. Linux is the default, which means a desktop with typed fields.
    void stage(const QString &os = GlobalConstant::OS_LINUX)
    {
        m_stage.reset();
        m_stage = std::make_unique<AccountStage>(os);
    }
    Member *member() const { return m_stage->member(); }
    // The same server for every test. Many checks compare exact request counts, so a test relies
    // on finding the list empty when it starts.
    GameServerFixture &server() { return OnlineTestWorld::server(); }
    std::unique_ptr<AccountStage> m_stage;
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the moc output has
// to be included below it for the test to link.
QTEST_MAIN(tst_LoginWindows)
#include "tst_LoginWindows.moc"
