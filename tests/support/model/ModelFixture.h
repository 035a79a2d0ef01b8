#pragma once

#include "StoryFixture.h"

#include <QString>

#include <memory>

class StoryInfo;
class TestEnvironment;

// A small running game for the rule tests: a story of six cities, four influences (C1 the
// player's), heroes, army groups, armies and complete rule tables, loaded into a StoryInfo
// that becomes GlobalConstant::dataStoryInfo. Tests change the tables before loading.
class ModelFixture
{
public:
    explicit ModelFixture(TestEnvironment &env);
    ~ModelFixture();

    QList<StoryFixture::Table> story;
    QList<StoryFixture::Table> baseInfo;

    StoryFixture::Table &storyTable(const QString &name) { return StoryFixture::find(story, name); }
    StoryFixture::Table &baseTable(const QString &name) { return StoryFixture::find(baseInfo, name); }

    // Writes and loads the story; the player influence becomes C1. False when it did not load.
    bool load();
    // Saves the running game (manual clock advanced until the save ends), loads the save
    // into a new StoryInfo and makes it the running game. False when either step failed.
    bool saveAndReload();
    // The whole game state as a save keeps it, one sorted line per row (the decoded JSON
    // objects in place of their texts, the header as the save writes it), so that the state
    // before a save and after the reload can be compared.
    QStringList state() const;
    StoryInfo *info() const { return m_story.get(); }

    static QList<StoryFixture::Table> defaultStory();
    static QList<StoryFixture::Table> defaultBaseInfo();

private:
    TestEnvironment &m_env;
    std::unique_ptr<StoryInfo> m_story;
    int m_saves = 0;
};
