// The save: builds the statement list table by table over timer ticks, then hands it to
// the writer, which puts a brand-new file in place.
#include "StoryInfo.h"

#include "GameTimer.h"
#include "GlobalConstant.h"
#include "JsonText.h"
#include "QelSQLite2Save.h"
#include "SqliteDatabase.h"

#include <QDateTime>

#include <algorithm>

namespace {
// What every INSERT of one table shares: its text, its parameter names and, per column,
// how a value is bound (worked out once, not per row).
struct InsertShape
{
    QString sql;
    QStringList names;               // ":c0", ":c1", ... shared by every row of the table
    QList<const StorySchema::Column *> columns;
    QList<SaveRows::Column> binding; // number or text, and the value bound when absent
};

const InsertShape &shapeOf(const StorySchema::Table &t)
{
    static QHash<QString, InsertShape> shapes;
    auto it = shapes.find(t.name);
    if (it != shapes.end())
        return it.value();
    InsertShape s;
    const QStringList excluded = t.name == QLatin1String("config")
                                   ? QStringList{QStringLiteral("StoryOpenning")}
                                   : QStringList();
    s.sql = StorySchema::insertStatement(t, excluded);
    for (const StorySchema::Column &c : t.columns) {
        if (excluded.contains(c.name))
            continue;
        s.names.append(QStringLiteral(":c") + QString::number(s.names.size()));
        s.columns.append(&c);
        SaveRows::Column b;
        b.number = c.isNumber();
        // An absent text is the empty text. A NOT NULL number column never receives NULL:
        // its declared default stands in, otherwise the whole row would be refused by the
        // engine and lost from the save.
        if (!b.number)
            b.absent = QVariant(QString(QLatin1String("")));
        else if (c.notNull)
            b.absent = c.defaultValue();
        s.binding.append(b);
    }
    return shapes.insert(t.name, s).value();
}

QVariant boundValue(const SaveRows::Column &c, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return c.absent;
    if (!c.number)
        return v.typeId() == QMetaType::QString ? v : QVariant(v.toString());
    if (v.typeId() == QMetaType::Bool)
        return QVariant(qlonglong(v.toBool() ? 1 : 0));
    return v;
}

// The layout of a row's key list: where each column's value sits. Rows read by one query
// share one key list, so the list of the rows before is nearly always the one.
int layoutOf(SaveRows &rows, const QStringList &keys, const InsertShape &shape)
{
    const int n = int(rows.layoutKeys.size());
    const int oldest = std::max(0, n - 8);
    for (int i = n - 1; i >= oldest; --i) {
        const QStringList &k = rows.layoutKeys.at(i);
        if (k.constData() == keys.constData() && k.size() == keys.size())
            return i;
    }
    for (int i = n - 1; i >= oldest; --i) {
        if (rows.layoutKeys.at(i) == keys)
            return i;
    }
    QList<int> layout;
    layout.reserve(shape.columns.size());
    for (const StorySchema::Column *c : shape.columns)
        layout.append(int(keys.indexOf(c->name)));
    rows.layouts.append(layout);
    rows.layoutKeys.append(keys);
    return n;
}
} // namespace

void StoryInfo::setSaveText(const QString &text)
{
    GlobalConstant::setLoadingText(text);
    emit loadingText(text);
}

void StoryInfo::saveData(const QString &path, std::function<void()> onOk,
                         std::function<void(const QString &)> onFail)
{
    if (isSaving()) {
        GlobalConstant::Log(QStringLiteral("save refused: another save is under way: ") + path);
        if (onFail)
            onFail(QString());
        return;
    }
    setSaveText(QStringLiteral("正在保存..."));
    nSaveURL = path;
    nSaveSucFunction = std::move(onOk);
    nSaveFailFunction = std::move(onFail);
    nSaveStep = 0;
    delete arrSQL;
    arrSQL = new QList<SaveStatement>();
    arrSaveData.clear();
    m_saveDataPos = 0;
    m_saveTimer = new GameTimer(QelSQLite2Save::tickInterval(), false, this);
    connect(m_saveTimer, &GameTimer::timeout, this, &StoryInfo::onSaveTick);
    m_saveTimer->start();
}

void StoryInfo::onSaveTick()
{
    const QList<StorySchema::Table> &tables = StorySchema::storyTables();
    const int last = int(tables.size()) * 2;
    if (nSaveStep < last) {
        const int k = nSaveStep / 2;
        const StorySchema::Table &t = tables.at(k);
        if (nSaveStep % 2 == 0) {
            setSaveText(t.progressText);
            arrSaveData.clear();
            m_saveDataPos = 0;
            m_saveRows.reset();
            if (StoryTable *mem = table(t.name)) {
                arrSQL->append({t.label, StorySchema::dropStatement(t), SqlParameter(), nullptr});
                arrSQL->append({t.label, StorySchema::createStatement(t), SqlParameter(), nullptr});
                if (t.name == QLatin1String("config")) {
                    if (RowRecordPtr first = mem->first())
                        arrSaveData.append(first);
                } else {
                    arrSaveData = mem->rows();
                }
            }
            ++nSaveStep;
            return;
        }
        saveRows(k);
        return;
    }
    // Last step: hand the finished list to the writer.
    setSaveText(QStringLiteral("正在保存...100%"));
    closeConn();
    m_saveTimer->stop();
    m_saveTimer->deleteLater();
    m_saveTimer = nullptr;
    const QList<SaveStatement> list = *arrSQL;
    delete arrSQL;
    arrSQL = nullptr;
    arrSaveData.clear();
    m_saveRows.reset();

    QPointer<StoryInfo> self(this);
    auto onOk = std::move(nSaveSucFunction);
    auto onFail = std::move(nSaveFailFunction);
    nSaveSucFunction = nullptr;
    nSaveFailFunction = nullptr;
    QelSQLite2Save *w = QelSQLite2Save::initSQLCommit(list, nSaveURL, QString(), onOk, onFail);
    m_writer = w;
    connect(w, &QelSQLite2Save::loadingText, this, &StoryInfo::loadingText);
    connect(w, &QelSQLite2Save::finished, this, [self](bool ok) {
        if (self) {
            self->m_writer = nullptr;
            emit self->saveFinished(ok);
        }
    });
}

void StoryInfo::saveRows(int k)
{
    const StorySchema::Table &t = StorySchema::storyTables().at(k);
    if (m_saveDataPos >= arrSaveData.size()) {
        ++nSaveStep;
        return;
    }
    const int n = std::min(t.rowsPerTick, int(arrSaveData.size()) - m_saveDataPos);
    const bool config = t.name == QLatin1String("config");
    const InsertShape &shape = shapeOf(t);
    if (!config && !m_saveRows) {
        // One INSERT entry for the whole table; its rows are added batch by batch.
        m_saveRows = std::make_shared<SaveRows>();
        m_saveRows->names = shape.names;
        m_saveRows->columns = shape.binding;
        m_saveRows->rows.reserve(arrSaveData.size());
        arrSQL->append({t.label, shape.sql, SqlParameter(), m_saveRows});
    }
    for (int i = 0; i < n; ++i) {
        const RowRecordPtr &row = arrSaveData.at(m_saveDataPos + i);
        if (!t.json.isEmpty() && row->isMarked()) {
            bool any = false;
            for (const StorySchema::JsonColumn &j : t.json) {
                if (!j.reencode)
                    continue;
                row->insert(j.column, JsonText::encode(row->value(j.decoded)));
                any = true;
            }
            if (any)
                row->setMarked(false);
        }
        if (config) {
            arrSQL->append(insertFor(k, row));
            continue;
        }
        // The values as the record holds them at this tick: a shared copy of its list,
        // which later changes of the record do not reach.
        m_saveRows->rows.append({row->heldValues(), layoutOf(*m_saveRows, row->keys(), shape)});
    }
    m_saveDataPos += n;
}

SaveStatement StoryInfo::insertFor(int k, const RowRecordPtr &row)
{
    const StorySchema::Table &t = StorySchema::storyTables().at(k);
    const InsertShape &shape = shapeOf(t);
    QVariantList values;
    values.reserve(shape.columns.size());
    const bool config = t.name == QLatin1String("config");
    for (int i = 0; i < shape.columns.size(); ++i) {
        const StorySchema::Column *c = shape.columns.at(i);
        QVariant v;
        if (config) {
            const QString &n = c->name;
            if (n == QLatin1String("StoryName"))
                v = nStoryName;
            else if (n == QLatin1String("ArmyThumbMap"))
                v = nArmyThumbMap;
            else if (n == QLatin1String("MaskArea"))
                v = nMaskArea;
            else if (n == QLatin1String("ShowMask"))
                v = qlonglong(nShowMask);
            else if (n == QLatin1String("InfluenceID"))
                v = GlobalConstant::InfluenceID.isEmpty() ? nInfluenceID : GlobalConstant::InfluenceID;
            else if (n == QLatin1String("MapX"))
                v = qlonglong(nMapX);
            else if (n == QLatin1String("MapY"))
                v = qlonglong(nMapY);
            else if (n == QLatin1String("Version"))
                v = nVersion;
            else if (n == QLatin1String("SaveTime"))
                v = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else if (n == QLatin1String("Year"))
                v = qlonglong(nGameYear);
            else if (n == QLatin1String("Month"))
                v = qlonglong(nGameMonth);
            else if (n == QLatin1String("Day"))
                v = qlonglong(nGameDay);
            else if (n == QLatin1String("Content"))
                v = GlobalConstant::encodeJSON(objExtraContent);
            else if (n == QLatin1String("MapMatrix"))
                v = row->contains(n) ? row->value(n) : QVariant(nMapMatrix);
            else
                v = row->value(n);
        } else {
            v = row->value(c->name);
        }
        values.append(boundValue(shape.binding.at(i), v));
    }
    return {t.label, shape.sql, SqlParameter(shape.names, values), nullptr};
}
