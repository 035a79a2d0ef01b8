#pragma once

#include "GameWin.h"

// A read-only sheet of the four technology scores of an influence, their sum, and what
// each measures: the level rises by itself once the sum passes 1.
class EvaluatorTechnologyWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/evaluatortechnology"

    EvaluatorTechnologyWin(QQuickItem *container, const QString &influenceId);

    // At most two decimals, no trailing zeros: 0.57, 0.5, 1, 0.
    static QString scoreText(double value);

protected:
    void fillSkin() override;

private:
    QString nInfluenceID;
};
