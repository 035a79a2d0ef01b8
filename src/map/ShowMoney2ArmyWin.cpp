#include "ShowMoney2ArmyWin.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"

#include <QRegularExpression>
#include <cmath>

const QStringList ShowMoney2ArmyWin::TYPE_CODES = {
    QStringLiteral("S1"), QStringLiteral("S2"),  QStringLiteral("S3"),  QStringLiteral("S4"),
    QStringLiteral("S5"), QStringLiteral("S6"),  QStringLiteral("S7"),  QStringLiteral("S8"),
    QStringLiteral("S9"), QStringLiteral("S11"), QStringLiteral("S13"), QStringLiteral("S14")};

const QString ShowMoney2ArmyWin::DESCRIPTION = QStringLiteral(
    "国家每月的必须对现役部队发军饷，金额为组建费用的5%，将优先从国库中扣除，国库不足将扣城市金库，所以切勿盲目扩军。");

ShowMoney2ArmyWin::ShowMoney2ArmyWin(QQuickItem *container, const QVariantMap &report)
    : GameWin(container, QStringLiteral("swfs/win/showmoney2army")), nReport(report)
{
    setObjectName(QStringLiteral("ShowMoney2ArmyWin"));
    startWindow();
}

double ShowMoney2ArmyWin::getTotal(const QVariantMap &report)
{
    double total = 0;
    for (auto it = report.constBegin(); it != report.constEnd(); ++it) {
        const QVariantMap entry = it.value().toMap();
        if (entry.contains(QStringLiteral("money")))
            total += entry.value(QStringLiteral("money")).toDouble();
    }
    return total;
}

QString ShowMoney2ArmyWin::numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return QString::number(qint64(value));
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

void ShowMoney2ArmyWin::fillSkin()
{
    QQuickItem *root = skin();
    for (const QString &code : TYPE_CODES) {
        GlobalConstant::setText(part(QStringLiteral("army") + code), QStringLiteral("0"));
        GlobalConstant::setText(part(QStringLiteral("money") + code), QStringLiteral("0"));
    }
    for (auto it = nReport.constBegin(); it != nReport.constEnd(); ++it) {
        const QVariantMap entry = it.value().toMap();
        const QString code = it.key();
        // Codes outside the skin's pairs have no part: looked up silently.
        if (entry.contains(QStringLiteral("money")))
            GlobalConstant::setText(DisplayTree::find(root, QStringLiteral("money") + code),
                                    numberText(entry.value(QStringLiteral("money")).toDouble()));
        if (entry.contains(QStringLiteral("count")))
            GlobalConstant::setText(DisplayTree::find(root, QStringLiteral("army") + code),
                                    numberText(entry.value(QStringLiteral("count")).toDouble()));
    }
    GlobalConstant::setText(part(QStringLiteral("total")), numberText(getTotal(nReport)));
}

void ShowMoney2ArmyWin::initButtonEvent()
{
    wireButton(QStringLiteral("description"), [] { GlobalConstant::addInformationWin(1, DESCRIPTION); });
}
