#pragma once

#include "GameWin.h"

#include <QStringList>

class RowList;

// Four actions on every city or every army of an influence at once: gather the city
// treasuries, the automatic tax hand-over off or on everywhere, every army to full strength.
// An action runs on its row's tap and reports in an alert; the window stays open.
class InfluenceActionWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/influenceaction"
    static const QString URL_ITEM;     // "swfs/item/influenceactionitem"
    struct Entry
    {
        const char *id;
        QString content;
    };
    static const QList<Entry> &ARRAY_ACTION();

    InfluenceActionWin(QQuickItem *container, const QString &influenceId);

    RowList *rows() const { return m_rows; }
    // Runs the action "A1" .. "A4" for the influence and answers the alert text ("" when the
    // influence does not exist).
    static QString runAction(const QString &actionId, const QString &influenceId);

protected:
    void fillSkin() override;
    void onRemoveFromStage() override;

private:
    QString nInfluenceID;
    RowList *m_rows = nullptr;
};
