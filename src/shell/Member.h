#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class SettingsStore;

// The player's settings and the identity of the game-server account on this device.
// Created once at start-up, before any database is opened; reached as GlobalConstant::myMember.
// The game-server requests of this class are in MemberRequests.cpp.
class Member : public QObject
{
    Q_OBJECT
public:
    Member();
    ~Member() override;

    // settings and account record (store key "gameinfo")
    QString MemberSn;
    QString MemberID;
    int GameSpeed = 1;
    int SaveSpeed = 2;
    int AutoSave = 0;
    int MusicMode = 1;
    int MusicEffect = 1;
    int MusicBackground = 1;
    int FullView = 1;
    QString TextFont;
    QString nVersion;
    int MakeThief = 1, AIEmploy = 1, AIMutiny = 1, AINewHero = 1, AIMakeChild = 1, AutoEmploy = 1, GameHelp = 1;
    QString nPackage;

    // top-level keys written back as loaded
    QString EquipmentSn;
    qint64 nDescription = 0;
    QString nNewNotice;
    QString nNewProduct;

    // held only in memory
    bool isLogin = false;
    QString MemberToken;
    QVariantMap nObject;

    void saveShareObject();
    void checkNormal();
    void logoutAccount();
    // Forgets the account and returns every setting to its default: the store loses the
    // record "gameinfo" and the keys "newnotice" and "newproduct" ("equipment",
    // "description" and "windowmode" stay); the data version becomes the build version.
    void clearData();
    QString getMemberSecretCode() const { return MemberSecretCode; }
    // What the settings store found wrong and set aside at load ("" when it read well); the
    // game logs it once the data folder is known.
    QString storeProblem() const;
    QString getMemberInfoCode() const { return MemberInfoCode; }

    // The display mode under the top-level key "windowmode"; absent gives 1.
    static double readWindowMode();
    // Stores the display mode under "windowmode" and writes the store at once.
    static void writeWindowMode(double mode);

    // The account GUID is kept in the store only sealed with the info key: "sealed1:" and
    // base64 of a 16-byte tag (HMAC-SHA-256 of the text) and the text under a SHA-256 key
    // stream. unsealText gives "" and ok false for anything it cannot open.
    static QString sealText(const QString &text, const QString &key);
    static QString unsealText(const QString &sealed, const QString &key, bool *ok = nullptr);

    // 16 characters at the given positions of the SHA-1 hex digest of the text.
    static QString deriveKey(const QString &text, const QList<int> &positions);

    // ---- game-server client (MemberRequests.cpp) ----
    // (begin of the game-server client block)
    // Every operation first drops the request in flight (it never calls back afterwards,
    // also not through a message it had queued) and then reports through its own
    // callbacks, each optional. Failures the player should see are kind-1 messages.
    using Callback = std::function<void()>;
    // Makes sure a server token for the current account is held (fetched again after 8
    // minutes or for another account), then calls back.
    void getToken(Callback onOk = {}, Callback onFail = {});
    // Registers the device; its GUID becomes EquipmentSn and is stored.
    void getEquipmentSn(Callback onOk = {}, Callback onFail = {});
    // Password login. A null account or password: "参数有误!"; empty: "请输入账户!" /
    // "请输入密码!"; nothing is sent then.
    void getMemberLogin(const QString &account, const QString &password, Callback onOk = {},
                        Callback onFail = {});
    void getMemberLogin2Phone(const QString &phone, const QString &code, Callback onOk = {},
                              Callback onFail = {});
    // Asks the server to send a login code by text message.
    void getMemberValidCode2Login(const QString &phone, Callback onOk = {}, Callback onFail = {});
    void getMemberRegister(const QString &account, const QString &password, const QString &phone,
                           const QString &code, Callback onOk = {}, Callback onFail = {});
    // Signed; call from getToken's onOk. The reply stays in nObject (result_list: the slots).
    void getGameSaveList(Callback onOk = {}, Callback onFail = {});
    // Signed; call from getToken's onOk. Uploads a save (a bare name in the save folder or an
    // absolute path) into a cloud slot: pre-save, PUT to the storage, post-save.
    void sendGameSave(int slot, const QString &path, const QString &extra, const QString &version,
                      Callback onOk = {}, Callback onFail = {});
    // Resets a cloud slot (the post-save alone).
    void getOssPostsave2(int slot, Callback onOk = {}, Callback onFail = {});
    // Signed; call from getToken's onOk. Uploads the error log; onOk only when the server
    // stored it (the caller may delete the log file then).
    void sendLog(Callback onOk = {}, Callback onFail = {});
    // Silent report of a new game; no callback, no message.
    void sendNewGameLog(const QString &storyName, const QString &influenceName);
    // Signed account deletion; call from getToken's onOk.
    void getMemberAccountAbandon(Callback onOk = {}, Callback onFail = {});

    // The game server's API base address (a setting), ending in "/".
    static QString URL_PATH();
    // SHA-1, 40 lower-case hex characters, of the parts joined without separators.
    static QString signature(const QStringList &parts);
    // The error log file (data root + GlobalConstant::myLogFile).
    static QString logFilePath();
    static constexpr qint64 TOKEN_LIFETIME = 8 * 60 * 1000;

    QObject *nGetData = nullptr;    // the request in flight (a getNetData), or none
    qint64 nTokenTime = 0;          // game-clock time of the last token reply
    bool nHasToken = false;
    int nUploadSlot = 0;            // the cloud upload in progress
    QString nUploadExtra;
    QString nUploadVersion;
    QString nUploadFile;

private:
    quint64 nRequestGeneration = 0; // bumped by every drop: stale replies never call back
    QString nTokenAccount;          // the account the held token was fetched for
    bool nReadPending = false;      // a file read of an upload is pending
    bool nReadOverlay = false;      // ... and shows the upload's loading overlay
    void dropRequest();
    void sendRequest(const QString &url, int method, const QList<QPair<QString, QString>> &fields,
                     const QByteArray &bytes, bool isNeed, bool isTimeOut,
                     const QVariantList &headers,
                     std::function<void(const QVariant &)> onSuccess,
                     std::function<void(const QVariant &)> onFailure);
    Callback guarded(Callback cb) const;
    void failWithMessage(const QString &text, Callback onFail);
    void loginSucceeded(const QVariant &reply, bool registration, Callback onOk, Callback onFail);
    void loginFailed(bool registration, Callback onFail);
    void sendPostSave(int slot, std::function<void(const QVariant &)> onSuccess,
                      std::function<void(const QVariant &)> onFailure, bool isNeed = true);
public:
    // (end of the game-server client block)

private:
    QString MemberSecretCode;
    QString MemberInfoCode;
    SettingsStore *m_store = nullptr;
};
