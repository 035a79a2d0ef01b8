/*
 * Builds the game's layers in a window, points the global state at it and clears part of that
 * state on destruction. Because the state is global, stages should not overlap. A resize has to
 * reach both the window and the stage size before the open windows are refreshed.
 */
#include "FlowStage.h"

#include "Game.h"
#include "GlobalConstant.h"
#include "Member.h"

#include <QImage>
#include <QQuickItem>
#include <QtTest>

FlowStage::FlowStage(const QString &dataRoot, int w, int h)
{
    m_window = new QQuickWindow();
    m_window->resize(w, h);
    Game::buildLayers(m_window->contentItem());
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::myDatabasePath = dataRoot;
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    // The member outlives the stage: it is created once and reused by the next one.
    if (!GlobalConstant::myMember)
        GlobalConstant::myMember = new Member();
}

FlowStage::~FlowStage()
{
    GlobalConstant::closeGameMusic();
    GlobalConstant::arrInformationWin.clear();
    delete m_window;
    GlobalConstant::myDatabasePath.clear();
}

void FlowStage::resize(int w, int h)
{
    m_window->resize(w, h);
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::refreshWindowsSize();
}

bool FlowStage::show()
{
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window);
}

void FlowStage::grab(QQuickWindow *window, const QString &name)
{
    const QImage img = window->grabWindow();
    QVERIFY(!img.isNull());
    // Every 13th pixel in both directions is compared with the centre one; the first difference
    // ends the search.
    const QRgb first = img.pixel(img.width() / 2, img.height() / 2);
    bool varied = false;
    for (int y = 0; y < img.height() && !varied; y += 13)
        for (int x = 0; x < img.width() && !varied; x += 13)
            varied = img.pixel(x, y) != first;
    QVERIFY2(varied, qPrintable(name));
    const QString dir = qEnvironmentVariable("KELVANOR_SHOT_DIR");
    if (!dir.isEmpty())
        img.save(dir + '/' + name + QStringLiteral(".png"));
}
