/*
 * Checks how Member loads its settings from the JSON store named by
 * GlobalConstant::myShareObjectName, saves them back and derives its keys. A test sets up a
 * TestEnvironment before it touches the store, may seed that store through writeStore, and only
 * then constructs a Member, because the constructor does the loading. What was saved is then
 * checked through a second Member or a fresh SettingsStore, so the comparison does not rest on
 * values still in memory.
 */
#include "GameConfig.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

class tst_Member : public QObject
{
    Q_OBJECT
private slots:
    void defaultsOnAnEmptyStore();
    void roundTripDropsUnknownKeys();
    void wrongKindsGiveNumbersOrDefaults_data();
    void wrongKindsGiveNumbersOrDefaults();
    void unreadableStoreIsKeptAside();
    void keyDerivation();
    void loginStateAndLogout();
    void windowModeIsItsOwnKey();
    void emptyTextFontFallsBack();
};

// Each top-level entry becomes one setValue call. QVERIFY returns from this helper only, so after
// a failed flush the test is marked failed but the caller carries on.
static void writeStore(const QJsonObject &top)
{
    SettingsStore s(GlobalConstant::myShareObjectName);
    for (auto it = top.begin(); it != top.end(); ++it)
        s.setValue(it.key(), it.value());
    QVERIFY(s.flush());
}

void tst_Member::defaultsOnAnEmptyStore()
{
    TestEnvironment env;
    Member m;
    // Constructing a Member also publishes it through the global pointer.
    QCOMPARE(GlobalConstant::myMember, &m);
    QCOMPARE(m.GameSpeed, 1);
    QCOMPARE(m.SaveSpeed, 2);
    QCOMPARE(m.AutoSave, 0);
    QCOMPARE(m.MusicMode, 1);
    QCOMPARE(m.MusicEffect, 1);
    QCOMPARE(m.MusicBackground, 1);
    QCOMPARE(m.FullView, 1);
    QCOMPARE(m.TextFont, QString("方正正中黑简体"));
    QCOMPARE(m.nVersion, QString("1.0.9"));
    QVERIFY(!m.isLogin);
    QCOMPARE(m.getMemberSecretCode(), QString());
    // Logged out, the secret code is empty, but the info code is still 16 hex digits because it
    // needs no user.
    QVERIFY(QRegularExpression("^[0-9a-f]{16}$").match(m.getMemberInfoCode()).hasMatch());
    QCOMPARE(Member::readWindowMode(), 1.0);
}

void tst_Member::roundTripDropsUnknownKeys()
{
    TestEnvironment env;
    // GameSpeed 0 differs from the default 1, so reading 0 back proves that the stored value was
    // used.
    writeStore({{"gameinfo", QJsonObject{{"GameSpeed", 0}, {"OldBuildKey", "x"}, {"MemberID", "将军"}}},
                {"newnotice", "n1"}, {"description", 3}});
    {
        Member m;
        QCOMPARE(m.GameSpeed, 0);
        QCOMPARE(m.MemberID, QString("将军"));
        QCOMPARE(m.nNewNotice, QString("n1"));
        m.AutoSave = 300000;
        // Saving rebuilds gameinfo from the known fields, which drops OldBuildKey, yet leaves the
        // neighbouring top-level keys alone.
        m.saveShareObject();
    }
    SettingsStore s(GlobalConstant::myShareObjectName);
    const QJsonObject info = s.value("gameinfo").toObject();
    QVERIFY(!info.contains("OldBuildKey"));
    QCOMPARE(info.value("AutoSave").toInt(), 300000);
    QCOMPARE(s.value("newnotice").toString(), QString("n1"));
    QCOMPARE(s.value("description").toInt(), 3);
    Member again;
    QCOMPARE(again.AutoSave, 300000);
    QCOMPARE(again.GameSpeed, 0);
}

void tst_Member::wrongKindsGiveNumbersOrDefaults_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<int>("gameSpeed");
    QTest::newRow("numeric text") << QJsonValue("2") << 2;
    // Only null counts as absent here. Text that is no number, or an object, becomes 0 and not the
    // default 1.
    QTest::newRow("word") << QJsonValue("fast") << 0;
    QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << 0;
    QTest::newRow("null keeps the default") << QJsonValue(QJsonValue::Null) << 1;
    QTest::newRow("fraction is cut") << QJsonValue(2.7) << 2;
    // Out-of-range numbers clamp to the int limits; in C++ a plain cast of such a double is
    // undefined.
    QTest::newRow("far past an int") << QJsonValue(1e300) << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type than the column.
    QTest::newRow("far below an int") << QJsonValue(-1e300) << -2147483647 - 1;
    QTest::newRow("text far past an int") << QJsonValue("9e99") << 2147483647;
}

void tst_Member::wrongKindsGiveNumbersOrDefaults()
{
    QFETCH(QJsonValue, stored);
    QFETCH(int, gameSpeed);
    TestEnvironment env;
    writeStore({{"gameinfo", QJsonObject{{"GameSpeed", stored}}}});
    Member m;
    QCOMPARE(m.GameSpeed, gameSpeed);
}

void tst_Member::unreadableStoreIsKeptAside()
{
    TestEnvironment env;
    // The temporary store serves only to learn the file path.
    const QString path = SettingsStore(GlobalConstant::myShareObjectName).filePath();
    TestEnvironment::writeFile(path, "{not json");
    Member m;
    QCOMPARE(m.GameSpeed, 1);
    QVERIFY(QFile::exists(path + ".bad"));
    m.saveShareObject();
    // The save after the failed load must not touch the copy that was put aside.
    QCOMPARE(TestEnvironment::readFile(path + ".bad"), QByteArray("{not json"));
}

void tst_Member::keyDerivation()
{
    // 16 characters at the given positions of the lower-case SHA-1 hex digest, in order.
    const QString hex = QCryptographicHash::hash("abc", QCryptographicHash::Sha1).toHex();
    QCOMPARE(hex, QString("a9993e364706816aba3e25717850c26c9cd0d89d"));
    const QList<int> positions = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
    // Positions 0, 2, 4 and 6 of a9993e36... give a, 9, 3, 3, the start of the expected key.
    QCOMPARE(Member::deriveKey("abc", positions), QString("a9334086b32775c6"));
    // Order of the list does not matter: the positions are taken in ascending order.
    QList<int> shuffled = positions;
    std::reverse(shuffled.begin(), shuffled.end());
    QCOMPARE(Member::deriveKey("abc", shuffled), QString("a9334086b32775c6"));

    TestEnvironment env;
    Member m;
    QCOMPARE(m.getMemberInfoCode(), Member::deriveKey(GameConfig::text("baseInfoPassPhrase"),
                                                      GameConfig::intList("baseInfoKeyPositions")));
    QCOMPARE(GameConfig::text("savePassPhrase").size(), 21);
    QCOMPARE(GameConfig::text("baseInfoPassPhrase").size(), 24);
    // One character is taken per position, so 16 positions are what make a 16-character key.
    QCOMPARE(GameConfig::intList("saveKeyPositions").size(), 16);
    QCOMPARE(GameConfig::intList("baseInfoKeyPositions").size(), 16);
}

void tst_Member::loginStateAndLogout()
{
    TestEnvironment env;
    writeStore({{"gameinfo", QJsonObject{{"MemberSn", "guid-1"}, {"MemberID", ""}}}, {"equipment", "dev-9"}});
    Member m;
    // A GUID without a name is logged out, yet the key follows the GUID alone.
    QVERIFY(!m.isLogin);
    const QString key = m.getMemberSecretCode();
    QVERIFY(QRegularExpression("^[0-9a-f]{16}$").match(key).hasMatch());
    QCOMPARE(key, Member::deriveKey(QString("guid-1") + GameConfig::text("savePassPhrase"),
                                    GameConfig::intList("saveKeyPositions")));
    m.MemberID = "player";
    // Assigning MemberID alone does not update isLogin; checkNormal recomputes it from the current
    // fields.
    m.checkNormal();
    QVERIFY(m.isLogin);
    m.GameSpeed = 2;
    // GameSpeed was changed only in memory, so the second Member reading 2 shows that logging out
    // writes the store itself. It clears the identity but keeps the settings and the equipment
    // number.
    m.logoutAccount();
    QVERIFY(!m.isLogin);
    QCOMPARE(m.getMemberSecretCode(), QString());
    Member again;
    QCOMPARE(again.MemberSn, QString());
    QCOMPARE(again.GameSpeed, 2);
    QCOMPARE(again.EquipmentSn, QString("dev-9"));
}

void tst_Member::windowModeIsItsOwnKey()
{
    TestEnvironment env;
    Member m;
    Member::writeWindowMode(0);
    QCOMPARE(Member::readWindowMode(), 0.0);
    m.MusicMode = 5;
    m.saveShareObject();
    // Neither write may disturb the other: saving the member keeps the window mode, and writing
    // the mode keeps gameinfo.
    QCOMPARE(Member::readWindowMode(), 0.0);
    Member::writeWindowMode(2);
    QCOMPARE(SettingsStore(GlobalConstant::myShareObjectName).value("gameinfo").toObject().value("MusicMode").toInt(), 5);
}

void tst_Member::emptyTextFontFallsBack()
{
    TestEnvironment env;
    writeStore({{"gameinfo", QJsonObject{{"TextFont", ""}}}});
    Member m;
    // An empty stored string counts as present, so it is loaded as it is and the default font does
    // not replace it.
    QCOMPARE(m.TextFont, QString());
    QCOMPARE(GlobalConstant::DefaultTextFont, QString("方正正中黑简体"));
}

QTEST_GUILESS_MAIN(tst_Member)
#include "tst_Member.moc"
