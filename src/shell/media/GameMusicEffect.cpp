/*
 * Plays one short sound per object and lets the object delete itself afterwards. Both constructors
 * settle the sound name and hand over to play(), which either gives up at once or follows the
 * QSoundEffect through its signals until it stops. Deletion goes through deleteLater(), so it
 * needs a running event loop, and a caller should not keep the pointer.
 */
#include "GameMusicEffect.h"

#include "AppPaths.h"
#include "AudioOutput.h"
#include "GameRandom.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {
// Counts the objects that got past the early exits of play() and are not yet destroyed.
int g_live = 0;
QStringList g_recent;

QStringList numbered(const QString &stem, int count)
{
    QStringList out;
    // Numbers are padded to two digits: "MusicSoDie" with count 3 gives MusicSoDie01, MusicSoDie02
    // and MusicSoDie03.
    for (int i = 1; i <= count; ++i)
        out << stem + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}
}

QStringList GameMusicEffect::familyOf(int mode)
{
    switch (mode) {
    case 5: return numbered(QStringLiteral("MusicSoDie"), 3);
    case 10: return {QStringLiteral("MusicMissileFly")};
    case 11: return {QStringLiteral("MusicHitBomb01")};
    case 12: return {QStringLiteral("MusicHitBomb02")};
    case 13: return numbered(QStringLiteral("MusicGunShoot"), 7);
    case 14: return numbered(QStringLiteral("MusicCanonShoot"), 5);
    case 15: return {QStringLiteral("MusicCarDie01")};
    case 17: return numbered(QStringLiteral("MusicBoatShoot"), 7);
    default: return {};
    }
}

QString GameMusicEffect::fileOf(const QString &soundName)
{
    return AppPaths::appDir() + QStringLiteral("/sound/effects/") + soundName + QStringLiteral(".wav");
}

GameMusicEffect::GameMusicEffect(int mode, QObject *parent) : QObject(parent)
{
    const QStringList family = familyOf(mode);
    if (!family.isEmpty()) {
        // Scales the random number to an index: 0.5 with 7 sounds gives int(3.5) = 3, the fourth
        // name. The upper limit keeps a value of 1.0 at index 6 instead of 7.
        const int k = std::min(int(family.size()) - 1, int(GameRandom::next() * family.size()));
        m_name = family.at(k);
    }
    play();
}

GameMusicEffect::GameMusicEffect(const QString &soundName, QObject *parent) : QObject(parent), m_name(soundName)
{
    play();
}

GameMusicEffect *GameMusicEffect::button()
{
    return new GameMusicEffect(QStringLiteral("ButtonEffect"));
}

void GameMusicEffect::play()
{
    if (m_name.isEmpty()) {
        deleteLater();
        return;
    }
    // Recorded before the checks for an output and a file, so a sound that cannot be heard is
    // listed too. Only the newest 64 names are kept.
    g_recent.append(m_name);
    if (g_recent.size() > 64)
        g_recent.removeFirst();
    const QString file = fileOf(m_name);
    if (!AudioOutput::available() || !QFileInfo(file).isFile()) {
        deleteLater();
        return;
    }
    ++g_live;
    m_effect = new QSoundEffect(this);
    connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
        if (m_effect->status() == QSoundEffect::Ready && !m_effect->isPlaying())
            m_effect->play();
        else if (m_effect->status() == QSoundEffect::Error)
            deleteLater();
    });
    connect(m_effect, &QSoundEffect::playingChanged, this, [this] {
        if (!m_effect->isPlaying() && m_effect->status() == QSoundEffect::Ready)
            deleteLater();
    });
    // Connected only after the increment, so each count is taken back once, however the object
    // goes, including through its parent. The lambda touches only the global, since the members
    // are already gone when destroyed is emitted.
    connect(this, &QObject::destroyed, [] { --g_live; });
    // The source is set last so that a status change it triggers finds the handlers connected.
    m_effect->setSource(QUrl::fromLocalFile(file));
}

int GameMusicEffect::liveCount() { return g_live; }
QStringList GameMusicEffect::recentSounds() { return g_recent; }
