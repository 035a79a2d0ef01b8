#pragma once

#include "GameWin.h"
#include "RowRecord.h"

#include <QList>

class RowTapList;

// The grid of hero skills, six to a line in cells of 126 x 126 (cell frame picture and the
// skill icon above it), with the detail panel of the chosen skill. The skill catalogue shows
// it; the skill tool adds a confirmation.
class HeroSkillGridWin : public GameWin
{
    Q_OBJECT
public:
    static constexpr double CELL = 126;
    static constexpr int COLUMNS = 6;
    static const QString CELL_FRAME; // "images/item/getheroskillitem.png"

    const QList<RowRecordPtr> &skills() const { return arrHeroSkill; }
    QString chosenSkill() const { return nChosenSkill; }
    RowTapList *list() const { return m_list; }
    QQuickItem *cell(int index) const;

    // The skill rows sorted on ID as text ignoring case, without the given IDs.
    static QList<RowRecordPtr> catalogue(const QStringList &without = {});

protected:
    HeroSkillGridWin(QQuickItem *container, const QString &swf, const QString &targetPart, QList<RowRecordPtr> skills,
                     const QString &chosen);

    void fillSkin() override;
    void onRemoveFromStage() override;
    // Fills the panel with a skill row (none: an empty panel, the choice unchanged).
    void setSkillChosen(const RowRecordPtr &row);
    virtual bool fillsChosenOnLayout() const { return true; }

    QList<RowRecordPtr> arrHeroSkill;
    QString nChosenSkill;

private:
    QString m_targetPart;
    RowTapList *m_list = nullptr;
};
