/*
 * Sums a pay report, keyed by army type, into rows and writes the rows into the skin. rowsOf()
 * does the summing for both getTotal() and fillSkin(), so the two agree on what counts as paid.
 * fillSkin() goes over the rows twice: first to gather the money figures, from which the shared
 * unit is made, then to write the texts.
 */
#include "ShowMoney2ArmyWin.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "util/NumberText.h"

#include <QColor>

const QStringList ShowMoney2ArmyWin::TYPE_CODES = {
    QStringLiteral("S1"),  QStringLiteral("S2"),  QStringLiteral("S3"),  QStringLiteral("S4"),  QStringLiteral("S5"),
    QStringLiteral("S6"),  QStringLiteral("S7"),  QStringLiteral("S8"),  QStringLiteral("S9"),  QStringLiteral("S10"),
    QStringLiteral("S11"), QStringLiteral("S12"), QStringLiteral("S13"), QStringLiteral("S14")};

const QString ShowMoney2ArmyWin::OTHER = QStringLiteral("Other");

const QString ShowMoney2ArmyWin::DESCRIPTION = QStringLiteral(
    "国家每月须向现役部队发放军饷，金额为部队组建费用的5%。军饷先从国库支付，国库不足时由各城市金库补足（金库多的城市先付）；"
    "国库和城市金库合起来仍付不起的部队本月欠饷，兵员减少5%至8%。所以切勿盲目扩军。");

namespace {
const QColor PLAIN(QStringLiteral("#f0e6d2"));
const QColor UNPAID(QStringLiteral("#e07a6a"));

double number(const QVariantMap &entry, const QString &key)
{
    // A missing key or a value that is no number reads as 0.
    return entry.value(key).toDouble();
}
} // namespace

QMap<QString, ShowMoney2ArmyWin::Row> ShowMoney2ArmyWin::rowsOf(const QVariantMap &report)
{
    QMap<QString, Row> rows;
    // Rows are made before the report is read, so a type without an entry still shows zeros
    // instead of the skin's own text.
    for (const QString &code : TYPE_CODES)
        rows.insert(code, Row());
    rows.insert(OTHER, Row());
    for (auto it = report.constBegin(); it != report.constEnd(); ++it) {
        const QVariantMap e = it.value().toMap();
        // Several unknown codes can meet in the OTHER row, which is why the figures are added and
        // not assigned.
        Row &r = rows[TYPE_CODES.contains(it.key()) ? it.key() : OTHER];
        r.count += number(e, QStringLiteral("count"));
        // One of the two keys is enough to mark an entry with split sums; the other then counts as
        // 0.
        if (e.contains(QStringLiteral("paid")) || e.contains(QStringLiteral("unpaid"))) {
            r.paid += number(e, QStringLiteral("paid"));
            r.unpaid += number(e, QStringLiteral("unpaid"));
            r.unpaidCount += number(e, QStringLiteral("unpaid_count"));
            r.cities += number(e, QStringLiteral("cities"));
        } else {
            // A `money` of 120 adds 120 to paid; one of -80 adds 80 to unpaid, so both sums stay
            // positive.
            const double net = number(e, QStringLiteral("money"));
            (net >= 0 ? r.paid : r.unpaid) += std::abs(net);
        }
    }
    return rows;
}

double ShowMoney2ArmyWin::getTotal(const QVariantMap &report)
{
    double total = 0;
    for (const Row &r : rowsOf(report))
        total += r.paid;
    return total;
}

ShowMoney2ArmyWin::ShowMoney2ArmyWin(QQuickItem *container, const QVariantMap &report)
    : GameWin(container, QStringLiteral("swfs/win/showmoney2army")), nReport(report)
{
    setObjectName(QStringLiteral("ShowMoney2ArmyWin"));
    startWindow();
}

void ShowMoney2ArmyWin::fillSkin()
{
    const QMap<QString, Row> rows = rowsOf(nReport);
    double paid = 0, unpaid = 0, unpaidCount = 0, cities = 0;
    QList<double> figures;
    for (const Row &r : rows) {
        paid += r.paid;
        unpaid += r.unpaid;
        unpaidCount += r.unpaidCount;
        cities += r.cities;
        figures << r.paid << r.unpaid;
    }
    // The totals join the column as well, since they are printed in the same unit as the rows.
    figures << paid << unpaid << cities;
    const NumberText::Column money(figures); // every money figure of the notice in one unit
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
        const Row &r = it.value();
        const bool short_ = r.unpaid > 0;
        // Army counts are not money and stay out of the shared unit.
        GlobalConstant::setText(part(QStringLiteral("army") + it.key()), NumberText::amount(r.count));
        GlobalConstant::setText(part(QStringLiteral("money") + it.key()), money.text(r.paid));
        // A row without arrears gets an empty text, which clears whatever the skin holds there.
        GlobalConstant::setText(part(QStringLiteral("unpaid") + it.key()), short_ ? money.text(r.unpaid) : QString());
        if (QQuickItem *name = part(QStringLiteral("name") + it.key()))
            name->setProperty("color", short_ ? UNPAID : PLAIN);
    }
    GlobalConstant::setText(part(QStringLiteral("total")), money.text(paid));
    // The summary lines for arrears and for city money are likewise emptied when their sum is 0.
    GlobalConstant::setText(part(QStringLiteral("unpaid_total")),
                            unpaid > 0 ? QStringLiteral("欠饷 %1（%2支部队减员）").arg(money.text(unpaid), NumberText::amount(unpaidCount))
                                       : QString());
    GlobalConstant::setText(part(QStringLiteral("cities")),
                            cities > 0 ? QStringLiteral("国库不足，其中 %1 由城市金库补足。").arg(money.text(cities)) : QString());
}

void ShowMoney2ArmyWin::initButtonEvent()
{
    wireButton(QStringLiteral("description"), [] { GlobalConstant::addInformationWin(1, DESCRIPTION); });
}
