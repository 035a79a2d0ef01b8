/*
 * Keeps one process-wide table from class name to factory and creates windows through it, so an
 * opener needs only a name and an argument list. install() fills the table, and open() looks the
 * name up and runs the factory, or shows a message when there is none. The fixed list in
 * knownWindows() plays no part in opening; it serves only as the reference that unknownInstalled()
 * checks the table against.
 */
#include "WindowRegistry.h"

#include "GlobalConstant.h"

#include <QQuickItem>
#include <algorithm>

const QString WindowRegistry::NOT_AVAILABLE = QStringLiteral("该功能即将开放。");

// The table is a local static, built on the first call. Code that installs factories during static
// initialisation, before main(), therefore still finds a constructed table.
QHash<QString, WindowRegistry::Factory> &WindowRegistry::factories()
{
    static QHash<QString, Factory> table;
    return table;
}

void WindowRegistry::install(const QString &className, Factory factory)
{
    // An empty name or an empty std::function is dropped silently and leaves an earlier factory of
    // that name in place. open() can thus call whatever it finds without testing it.
    if (className.isEmpty() || !factory)
        return;
    factories().insert(className, std::move(factory));
}

void WindowRegistry::uninstall(const QString &className) { factories().remove(className); }

bool WindowRegistry::isInstalled(const QString &className) { return factories().contains(className); }

QStringList WindowRegistry::installedNames()
{
    QStringList names = factories().keys();
    // QHash gives its keys in no particular order, so sorting is what makes the result the same
    // from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// A nullptr result has two meanings: the name was not installed, in which case the message was
// shown, or the factory itself answered nullptr, in which case this method shows nothing.
QQuickItem *WindowRegistry::open(const QString &className, const Args &args, QQuickItem *container)
{
    const auto it = factories().constFind(className);
    if (it == factories().constEnd()) {
        GlobalConstant::addInformationWin(1, NOT_AVAILABLE);
        return nullptr;
    }
    if (!container)
        container = GlobalConstant::winContainer;
    return (*it)(container, args);
}

QStringList WindowRegistry::unknownInstalled()
{
    QStringList out;
    for (const QString &name : installedNames()) {
        if (!knownWindows().contains(name))
            out << name;
    }
    return out;
}

// Only the position decides. With two arguments, index 1 gives the second, while index 2 or -1
// gives the fallback. An invalid QVariant that the opener did pass is returned as it is, not
// replaced by the fallback.
QVariant WindowRegistry::arg(const Args &args, int index, const QVariant &fallback)
{
    return index >= 0 && index < args.size() ? args.at(index) : fallback;
}

// Names are compared exactly, including case, so an entry must match the string given to
// install(). A name missing here still opens once installed, but unknownInstalled() reports it.
const QStringList &WindowRegistry::knownWindows()
{
    static const QStringList names = {
        // map
        QStringLiteral("MainGame"), // the map screen itself, opened in objContainer
        QStringLiteral("LandWarInformationWin"), QStringLiteral("NavyWarInformationWin"), QStringLiteral("ShowBattleResultWin"),
        QStringLiteral("ShowSurrenderWin"), QStringLiteral("ShowMoney2ArmyWin"), QStringLiteral("ShowBattleActionWin"),
        // battle
        QStringLiteral("BattleActionWin"), QStringLiteral("SelectArmy2BattleWin"), QStringLiteral("ShowMedal2BattleWin"),
        // flow
        QStringLiteral("NewStoryWin"), QStringLiteral("GameStatementWin"), QStringLiteral("NewGameWin"),
        QStringLiteral("SetInfluence2GameWin"), QStringLiteral("LoadGameWin"), QStringLiteral("SaveGameWin"),
        QStringLiteral("GameFunctionWin"), QStringLiteral("GameDescriptionWin"), QStringLiteral("GameSettingWin"),
        QStringLiteral("GameSetting2Win"),
        // city
        QStringLiteral("CityAffairWin"), QStringLiteral("CityAffair2Win"), QStringLiteral("InfluenceCityWin"),
        QStringLiteral("InfluenceMapWin"), QStringLiteral("InfluenceArmyWin"), QStringLiteral("InfluenceActionWin"),
        QStringLiteral("CityArmyWin"), QStringLiteral("InfluenceTechnologyWin"), QStringLiteral("EvaluatorTechnologyWin"),
        QStringLiteral("InfluenceDetailsWin"), QStringLiteral("ShowNearCityWin"), QStringLiteral("InfluenceMap2ArmyGroupWin"),
        // army
        QStringLiteral("ArmyGroupWin"), QStringLiteral("SetCommanderWin"), QStringLiteral("SetLandArmyWin"),
        QStringLiteral("SetNavyArmyWin"), QStringLiteral("SetAirArmyWin"), QStringLiteral("ShowLandArmyWin"),
        QStringLiteral("ShowNavyArmyWin"), QStringLiteral("ShowAirArmyWin"), QStringLiteral("ShowArmyMedalWin"),
        QStringLiteral("MoveArmyWin"), QStringLiteral("MoveGroupWin"),
        // keyboard
        QStringLiteral("FullKeyboardWin"), QStringLiteral("KeyboardWin"),
        // catalog
        QStringLiteral("HeroDetailsWin"), QStringLiteral("ShowHeroSkillWin"), QStringLiteral("GetHeroSkillWin"),
        QStringLiteral("SetHeroOfficalWin"), QStringLiteral("ShowLandArmyStyleWin"), QStringLiteral("ShowNavyArmyStyleWin"),
        QStringLiteral("ShowAirArmyStyleWin"), QStringLiteral("GetLandArmyStyleWin"), QStringLiteral("GetNavyArmyStyleWin"),
        QStringLiteral("GetAirArmyStyleWin"), QStringLiteral("EditMoneyWin"),
        // account
        QStringLiteral("GameLoginWin"), QStringLiteral("GameLogin2MobileWin"), QStringLiteral("GameRegisterWin"),
        QStringLiteral("IOSRegisterNoticeWin"), QStringLiteral("GameNoticeWin"), QStringLiteral("OnlineSaveWin"),
        QStringLiteral("UploadSaveWin"),
    };
    return names;
}
