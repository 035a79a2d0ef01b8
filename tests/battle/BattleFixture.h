#pragma once

#include "ModelFixture.h"

#include <QString>
#include <QVariantList>

#include <memory>

class BattleModel;
class HeadlessBattleView;
class TestEnvironment;

// A running game made for battles: the shipped rule tables (army styles, types, hit
// patterns, skills, medals, areas) and a small world around one front.
//
//   CN1 北城 (C1, the player's, L3) --3-- CN3 南港 (C2, L6) --2-- CN5 西城 (C2)
//   CN2 边城 (C1, L1) --------------5------'    CN4 东城 (C1) --1-- CN1;  CN1 --2-- CN2
//
// The player's leader N1 (Control 80, Power 50, Intelligence 60, Credit 20) leads AG1 (land)
// and AG2 (air); the computer's leader N2 (Control 60, Power 40) leads AG3 of C2.
// Armies: A1 LA1 x 18000 in CN1, A2 LA3 x 9000 in CN2, A3 LA1 in CN4 (not on the front),
// A4 AR1 x 500 in CN4 (air), A5 of C2 in CN3, A6 of a C2 group stationed in CN2, A7 under way.
class BattleFixture
{
public:
    explicit BattleFixture(TestEnvironment &env);
    ~BattleFixture();

    ModelFixture model;
    bool load() { return model.load(); }

    StoryFixture::Table &story(const QString &name) { return model.storyTable(name); }
    StoryFixture::Table &base(const QString &name) { return model.baseTable(name); }
    // Sets one cell of a row (found by its first column) of a story table.
    void set(const QString &table, const QString &id, const QString &column, const QVariant &value);
    // The same in a rule table (army_style, hero_skill, ...).
    void setBase(const QString &table, const QString &id, const QString &column, const QVariant &value);
    void addArmy(const QVariantList &row); // ID, Name, ArmyStyle, ArmyType, ArmyCount, Position, GroupID
    void setSkills(const QString &heroId, const QStringList &skills);
    // A plain front: the player's leader offers no trap choice, no air unit takes part, and
    // with `third` the infantry A3 stands in CN1 beside A1.
    void plainFront(bool third = true);

    // A battle over the front: the player attacks CN3 from CN1 (or defends CN1 against CN3).
    std::unique_ptr<BattleModel> battle(bool playerAttacks = true, int mode = 0);

    // A whole battle with automatic play from the first turn: the deployment is ended, auto
    // battle switched on in the player's first turn, and everything runs to the end.
    static int runAuto(BattleModel &battle, HeadlessBattleView &view);
    // The player's deployment as a player makes it in round 1: the opened trap slots take the
    // arrived infantry and ships (through the picker's answer), then the automatic layout by
    // range fills the grid.
    static void deploy(BattleModel &battle);

    static QList<QVariantList> rulesTable(const QString &name, QStringList *columns);

    // The longest names the shipped scenarios give what a battle shows (leaders, armies of
    // land and air groups, groups); empty when no scenario is built. Needs a member record.
    struct ShippedNames
    {
        QString familyName, givenName; // the hero with the longest full name
        QString landArmy, airArmy, group;
    };
    static ShippedNames longestShippedNames();
    // The fixture's leaders, armies and groups renamed to those names.
    void useNames(const ShippedNames &names);
};
