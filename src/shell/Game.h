#pragma once

#include "StageWindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class GameTimer;
class FolderCopy;
class QQuickItem;

// The application's main class: the start-up sequence from the preloader to the first
// splash screen, the back key / right mouse button rule, phones' activate and deactivate,
// and the end of the program.
class Game : public QObject
{
    Q_OBJECT
public:
    enum class Phase { Preloading, StageSetUp, Permission, Fonts, GameData, Splashes, Fatal, Ended };
    Q_ENUM(Phase)

    explicit Game(StageWindow *stage = nullptr, QObject *parent = nullptr);
    ~Game() override;

    // Shows the stage with the preloader and starts the sequence.
    void start();

    Phase phase() const { return m_phase; }
    StageWindow *stage() const { return m_stage; }
    QString preloaderText() const;

    // The back key (phones) and the right mouse button (desktops) both run this.
    void doBackAction();
    // The back key given to the message or window on top (closed, kept, or asked); false when
    // no message or window is open (the loading overlay takes it too).
    static bool backToTopmost();
    void exitApplication();

    // What ending the program means (the application quits by default; tests record it).
    void setExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }

    // The operating-system description the platform gives, upper-cased by getOS.
    // The root of the five layer containers (map, opening, windows, overlay, messages) under
    // parent, made the hub's containers; answers the root.
    static QQuickItem *buildLayers(QQuickItem *parent);
    static QString platformDescription();
    // Maps a description to the platform code.
    static QString osFromDescription(const QString &upperDescription);
    // The file that marks a finished install inside the installed game data folder.
    static QString installMarkName();

signals:
    void phaseChanged(Game::Phase phase);
    void exitRequested();

private:
    void setPhase(Phase p);
    void loadProgress();
    void onEnterFrame();
    void initStage();
    void getOS();
    void getWindowMode();
    void onOrientationChange();
    void initFilePermission();
    void getFilePermissionFail();
    void getFont();
    void initFiles();
    void updateLocalVersion();
    void updateLocalVersion2();
    void onCopyTimerHandle();
    // Stops the progress timer, closes the overlay and lets the copy go.
    void endCopy();
    void onFileCopyCompleteHandle();
    void onFileCopyErrorHandle(const QString &reason);
    void initGameFileFail();
    void initGame();
    // Phones: in front, the device stays awake and the music resumes; at the back, the
    // device idles normally and the music pauses.
    void onStageActivateHandle();
    void onStageDeactivateHandle();
    void fatal(const QString &message);

    QString installedDataFolder() const;

    QPointer<StageWindow> m_stage;
    bool m_ownsStage = false;
    Phase m_phase = Phase::Preloading;
    QQuickItem *m_preloader = nullptr;
    QQuickItem *txtLoading = nullptr;
    GameTimer *m_frameTimer = nullptr;
    GameTimer *nTimer = nullptr;
    FolderCopy *m_copy = nullptr;
    QStringList m_preloadFiles;
    qint64 m_preloadTotal = 0;
    qint64 m_preloadDone = 0;
    bool m_mainLoaded = false;
    std::function<void()> m_exitHandler;
};
