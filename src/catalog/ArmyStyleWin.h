#pragma once

#include "ArmyStyleFilter.h"
#include "GameWin.h"
#include "RowRecord.h"

#include <QList>
#include <QPointer>
#include <functional>

class GameTimer;
class RowTapList;

// The army-style catalogues and edit tools of one kind (land, navy, air): the list of styles
// (land: 254 x 237 cells in 3 columns with a still model; navy and air: 381 x 80 in 2
// columns, names only), the statistics panel with the chosen style's figures, hit pattern
// (land, air) and model, whose attack is replayed every 3000 ms, and the go buttons to the
// sibling kinds. A catalogue only shows and may be preselected; a tool lists only the styles
// the influence lacks and adds the chosen one on "确认".
class ArmyStyleWin : public GameWin
{
    Q_OBJECT
public:
    using Kind = ArmyStyleFilter::Kind;
    using Callback = std::function<void()>;
    static constexpr int REPLAY_MS = 3000;

    Kind kind() const { return m_kind; }
    bool isTool() const { return m_tool; }
    // A tool has its confirm button; the catalogue closes only on its backdrop.
    bool onlyBackdropCloses() const override { return !m_tool; }
    const QList<RowRecordPtr> &styles() const { return arrArmyStyle; }
    QString chosenStyle() const { return nChosenStyle; }
    RowTapList *list() const { return m_list; }
    GameTimer *replayTimer() const { return nAttackTimer; }
    QQuickItem *row(int index) const;
    // The model in the panel (the first child of `icon`), or null.
    QQuickItem *panelModel() const;

    QSizeF cellSize() const;
    int columns() const;
    QString rowSkin() const;

    // Model preview operations on the loaded model of a holder (nothing while it is empty).
    static void setModelAttack(QQuickItem *holder);
    static void setModelBlood(QQuickItem *holder);
    static void setModelStatus(QQuickItem *holder);
    static void setModelDirection(QQuickItem *holder);
    static QString modelPath(const QString &styleId);

    void onConfirmClickHandle();

protected:
    ArmyStyleWin(QQuickItem *container, const QString &swf, Kind kind, bool tool, const QString &styleId,
                 const QString &influenceId, Callback callback);

    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void refreshArmyStyle();
    void onLoadItemComplete();
    void setArmyStyleChosen(const RowRecordPtr &style);
    void onAttackTimerHandle();
    void onModelArrived(quint64 generation, bool fileExists);
    void goTo(Kind kind);

    Kind m_kind;
    bool m_tool;
    QString nInfluenceID;
    Callback nFunction;
    QList<RowRecordPtr> arrArmyStyle;
    QString nChosenStyle;
    RowTapList *m_list = nullptr;
    GameTimer *nAttackTimer = nullptr;
    quint64 m_modelGeneration = 0;
    bool m_done = false;
};
