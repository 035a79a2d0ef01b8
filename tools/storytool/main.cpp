// storytool check FILE       loads a scenario or save as the game does and lists what is
//                            wrong; exit code 0 only for a clean file.
// storytool resave IN OUT    loads IN and writes it to OUT through the game's save.
// Options: --app DIR (application folder), --data DIR (data root), KELVANOR_CONFIG_ROOT
// for the settings store.
#include "AppPaths.h"
#include "Clock.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "QelSQLite.h"
#include "SqliteDatabase.h"
#include "StoryInfo.h"
#include "StorySchema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {
// One shared stream, created on first use, keeps all output in a single buffer and therefore in
// order. It is flushed when the static is destroyed at exit.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// Serves two lists in check: for references, target is the table that column must point into; for
// asset paths it is unused and null.
struct Reference
{
    const char *table, *column, *target;
};

QString storyKey()
{
    const Member *m = GlobalConstant::myMember;
    return m ? m->getMemberSecretCode() : QString();
}

// Saves the story through the game's save into the file; the failure text, or "" when the
// save went through.
QString saveInto(StoryInfo &s, const QString &file)
{
    GlobalConstant::InfluenceID = s.nInfluenceID;
    Clock::instance().useManualTime();
    int result = -1;
    QString failText;
    s.saveData(file, [&] { result = 0; }, [&](const QString &t) {
        result = 1;
        failText = t;
    });
    Clock::instance().advanceUntil([&] { return result >= 0; }, qint64(24) * 3600 * 1000, 50);
    if (result == 0)
        return QString();
    return failText.isEmpty() ? QStringLiteral("the file could not be written") : failText;
}

// Works in stages. A file that cannot be opened, fails the quick check, lacks a table or does not
// load ends the check at once, since the later stages need a loaded story. From then on problems
// are collected and printed together. Returns 0 only if the list is empty, otherwise 1.
int check(const QString &file)
{
    QStringList problems;
    const QString path = QFileInfo(file).absoluteFilePath();
    SqliteDatabase db;
    QString error;
    // Opened the way the game opens a story: with the account's key, plain files also.
    if (!QelSQLite::openDatabase(db, path, storyKey(), &error, false)) {
        out() << path << ": " << error << "\n";
        return 1;
    }
    if (!QelSQLite::quickCheck(db, &error)) {
        out() << path << ": " << error << "\n";
        return 1;
    }
    for (const StorySchema::Table &t : StorySchema::storyTables()) {
        if (!db.hasTable(t.name)) {
            problems << QStringLiteral("missing table ") + t.name;
            continue;
        }
        const QStringList have = db.columnNames(t.name);
        for (const QString &c : t.columnNames()) {
            if (!have.contains(c))
                problems << QStringLiteral("table %1: missing column %2").arg(t.name, c);
        }
    }
    // Only the schema is read through this connection; it is closed before StoryInfo is given the
    // same path.
    db.close();
    bool tableMissing = false;
    for (const QString &p : problems)
        tableMissing = tableMissing || p.startsWith(QLatin1String("missing table"));
    if (tableMissing) {
        for (const QString &p : problems)
            out() << path << ": " << p << "\n";
        return 1;
    }

    // The load itself refuses what would lose a row or what the map and the calendar
    // cannot take, and brings clamped values into range: the check says what it said.
    StoryInfo s(path);
    if (!s.isLoaded) {
        for (const QString &p : s.loadError.split(QStringLiteral("; ")))
            out() << path << ": " << p << "\n";
        return 1;
    }
    // Warnings count as problems, so a file that loads with adjusted values still ends with exit
    // code 1.
    for (const QString &w : s.loadWarnings)
        problems << w;

    static const Reference refs[] = {
        {"army", "GroupID", "army_group"},   {"army", "Position", "city"},      {"army", "ArmyStyle", "army_style"},
        {"army", "ArmyType", "army_type"},   {"army_group", "InfluenceID", "influence"},
        {"army_group", "LeaderID", "hero"},  {"city", "InfluenceID", "influence"}, {"city", "LevelID", "city_level"},
        {"hero", "InfluenceID", "influence"}, {"influence", "LeaderID", "hero"}, {"traffic", "City1", "city"},
        {"traffic", "City2", "city"},        {"config", "InfluenceID", "influence"}};
    for (const Reference &r : refs) {
        const StoryTable *from = s.table(QString::fromLatin1(r.table));
        const StoryTable *to = s.table(QString::fromLatin1(r.target));
        if (!from || !to)
            continue;
        // An empty value means no reference and is accepted. An army with ID 7 and Position 12,
        // with no such city, gives: army 7: Position names a missing city row "12".
        from->forEach([&](const RowRecordPtr &row) {
            const QString v = row->text(QString::fromLatin1(r.column));
            if (!v.isEmpty() && !to->contains(v))
                problems << QStringLiteral("%1 %2: %3 names a missing %4 row \"%5\"")
                                .arg(QString::fromLatin1(r.table), row->text(QStringLiteral("ID")),
                                     QString::fromLatin1(r.column), QString::fromLatin1(r.target), v);
        });
    }
    // JSON columns that do not decode.
    QStringList jsonTables = StorySchema::storyLoadOrder() + StorySchema::baseInfoTables();
    for (const QString &name : jsonTables) {
        const StoryTable *t = s.table(name);
        // The config table is left out here because its Content gets its own test further down.
        if (!t || name == QLatin1String("config"))
            continue;
        // Start with the base-info columns; when the name is also in the story schema, that
        // definition replaces them.
        QList<StorySchema::JsonColumn> json = StorySchema::baseInfoJson(name);
        if (const StorySchema::Table *st = StorySchema::storyTable(name))
            json = st->json;
        t->forEach([&](const RowRecordPtr &row) {
            for (const StorySchema::JsonColumn &j : json) {
                // Compares the raw text with its decoded counterpart: text that is present without
                // a valid decoded value means the decoding failed. Empty text is fine.
                if (!row->text(j.column).isEmpty() && !row->value(j.decoded).isValid())
                    problems << QStringLiteral("%1 %2: %3 is not valid JSON").arg(name, row->text(QStringLiteral("ID")), j.column);
            }
        });
    }
    const StoryTable *config = s.table(QStringLiteral("config"));
    const RowRecordPtr header = config ? config->first() : RowRecordPtr();
    if (!header)
        problems << QStringLiteral("config: no row");
    else if (!header->text(QStringLiteral("Content")).isEmpty()
             && GlobalConstant::decodeJSON(s.nContent).typeId() != QMetaType::QVariantMap)
        problems << QStringLiteral("config: Content is not a JSON object");
    // Asset paths.
    static const Reference paths[] = {
        {"map", "MapPath", nullptr},         {"map_element", "Path", nullptr},  {"hero", "ThumbPath", nullptr},
        {"influence", "FlagButton", nullptr}, {"influence", "Flag", nullptr},   {"influence_technology", "Thumb", nullptr},
        {"config", "CityThumbMap", nullptr}, {"config", "BaseInfoPath", nullptr}, {"view", "Path", nullptr},
        {"area", "BattleLandA", nullptr},    {"area", "BattleLandB", nullptr}};
    for (const Reference &r : paths) {
        if (const StoryTable *t = s.table(QString::fromLatin1(r.table))) {
            t->forEach([&](const RowRecordPtr &row) {
                const QString p = row->text(QString::fromLatin1(r.column));
                // Absolute or otherwise refused paths are reported, while an empty path counts as
                // not set.
                if (!p.isEmpty() && !AppPaths::isSafeRelativePath(p))
                    problems << QStringLiteral("%1 %2: %3 is not a relative asset path: %4")
                                    .arg(QString::fromLatin1(r.table), row->text(QStringLiteral("ID")),
                                         QString::fromLatin1(r.column), p);
            });
        }
    }
    for (const QVariant &p : s.objExtraContent.value(QStringLiteral("map_element")).toList()) {
        if (!p.toString().isEmpty() && !AppPaths::isSafeRelativePath(p.toString()))
            problems << QStringLiteral("config: map_element path refused: ") + p.toString();
    }
    // "ok" means the game can save the story again: a trial save, loaded back, must hold
    // every row.
    if (problems.isEmpty()) {
        // The folder and the trial file in it are deleted when this object goes out of scope; the
        // story read back is declared in an inner block and is destroyed before that.
        QTemporaryDir scratch;
        const QString trial = scratch.filePath(QStringLiteral("trial.sqlite"));
        const QString failed = scratch.isValid() ? saveInto(s, trial) : QStringLiteral("no scratch folder");
        if (!failed.isEmpty()) {
            problems << QStringLiteral("save: ") + failed;
        } else {
            StoryInfo back(trial);
            if (!back.isLoaded)
                problems << QStringLiteral("save: the saved file does not load: ") + back.loadError;
            for (const QString &name : StorySchema::storyLoadOrder()) {
                const StoryTable *a = s.table(name);
                const StoryTable *b = back.isLoaded ? back.table(name) : nullptr;
                // At most one config row is expected back, so three loaded rows still give a
                // target of 1. For other tables the counts must match, with an absent table
                // counting as 0.
                const int want = name == QLatin1String("config") ? std::min(1, a ? a->size() : 0) : (a ? a->size() : 0);
                // Skipped when the reload failed, so that one failure does not also produce a
                // message for each table.
                if (back.isLoaded && (b ? b->size() : 0) != want)
                    problems << QStringLiteral("save: table %1 comes back with %2 of %3 rows")
                                    .arg(name)
                                    .arg(b ? b->size() : 0)
                                    .arg(want);
            }
        }
    }
    for (const QString &p : problems)
        out() << path << ": " << p << "\n";
    if (problems.isEmpty())
        out() << path << ": ok\n";
    return problems.isEmpty() ? 0 : 1;
}

// Refuses only a story that does not load; load warnings neither stop the save nor get printed.
// Both paths are made absolute for the game code, while messages show them as typed.
int resave(const QString &in, const QString &outFile)
{
    StoryInfo s(QFileInfo(in).absoluteFilePath());
    if (!s.isLoaded) {
        out() << in << ": " << s.loadError << "\n";
        return 1;
    }
    const QString failed = saveInto(s, QFileInfo(outFile).absoluteFilePath());
    if (!failed.isEmpty())
        out() << outFile << ": save failed " << failed << "\n";
    return failed.isEmpty() ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Options may stand anywhere. Removing the pair moves the next argument to index i, so i
    // advances only past other words. The bound i + 1 ensures that a value follows; an option
    // without one stays in the list as an ordinary argument. If an option is repeated, the last
    // value is the one in force.
    for (int i = 0; i + 1 < args.size();) {
        if (args.at(i) == QLatin1String("--app")) {
            AppPaths::setAppDir(args.at(i + 1));
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--data")) {
            AppPaths::setDataRoot(args.at(i + 1));
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    // Has to follow the option loop, because --data changes the data root.
    GlobalConstant::myDatabasePath = AppPaths::dataRoot();
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    // The database key texts come from the settings and the build settings, as in the game.
    Member member;
    // The global points at a local of main, which outlives both commands. storyKey reads it, so it
    // must be set before check runs.
    GlobalConstant::myMember = &member;
    if (args.size() == 2 && args.at(0) == QLatin1String("check"))
        return check(args.at(1));
    if (args.size() == 3 && args.at(0) == QLatin1String("resave"))
        return resave(args.at(1), args.at(2));
    out() << "usage: storytool [--app DIR] [--data DIR] check FILE | resave IN OUT\n";
    // Exit code 2 marks wrong usage, apart from the 1 that the commands return for a bad file or a
    // failed save.
    return 2;
}
