#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMediaPlayer;
class QAudioOutput;

// The one looping music track: chosen from the music type (0 opening, 1 battle, 2 the map
// track of the settings' MusicMode), loaded from the application folder's sound/ folder and
// played from its beginning once loaded, again and again until disposed. A missing file or
// a track that cannot start leaves it disposed and silent. Without a sound output no player
// is made; the state still follows the same steps (the track counts as playing).
class GameMusic : public QObject
{
    Q_OBJECT
public:
    enum class State { Loading, Playing, Paused, Disposed };
    Q_ENUM(State)

    explicit GameMusic(int type, QObject *parent = nullptr);
    ~GameMusic() override;

    // The track path of the table for a music type and map track number.
    static QString trackFor(int type, int musicMode);
    // The names of the map tracks 1 to 15 (the settings' track list).
    static QString trackName(int musicMode);

    void setMusicPause();
    void setMusicResume();
    void Dispose();

    int type() const { return m_type; }
    QString trackPath() const { return m_track; }
    State state() const { return m_state; }
    // How many times the track was started from its beginning.
    int startCount() const { return m_starts; }
    bool hasPlayer() const { return m_player != nullptr; }

private:
    void startFromBeginning();
    void onLoaded();

    int m_type = 0;
    QString m_track;
    QString m_file;
    State m_state = State::Loading;
    int m_starts = 0;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};
