/*
 * Checks values of a story against fixed bounds and answers in lines of text, an empty list
 * meaning nothing was found. Two kinds of outcome are kept apart: headerRefusals, tileRefusals and
 * KeyTally only report and change no row, while RowClamp, clampHeader and mendContent write a
 * replacement value in place and add one line per change. The column ranges are built once; a
 * RowClamp picks those of its table when constructed and then applies them row after row. Except
 * for tile IDs, values are read through numberOf, so a number stored as text is judged like a
 * stored number.
 */
#include "StoryValidation.h"

#include "StoryLimits.h"
#include "StoryTable.h"

#include <QRegularExpression>

#include <cmath>

using namespace StoryLimits;

namespace {
// Builds the flat list behind columnRanges, one entry per table and column. A column with no entry
// here is not limited by RowClamp.
QList<StoryValidation::Range> makeRanges()
{
    QList<StoryValidation::Range> out;
    const auto add = [&out](const char *table, std::initializer_list<const char *> columns, double lo, double hi,
                            bool whole) {
        for (const char *c : columns)
            out.append({QString::fromLatin1(table), QString::fromLatin1(c), lo, hi, whole});
    };
    add("city", {"People"}, 0, MAX_PEOPLE, false);
    add("city", {"Tax"}, 0, MAX_TAX, false);
    add("city", {"ArmyCount"}, 0, MAX_CITY_ARMY_COUNT, false);
    add("city",
        {"NongGeng", "XuMu", "GongYi", "JunShi", "WuQi", "YiShu", "JianZhu", "XueShu", "ZongJiao", "KaiHua",
         "HangHai", "YiXue", "MinZhong", "NongYe", "GongYe", "ShangYe", "ChengFang", "ZhiAn", "MinSheng", "ShengYu"},
        MIN_PROPERTY, MAX_PROPERTY, true);
    add("hero", {"Control", "Power", "Intelligence", "Knowledge"}, MIN_HERO_VALUE, MAX_HERO_VALUE, true);
    add("hero",
        {"ControlExperience", "PowerExperience", "IntelligenceExperience", "KnowledgeExperience", "BuBing", "QiBing",
         "GongNu", "QiShe", "ShuiBing", "GongCheng", "MouLue", "GongYi"},
        0, MAX_WHOLE, true);
    add("hero", {"Credit"}, 0, MAX_CREDIT, false);
    add("army", {"ArmyCount", "Experience"}, 0, MAX_WHOLE, false);
    add("army", {"Morale"}, 0, MAX_MORALE, true);
    add("influence", {"Money"}, 0, MAX_MONEY, false);
    add("round_action", {"Days"}, 0, MAX_WHOLE, true);
    return out;
}

// The bounds are inclusive, and a header value outside them is refused, not clamped.
struct HeaderBound
{
    const char *column;
    double lo, hi;
};
const HeaderBound kHeader[] = {
    {"MapRows", 0, MAX_MAP_SIDE},          {"MapColumns", 0, MAX_MAP_SIDE},
    {"MapUnitWidth", 0, MAX_UNIT_PIXELS},  {"MapUnitHeight", 0, MAX_UNIT_PIXELS},
    {"MoveRows", 0, MAX_MOVE_SIDE},        {"MoveColumns", 0, MAX_MOVE_SIDE},
    {"MoveUnitWidth", 0, MAX_UNIT_PIXELS}, {"MoveUnitHeight", 0, MAX_UNIT_PIXELS},
    {"Year", -MAX_YEAR, MAX_YEAR},
};

// Up to 16 significant digits without trailing zeros, so 250.0 reads as 250.
QString number(double d)
{
    return QString::number(d, 'g', 16);
}

// Brings the value into [lo, hi] (cut to a whole number when asked); false when it is no
// number or already in range.
bool clampValue(const QVariant &v, double lo, double hi, bool whole, QVariant *out)
{
    double d = 0;
    if (!StoryValidation::numberOf(v, &d))
        return false;
    if (std::isnan(d))
        d = lo;
    // A value in range is left as stored, even a fraction in a whole column: with bounds 0 to 100,
    // 3.7 stays, while 250 becomes 100.
    if (d >= lo && d <= hi)
        return false;
    d = std::clamp(d, lo, hi);
    if (whole)
        *out = qlonglong(std::trunc(d));
    else
        *out = d;
    return true;
}
} // namespace

// Reads a number from a stored number, a bool (1 or 0) or a trimmed text such as " 12 ". On false,
// *out is untouched, so callers set their own start value. A text may also parse to an infinity or
// NaN, so callers that need a finite number test for it themselves.
bool StoryValidation::numberOf(const QVariant &v, double *out)
{
    if (!v.isValid() || v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
        *out = v.toDouble();
        return true;
    default: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok)
            *out = d;
        return ok;
    }
    }
}

QString StoryValidation::shown(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::Double)
        return number(v.toDouble());
    // Quotes tell the text "5" from the number 5 in a message, and the cut to 40 characters keeps
    // a long text from flooding it.
    if (v.typeId() == QMetaType::QString)
        return QLatin1Char('"') + v.toString().left(40) + QLatin1Char('"');
    return v.toString();
}

// The list is built at the first call and never changed afterwards, so pointers to its entries
// stay valid; columnRange and RowClamp rely on this.
const QList<StoryValidation::Range> &StoryValidation::columnRanges()
{
    static const QList<Range> ranges = makeRanges();
    return ranges;
}

const StoryValidation::Range *StoryValidation::columnRange(const QString &table, const QString &column)
{
    for (const Range &r : columnRanges()) {
        // Both names must match, since ArmyCount and GongYi each occur in two tables with their
        // own bounds.
        if (r.table == table && r.column == column)
            return &r;
    }
    return nullptr;
}

// To be called once for each row that meets a key already held. The first call counts two rows,
// the earlier one and the new one, so a key on three rows gets two calls and ends at 3.
void StoryValidation::KeyTally::repeated(const QString &key)
{
    int &n = m_count[key];
    if (n == 0) {
        n = 1; // the row it replaced
        m_repeated.append(key);
    }
    ++n;
}

QStringList StoryValidation::KeyTally::problems() const
{
    QStringList out;
    if (m_missing > 0)
        out << QStringLiteral("%1: %2 %3 without %4").arg(m_table).arg(m_missing)
                   .arg(m_missing == 1 ? QStringLiteral("row") : QStringLiteral("rows"), m_keyColumn);
    // Keys are listed in the order they first repeated. Only the printed key is cut to 60
    // characters; the count is looked up by the full key.
    for (const QString &k : m_repeated)
        out << QStringLiteral("%1: %2 \"%3\" is held by %4 rows").arg(m_table, m_keyColumn, k.left(60)).arg(m_count.value(k));
    return out;
}

QStringList StoryValidation::headerRefusals(const RowRecordPtr &config, int tiles)
{
    QStringList out;
    if (!config)
        return out;
    // A side that is missing or refused stays 0, which makes the product 0, so the tile count
    // below adds no second complaint.
    double side[2] = {0, 0};
    for (const HeaderBound &b : kHeader) {
        const QString column = QString::fromLatin1(b.column);
        const QVariant v = config->value(column);
        if (!v.isValid() || v.isNull())
            continue;
        double d = 0;
        // NaN compares false with both bounds and would pass the range test below, so it has to be
        // caught here.
        if (!numberOf(v, &d) || !std::isfinite(d)) {
            out << QStringLiteral("config.%1: %2 is not a number").arg(column, shown(v));
            continue;
        }
        if (d < b.lo || d > b.hi) {
            out << QStringLiteral("config.%1: %2 is outside %3 to %4").arg(column, shown(v), number(b.lo), number(b.hi));
            continue;
        }
        if (column == QLatin1String("MapRows"))
            side[0] = std::trunc(d);
        else if (column == QLatin1String("MapColumns"))
            side[1] = std::trunc(d);
    }
    // A negative tile count skips this check. Sides are cut to whole numbers first: 10.9 by 20
    // counts as 200 tiles, refused when the table holds 150.
    if (tiles >= 0 && side[0] * side[1] > tiles)
        out << QStringLiteral("config.MapRows x MapColumns: %1 x %2 tiles, the map table holds %3")
                   .arg(number(side[0]), number(side[1]))
                   .arg(tiles);
    return out;
}

QStringList StoryValidation::tileRefusals(const StoryTable &map)
{
    QStringList out;
    // At most 18 digits, so the conversion to a 64-bit number cannot overflow.
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,18}$"));
    QHash<qint64, int> seen;
    map.forEach([&](const RowRecordPtr &row) {
        const QVariant v = row->value(QStringLiteral("ID"));
        qint64 id = 0;
        bool isWhole = false;
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            id = v.toLongLong();
            isWhole = true;
        } else if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            // Below this limit a double holds every whole number exactly, so the conversion to
            // qint64 loses nothing.
            isWhole = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15;
            id = isWhole ? qint64(d) : 0;
        } else if (v.typeId() == QMetaType::QString && whole.match(v.toString().trimmed()).hasMatch()) {
            id = v.toString().trimmed().toLongLong(&isWhole);
        }
        if (!isWhole) {
            out << QStringLiteral("map: tile ID %1 is not a whole number")
                       .arg(v.isValid() && !v.isNull() ? QLatin1Char('"') + v.toString().left(40) + QLatin1Char('"')
                                                       : QStringLiteral("NULL"));
            return;
        }
        // IDs are compared as numbers, so 7, 7.0 and "07" are the same tile. Testing for exactly 2
        // reports an ID once, however many rows share it.
        if (++seen[id] == 2)
            out << QStringLiteral("map: tile ID %1 is used more than once").arg(id);
    });
    return out;
}

// Resolves column names to places once, so that apply needs no name lookup per row. Ranged columns
// absent from the list are skipped.
StoryValidation::RowClamp::RowClamp(const QString &table, const QStringList &columns) : m_table(table)
{
    for (const Range &r : columnRanges()) {
        if (r.table != table)
            continue;
        const int place = int(columns.indexOf(r.column));
        if (place >= 0)
            m_places.append({place, &r});
    }
}

// The values must stand in the order of the columns given to the constructor. A negative keyPlace
// leaves the key in the message empty.
void StoryValidation::RowClamp::apply(QVariantList &values, int keyPlace, QStringList &out) const
{
    for (const auto &[place, r] : m_places) {
        QVariant &v = values[place];
        // The stored kinds of numbers are judged directly; only a text is parsed.
        const int type = v.typeId();
        if (type == QMetaType::LongLong) {
            const double d = double(*static_cast<const qlonglong *>(v.constData()));
            if (d >= r->lo && d <= r->hi)
                continue;
        } else if (type == QMetaType::Double) {
            const double d = *static_cast<const double *>(v.constData());
            if (d >= r->lo && d <= r->hi)
                continue;
        }
        QVariant mended;
        if (!clampValue(v, r->lo, r->hi, r->whole, &mended))
            continue;
        const QVariant key = keyPlace >= 0 ? values.at(keyPlace) : QVariant();
        // The message is built before the assignment below, while v still holds the old value.
        out << QStringLiteral("%1 %2: %3 %4 taken as %5")
                   .arg(m_table, key.isValid() && !key.isNull() ? key.toString() : QString(), r->column, shown(v),
                        shown(mended));
        v = mended;
    }
}

// Unlike the bounds in kHeader, a view offset out of range is moved to the nearest bound and
// written back into the config record.
QStringList StoryValidation::clampHeader(const RowRecordPtr &config)
{
    QStringList out;
    if (!config)
        return out;
    for (const char *c : {"MapX", "MapY"}) {
        const QString column = QString::fromLatin1(c);
        const QVariant v = config->value(column);
        QVariant mended;
        if (!clampValue(v, -MAX_VIEW_OFFSET, MAX_VIEW_OFFSET, true, &mended))
            continue;
        out << QStringLiteral("config.%1: %2 taken as %3").arg(column, shown(v), shown(mended));
        config->insert(column, mended);
    }
    return out;
}

// A present value must be a finite whole number from 0 to its limit; anything else, such as -1,
// 2.5 or a null, becomes 0 and not the nearest bound. A missing key is not added.
QStringList StoryValidation::mendContent(QVariantMap &content)
{
    QStringList out;
    const auto mend = [&](const QString &key, double hi) {
        const auto it = content.constFind(key);
        if (it == content.constEnd())
            return;
        double d = 0;
        if (numberOf(it.value(), &d) && std::isfinite(d) && d >= 0 && d <= hi && d == std::trunc(d))
            return;
        out << QStringLiteral("config.Content: %1 %2 taken as 0").arg(key, shown(it.value()));
        content.insert(key, 0);
    };
    // The day loop's stage (a finished refresh included) and the calendar's roll-over counters.
    mend(QStringLiteral("action_step"), MAX_DAY_STAGE);
    mend(QStringLiteral("month"), 9007199254740992.0);
    mend(QStringLiteral("year"), 9007199254740992.0);
    return out;
}
