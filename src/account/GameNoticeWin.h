#pragma once

#include "GameWin.h"

#include <QPointer>

#include "DataReset.h"

// The panel of the logged-in account: its name, log-out and the data reset, each behind a
// confirmation; on iOS also the account deletion.
class GameNoticeWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/notice"

    explicit GameNoticeWin(QQuickItem *container);

    void logoutAction();
    void resetDatabase();
    void deleteAccount();
    DataReset *reset() const { return m_reset; }

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    QPointer<DataReset> m_reset;
};
