#include "PlayerPace.h"
#include "BattleStage.h"

#include "Game.h"
#include "GlobalConstant.h"
#include "Member.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QTest>

BattleStage::BattleStage(const QString &dataRoot, int w, int h)
{
    m_window = new QQuickWindow();
    m_window->resize(w, h);
    m_window->show();
    Game::buildLayers(m_window->contentItem());
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::myDatabasePath = dataRoot;
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    if (!GlobalConstant::myMember)
        GlobalConstant::myMember = new Member();
}

BattleStage::~BattleStage()
{
    GlobalConstant::closeGameMusic();
    GlobalConstant::arrInformationWin.clear();
    delete m_window;
    GlobalConstant::myDatabasePath.clear();
}

void BattleStage::click(QQuickItem *item)
{
    if (item)
        clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void BattleStage::clickAt(QPointF p)
{
    PlayerPace::beforePress(m_window, p.toPoint());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, p.toPoint());
}

QQuickItem *BattleStage::shownMessage()
{
    if (!GlobalConstant::infoContainer || GlobalConstant::infoContainer->childItems().isEmpty())
        return nullptr;
    return GlobalConstant::infoContainer->childItems().last();
}

bool BattleStage::shot(const QString &name)
{
    const QImage img = m_window->grabWindow();
    if (img.isNull())
        return false;
    const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        img.save(dir + QLatin1Char('/') + QStringLiteral("battle_") + name + QStringLiteral(".png"));
    const QRgb first = img.pixel(img.width() / 2, img.height() / 2);
    for (int y = 0; y < img.height(); y += 17)
        for (int x = 0; x < img.width(); x += 17)
            if (img.pixel(x, y) != first)
                return true;
    return false;
}
