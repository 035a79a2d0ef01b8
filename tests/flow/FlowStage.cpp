#include "FlowStage.h"

#include "GlobalConstant.h"
#include "Member.h"

#include <QQuickItem>
#include <QTest>

FlowStage::FlowStage(const QString &dataRoot, int w, int h)
{
    m_window = new QQuickWindow();
    m_window->resize(w, h);
    auto *root = new QQuickItem(m_window->contentItem());
    GlobalConstant::mainContainer = root;
    const char *names[] = {"objContainer", "openningContainer", "winContainer", "ctrlContainer", "infoContainer"};
    QPointer<QQuickItem> *slots_[] = {&GlobalConstant::objContainer, &GlobalConstant::openningContainer,
                                      &GlobalConstant::winContainer, &GlobalConstant::ctrlContainer,
                                      &GlobalConstant::infoContainer};
    for (int i = 0; i < 5; ++i) {
        auto *c = new QQuickItem(root);
        c->setObjectName(QLatin1String(names[i]));
        *slots_[i] = c;
    }
    GlobalConstant::applyStageSize(w, h);
    GlobalConstant::myDatabasePath = dataRoot;
    GlobalConstant::arrInformationWin.clear();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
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
