/*
 * Fills a sheet with fixed captions and the technology scores of one influence. The scores come
 * from the model as whole hundredths, are divided by 100 and go through scoreText(), as the total
 * does. The window wires no buttons and writes nothing back.
 */
#include "EvaluatorTechnologyWin.h"

#include "GlobalConstant.h"
#include "Influence.h"

#include <cmath>

const QString EvaluatorTechnologyWin::URL_SWF_PATH = QStringLiteral("swfs/win/evaluatortechnology");

EvaluatorTechnologyWin::EvaluatorTechnologyWin(QQuickItem *container, const QString &influenceId)
    : GameWin(container, URL_SWF_PATH), nInfluenceID(influenceId)
{
    setObjectName(QStringLiteral("EvaluatorTechnologyWin"));
    startWindow();
}

QString EvaluatorTechnologyWin::scoreText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Rounds to the nearest hundredth. The added 0.5 matters even for exact-looking scores: 0.57 *
    // 100 comes out just below 57 as a double, and floor alone would make it 56.
    const double hundredths = std::floor(value * 100 + 0.5);
    QString s = QString::number(hundredths / 100, 'f', 2);
    // Strips zeros, then the point: "0.50" becomes "0.5" and "1.00" becomes "1". Once the point is
    // gone the loop stops, so "10.00" ends as "10" and not as "1".
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

void EvaluatorTechnologyWin::fillSkin()
{
    static const std::pair<const char *, const char *> captions[] = {
        {"title", "科技升级到更高等级，以下四项评分的总和必须大于1："},
        {"description", "如综合评估超过1，将会自动升级"},
        {"title_standard", "评分标准"},
        {"title_score", "得分"},
        {"title1", "当前科技等级的可研发科技的研发完成度"},
        {"title2", "当前统治的城市储备金与人口的比例"},
        {"title3", "当前统治的城市的发展程度和等级"},
        {"title4", "当前的军队经验总和与军队人数的比例"},
        {"title_total", "当前总分："},
    };
    // The captions are written before the influence is looked up, so they appear even when it is
    // not found; the score fields are then left alone.
    for (const auto &[name, text] : captions)
        GlobalConstant::setText(part(QLatin1String(name)), QString::fromUtf8(text));
    const Influence influence = GlobalConstant::getInfluence(nInfluenceID);
    if (!influence)
        return;
    // The scores as the rise counts them, in whole hundredths: the total reads "1" exactly
    // when the level rises.
    for (int kind = 1; kind <= 4; ++kind)
        GlobalConstant::setText(part(QStringLiteral("score") + QString::number(kind)),
                                scoreText(influence.getTechnologyHundredths(kind) / 100.0));
    GlobalConstant::setText(part(QStringLiteral("total")), scoreText(influence.getTechnologySum()));
}
