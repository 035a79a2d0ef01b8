#pragma once

#include "LoadingMC.h"
#include "MessageAction.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class Member;
class StoryInfo;
class MainGame;
class MainGameBase;
class City;
class Influence;
class Army;
class ArmyGroup;
class Hero;
class Action;
class StageWindow;
class GameMusic;

// One request of the message queue (kind 1 alert, kind 2 confirmation).
struct InformationRequest
{
    int type = 1;
    QString content;
    bool html = false;
    QString heroId;      // the speaking hero, empty for none
    MessageAction action;
    MessageAction cancel;
    QVariant args;       // invalid when the request has none
};

// The one process-wide hub: build identity, platform code, paths, stage size and scale,
// the five layer containers, the running game's records, mode flags and shared helpers.
class GlobalConstant
{
public:
    GlobalConstant() = delete;

    // ---- constants ----
    static const QString VERSION;
    static const QString VERSION_IOS, VERSION_ANDROID, VERSION_WINDOWS, VERSION_MAC, VERSION_LINUX;
    static const QString APPNAME;
    static QString APP_ID();
    static const QString OS_IOS, OS_ANDROID, OS_WINDOWS, OS_MAC, OS_LINUX;
    static const QString myShareObjectName;
    static const QString myDatabaseFolderName;
    static const QString myGameFolderName;
    static const QString myGameFolderName2;
    static const QString myGameDataFolder;
    static const QString myGameDataFolder2;
    static const QString myGameDataFolder3;
    static const QString myGameDataFolder4;
    static const QString myLogFile;
    static const QString mySaveFolderPath;
    static const QString myAutoGame;
    static const QString myNewStoryListPath;
    static const QString DEFAULT_MANAGER_ICON, DEFAULT_MANAGER_NAME;
    static const QString DEFAULT_TEXT_FILTER;
    static const QString HEI_SIMPLIFIED;
    static const QString URL_FONT;
    static const QList<int> ARR_MONTH_DAYS;
    static constexpr int MAIN_WIDTH = 2048;
    static constexpr int MAIN_WIDTH_PC_BIG = 1680, MAIN_HEIGHT_PC_BIG = 1050;
    static constexpr int MAIN_WIDTH_PC_SMALL = 1280, MAIN_HEIGHT_PC_SMALL = 800;
    static constexpr int CLICK_TIME = 500;
    static constexpr int CLICK_TIME_LONG = 1000;
    static constexpr int CLICK_MOVE_POSITION = 20;
    static QString URL_FINDCODE();
    static QString URL_FINDCODE_IOS();
    static QString URL_IOS_USER_ACCEPTION();
    static QString URL_IOS_PRIVACY_STATEMENT();

    // ---- state ----
    static QString myOS;
    static QString myOSAll;
    static StageWindow *myStage;
    static int myStageWidth, myStageHeight;
    static double myScale;
    static double WindowMode;
    static QPointer<QQuickItem> mainContainer, objContainer, openningContainer, winContainer,
        ctrlContainer, infoContainer;
    static QString myDatabasePath;   // the data root; empty until start-up chose it
    static Member *myMember;
    static QString DefaultTextFont;  // font of the default text format
    static QString myFont_Default;
    static QString myFont_LiBian;    // family of the registered embedded font, empty when none
    static bool IS_HEI_SIMPLIFIED;
    static StoryInfo *dataStoryInfo;
    static QString InfluenceID;
    static bool isNewGame;
    static MainGameBase *myMainGame; // the map screen's services to the rules (src/model/MainGameBase.h)
    static bool myActionStatus;
    static bool myArmyMoveStatus;
    static bool isMovingSelection;
    static bool isSteamMode;
    static QList<InformationRequest> arrInformationWin;
    static QPointer<LoadingMC> myLoadingMC;
    static GameMusic *myGameMusic;

    static bool isPhone(); // "IOS" or "Android"
    static bool isDesktop();

    // ---- display modes (stage) ----
    static void refreshWindowsSize();
    static void setFullScreen();
    static void setBigWindow();
    static void setSmallWindow();
    static double scaleFor(int stageWidth, int stageHeight);
    static void applyStageSize(int w, int h);

    // ---- texts and display ----
    static void setButtonMouseDown(QQuickItem *control);
    static void setButtonMouseUp(QQuickItem *control);
    static void fixWindow(QQuickItem *clip, double fraction);
    static void setWindowShake(QQuickItem *clip, std::function<void()> onDone = {});
    static void setMovieColor(QQuickItem *clip, QRgb colour);
    static bool isFrameLabel(QQuickItem *clip, const QString &label);
    static void closeMovieClip(QQuickItem *clip, QQuickItem *container = nullptr);
    // The font a text gets by the font rule, for an optional requested font.
    static QString fontFamilyFor(const QString &requestedFont = QString());
    // Writes a text into a skin's text field with the player's font, keeping the field's own
    // size, colour and alignment; nothing for a missing field. With html the text is markup
    // (the simple subset), wrapped as <font face='font' color='#rgb'>text</font> in the
    // chosen font and the field's colour; an empty text stays empty.
    static void setText(QQuickItem *field, const QString &text, bool html = false);
    // A new display-only text field at (x, y), width x height, in the player's font, with
    // 2 pixels between lines unless the format says otherwise; format keys: size, color
    // (0xRRGGBB), align ("left" "center" "right"), font, leading, bold. A single-line field
    // grows to 1.2 x the text height when the text is taller; a multiline field wraps words
    // and grows to the text height + half the font size. html: the text is markup.
    static QQuickItem *addNewText(const QString &text, double width, double height, double x, double y,
                                  const QVariantMap &format = {}, QQuickItem *parent = nullptr);
    static QQuickItem *addNewText(const QString &text, double width, double height, double x, double y,
                                  const QVariantMap &format, bool html, bool multiline = false,
                                  QQuickItem *parent = nullptr);

    // ---- numbers, texts and data ----
    static int compareVersion(const QString &a, const QString &b);
    static QString getGameVersion();
    static int randomNumber(int min, int max);
    static QVariantList randomSort(const QVariantList &list);
    template<typename T>
    static QList<T> randomSortList(const QList<T> &list);
    static double getMathPow(double a, double b);
    static double getMathSQRT(double x);
    static double getLineDistance(double dx, double dy);
    static QString getFullDateTime(int year, int month, int day);
    // NumberText::compact (the style argument is not used).
    static QString doNumber(double amount, int style = 2);
    static QString encodeJSON(const QVariant &value);
    static QVariant decodeJSON(const QString &text);
    static QString getFileName2RandomTime();
    static QString getNewSaveFileName();
    static QString getSavePath(const QString &name);
    // The file of a relative asset path: mode 0 the application's asset folder first, then
    // the data folder's; mode 1 (databases) the other way round; "" when neither has it.
    // Layouts and movies (.qml) are looked up in the application folder only.
    static QString getFilePath2(const QString &path, int mode = 0);
    static void Log(const QString &message);
    // The error log line for a message at a given local time.
    static QString logLine(const QDateTime &when, const QString &message);
    // "round" of the rules: floor(x + 0.5).
    static double round(double x);

    // ---- model lookups (defined by the model library, src/model/ModelLookups.cpp) ----
    // A new wrapper over the live row on every call; a wrapper over nothing (testing false)
    // when no game runs or no row has the ID. Compare IDs, never wrappers.
    static City getCity(const QString &id);
    static Influence getInfluence(const QString &id);
    static Army getArmy(const QString &id);
    static ArmyGroup getArmyGroup(const QString &id);
    static Hero getHero(const QString &id);
    static Action getAction(const QString &id);

    // ---- messages (queue of kind 1 alerts and kind 2 confirmations) ----
    static void addInformationWin(int type, const QString &content, bool html = false,
                                  const QString &heroId = QString(), MessageAction action = {},
                                  MessageAction cancel = {}, const QVariant &args = QVariant());
    static void showInformationWin();

    // ---- loading overlay ----
    static void setLoadingText(const QString &text);
    static void closeLoading();

    // ---- music (the player in GameMusic/GameMusicEffect installs itself here) ----
    static void setGameMusic(int type);
    static void closeGameMusic();
    static void clickMusicEffect();
    static void getMusicEffiect(int number);
    static std::function<void(int)> onSetGameMusic;
    static std::function<void()> onClickMusicEffect;
    static std::function<void(int)> onMusicEffect;

    // The portrait and name of a message's speaker (hero given, else the leader of the
    // player's influence, else the steward). The model installs the hero lookup.
    static std::function<QPair<QString, QString>(const QString &heroId)> onFindSpeaker;
    static QPair<QString, QString> getSpeaker(const QString &heroId);

    // ---- game reset and memory ----
    static void gotoBeginning();
    static void clearContainer();
    static void resetGame();
    static void gc();
    static void gc2();

    // Hooks that later layers install (the splash sequence, music, the map screen).
    static std::function<void()> onStartSplash;     // builds the first splash in openningContainer
    static std::function<void()> onCloseGameMusic;
    static std::function<void()> onForgetMainGame;  // drops the running map screen
    static std::function<void()> onForgetStory;     // drops the running game's story
    static std::function<void(bool)> onApplicationActive; // phones: the app came to the front (true) or went back
    // The splash sequence in openningContainer (the title screen follows it).
    static void startSplash();
};

template<typename T>
QList<T> GlobalConstant::randomSortList(const QList<T> &list)
{
    QList<int> positions;
    for (int i = 0; i < list.size(); ++i)
        positions.append(i);
    QList<T> out;
    while (!positions.isEmpty()) {
        const int k = randomNumber(0, int(positions.size()) - 1);
        out.append(list.at(positions.takeAt(k)));
    }
    return out;
}
