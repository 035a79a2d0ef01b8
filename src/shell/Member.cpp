/*
 * Loads the player's settings and account from the settings store into plain fields and writes
 * them back as one record. The account GUID is sealed on the way out and opened on the way in,
 * with a key that the constructor derives from configuration before it reads the GUID. checkNormal
 * recomputes what depends on those fields (login flag, second key, default font), so it has to
 * follow a change to the account or the font. The window mode goes past the object through static
 * methods that open the store themselves.
 */
#include "Member.h"

#include "GameConfig.h"
#include "GlobalConstant.h"
#include "SettingsStore.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

#include <algorithm>
#include <cmath>

namespace {
const QString kGameInfo = QStringLiteral("gameinfo");
const QString kSealedPrefix = QStringLiteral("sealed1:");
// Length kept of the 32-byte HMAC. Sealing and opening both cut at this point, so a changed value
// makes texts already stored impossible to open.
constexpr int kSealTagBytes = 16;

// The key stream of a sealed text: SHA-256 blocks of key, tag and block number.
QByteArray keyStream(const QByteArray &key, const QByteArray &tag, int length)
{
    QByteArray out;
    // The block number enters the hash as four bytes, highest first, so each block differs. A
    // length of 40 takes two blocks of 32 bytes, cut to 40 at the end.
    for (quint32 block = 0; out.size() < length; ++block) {
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(key);
        h.addData(tag);
        const char counter[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        h.addData(QByteArrayView(counter, 4));
        out += h.result();
    }
    return out.left(length);
}

// A stored number as an int: the fraction cut, held within the int range (0 for NaN).
int wholeOf(double d)
{
    // NaN is the one value unequal to itself; it has to be caught before the cast, which is
    // undefined for it.
    if (!(d == d))
        return 0;
    // Clamping happens while the value is still a double, since casting one outside the int range
    // is undefined. 3000000000 becomes 2147483647, and -2.7 becomes -2.
    return int(std::clamp(std::trunc(d), -2147483648.0, 2147483647.0));
}

// Integer fields take the numeric value of what is stored (0 when it is no number).
int toInt(const QJsonValue &v)
{
    if (v.isDouble())
        return wholeOf(v.toDouble());
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString()) {
        bool ok = false;
        // Text is parsed as a double, so " 12.9 " gives 12 and "abc" gives 0.
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? wholeOf(d) : 0;
    }
    return 0;
}

QString toText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    // Fifteen significant digits keep an ID stored as a number, such as 123456, free of a fraction
    // or exponent.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

// Tells a missing or null key, which leaves the field's default in place, from a stored 0 or empty
// text, which replaces it.
bool present(const QJsonObject &o, const QString &key)
{
    return o.contains(key) && !o.value(key).isNull() && !o.value(key).isUndefined();
}
}

Member::Member()
{
    // These defaults must be set before the record is read, because readText leaves a field
    // untouched when its key is absent.
    TextFont = GlobalConstant::HEI_SIMPLIFIED;
    nVersion = GlobalConstant::VERSION;

    m_store = new SettingsStore(GlobalConstant::myShareObjectName);
    const QJsonObject top = m_store->data();
    const QJsonObject info = top.value(kGameInfo).toObject();

    auto readInt = [&info](const char *key, int &field) {
        if (present(info, QLatin1String(key)))
            field = toInt(info.value(QLatin1String(key)));
    };
    auto readText = [&info](const char *key, QString &field) {
        if (present(info, QLatin1String(key)))
            field = toText(info.value(QLatin1String(key)));
    };
    // The key that seals the account GUID in the store.
    MemberInfoCode = deriveKey(GameConfig::text(QStringLiteral("baseInfoPassPhrase")),
                               GameConfig::intList(QStringLiteral("baseInfoKeyPositions")));
    readText("MemberSn", MemberSn);
    if (!MemberSn.isEmpty()) {
        // A sealed GUID is opened with the key; a broken one logs the player out. A GUID
        // stored in clear by an older build is taken as it stands and sealed on the next write.
        bool ok = false;
        const QString open = unsealText(MemberSn, MemberInfoCode, &ok);
        if (ok)
            MemberSn = open;
        else if (MemberSn.startsWith(kSealedPrefix)) {
            GlobalConstant::Log(QStringLiteral("Member: the stored account could not be opened; logged out"));
            MemberSn.clear();
        }
    }
    readText("MemberID", MemberID);
    readInt("GameSpeed", GameSpeed);
    readInt("SaveSpeed", SaveSpeed);
    readInt("AutoSave", AutoSave);
    readInt("MusicMode", MusicMode);
    readInt("MusicEffect", MusicEffect);
    readInt("MusicBackground", MusicBackground);
    readInt("FullView", FullView);
    readText("TextFont", TextFont);
    readText("Version", nVersion);
    readInt("MakeThief", MakeThief);
    readInt("AIEmploy", AIEmploy);
    readInt("AIMutiny", AIMutiny);
    readInt("AINewHero", AINewHero);
    readInt("AIMakeChild", AIMakeChild);
    readInt("AutoEmploy", AutoEmploy);
    readInt("GameHelp", GameHelp);
    readText("Package", nPackage);

    if (present(top, QStringLiteral("equipment")))
        EquipmentSn = toText(top.value(QStringLiteral("equipment")));
    if (present(top, QStringLiteral("description")))
        nDescription = toInt(top.value(QStringLiteral("description")));
    if (present(top, QStringLiteral("newnotice")))
        nNewNotice = toText(top.value(QStringLiteral("newnotice")));
    if (present(top, QStringLiteral("newproduct")))
        nNewProduct = toText(top.value(QStringLiteral("newproduct")));

    MemberToken.clear();
    isLogin = false;
    // Runs after the GUID has been opened, because the second key is derived from its clear text.
    checkNormal();
    GlobalConstant::myMember = this;
}

QString Member::storeProblem() const
{
    return m_store ? m_store->problem() : QString();
}

Member::~Member()
{
    // Only this object's own registration is withdrawn; if another Member has taken the place
    // since, it stays registered.
    if (GlobalConstant::myMember == this)
        GlobalConstant::myMember = nullptr;
    delete m_store;
}

void Member::saveShareObject()
{
    // The record is built anew from the fields, so a new setting has to be inserted here as well
    // as read in the constructor. With no account, MemberSn is stored as an empty text, not a
    // sealed one.
    QJsonObject info;
    info.insert(QStringLiteral("MemberSn"), sealText(MemberSn, MemberInfoCode));
    info.insert(QStringLiteral("MemberID"), MemberID);
    info.insert(QStringLiteral("GameSpeed"), GameSpeed);
    info.insert(QStringLiteral("SaveSpeed"), SaveSpeed);
    info.insert(QStringLiteral("AutoSave"), AutoSave);
    info.insert(QStringLiteral("MusicMode"), MusicMode);
    info.insert(QStringLiteral("MusicEffect"), MusicEffect);
    info.insert(QStringLiteral("MusicBackground"), MusicBackground);
    info.insert(QStringLiteral("FullView"), FullView);
    info.insert(QStringLiteral("TextFont"), TextFont);
    info.insert(QStringLiteral("Version"), nVersion);
    info.insert(QStringLiteral("MakeThief"), MakeThief);
    info.insert(QStringLiteral("AIEmploy"), AIEmploy);
    info.insert(QStringLiteral("AIMutiny"), AIMutiny);
    info.insert(QStringLiteral("AINewHero"), AINewHero);
    info.insert(QStringLiteral("AIMakeChild"), AIMakeChild);
    info.insert(QStringLiteral("AutoEmploy"), AutoEmploy);
    info.insert(QStringLiteral("GameHelp"), GameHelp);
    info.insert(QStringLiteral("Package"), nPackage);

    // Another process (the settings windows) may have written windowmode meanwhile:
    // start from what is on disk so that key is kept as it stands there.
    m_store->reload();
    m_store->setValue(kGameInfo, info);
    m_store->setValue(QStringLiteral("equipment"), EquipmentSn);
    m_store->setValue(QStringLiteral("description"), double(nDescription));
    m_store->setValue(QStringLiteral("newnotice"), nNewNotice);
    m_store->setValue(QStringLiteral("newproduct"), nNewProduct);
    m_store->flush();
}

void Member::checkNormal()
{
    isLogin = !MemberID.isEmpty() && !MemberSn.isEmpty();
    // The GUID is part of the hashed text, so the key changes with the account and is empty when
    // there is none.
    MemberSecretCode = MemberSn.isEmpty()
        ? QString()
        : deriveKey(MemberSn + GameConfig::text(QStringLiteral("savePassPhrase")),
                    GameConfig::intList(QStringLiteral("saveKeyPositions")));
    GlobalConstant::DefaultTextFont = TextFont.isEmpty() ? GlobalConstant::HEI_SIMPLIFIED : TextFont;
}

// Empties only the two account fields and keeps the settings. The store is written first, then
// checkNormal turns the login flag off and empties the key tied to the account.
void Member::logoutAccount()
{
    MemberID.clear();
    MemberSn.clear();
    saveShareObject();
    checkNormal();
}

void Member::clearData()
{
    MemberID.clear();
    MemberSn.clear();
    MemberToken.clear();
    nHasToken = false;
    AutoSave = 0;
    GameSpeed = 1;
    SaveSpeed = 2;
    MusicMode = 1;
    MusicEffect = 1;
    MusicBackground = 1;
    FullView = 1;
    TextFont = GlobalConstant::HEI_SIMPLIFIED;
    MakeThief = AIEmploy = AIMutiny = AINewHero = AIMakeChild = AutoEmploy = GameHelp = 1;
    nVersion = GlobalConstant::getGameVersion();
    nNewNotice.clear();
    nNewProduct.clear();
    // The reload has to come before the removals, which would otherwise be undone by what is still
    // on disk.
    m_store->reload();
    m_store->remove(kGameInfo);
    m_store->remove(QStringLiteral("newnotice"));
    m_store->remove(QStringLiteral("newproduct"));
    m_store->flush();
    checkNormal();
}

// Picks characters out of the 40 hex digits of the digest. Positions are sorted first, so their
// order in the configuration does not matter; one outside 0 to 39 is skipped and a duplicate
// repeats its character. For "abc" the digest starts a9993e, and positions 5, 0, 2 give "a9e".
QString Member::deriveKey(const QString &text, const QList<int> &positions)
{
    const QString hex = QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
    QList<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    QString key;
    for (int p : sorted) {
        if (p >= 0 && p < hex.size())
            key.append(hex.at(p));
    }
    return key;
}

// The tag is computed from the clear text and then feeds the key stream, so different texts get
// different streams while the same text and key give the same result again. A text of 36 bytes
// becomes 52 with the tag, 72 characters in base64 and 80 with the prefix.
QString Member::sealText(const QString &text, const QString &key)
{
    if (text.isEmpty())
        return QString();
    const QByteArray k = key.toUtf8();
    const QByteArray plain = text.toUtf8();
    const QByteArray tag =
        QMessageAuthenticationCode::hash(plain, k, QCryptographicHash::Sha256).left(kSealTagBytes);
    const QByteArray stream = keyStream(k, tag, int(plain.size()));
    QByteArray sealed = plain;
    for (int i = 0; i < sealed.size(); ++i)
        sealed[i] = char(sealed.at(i) ^ stream.at(i));
    return kSealedPrefix + QString::fromLatin1((tag + sealed).toBase64());
}

QString Member::unsealText(const QString &sealed, const QString &key, bool *ok)
{
    // Set at the start so that each early return below reports failure.
    if (ok)
        *ok = false;
    if (!sealed.startsWith(kSealedPrefix))
        return QString();
    // Decoding stops at a bad character instead of skipping it, so damaged text is refused here.
    const auto decoded = QByteArray::fromBase64Encoding(sealed.mid(kSealedPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kSealTagBytes)
        return QString();
    const QByteArray k = key.toUtf8();
    const QByteArray tag = decoded.decoded.left(kSealTagBytes);
    QByteArray plain = decoded.decoded.mid(kSealTagBytes);
    const QByteArray stream = keyStream(k, tag, int(plain.size()));
    // XOR with the same stream undoes the sealing; the stream can be rebuilt because the tag is
    // stored in front of the text.
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = char(plain.at(i) ^ stream.at(i));
    // The tag is recomputed from the opened text, so a wrong key or an altered byte shows up as a
    // mismatch and no garbled text is returned.
    if (QMessageAuthenticationCode::hash(plain, k, QCryptographicHash::Sha256).left(kSealTagBytes) != tag)
        return QString();
    if (ok)
        *ok = true;
    return QString::fromUtf8(plain);
}

// Uses a store of its own, so it works without a Member object. A number is returned as stored and
// text such as "2" is converted; unreadable text or another type gives 1.
double Member::readWindowMode()
{
    SettingsStore store(GlobalConstant::myShareObjectName);
    if (!store.contains(QStringLiteral("windowmode")))
        return 1;
    const QJsonValue v = store.value(QStringLiteral("windowmode"));
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? d : 1;
    }
    return 1;
}

void Member::writeWindowMode(double mode)
{
    SettingsStore store(GlobalConstant::myShareObjectName);
    store.setValue(QStringLiteral("windowmode"), mode);
    store.flush();
}
