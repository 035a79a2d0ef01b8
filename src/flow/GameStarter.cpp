/*
 * Hands a story over to the map screen and keeps track of which story the flow owns. Two routes
 * lead to the map: a scenario is opened and adopted first and started later by startNewGame, while
 * loadGame reads, checks and adopts a save in one call. Both clear the old screens and set the
 * shared game state before they open the map. The owned story and GlobalConstant::dataStoryInfo
 * are set together in adopt.
 */
#include "GameStarter.h"

#include "GlobalConstant.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"

const QString GameStarter::MAIN_GAME = QStringLiteral("MainGame");
const QString GameStarter::LOAD_FAILED = QStringLiteral("读取存档失败。");

namespace {
QPointer<StoryInfo> &owned()
{
    // The QPointer turns null by itself if the story is deleted elsewhere, so a later adopt does
    // not delete it a second time.
    static QPointer<StoryInfo> story;
    return story;
}

void openMap()
{
    WindowRegistry::open(GameStarter::MAIN_GAME, {}, GlobalConstant::objContainer);
}
} // namespace

bool GameStarter::canStart()
{
    if (WindowRegistry::isInstalled(MAIN_GAME))
        return true;
    GlobalConstant::addInformationWin(1, WindowRegistry::NOT_AVAILABLE);
    return false;
}

StoryInfo *GameStarter::ownedStory()
{
    return owned();
}

void GameStarter::adopt(StoryInfo *story)
{
    StoryInfo *old = owned();
    // Adopting the story already held must not schedule it for deletion.
    if (old && old != story)
        old->deleteLater();
    owned() = story;
    GlobalConstant::dataStoryInfo = story;
}

StoryInfo *GameStarter::openScenario(const QString &databasePath)
{
    // The earlier story is let go before the path is looked at, so an empty path leaves no running
    // story.
    adopt(nullptr);
    if (databasePath.isEmpty())
        return nullptr;
    auto *story = new StoryInfo(databasePath, true);
    adopt(story);
    return story;
}

const QString GameStarter::SCENARIO_MISSING = QStringLiteral("找不到剧本“%1”的数据文件（%2），请重新安装游戏。");
const QString GameStarter::SCENARIO_DAMAGED = QStringLiteral("剧本“%1”的数据文件（%2）已损坏，无法开始游戏。");

QString GameStarter::openScenarioRow(const QVariantMap &row)
{
    const QString path = row.value(QStringLiteral("DatabasePath")).toString();
    const QString name = row.value(QStringLiteral("StoryName")).toString();
    if (path.isEmpty() || GlobalConstant::getFilePath2(path, 1).isEmpty()) {
        // Drops the scenario chosen before. Otherwise a start after this failure would run that
        // one under the new choice.
        openScenario(QString());
        return SCENARIO_MISSING.arg(name, path);
    }
    const StoryInfo *story = openScenario(path);
    if (!story || !story->isLoaded || !story->loadError.isEmpty())
        return SCENARIO_DAMAGED.arg(name, path);
    return QString();
}

void GameStarter::forgetStory()
{
    if (StoryInfo *old = owned())
        old->deleteLater();
    owned() = nullptr;
}

bool GameStarter::isPlayable(const StoryInfo &story)
{
    if (!story.isLoaded || !story.loadError.isEmpty())
        return false;
    const StoryTable *config = story.table(QStringLiteral("config"));
    if (!config || config->isEmpty())
        return false;
    // An ID alone is not enough; it must also be found among the story's influences.
    if (story.nInfluenceID.isEmpty() || !story.getInfluence(story.nInfluenceID))
        return false;
    return !story.getAllCity().isEmpty();
}

bool GameStarter::startNewGame(const QString &influenceId)
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    // canStart comes last because it shows a message when it fails, while an empty ID or a missing
    // story is refused silently.
    if (influenceId.isEmpty() || !story || !canStart())
        return false;
    GlobalConstant::closeLoading();
    GlobalConstant::clearContainer();
    GlobalConstant::setLoadingText(QStringLiteral("游戏启动中..."));
    story->nInfluenceID = influenceId;
    GlobalConstant::InfluenceID = influenceId;
    GlobalConstant::isNewGame = true;
    openMap();
    return true;
}

bool GameStarter::loadGame(const QString &path)
{
    if (!canStart())
        return false;
    auto *story = new StoryInfo(path, true);
    // Checked while the story is still local. A refused save was never adopted, so it can be
    // deleted directly, after the log line has read its loadError.
    if (!isPlayable(*story)) {
        GlobalConstant::Log(QStringLiteral("save not loaded: ") + path
                            + (story->loadError.isEmpty() ? QString() : QStringLiteral(": ") + story->loadError));
        delete story;
        GlobalConstant::addInformationWin(1, LOAD_FAILED);
        return false;
    }
    GlobalConstant::closeLoading();
    GlobalConstant::clearContainer();
    GlobalConstant::setLoadingText(QStringLiteral("正在读取存档..."));
    // Adopted only after the containers are cleared, so the old story is still the running one
    // during the clearing.
    adopt(story);
    GlobalConstant::isNewGame = false;
    GlobalConstant::InfluenceID = story->nInfluenceID;
    openMap();
    return true;
}
