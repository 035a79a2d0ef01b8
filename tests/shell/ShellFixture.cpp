/*
 * Gives tests a stage without a running game by building the layers in a plain window and
 * overwriting static GlobalConstant fields. Those fields are shared by the whole process, so a
 * second fixture alive at the same time would replace the state of the first. The static helpers
 * need no fixture object, but shownMessage() reads the shared layer.
 */
#include "PlayerPace.h"
#include "ShellFixture.h"

#include "Game.h"
#include "GlobalConstant.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

ShellFixture::ShellFixture(const QString &dataRoot, int stageWidth, int stageHeight)
{
    m_window = new QQuickWindow();
    m_window->resize(stageWidth, stageHeight);
    Game::buildLayers(m_window->contentItem());
    GlobalConstant::applyStageSize(stageWidth, stageHeight);
    GlobalConstant::myDatabasePath = dataRoot;
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myLoadingMC = nullptr;
    GlobalConstant::InfluenceID.clear();
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMainGame = nullptr;
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
}

ShellFixture::~ShellFixture()
{
    // The queue and the overlay reference are cleared before the window goes, so they hold nothing
    // while its items are torn down.
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myLoadingMC = nullptr;
    delete m_window;
    GlobalConstant::myDatabasePath.clear();
}

int ShellFixture::childCount(QQuickItem *layer)
{
    // -1 keeps a layer that does not exist apart from an empty one, which gives 0.
    return layer ? int(layer->childItems().size()) : -1;
}

QQuickItem *ShellFixture::shownMessage()
{
    if (!GlobalConstant::infoContainer || GlobalConstant::infoContainer->childItems().isEmpty())
        return nullptr;
    return GlobalConstant::infoContainer->childItems().last();
}

QString ShellFixture::makeAppDir(const QString &root, const QStringList &gameFiles, bool withFont)
{
    const QString app = root + QStringLiteral("/app");
    const QString built = TestEnvironment::appDir();
    QDirIterator it(built + QStringLiteral("/asset/swfs"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = QDir(built).relativeFilePath(f);
        // QFile::copy neither creates folders nor replaces an existing file, so the target's
        // folder has to be made first.
        QDir().mkpath(QFileInfo(app + '/' + rel).absolutePath());
        QFile::copy(f, app + '/' + rel);
    }
    QDir().mkpath(app + QStringLiteral("/config"));
    QFile::copy(built + QStringLiteral("/config/game.json"), app + QStringLiteral("/config/game.json"));
    if (withFont) {
        QDir().mkpath(app + QStringLiteral("/fonts"));
        QFile::copy(built + QStringLiteral("/fonts/fonts"), app + QStringLiteral("/fonts/fonts"));
    }
    // The content names its origin, as in "shipped:story.sqlite", so a test can tell a copied file
    // from one the player already had.
    for (const QString &g : gameFiles)
        TestEnvironment::writeFile(app + QStringLiteral("/asset/game/") + g, "shipped:" + g.toUtf8());
    return app;
}

bool ShellFixture::show()
{
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window);
}

QPoint ShellFixture::stagePoint(const QQuickItem *item, const QPointF &local)
{
    // Rounds to whole pixels: 10.6, 20.2 becomes 11, 20.
    return item->mapToScene(local).toPoint();
}

void ShellFixture::click(const QPoint &stagePos)
{
    PlayerPace::beforePress(m_window, stagePos);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, stagePos);
}
