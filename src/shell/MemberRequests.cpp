// The game-server client of Member: one request in flight at a time, every operation
// dropping the one before it. Passwords, tokens and the account GUID are only sent,
// never logged.
#include "Member.h"

#include "Clock.h"
#include "GameConfig.h"
#include "GlobalConstant.h"
#include "NetworkAccess.h"
#include "getNetData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

namespace {
// Shown when an exchange came back but its content cannot be used, while kNetworkError stands for
// an exchange that brought no record at all.
const QString kBadReply = QStringLiteral("服务器返回数据有误，请稍后重试!");
const QString kNetworkError = QStringLiteral("网络有问题，请检查！");
const QString kSaveError = QStringLiteral("存档有误，上传失败!");
const QString kLogMissing = QStringLiteral("日志文件不存在，上传失败!");
const QString kUploadStart = QStringLiteral("正在启动上传...");

using Fields = QList<QPair<QString, QString>>;

// A missing table or key ends as "", because QJsonValue falls back to an empty object and an empty
// string. The caller gets no error and signs without a constant.
QString signingConstant(const char *key)
{
    return GameConfig::all().value(QStringLiteral("signatureConstants")).toObject()
        .value(QLatin1String(key)).toString();
}

QString subversion()
{
    return GlobalConstant::myOS == GlobalConstant::OS_IOS ? GlobalConstant::VERSION_IOS
                                                          : GlobalConstant::VERSION;
}

// A reply that is no map, a missing key and a JSON null all end as a null string, so callers need
// only test isEmpty(). Numbers and booleans are converted to text here, unlike in identifier().
QString text(const QVariant &reply, const char *key)
{
    const QVariant v = reply.toMap().value(QLatin1String(key));
    return v.isNull() ? QString() : v.toString();
}

// An ID the server hands out (account or device GUID, token): a JSON text of 1 to 128
// characters from letters, digits and . _ ~ : + / = -. Anything else (false, 0, a list, a
// text with blanks or line breaks) gives "", which the callers take as a bad reply.
QString identifier(const QVariant &reply, const char *key)
{
    const QVariant v = reply.toMap().value(QLatin1String(key));
    // The type is tested before the conversion because toString() would turn false into "false"
    // and 0 into "0", and both would match the pattern below.
    if (v.typeId() != QMetaType::QString)
        return QString();
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9._~:+/=-]{1,128}$"));
    const QString id = v.toString();
    return form.match(id).hasMatch() ? id : QString();
}
}

// Script names are appended directly to the result, so a missing final slash is added here. An
// empty setting stays empty instead of becoming "/".
QString Member::URL_PATH()
{
    QString base = GameConfig::text(QStringLiteral("serverUrl"));
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

// Joins the parts without a separator and gives the SHA-1 of their UTF-8 bytes as 40 lowercase hex
// digits. The order of the parts counts: callers here put the token first, then the account, and
// the signing constant last. Token "T", account "A", slot 2 and constant "K" are hashed as "TA2K".
QString Member::signature(const QStringList &parts)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(QString()).toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Empty as long as the database path is not set; sendLog() treats that like a log file that does
// not exist.
QString Member::logFilePath()
{
    if (GlobalConstant::myDatabasePath.isEmpty())
        return QString();
    return GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::myLogFile;
}

// ---- request machinery ----

void Member::dropRequest()
{
    // The count goes up before anything is disposed, so a callback that runs during Dispose()
    // already finds itself outdated. Wrapped handlers, guarded callbacks and queued file reads all
    // compare their saved number with this one.
    ++nRequestGeneration;
    if (auto *request = qobject_cast<getNetData *>(nGetData))
        request->Dispose();
    nGetData = nullptr;
    // A queued file read has no request object to dispose; clearing the flag and the new
    // generation stop it. The loading display is closed only when that read put it up, as
    // sendGameSave() does and sendLog() does not.
    if (nReadPending) {
        nReadPending = false;
        if (nReadOverlay)
            GlobalConstant::closeLoading();
        nReadOverlay = false;
    }
}

// Binds a callback to the generation current at this call, so it has to be made after the
// operation's own dropRequest(). A callback made at generation 7 does nothing once another
// operation has raised the count to 8, or once the Member is destroyed. An empty callback is
// accepted.
Member::Callback Member::guarded(Callback cb) const
{
    QPointer<const Member> self(this);
    const quint64 gen = nRequestGeneration;
    return [self, gen, cb] {
        if (self && self->nRequestGeneration == gen && cb)
            cb();
    };
}

// onFail is handed over as the message's close action and is guarded: if another operation starts
// while the message is still open, closing it no longer runs onFail.
void Member::failWithMessage(const QString &text, Callback onFail)
{
    GlobalConstant::addInformationWin(1, text, false, QString(), MessageAction(guarded(std::move(onFail))));
}

// Starts one request under the current generation and does not drop an earlier one; that is left
// to the public operations. This lets the steps of an upload follow each other within one
// generation, so a single dropRequest() ends the whole chain.
void Member::sendRequest(const QString &url, int method, const Fields &fields, const QByteArray &bytes,
                         bool isNeed, bool isTimeOut, const QVariantList &headers,
                         std::function<void(const QVariant &)> onSuccess,
                         std::function<void(const QVariant &)> onFailure)
{
    QPointer<Member> self(this);
    const quint64 gen = nRequestGeneration;
    // Each outcome first forgets the request, then runs the step's handler; a reply of
    // an operation that a newer one dropped reaches nothing.
    auto wrap = [self, gen](std::function<void(const QVariant &)> step) {
        return [self, gen, step](const QVariant &reply) {
            if (!self || self->nRequestGeneration != gen)
                return;
            // Cleared before the step runs, because the step may start the next request and store
            // it in nGetData. Clearing afterwards would lose that new pointer, and dropRequest()
            // could not dispose of it.
            self->nGetData = nullptr;
            if (step)
                step(reply);
        };
    };
    if (url.isEmpty()) {
        // No server address in the build settings: fail like a network error, after this
        // call has returned.
        GlobalConstant::Log(QStringLiteral("Member: no game-server address in the settings"));
        auto failure = wrap(std::move(onFailure));
        QMetaObject::invokeMethod(this, [isNeed, failure] {
            if (isNeed)
                GlobalConstant::addInformationWin(1, kNetworkError, false, QString(),
                                                  MessageAction([failure] { failure(QVariant()); }));
            else
                failure(QVariant());
        }, Qt::QueuedConnection);
        return;
    }
    // PUT sends the bytes as they are and ignores the fields. Other methods send the fields as a
    // form, or a default body when there are none, as for the token request.
    getNetData::Body body;
    if (method == getNetData::PUT)
        body = getNetData::Body::raw(bytes);
    else if (!fields.isEmpty())
        body = getNetData::Body::form(fields);
    auto *request = new getNetData(url, body, wrap(std::move(onSuccess)), wrap(std::move(onFailure)),
                                   isNeed, method, isTimeOut, 0, headers);
    // The request can already be disposed when its constructor returns. Storing it then would
    // leave a finished request in nGetData, or overwrite one that a handler has started meanwhile.
    if (request->isDisposed())
        return;
    nGetData = request;
    // Keeps nGetData from dangling when the request is deleted. The comparison matters because a
    // newer request may have taken the place by then and must stay. The captured pointer is only
    // compared, not dereferenced.
    connect(request, &QObject::destroyed, this, [this, request] {
        if (nGetData == request)
            nGetData = nullptr;
    });
}

// ---- token ----

void Member::getToken(Callback onOk, Callback onFail)
{
    // Dropped even when the stored token is still good, so asking for a token ends whatever was
    // running.
    dropRequest();
    const qint64 now = Clock::instance().now();
    // A token serves the account it was fetched for: another account fetches its own.
    if (nHasToken && now - nTokenTime <= TOKEN_LIFETIME && nTokenAccount == MemberSn) {
        if (onOk)
            onOk();
        return;
    }
    // Sent with isNeed false, and the failure handler below shows its own message; the other
    // operations that take an onFail send with isNeed true and only pass the failure on.
    sendRequest(URL_PATH() + QStringLiteral("token.get.php"), getNetData::POST, {}, {}, false, true, {},
        [this, onOk, onFail](const QVariant &reply) {
            const QString token = identifier(reply, "token");
            if (token.isEmpty()) {
                GlobalConstant::Log(QStringLiteral("Member: token reply without a usable token"));
                failWithMessage(kBadReply, onFail);
                return;
            }
            // Token, account and time are stored together before onOk runs, since the next
            // operation signs with MemberToken at once. The age counts from the arrival of the
            // reply, not from the time read at the start of this method.
            MemberToken = token;
            nTokenAccount = MemberSn;
            nTokenTime = Clock::instance().now();
            nHasToken = true;
            if (onOk)
                onOk();
        },
        [this, onFail](const QVariant &reply) {
            // The server's text; a refusal without one is a bad reply; no record at all is
            // a failed exchange.
            const QString msg = text(reply, "msg");
            failWithMessage(!msg.isEmpty() ? msg : reply.isValid() ? kBadReply : kNetworkError, onFail);
        });
}

// ---- device, login, registration ----

void Member::getEquipmentSn(Callback onOk, Callback onFail)
{
    // Registers the device and keeps the GUID that later logins, registrations and uploads send as
    // "device". A reply without a usable GUID leaves the old EquipmentSn in place and counts as a
    // failure.
    dropRequest();
    const Fields fields = {{QStringLiteral("os"), GlobalConstant::myOSAll},
                           {QStringLiteral("version"), GlobalConstant::VERSION},
                           {QStringLiteral("channel"), GameConfig::text(QStringLiteral("channelCode"))},
                           {QStringLiteral("subversion"), subversion()}};
    sendRequest(URL_PATH() + QStringLiteral("device.register.php"), getNetData::POST, fields, {}, true, true, {},
        [this, onOk, onFail](const QVariant &reply) {
            const QString guid = identifier(reply, "guid");
            if (guid.isEmpty()) {
                GlobalConstant::Log(QStringLiteral("Member: device registration reply without a usable guid"));
                failWithMessage(kBadReply, onFail);
                return;
            }
            EquipmentSn = guid;
            saveShareObject();
            if (onOk)
                onOk();
        },
        [onFail](const QVariant &) {
            if (onFail)
                onFail();
        });
}

// The running request is dropped before the input is checked, so even refused input ends it. When
// the input is refused, only a message appears; neither onOk nor onFail is called.
void Member::getMemberLogin(const QString &account, const QString &password, Callback onOk, Callback onFail)
{
    dropRequest();
    // Has to come before the empty checks: isEmpty() is also true for a null string, so null input
    // would otherwise get the "enter account" or "enter password" message.
    if (account.isNull() || password.isNull()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("参数有误!"));
        return;
    }
    if (account.isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请输入账户!"));
        return;
    }
    if (password.isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请输入密码!"));
        return;
    }
    // Set before the server has agreed; loginFailed() clears it again on a refusal. If the request
    // is dropped instead, no handler runs and the name stays.
    MemberID = account;
    const Fields fields = {{QStringLiteral("email"), account},
                           {QStringLiteral("password"), password},
                           {QStringLiteral("device"), EquipmentSn},
                           {QStringLiteral("os"), GlobalConstant::myOSAll},
                           {QStringLiteral("version"), GlobalConstant::VERSION},
                           {QStringLiteral("subversion"), subversion()}};
    sendRequest(URL_PATH() + QStringLiteral("login.php"), getNetData::POST, fields, {}, true, true, {},
        [this, onOk, onFail](const QVariant &reply) { loginSucceeded(reply, false, onOk, onFail); },
        [this, onFail](const QVariant &) { loginFailed(false, onFail); });
}

// Login by phone and code, with the same handlers as the password login. The phone number becomes
// MemberID, and the input is not checked here.
void Member::getMemberLogin2Phone(const QString &phone, const QString &code, Callback onOk, Callback onFail)
{
    dropRequest();
    MemberID = phone;
    const Fields fields = {{QStringLiteral("phone"), phone},
                           {QStringLiteral("phone_code"), code},
                           {QStringLiteral("device"), EquipmentSn},
                           {QStringLiteral("os"), GlobalConstant::myOSAll},
                           {QStringLiteral("version"), GlobalConstant::VERSION},
                           {QStringLiteral("subversion"), subversion()}};
    sendRequest(URL_PATH() + QStringLiteral("login.by.profile.php"), getNetData::POST, fields, {}, true, true, {},
        [this, onOk, onFail](const QVariant &reply) { loginSucceeded(reply, false, onOk, onFail); },
        [this, onFail](const QVariant &) { loginFailed(false, onFail); });
}

// Any reply that reaches the success handler counts as sent; its content is not read. MemberID and
// MemberSn stay untouched until the login itself.
void Member::getMemberValidCode2Login(const QString &phone, Callback onOk, Callback onFail)
{
    dropRequest();
    const Fields fields = {{QStringLiteral("phone"), phone}, {QStringLiteral("type"), QStringLiteral("login")}};
    sendRequest(URL_PATH() + QStringLiteral("phone.validate.send.php"), getNetData::POST, fields, {}, true, true, {},
        [onOk](const QVariant &) {
            if (onOk)
                onOk();
        },
        [onFail](const QVariant &) {
            if (onFail)
                onFail();
        });
}

// Shares the login handlers but passes registration as true, so that a failure also saves the
// cleared identity. The code travels as "validate_code" here, but as "phone_code" in the phone
// login.
void Member::getMemberRegister(const QString &account, const QString &password, const QString &phone,
                               const QString &code, Callback onOk, Callback onFail)
{
    dropRequest();
    MemberID = account;
    const Fields fields = {{QStringLiteral("email"), account},
                           {QStringLiteral("password"), password},
                           {QStringLiteral("device"), EquipmentSn},
                           {QStringLiteral("phone"), phone},
                           {QStringLiteral("validate_code"), code}};
    sendRequest(URL_PATH() + QStringLiteral("register.php"), getNetData::POST, fields, {}, true, true, {},
        [this, onOk, onFail](const QVariant &reply) { loginSucceeded(reply, true, onOk, onFail); },
        [this, onFail](const QVariant &) { loginFailed(true, onFail); });
}

// Common end of both logins and the registration. Success depends on a usable GUID alone: a reply
// with only a "msg" is treated as a failure, and that text is shown as the reason.
void Member::loginSucceeded(const QVariant &reply, bool registration, Callback onOk, Callback onFail)
{
    const QString guid = identifier(reply, "guid");
    const QString msg = text(reply, "msg");
    if (guid.isEmpty()) {
        // No account GUID the game can keep: the login did not happen.
        GlobalConstant::Log(QStringLiteral("Member: login reply without a usable guid"));
        // The message is passed in as the failure callback, so the identity is cleared and
        // checkNormal() has run before the player sees it. The caller's onFail follows when the
        // message is closed.
        loginFailed(registration, [this, msg, onFail] { failWithMessage(msg.isEmpty() ? kBadReply : msg, onFail); });
        return;
    }
    // The GUID must be in place before saveShareObject() and checkNormal(), and both come before
    // onOk, which may start the next operation for this account.
    MemberSn = guid;
    saveShareObject();
    checkNormal();
    // With a server text, onOk waits until the message is closed and is skipped if another
    // operation has begun by then. Without one it runs at once.
    if (!msg.isEmpty())
        GlobalConstant::addInformationWin(1, msg, false, QString(), MessageAction(guarded(onOk)));
    else if (onOk)
        onOk();
}

// Clears both account fields in memory. saveShareObject() is called only after a failed
// registration; a failed login does not call it.
void Member::loginFailed(bool registration, Callback onFail)
{
    MemberID.clear();
    MemberSn.clear();
    if (registration)
        saveShareObject();
    checkNormal();
    if (onFail)
        onFail();
}

// ---- cloud slots ----

void Member::getGameSaveList(Callback onOk, Callback onFail)
{
    // Signs with the token already held and does not fetch one, so getToken() must have succeeded
    // for the current MemberSn beforehand.
    dropRequest();
    const Fields fields = {{QStringLiteral("account"), MemberSn},
                           {QStringLiteral("token"), MemberToken},
                           {QStringLiteral("signature"), signature({MemberToken, MemberSn, signingConstant("slotList")})}};
    sendRequest(URL_PATH() + QStringLiteral("progress.list.php"), getNetData::POST, fields, {}, true, true, {},
        [this, onOk](const QVariant &reply) {
            // Replaces the previous content entirely; a reply that is not a map leaves nObject
            // empty. sendLog() stores its reply in the same field, so the list has to be read
            // before a log upload overwrites it.
            nObject = reply.toMap();
            if (onOk)
                onOk();
        },
        [onFail](const QVariant &) {
            if (onFail)
                onFail();
        });
}

// Deliberately without dropRequest(), so it can serve as the last step of an upload under that
// upload's generation. The same slotText goes into the field and the signature, which keeps the
// two in agreement. Empty handlers are allowed and make the call silent.
void Member::sendPostSave(int slot, std::function<void(const QVariant &)> onSuccess,
                          std::function<void(const QVariant &)> onFailure, bool isNeed)
{
    const QString slotText = QString::number(slot);
    const Fields fields = {{QStringLiteral("account"), MemberSn},
                           {QStringLiteral("slot"), slotText},
                           {QStringLiteral("token"), MemberToken},
                           {QStringLiteral("signature"),
                            signature({MemberToken, MemberSn, slotText, signingConstant("postSave")})}};
    sendRequest(URL_PATH() + QStringLiteral("progress.oss.postsave.php"), getNetData::POST, fields, {}, isNeed,
                false, {}, std::move(onSuccess), std::move(onFailure));
}

// Uploads a save in four steps: read the file, announce it with a pre-save, PUT the bytes to the
// storage address from the reply, then confirm with a post-save. onOk runs only after the
// post-save succeeds. The nUpload fields are set even when the file turns out to be missing.
void Member::sendGameSave(int slot, const QString &path, const QString &extra, const QString &version,
                          Callback onOk, Callback onFail)
{
    nUploadSlot = slot;
    nUploadExtra = extra;
    nUploadVersion = version;
    QString file;
    // An absolute path is taken as it is, and a bare name such as "a.sav" is resolved by
    // getSavePath(). A relative path with a separator, such as "x/a.sav", as well as "." and "..",
    // leaves file empty and ends in the save error below.
    if (QFileInfo(path).isAbsolute())
        file = path;
    else if (!path.isEmpty() && !path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\'))
             && path != QLatin1String("..") && path != QLatin1String("."))
        file = GlobalConstant::getSavePath(path);
    nUploadFile = file;
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        // Nothing is dropped: no request is started for a save that is not there.
        GlobalConstant::addInformationWin(1, kSaveError, false, QString(), MessageAction([onFail] {
            if (onFail)
                onFail();
        }));
        return;
    }
    // Must come before the flags are set and the generation is read: it resets nReadPending and
    // raises the count, so the other order would cancel the read that is being queued.
    dropRequest();
    GlobalConstant::setLoadingText(kUploadStart);
    nReadPending = true;
    nReadOverlay = true;
    QPointer<Member> self(this);
    const quint64 gen = nRequestGeneration;
    // The read runs from the event loop after this call has returned. Until then any dropRequest()
    // can cancel it, which the first check inside detects.
    QMetaObject::invokeMethod(this, [self, gen, file, slot, extra, version, onOk, onFail] {
        if (!self || self->nRequestGeneration != gen || !self->nReadPending)
            return;
        Member *m = self;
        // Both flags are cleared before the dropRequest() further down, which would otherwise
        // close the loading display a second time.
        m->nReadPending = false;
        m->nReadOverlay = false;
        GlobalConstant::closeLoading();
        QFile f(file);
        QByteArray bytes;
        bool ok = f.open(QIODevice::ReadOnly);
        if (ok) {
            bytes = f.readAll();
            // readAll() reports no failure by itself, so the error state is checked and the length
            // compared with the file size. A partly read save is not uploaded.
            ok = f.error() == QFileDevice::NoError && bytes.size() == f.size();
        }
        if (!ok) {
            GlobalConstant::Log(QStringLiteral("Member: save file for upload could not be read"));
            m->failWithMessage(kSaveError, onFail);
            return;
        }
        // Opens a new generation for the network steps. The captured gen is outdated from here on;
        // the later steps rely on the number that sendRequest() and guarded() take for themselves.
        m->dropRequest();
        // A failed pre-save or storage upload still closes the slot's upload on the server;
        // that post-save reports to nobody, so it goes silently: the player has already
        // seen the step's failure.
        auto abandon = [self, slot, onFail] {
            if (!self)
                return;
            // Made while self is known to exist. It carries its own checks, so calling it after
            // the post-save has been started needs no further test of self.
            const Callback fail = self->guarded(onFail);
            self->sendPostSave(slot, {}, {}, false);
            fail();
        };
        const QString device = m->EquipmentSn;
        // The size is the number of bytes read, not a fresh look at the file, so it matches what
        // the PUT sends. The signature covers account, device and slot, but not version, extra or
        // size.
        const Fields fields = {
            {QStringLiteral("account"), m->MemberSn},
            {QStringLiteral("device"), device},
            {QStringLiteral("token"), m->MemberToken},
            {QStringLiteral("version"), version},
            {QStringLiteral("slot"), QString::number(slot)},
            {QStringLiteral("extra"), extra},
            {QStringLiteral("size"), QString::number(bytes.size())},
            {QStringLiteral("signature"), signature({m->MemberToken, m->MemberSn, device, QString::number(slot),
                                                     signingConstant("preSave")})}};
        m->sendRequest(URL_PATH() + QStringLiteral("progress.oss.presave.php"), getNetData::POST, fields, {}, true,
            false, {},
            [self, bytes, slot, onOk, onFail, abandon](const QVariant &reply) {
                if (!self)
                    return;
                const QVariantMap record = reply.toMap();
                // The storage address comes from the server's reply. StrictMode makes a malformed
                // address invalid instead of repairing it, and the check below decides before any
                // byte of the save is sent.
                const QUrl target(record.value(QStringLiteral("full_url")).toString(), QUrl::StrictMode);
                if (!NetworkAccess::isAcceptedUrl(target)) {
                    GlobalConstant::Log(QStringLiteral("Member: pre-save reply without a usable storage address"));
                    const Callback fail = self->guarded(onFail);
                    // The slot is closed at once, without waiting for the player; onFail runs only
                    // when the message below is closed.
                    self->sendPostSave(slot, {}, {}, false);
                    GlobalConstant::addInformationWin(1, kBadReply, false, QString(), MessageAction(fail));
                    return;
                }
                self->sendRequest(target.toString(), getNetData::PUT, {}, bytes, true, false,
                    record.value(QStringLiteral("http_headers")).toList(),
                    [self, slot, onOk, onFail](const QVariant &) {
                        if (!self)
                            return;
                        // The result of this post-save is the result of the whole upload. If it
                        // fails, onFail is called directly, without abandon(), which would send
                        // another post-save.
                        self->sendPostSave(slot,
                            [onOk](const QVariant &) {
                                if (onOk)
                                    onOk();
                            },
                            [onFail](const QVariant &) {
                                if (onFail)
                                    onFail();
                            });
                    },
                    [abandon](const QVariant &) { abandon(); });
            },
            [abandon](const QVariant &) { abandon(); });
    }, Qt::QueuedConnection);
}

// Sends the post-save as an operation of its own, outside an upload, and therefore drops the
// running request first.
void Member::getOssPostsave2(int slot, Callback onOk, Callback onFail)
{
    dropRequest();
    sendPostSave(slot,
        [onOk](const QVariant &) {
            if (onOk)
                onOk();
        },
        [onFail](const QVariant &) {
            if (onFail)
                onFail();
        });
}

// ---- log upload and reports ----

void Member::sendLog(Callback onOk, Callback onFail)
{
    // Account, device and token are fixed at the time of the call, before the queued read. They
    // are encoded because identifier() allows characters such as + and =, which have a meaning of
    // their own in a query; the signature uses the unencoded values.
    const QString device = EquipmentSn;
    const QString query = QStringLiteral("?account=") + QString::fromLatin1(NetworkAccess::encodeValue(MemberSn))
        + QStringLiteral("&device=") + QString::fromLatin1(NetworkAccess::encodeValue(device))
        + QStringLiteral("&token=") + QString::fromLatin1(NetworkAccess::encodeValue(MemberToken))
        + QStringLiteral("&signature=")
        + signature({MemberToken, MemberSn, device, signingConstant("logUpload")});
    const QString file = logFilePath();
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        GlobalConstant::addInformationWin(1, kLogMissing, false, QString(), MessageAction([onFail] {
            if (onFail)
                onFail();
        }));
        return;
    }
    // Reached only when the log file exists; a missing file leaves the running request alone.
    dropRequest();
    nReadPending = true;
    nReadOverlay = false;
    QPointer<Member> self(this);
    const quint64 gen = nRequestGeneration;
    QMetaObject::invokeMethod(this, [self, gen, file, query, onOk, onFail] {
        if (!self || self->nRequestGeneration != gen || !self->nReadPending)
            return;
        Member *m = self;
        m->nReadPending = false;
        QFile f(file);
        QByteArray bytes;
        bool ok = f.open(QIODevice::ReadOnly);
        if (ok) {
            bytes = f.readAll();
            // Unlike for a save, the length is not compared with the file size, so a log that
            // grows during the read is still accepted.
            ok = f.error() == QFileDevice::NoError;
        }
        if (!ok) {
            m->failWithMessage(kLogMissing, onFail);
            return;
        }
        m->dropRequest();
        // The size is appended here because it is known only after the read; the signature built
        // earlier does not cover it.
        m->sendRequest(URL_PATH() + QStringLiteral("log.save.php") + query + QStringLiteral("&size=")
                           + QString::number(bytes.size()),
            getNetData::PUT, {}, bytes, true, false, {},
            [self, onOk, onFail](const QVariant &reply) {
                if (!self)
                    return;
                // Stored only when the server says so in a JSON record.
                if (!reply.isValid() || reply.typeId() != QMetaType::QVariantMap) {
                    GlobalConstant::Log(QStringLiteral("Member: log upload answered without a record"));
                    self->failWithMessage(kBadReply, onFail);
                    return;
                }
                self->nObject = reply.toMap();
                if (onOk)
                    onOk();
            },
            [onFail](const QVariant &) {
                if (onFail)
                    onFail();
            });
    }, Qt::QueuedConnection);
}

// A report nobody waits for: without callbacks or a message of its own, and without token or
// signature. It still drops the running request, so it must not be sent in the middle of an upload
// that has to finish. The empty handlers are still wrapped, which clears nGetData.
void Member::sendNewGameLog(const QString &storyName, const QString &influenceName)
{
    dropRequest();
    const Fields fields = {{QStringLiteral("account"), MemberSn},
                           {QStringLiteral("device"), EquipmentSn},
                           {QStringLiteral("story_name"), storyName},
                           {QStringLiteral("influence_name"), influenceName},
                           {QStringLiteral("version"), GlobalConstant::VERSION},
                           {QStringLiteral("os"), GlobalConstant::myOS}};
    sendRequest(URL_PATH() + QStringLiteral("new.game.log.php"), getNetData::POST, fields, {}, false, true, {},
                {}, {});
}

// Only tells the server. MemberID, MemberSn and the token stay as they are after a success, so
// clearing them is left to the caller's onOk.
void Member::getMemberAccountAbandon(Callback onOk, Callback onFail)
{
    dropRequest();
    const Fields fields = {{QStringLiteral("account"), MemberSn},
                           {QStringLiteral("token"), MemberToken},
                           {QStringLiteral("signature"),
                            signature({MemberToken, MemberSn, signingConstant("accountAbandon")})}};
    sendRequest(URL_PATH() + QStringLiteral("account.abandon.php"), getNetData::POST, fields, {}, true, true, {},
        [onOk](const QVariant &) {
            if (onOk)
                onOk();
        },
        [onFail](const QVariant &) {
            if (onFail)
                onFail();
        });
}
