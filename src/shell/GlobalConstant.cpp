#include "GlobalConstant.h"

#include "AlertWin.h"
#include "AppPaths.h"
#include "ConfirmWin.h"
#include "DisplayTree.h"
#include "LoadingMC.h"
#include "Movie.h"
#include "StageWindow.h"
#include "util/NumberText.h"
#include "Clock.h"
#include "GameConfig.h"
#include "GameRandom.h"
#include "GCPlus.h"
#include "Member.h"
#include "TextFields.h"
#include "media/GameMusic.h"
#include "media/GameMusicEffect.h"
#include "util/CompanyLogo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>
#include <cmath>

// ---- constants ----
const QString GlobalConstant::VERSION = QStringLiteral("1.0.9");
const QString GlobalConstant::VERSION_IOS = QStringLiteral("1.0.9");
const QString GlobalConstant::VERSION_ANDROID = QStringLiteral("1.0.9");
const QString GlobalConstant::VERSION_WINDOWS = QStringLiteral("1.0.9");
const QString GlobalConstant::VERSION_MAC = QStringLiteral("1.0.9");
const QString GlobalConstant::VERSION_LINUX = QStringLiteral("1.0.9");
const QString GlobalConstant::APPNAME = QStringLiteral("Vostrel·速战");
const QString GlobalConstant::OS_IOS = QStringLiteral("IOS");
const QString GlobalConstant::OS_ANDROID = QStringLiteral("Android");
const QString GlobalConstant::OS_WINDOWS = QStringLiteral("Windows");
const QString GlobalConstant::OS_MAC = QStringLiteral("MacOS");
const QString GlobalConstant::OS_LINUX = QStringLiteral("Linux");
const QString GlobalConstant::myShareObjectName = QStringLiteral("Kelvanor2");
const QString GlobalConstant::myDatabaseFolderName = QStringLiteral("Kelvanor2");
const QString GlobalConstant::myGameFolderName = QStringLiteral("Kelvanor2/asset/");
const QString GlobalConstant::myGameFolderName2 = QStringLiteral("asset/");
const QString GlobalConstant::myGameDataFolder = QStringLiteral("Kelvanor2/asset/game/");
const QString GlobalConstant::myGameDataFolder2 = QStringLiteral("asset/game/");
const QString GlobalConstant::myGameDataFolder3 = QStringLiteral("Kelvanor2/asset/game/story.sqlite");
const QString GlobalConstant::myGameDataFolder4 = QStringLiteral("asset/game/story.sqlite");
const QString GlobalConstant::myLogFile = QStringLiteral("Kelvanor2/logs/error.log");
const QString GlobalConstant::mySaveFolderPath = QStringLiteral("Kelvanor2/save/");
const QString GlobalConstant::myAutoGame = QStringLiteral("Kelvanor2/AutoGame.sqlite");
const QString GlobalConstant::myNewStoryListPath = QStringLiteral("game/story.sqlite");
const QString GlobalConstant::DEFAULT_MANAGER_ICON = QStringLiteral("images/waiter.png");
const QString GlobalConstant::DEFAULT_MANAGER_NAME = QStringLiteral("事务官");
const QString GlobalConstant::DEFAULT_TEXT_FILTER = QStringLiteral("感谢国家感谢党");
const QString GlobalConstant::HEI_SIMPLIFIED = QStringLiteral("方正正中黑简体");
const QString GlobalConstant::URL_FONT = QStringLiteral("fonts/fonts");
const QList<int> GlobalConstant::ARR_MONTH_DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

QString GlobalConstant::APP_ID() { return GameConfig::text(QStringLiteral("appId")); }
QString GlobalConstant::URL_FINDCODE() { return GameConfig::text(QStringLiteral("urlFindCode")); }
QString GlobalConstant::URL_FINDCODE_IOS() { return GameConfig::text(QStringLiteral("urlFindCodeIos")); }
QString GlobalConstant::URL_IOS_USER_ACCEPTION() { return GameConfig::text(QStringLiteral("urlUserAcception")); }
QString GlobalConstant::URL_IOS_PRIVACY_STATEMENT() { return GameConfig::text(QStringLiteral("urlPrivacyStatement")); }

// ---- state ----
QString GlobalConstant::myOS = QStringLiteral("MacOS");
QString GlobalConstant::myOSAll;
StageWindow *GlobalConstant::myStage = nullptr;
int GlobalConstant::myStageWidth = 0;
int GlobalConstant::myStageHeight = 0;
double GlobalConstant::myScale = 1;
double GlobalConstant::WindowMode = 1;
QPointer<QQuickItem> GlobalConstant::mainContainer;
QPointer<QQuickItem> GlobalConstant::objContainer;
QPointer<QQuickItem> GlobalConstant::openningContainer;
QPointer<QQuickItem> GlobalConstant::winContainer;
QPointer<QQuickItem> GlobalConstant::ctrlContainer;
QPointer<QQuickItem> GlobalConstant::infoContainer;
QString GlobalConstant::myDatabasePath;
Member *GlobalConstant::myMember = nullptr;
QString GlobalConstant::DefaultTextFont;
QString GlobalConstant::myFont_Default;
QString GlobalConstant::myFont_LiBian;
bool GlobalConstant::IS_HEI_SIMPLIFIED = false;
StoryInfo *GlobalConstant::dataStoryInfo = nullptr;
QString GlobalConstant::InfluenceID;
bool GlobalConstant::isNewGame = false;
MainGameBase *GlobalConstant::myMainGame = nullptr;
bool GlobalConstant::myActionStatus = false;
bool GlobalConstant::myArmyMoveStatus = false;
bool GlobalConstant::isMovingSelection = false;
bool GlobalConstant::isSteamMode = false;
QList<InformationRequest> GlobalConstant::arrInformationWin;
QPointer<LoadingMC> GlobalConstant::myLoadingMC;
GameMusic *GlobalConstant::myGameMusic = nullptr;
std::function<void()> GlobalConstant::onStartSplash;
std::function<void()> GlobalConstant::onCloseGameMusic;
std::function<void()> GlobalConstant::onForgetMainGame;

bool GlobalConstant::isPhone()
{
    return myOS == OS_IOS || myOS == OS_ANDROID;
}

bool GlobalConstant::isDesktop()
{
    return !isPhone();
}

// ---- numbers, texts and data ----

int GlobalConstant::compareVersion(const QString &a, const QString &b)
{
    auto value = [](const QString &text) {
        const QStringList parts = text.split('.');
        const int n = int(parts.size());
        qint32 sum = 0;
        for (int i = 0; i < n; ++i) {
            bool ok = false;
            const double part = parts.at(i).trimmed().toDouble(&ok);
            const double weight = std::pow(10.0, n - i);
            sum = qint32(double(sum) + qint32((ok ? part : 0.0) * weight));
        }
        return sum;
    };
    const qint32 va = value(a), vb = value(b);
    if (va < vb)
        return 1;
    if (va > vb)
        return -1;
    return 0;
}

QString GlobalConstant::getGameVersion()
{
    if (myOS == OS_IOS)
        return VERSION_IOS;
    if (myOS == OS_ANDROID)
        return VERSION_ANDROID;
    if (myOS == OS_WINDOWS)
        return VERSION_WINDOWS;
    if (myOS == OS_MAC)
        return VERSION_MAC;
    if (myOS == OS_LINUX)
        return VERSION_LINUX;
    return QString();
}

double GlobalConstant::round(double x)
{
    return std::floor(x + 0.5);
}

int GlobalConstant::randomNumber(int min, int max)
{
    const double u = GameRandom::next();
    const qint64 r = qint64(std::floor(u * double(qint64(max) - min) + 0.5));
    qint64 v = r + min;
    const qint64 lo = std::min(min, max), hi = std::max(min, max);
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return int(v);
}

QVariantList GlobalConstant::randomSort(const QVariantList &list)
{
    QList<int> positions;
    for (int i = 0; i < list.size(); ++i)
        positions.append(i);
    QVariantList out;
    while (!positions.isEmpty()) {
        const int k = std::min(int(positions.size()) - 1, int(GameRandom::next() * positions.size()));
        out.append(list.at(positions.takeAt(k)));
    }
    return out;
}

double GlobalConstant::getMathPow(double a, double b)
{
    if (a > 0)
        return std::pow(a, b);
    if (b > 0 && std::floor(b) == b && std::fmod(b, 2.0) == 0.0)
        return std::pow(a, b);
    const double r = -std::pow(std::fabs(a), b);
    return r == 0.0 ? 0.0 : r;
}

double GlobalConstant::getMathSQRT(double x)
{
    return x > 0 ? std::sqrt(x) : 0.0;
}

double GlobalConstant::getLineDistance(double dx, double dy)
{
    return getMathSQRT(getMathPow(dx, 2) + getMathPow(dy, 2));
}

QString GlobalConstant::getFullDateTime(int year, int month, int day)
{
    const QString mm = (month < 10 ? QStringLiteral("0") : QString()) + QString::number(month);
    const QString dd = (day < 10 ? QStringLiteral("0") : QString()) + QString::number(day);
    if (year < 0)
        return QStringLiteral("公元前") + QString::number(-qint64(year)) + '.' + mm + '.' + dd;
    return QString::number(year) + '.' + mm + '.' + dd;
}

QString GlobalConstant::doNumber(double amount, int style)
{
    Q_UNUSED(style);
    return NumberText::compact(amount);
}

QString GlobalConstant::encodeJSON(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const QJsonValue j = QJsonValue::fromVariant(value);
    if (j.isObject())
        return QString::fromUtf8(QJsonDocument(j.toObject()).toJson(QJsonDocument::Compact));
    if (j.isArray())
        return QString::fromUtf8(QJsonDocument(j.toArray()).toJson(QJsonDocument::Compact));
    if (j.isUndefined())
        return QString();
    // A scalar: wrap in an array and cut the brackets off again.
    QString text = QString::fromUtf8(QJsonDocument(QJsonArray{j}).toJson(QJsonDocument::Compact));
    return text.mid(1, text.size() - 2);
}

QVariant GlobalConstant::decodeJSON(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QVariant();
    QJsonParseError err{};
    // Scalars are accepted too: parse inside an array.
    const QJsonDocument doc = QJsonDocument::fromJson(('[' + text + ']').toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return QVariant();
    return doc.array().at(0).toVariant();
}

QString GlobalConstant::getFileName2RandomTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString GlobalConstant::getNewSaveFileName()
{
    return QStringLiteral("Save.") + getFileName2RandomTime() + QStringLiteral(".sqlite");
}

QString GlobalConstant::getSavePath(const QString &name)
{
    if (myDatabasePath.isEmpty())
        return QString();
    const QString folder = myDatabasePath + '/' + mySaveFolderPath;
    QDir().mkpath(folder);
    return QDir::cleanPath(folder + '/' + name);
}

QString GlobalConstant::getFilePath2(const QString &path, int mode)
{
    if (!AppPaths::isSafeRelativePath(path))
        return QString();
    const QString app = AppPaths::appDir() + '/' + myGameFolderName2 + path;
    // Layouts and movies are code: only the application folder's copy ever runs.
    const QString installed = myDatabasePath.isEmpty() || AppPaths::isCodePath(path)
                                  ? QString()
                                  : myDatabasePath + '/' + myGameFolderName + path;
    auto isFile = [](const QString &p) { return !p.isEmpty() && QFileInfo(p).isFile(); };
    if (mode == 0) {
        if (isFile(app))
            return QDir::cleanPath(app);
        if (isFile(installed))
            return QDir::cleanPath(installed);
        return QString();
    }
    if (mode == 1) {
        if (isFile(installed))
            return QDir::cleanPath(installed);
        if (isFile(app))
            return QDir::cleanPath(app);
        return QString();
    }
    return QString();
}

void GlobalConstant::Log(const QString &message)
{
    if (myDatabasePath.isEmpty())
        return;
    const QString path = myDatabasePath + '/' + myLogFile;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::Append | QIODevice::WriteOnly))
        return;
    const QString line = logLine(QDateTime::currentDateTime(), message);
    f.write(line.toUtf8());
}

QString GlobalConstant::logLine(const QDateTime &when, const QString &message)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
               .arg(d.year()).arg(d.month()).arg(d.day())
               .arg(t.hour()).arg(t.minute()).arg(t.second())
        + message + '\n';
}

// ---- game reset and memory ----

void GlobalConstant::gc()
{
    GCPlus::clear(true);
}

void GlobalConstant::gc2()
{
    GCPlus::clear(true);
}

// ---- music ----
std::function<void(int)> GlobalConstant::onSetGameMusic;
std::function<void()> GlobalConstant::onClickMusicEffect;
std::function<void(int)> GlobalConstant::onMusicEffect;
std::function<QPair<QString, QString>(const QString &)> GlobalConstant::onFindSpeaker;

void GlobalConstant::setGameMusic(int type)
{
    if (onSetGameMusic) {
        onSetGameMusic(type);
        return;
    }
    closeGameMusic();
    if (myMember && myMember->MusicBackground > 0)
        myGameMusic = new GameMusic(type);
}

void GlobalConstant::closeGameMusic()
{
    if (onCloseGameMusic)
        onCloseGameMusic();
    if (!myGameMusic)
        return;
    GameMusic *music = myGameMusic;
    myGameMusic = nullptr;
    music->Dispose();
    music->deleteLater();
}

void GlobalConstant::clickMusicEffect()
{
    if (onClickMusicEffect) {
        onClickMusicEffect();
        return;
    }
    if (myMember && myMember->MusicEffect > 0)
        GameMusicEffect::button();
}

void GlobalConstant::getMusicEffiect(int number)
{
    if (onMusicEffect) {
        onMusicEffect(number);
        return;
    }
    if (myMember && myMember->MusicEffect > 0)
        new GameMusicEffect(number);
}

QPair<QString, QString> GlobalConstant::getSpeaker(const QString &heroId)
{
    if (onFindSpeaker) {
        const QPair<QString, QString> found = onFindSpeaker(heroId);
        if (!found.second.isEmpty())
            return found;
    }
    return {DEFAULT_MANAGER_ICON, DEFAULT_MANAGER_NAME};
}

// ---- display modes ----

double GlobalConstant::scaleFor(int stageWidth, int stageHeight)
{
    if (stageWidth > stageHeight)
        return double(stageWidth) / MAIN_WIDTH;
    return stageHeight > 0 ? double(stageHeight) / MAIN_HEIGHT_PC_SMALL : 1.0;
}

void GlobalConstant::applyStageSize(int w, int h)
{
    myStageWidth = w;
    myStageHeight = h;
    myScale = scaleFor(w, h);
    if (mainContainer)
        mainContainer->setSize(QSizeF(w, h));
}

void GlobalConstant::setFullScreen()
{
    if (!myStage)
        return;
    if (isPhone()) {
        const QSize visible = myStage->screenVisibleSize();
        const int w = std::max(visible.width(), visible.height());
        const int h = std::min(visible.width(), visible.height());
        myStage->showFullScreenStage();
        myStage->resize(w, h);
        applyStageSize(w, h);
        return;
    }
    const QSize s = myStage->showFullScreenStage();
    applyStageSize(s.width(), s.height());
}

void GlobalConstant::setBigWindow()
{
    if (!myStage)
        return;
    if (isPhone()) {
        myStage->showNormal();
        return;
    }
    myStage->showWindowed(MAIN_WIDTH_PC_BIG, MAIN_HEIGHT_PC_BIG);
    applyStageSize(MAIN_WIDTH_PC_BIG, MAIN_HEIGHT_PC_BIG);
}

void GlobalConstant::setSmallWindow()
{
    if (!myStage)
        return;
    if (isPhone()) {
        myStage->showNormal();
        return;
    }
    myStage->showWindowed(MAIN_WIDTH_PC_SMALL, MAIN_HEIGHT_PC_SMALL);
    applyStageSize(MAIN_WIDTH_PC_SMALL, MAIN_HEIGHT_PC_SMALL);
}

void GlobalConstant::refreshWindowsSize()
{
    const QList<QQuickItem *> layers = {objContainer, openningContainer, winContainer, infoContainer, ctrlContainer};
    for (QQuickItem *layer : layers) {
        if (!layer)
            continue;
        const QList<QQuickItem *> children = layer->childItems();
        for (QQuickItem *child : children) {
            QPointer<QQuickItem> guard(child);
            if (guard)
                QMetaObject::invokeMethod(child, "setPosition", Qt::DirectConnection);
        }
    }
}

// ---- texts and display ----

QString GlobalConstant::fontFamilyFor(const QString &requestedFont)
{
    const QString wanted = requestedFont.isEmpty() ? (myMember ? myMember->TextFont : HEI_SIMPLIFIED) : requestedFont;
    if (wanted == HEI_SIMPLIFIED) {
        if (!myFont_LiBian.isEmpty() && IS_HEI_SIMPLIFIED)
            return myFont_LiBian;
        return myFont_LiBian.isEmpty() ? myFont_Default : HEI_SIMPLIFIED;
    }
    return requestedFont.isEmpty() ? myFont_Default : requestedFont;
}

namespace {
TextFormat textFormatFrom(const QVariantMap &format)
{
    TextFormat f;
    if (format.contains(QStringLiteral("size")))
        f.size = format.value(QStringLiteral("size")).toDouble();
    if (format.contains(QStringLiteral("color")))
        f.color = QRgb(format.value(QStringLiteral("color")).toUInt()) & 0xffffff;
    if (format.contains(QStringLiteral("align"))) {
        const QString a = format.value(QStringLiteral("align")).toString().toLower();
        f.align = a == QLatin1String("center") ? TextFormat::Align::Center
                  : a == QLatin1String("right") ? TextFormat::Align::Right
                  : a == QLatin1String("justify") ? TextFormat::Align::Justify
                                                  : TextFormat::Align::Left;
    }
    if (format.contains(QStringLiteral("leading")))
        f.leading = format.value(QStringLiteral("leading")).toDouble();
    if (format.contains(QStringLiteral("bold")))
        f.bold = format.value(QStringLiteral("bold")).toBool();
    return f;
}
}

void GlobalConstant::setText(QQuickItem *field, const QString &text, bool html)
{
    if (!field)
        return;
    TextFormat f;
    const QString family = fontFamilyFor();
    if (!family.isEmpty())
        f.font = family;
    if (!html) {
        TextFields::fill(field, text, f, false);
        return;
    }
    // Markup is wrapped in the chosen font and the field's own colour.
    const TextFormat own = TextFields::formatOf(field);
    const QString face = f.font ? *f.font : own.font.value_or(QString());
    TextFields::fill(field, TextFields::fontTag(text, face, own.color.value_or(0)), f, true);
}

QQuickItem *GlobalConstant::addNewText(const QString &text, double width, double height, double x, double y,
                                       const QVariantMap &format, QQuickItem *parent)
{
    return addNewText(text, width, height, x, y, format, false, false, parent);
}

QQuickItem *GlobalConstant::addNewText(const QString &text, double width, double height, double x, double y,
                                       const QVariantMap &format, bool html, bool multiline, QQuickItem *parent)
{
    // The base format: 2 pixels between lines, unless the format gives its own leading.
    TextFormat f;
    f.leading = 2;
    f = f.mergedWith(textFormatFrom(format));
    const QString family = fontFamilyFor(format.value(QStringLiteral("font")).toString());
    if (!family.isEmpty())
        f.font = family;
    return TextFields::create(text, width, height, x, y, f, html, multiline, parent);
}

void GlobalConstant::setButtonMouseDown(QQuickItem *control)
{
    DisplayTree::pressDown(control);
}

void GlobalConstant::setButtonMouseUp(QQuickItem *control)
{
    DisplayTree::pressUp(control);
}

void GlobalConstant::fixWindow(QQuickItem *clip, double fraction)
{
    if (!clip)
        return;
    const double scale = myScale > 0 ? myScale : 1;
    DisplayTree::fitInto(clip, myStageWidth / scale, myStageHeight / scale, fraction);
}

void GlobalConstant::setWindowShake(QQuickItem *clip, std::function<void()> onDone)
{
    if (clip)
        DisplayTree::shake(clip, std::move(onDone));
}

void GlobalConstant::setMovieColor(QQuickItem *clip, QRgb colour)
{
    if (clip)
        DisplayTree::setTint(clip, colour);
}

bool GlobalConstant::isFrameLabel(QQuickItem *clip, const QString &label)
{
    auto *movie = qobject_cast<Movie *>(clip);
    return movie && movie->hasLabel(label);
}

void GlobalConstant::closeMovieClip(QQuickItem *clip, QQuickItem *container)
{
    DisplayTree::remove(clip, container);
    gc();
}

// ---- messages ----

void GlobalConstant::addInformationWin(int type, const QString &content, bool html, const QString &heroId,
                                       MessageAction action, MessageAction cancel, const QVariant &args)
{
    InformationRequest r;
    r.type = type;
    r.content = content;
    r.html = html;
    r.heroId = heroId;
    r.action = std::move(action);
    r.cancel = std::move(cancel);
    r.args = args;
    arrInformationWin.append(r);
    if (infoContainer && infoContainer->childItems().isEmpty())
        showInformationWin();
}

void GlobalConstant::showInformationWin()
{
    if (arrInformationWin.isEmpty() || !infoContainer)
        return;
    // Never two message windows at once.
    if (!infoContainer->childItems().isEmpty())
        return;
    const InformationRequest r = arrInformationWin.takeFirst();
    if (r.type == 2)
        new ConfirmWin(infoContainer, r.content, r.html, r.heroId, r.action, r.cancel, r.args);
    else
        new AlertWin(infoContainer, r.content, r.html, r.heroId, r.action, r.args);
}

// ---- loading overlay ----

void GlobalConstant::setLoadingText(const QString &text)
{
    if (myLoadingMC) {
        myLoadingMC->setLoadingText(text);
        return;
    }
    if (ctrlContainer)
        myLoadingMC = new LoadingMC(ctrlContainer, text);
}

void GlobalConstant::closeLoading()
{
    if (!myLoadingMC)
        return;
    LoadingMC *overlay = myLoadingMC;
    myLoadingMC = nullptr;
    overlay->Dispose();
}

// ---- leaving a game ----

std::function<void()> GlobalConstant::onForgetStory;
std::function<void(bool)> GlobalConstant::onApplicationActive;

void GlobalConstant::clearContainer()
{
    const QList<QQuickItem *> layers = {objContainer, ctrlContainer, winContainer, openningContainer};
    for (QQuickItem *layer : layers) {
        if (layer)
            layer->setOpacity(0);
    }
    for (QQuickItem *layer : layers) {
        if (!layer)
            continue;
        const QList<QQuickItem *> children = layer->childItems();
        for (QQuickItem *child : children)
            child->setParentItem(nullptr);
    }
    for (QQuickItem *layer : layers) {
        if (layer)
            layer->setOpacity(1);
    }
    // The overlay, when one was held, is gone with its layer: forget it too.
    myLoadingMC = nullptr;
    if (onForgetMainGame)
        onForgetMainGame();
    myMainGame = nullptr;
}

void GlobalConstant::resetGame()
{
    closeGameMusic();
    clearContainer();
    isNewGame = false;
    InfluenceID.clear();
    if (onForgetStory)
        onForgetStory();
    dataStoryInfo = nullptr;
    myMainGame = nullptr;
    gc();
}

void GlobalConstant::gotoBeginning()
{
    resetGame();
    startSplash();
}

void GlobalConstant::startSplash()
{
    if (onStartSplash)
        onStartSplash();
    else if (openningContainer)
        new CompanyLogo(openningContainer);
}
