/*
 * Plays one looping track and moves it through the states Loading, Playing, Paused and Disposed.
 * The constructor picks the file and starts loading, onLoaded() makes the first start, and pause
 * and resume then switch between stopped and started from the beginning. Disposed is final: the
 * other methods leave the object alone once it is reached.
 */
#include "GameMusic.h"

#include "AppPaths.h"
#include "AudioOutput.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Member.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {
struct Track
{
    const char *file;
    const char *name;
};
// Map tracks 1 to 15.
const Track kMapTracks[] = {
    {"sound/bgmusic/background_music.mp3", "大战前夕"},
    {"sound/bgmusic/C1.AT901.mp3", "中华崛起"},
    {"sound/bgmusic/C1.BF900.mp3", "中华盛世"},
    {"sound/bgmusic/C2.mp3", "策马大漠"},
    {"sound/bgmusic/C3.mp3", "东洋靡音"},
    {"sound/bgmusic/C4.mp3", "天竺梵音"},
    {"sound/bgmusic/C5.mp3", "波斯琴音"},
    {"sound/bgmusic/C6.mp3", "南美风情"},
    {"sound/bgmusic/C7.600.1800.mp3", "文艺复兴"},
    {"sound/bgmusic/C7.AT1801.mp3", "军队进行曲"},
    {"sound/bgmusic/C7.BF600.mp3", "骑士出征"},
    {"sound/bgmusic/C8.mp3", "大国崛起"},
    {"sound/bgmusic/C10.600.1800.mp3", "欧洲宫廷"},
    {"sound/bgmusic/C10.AT1801.mp3", "战云密布"},
    {"sound/bgmusic/C10.BF600.mp3", "将士远征"},
};
}

// Types other than 0 and 1 use the map table, where mode 3 reads index 2, "C1.BF900.mp3". A mode
// outside 1 to 15 falls back to the first track, whereas trackName() gives an empty string for it.
QString GameMusic::trackFor(int type, int musicMode)
{
    if (type == 0)
        return QStringLiteral("sound/bgmusic/bgMusic_Openning.mp3");
    if (type == 1)
        return QStringLiteral("sound/bgmusic/bgMusic_Action.mp3");
    if (musicMode >= 1 && musicMode <= 15)
        return QString::fromLatin1(kMapTracks[musicMode - 1].file);
    return QString::fromLatin1(kMapTracks[0].file);
}

QString GameMusic::trackName(int musicMode)
{
    if (musicMode >= 1 && musicMode <= 15)
        return QString::fromUtf8(kMapTracks[musicMode - 1].name);
    return QString();
}

GameMusic::GameMusic(int type, QObject *parent) : QObject(parent), m_type(type)
{
    m_track = trackFor(type, GlobalConstant::myMember ? GlobalConstant::myMember->MusicMode : 1);
    m_file = AppPaths::appDir() + '/' + m_track;
    if (!QFileInfo(m_file).isFile()) {
        Dispose();
        return;
    }
    if (!AudioOutput::available()) {
        // No sound output: the track counts as loaded at once.
        GameTimer::singleShot(0, this, [this] { onLoaded(); });
        return;
    }
    m_output = new QAudioOutput(this);
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_output);
    m_player->setLoops(QMediaPlayer::Infinite);
    // The state test matters because a player can report LoadedMedia again after a stop, which
    // must not restart a paused track.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::LoadedMedia && m_state == State::Loading)
            onLoaded();
        else if (s == QMediaPlayer::InvalidMedia)
            Dispose();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { Dispose(); });
    m_player->setSource(QUrl::fromLocalFile(m_file));
}

GameMusic::~GameMusic()
{
    Dispose();
}

void GameMusic::onLoaded()
{
    if (m_state != State::Loading)
        return;
    startFromBeginning();
}

void GameMusic::startFromBeginning()
{
    m_state = State::Playing;
    ++m_starts;
    if (m_player) {
        m_player->stop();
        m_player->setPosition(0);
        m_player->play();
    }
}

// Acts only while playing, so a pause during loading is not remembered and the track still starts
// once loaded.
void GameMusic::setMusicPause()
{
    if (m_state != State::Playing)
        return;
    m_state = State::Paused;
    if (m_player)
        m_player->stop();
}

// Also restarts a track that is already playing, and startCount() rises by one each time.
void GameMusic::setMusicResume()
{
    if (m_state == State::Disposed || m_state == State::Loading)
        return;
    startFromBeginning();
}

void GameMusic::Dispose()
{
    if (m_state == State::Disposed)
        return;
    m_state = State::Disposed;
    if (m_player) {
        // Disconnecting comes first so that signals sent by stop() no longer reach this object.
        // Deletion is deferred because Dispose() can run inside one of the player's own signals.
        m_player->disconnect(this);
        m_player->stop();
        m_player->deleteLater();
        m_player = nullptr;
    }
    if (m_output) {
        m_output->deleteLater();
        m_output = nullptr;
    }
}
