/*
 * Shows the name of the logged-in account and offers its log-out, a data reset and, on iOS, its
 * deletion. A button click only opens a confirmation, whose callback runs the matching action
 * method if the panel still exists. Log-out disposes the panel at once, whereas reset and deletion
 * do so after they have succeeded and leave it open on failure.
 */
#include "GameNoticeWin.h"

#include "DisplayTree.h"

#include "DataReset.h"
#include "GlobalConstant.h"
#include "Member.h"

#include <QCoreApplication>
#include <QPointer>

const QString GameNoticeWin::URL_SWF_PATH = QStringLiteral("swfs/win/notice");

GameNoticeWin::GameNoticeWin(QQuickItem *container) : GameWin(container, URL_SWF_PATH)
{
    setObjectName(QStringLiteral("GameNoticeWin"));
    nBackgroundAlpha = 0.6;
    startWindow();
}

void GameNoticeWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("member_id")),
                            GlobalConstant::myMember ? GlobalConstant::myMember->MemberID : QString());
    if (GlobalConstant::myOS != GlobalConstant::OS_IOS) {
        // initButtonEvent wires this part under the matching iOS condition, so the two tests have
        // to change together.
        DisplayTree::removePart(DisplayTree::find(skin(), QStringLiteral("delete_account")));
    }
}

void GameNoticeWin::initButtonEvent()
{
    // One guard serves all the buttons, since a confirmation may be answered after the panel has
    // gone.
    QPointer<GameNoticeWin> self(this);
    wireButton(QStringLiteral("logout"), [self] {
        GlobalConstant::addInformationWin(2, QStringLiteral("此操作将退出现有账户，请谨慎操作，是否执行？"), false, QString(),
                                          [self] {
                                              if (self)
                                                  self->logoutAction();
                                          });
    });
    wireButton(QStringLiteral("reset"), [self] {
        GlobalConstant::addInformationWin(
            2, QStringLiteral("此操作将重置账户和设置等数据并自动退出当前账号，但不会删除本地存档以及自建人物的数据，确定执行？"), false,
            QString(), [self] {
                if (self)
                    self->resetDatabase();
            });
    });
    if (GlobalConstant::myOS == GlobalConstant::OS_IOS) {
        wireButton(QStringLiteral("delete_account"), [self] {
            GlobalConstant::addInformationWin(2, QStringLiteral("此操作将永久删除当前账户，是否执行？"), false, QString(), [self] {
                if (self)
                    self->deleteAccount();
            });
        });
    }
}

void GameNoticeWin::logoutAction()
{
    if (GlobalConstant::myMember)
        GlobalConstant::myMember->logoutAccount();
    Dispose();
}

void GameNoticeWin::resetDatabase()
{
    // m_reset turns null by itself once the DataReset has deleted itself. A click during a run is
    // therefore ignored, while a click after a failed run starts a fresh one.
    if (m_reset)
        return;
    // Owned by the application: a reset that runs finishes also when the panel is gone.
    m_reset = new DataReset(QCoreApplication::instance());
    QPointer<GameNoticeWin> self(this);
    m_reset->start([self] {
        if (self)
            self->Dispose();
    });
}

void GameNoticeWin::deleteAccount()
{
    Member *member = GlobalConstant::myMember;
    if (!member)
        return;
    QPointer<GameNoticeWin> self(this);
    const auto failed = [] { GlobalConstant::addInformationWin(1, QStringLiteral("删除账户失败！")); };
    // Deletion takes two requests in a row, the token and then the abandonment. If either fails,
    // the same message appears and logoutAccount is not called.
    member->getToken(
        [self, failed] {
            // Read again instead of captured, because the global member may have changed by the
            // time the token answer arrives.
            Member *m = GlobalConstant::myMember;
            if (!m)
                return;
            m->getMemberAccountAbandon(
                [self] {
                    GlobalConstant::addInformationWin(1, QStringLiteral("删除账户成功！"));
                    // The local log-out does not depend on the panel; only the Dispose below needs
                    // it to exist.
                    if (GlobalConstant::myMember)
                        GlobalConstant::myMember->logoutAccount();
                    if (self)
                        self->Dispose();
                },
                failed);
        },
        failed);
}
