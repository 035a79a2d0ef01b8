#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QSoundEffect;

// One short built-in sound, played once and dropped when it ends. The effect mode selects a
// family of sounds (battle effects) and one of them is picked at random each time; the
// button sound is the sound "ButtonEffect". Any number of effects may play at once.
// The sounds are WAV files in the application folder's sound/effects/.
class GameMusicEffect : public QObject
{
    Q_OBJECT
public:
    explicit GameMusicEffect(int mode, QObject *parent = nullptr);
    // The button sound.
    static GameMusicEffect *button();

    // The built-in sounds of an effect mode; empty for a mode without sounds.
    static QStringList familyOf(int mode);
    static QString fileOf(const QString &soundName);

    QString soundName() const { return m_name; }
    // Effects now playing (or, without a sound output, counted as played).
    static int liveCount();
    // Sounds chosen since the process started, newest last (tests).
    static QStringList recentSounds();

private:
    explicit GameMusicEffect(const QString &soundName, QObject *parent = nullptr);
    void play();

    QString m_name;
    QSoundEffect *m_effect = nullptr;
};
