#pragma once

#include "TsvTable.h"

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

// Builds the whole generated content of the game from content/ into the application's
// asset folder: every scenario (ScenarioBuilder), the scenario list, flags, skill icons,
// technology pictures, medal badges, landmark pictures, battle grounds, scenario cards and
// statement pages.
class ContentBuilder
{
public:
    struct Options
    {
        QString contentDir;
        QString assetDir;
        QString configFile; // config/game.json: the base-info pass phrase and key positions
        QString version;
    };
    explicit ContentBuilder(const Options &options);
    bool run(QString *error);
    QStringList report() const { return m_report; }

    // 16 characters at the given positions (ascending) of the SHA-1 hex digest of the text.
    static QString deriveKey(const QString &text, const QList<int> &positions);

private:
    bool loadRules(QString *error);
    bool writeFlags(const QList<QJsonObject> &influences, QString *error);
    bool writeIcons(QString *error);
    bool writeLandmarks(QString *error);
    bool writeBattleGrounds(QString *error);
    bool writeArmyModels(QString *error);
    bool writeSkillEffects(QString *error);
    bool writeMapModels(const QStringList &influenceIds, QString *error);
    bool save(const QImage &img, const QString &relative, QString *error, int quality = -1) const;
    bool saveText(const QString &relative, const QString &text, QString *error) const;

    Options m_opt;
    QHash<QString, TsvTable> m_rules;
    QStringList m_report;
};
