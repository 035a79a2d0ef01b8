#include "FlowRegistration.h"

#include "FrontCoverWin.h"
#include "GlobalConstant.h"
#include "util/CompanyLogo.h"
#include "util/PublicTipsWin.h"

void FlowRegistration::install()
{
    PublicTipsWin::onShowFrontCover = [](QQuickItem *container) { new FrontCoverWin(container); };
    GlobalConstant::onStartSplash = [] {
        if (GlobalConstant::openningContainer)
            new CompanyLogo(GlobalConstant::openningContainer);
    };
}
