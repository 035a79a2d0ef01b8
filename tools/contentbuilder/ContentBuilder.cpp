/*
 * Turns the content directory into the game's asset tree: scenario databases, the story list,
 * statement pages, and the generated pictures with the QML movies that show them. run drives it
 * all in order: it reads the configuration, fills m_rules through loadRules, builds the scenarios,
 * and then calls the write methods, which take their rows from m_rules. Every file written here
 * goes through save or saveText, which put relative paths under the asset directory. Failures
 * travel back as false with a message in *error, while m_report gathers the summary lines. The
 * flags have to be written before the map models, which read them back from disk.
 */
#include "ContentBuilder.h"

#include "CatalogPictures.h"
#include "DatabaseFile.h"
#include "FlagPainter.h"
#include "IconPainter.h"
#include "ParallelFor.h"
#include "ScenarioBuilder.h"
#include "ScenarioSources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <atomic>
#include <functional>
#include <cmath>
#include <memory>

namespace {
// Returns the text as a complete QML string literal, quotes included, so the templates that use it
// put no quotes around their marker.
QString qmlString(const QString &s)
{
    QString out = s;
    // Backslashes are doubled first; done after the quotes, the step would also double the
    // backslashes just added for them. The text a"b becomes a\"b between its outer quotes.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Chooses the icon kind from the number after the first character of the ID. The tests run
// upwards, so each one only needs its upper bound: 14 fails the tests up to 12 and becomes
// "strike". Numbers above 17 give "withdraw", and an ID without a number counts as 0 and gives
// "trap".
QString skillKind(const QString &id)
{
    const int n = id.mid(1).toInt();
    if (n <= 3) return QStringLiteral("trap");
    if (n <= 6) return QStringLiteral("heal");
    if (n <= 8) return QStringLiteral("rally");
    if (n == 9) return QStringLiteral("again");
    if (n <= 12) return QStringLiteral("fortify");
    if (n <= 15) return QStringLiteral("strike");
    if (n <= 17) return QStringLiteral("demoralise");
    return QStringLiteral("withdraw");
}

// Maps a type such as "S16" to a silhouette name by its number. The default branch takes the
// numbers without a case of their own: 5 to 8 and 11 are ships, and the rest, 16 or an unreadable
// 0 among them, are forts.
QString silhouetteOfType(const QString &type)
{
    const int n = type.mid(1).toInt();
    switch (n) {
    case 1: return QStringLiteral("soldier");
    case 2: return QStringLiteral("cannon");
    case 3: return QStringLiteral("tank");
    case 4: return QStringLiteral("armour");
    case 9: return QStringLiteral("submarine");
    case 10: return QStringLiteral("carrier");
    case 12: return QStringLiteral("bomber");
    case 13:
    case 14: return QStringLiteral("plane");
    default: return n >= 5 && n <= 11 ? QStringLiteral("ship") : QStringLiteral("fort");
    }
}
} // namespace

ContentBuilder::ContentBuilder(const Options &options) : m_opt(options) {}

// Picks characters out of the 40 hex digits of the text's SHA-1 hash. The positions are sorted
// first, so their order in the configuration makes no difference: 7, 2 gives digit 2 and then
// digit 7. A position outside 0 to 39 is skipped and shortens the key, and a repeated one repeats
// its digit.
QString ContentBuilder::deriveKey(const QString &text, const QList<int> &positions)
{
    const QString hex = QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
    QList<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    QString key;
    for (int p : sorted)
        if (p >= 0 && p < hex.size())
            key += hex.at(p);
    return key;
}

// Writes a picture below the asset directory and creates its directories as needed. The result of
// mkpath is not looked at, because a missing directory makes the save itself fail.
bool ContentBuilder::save(const QImage &img, const QString &relative, QString *error, int quality) const
{
    const QString path = m_opt.assetDir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // With a null format name Qt picks the format from the file extension, so the suffix in the
    // relative path decides between PNG and JPEG.
    if (!img.save(path, nullptr, quality)) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Writes the text as UTF-8. QSaveFile collects the data in a temporary file and commit puts it in
// place, so a failed write leaves an earlier file of that name as it was.
bool ContentBuilder::saveText(const QString &relative, const QString &text, QString *error) const
{
    const QString path = m_opt.assetDir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Loads every .tsv file of the rules directory in name order and checks its IDs before storing it.
// The first bad table ends the load, and the tables stored before it stay in m_rules. A directory
// without tables is not an error here.
bool ContentBuilder::loadRules(QString *error)
{
    const QDir dir(m_opt.contentDir + QStringLiteral("/rules"));
    for (const QString &f : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        TsvTable t;
        if (!t.load(dir.filePath(f), error))
            return false;
        if (t.columnName(0) != QLatin1String("ID")) {
            *error = QStringLiteral("%1: the first column must be ID").arg(f);
            return false;
        }
        // IDs have to be present and unique within one table, since they become file names and
        // frame labels and are looked up by value later. The set is created anew for each table,
        // so two tables may share an ID.
        QSet<QString> seen;
        for (int r = 0; r < t.rows.size(); ++r) {
            const QString id = t.rows[r].value(0);
            if (id.isEmpty() || seen.contains(id)) {
                *error = QStringLiteral("%1: ID \"%2\" is empty or used twice").arg(f, id);
                return false;
            }
            seen.insert(id);
        }
        // The key is the file name without its last suffix: army_style.tsv is found as
        // "army_style". Renaming a rule file therefore means changing the lookups in the write
        // methods too.
        m_rules.insert(QFileInfo(f).completeBaseName(), t);
    }
    return true;
}

// Runs the whole build and stops at the first failure. Pictures and pages saved up to that point
// stay on disk, so a false return can leave a partly written asset directory.
bool ContentBuilder::run(QString *error)
{
    QFile cfg(m_opt.configFile);
    if (!cfg.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(m_opt.configFile);
        return false;
    }
    // Text that is not valid JSON gives an empty object, which then fails the pass phrase test
    // below instead of a parse test here.
    const QJsonObject config = QJsonDocument::fromJson(cfg.readAll()).object();
    QList<int> positions;
    for (const QJsonValue &v : config.value(QStringLiteral("baseInfoKeyPositions")).toArray())
        positions << v.toInt();
    const QString phrase = config.value(QStringLiteral("baseInfoPassPhrase")).toString();
    // Only the number of positions is tested. Their values are handled in deriveKey, where one
    // outside the hash makes the key shorter than 16 characters.
    if (phrase.isEmpty() || positions.size() != 16) {
        *error = QStringLiteral("%1 lacks the base-info pass phrase or its 16 key positions").arg(m_opt.configFile);
        return false;
    }
    const QString key = deriveKey(phrase, positions);
    // The rules have to be in place before the scenario loop, because each builder is handed a
    // pointer to m_rules.
    if (!loadRules(error))
        return false;

    QFile listFile(m_opt.contentDir + QStringLiteral("/scenarios.json"));
    if (!listFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read content/scenarios.json");
        return false;
    }
    // A list that cannot be parsed, or that has no "scenarios" array, comes out empty. The loop
    // then builds nothing, and the story table is still created, without rows.
    const QJsonArray keys = QJsonDocument::fromJson(listFile.readAll()).object().value(QStringLiteral("scenarios")).toArray();
    QList<QJsonObject> influences;
    QSet<QString> flagIds;
    // Keeps a scenario's source and builder together for the second pass, which needs both.
    // Members are destroyed in reverse order, so the source outlives the builder that was
    // constructed from it.
    struct Built
    {
        std::unique_ptr<ScenarioSources> src;
        std::unique_ptr<ScenarioBuilder> builder;
    };
    // The list holds shared pointers because Built contains unique pointers and so cannot be
    // copied.
    QList<std::shared_ptr<Built>> built;
    for (const QJsonValue &k : keys) {
        auto b = std::make_shared<Built>();
        b->src = std::make_unique<ScenarioSources>();
        if (!b->src->load(m_opt.contentDir + QStringLiteral("/scenarios/") + k.toString(), error))
            return false;
        ScenarioBuilder::Settings s{m_opt.assetDir, m_opt.version, key, &m_rules};
        b->builder = std::make_unique<ScenarioBuilder>(*b->src, s);
        if (!b->builder->build(error))
            return false;
        for (const QJsonValue &v : b->src->influences) {
            const QJsonObject o = v.toObject();
            // Scenarios may share influences. The first scenario that mentions an ID supplies the
            // object, and with it the flag design; later objects with the same ID are passed over,
            // so each flag is drawn once.
            if (!flagIds.contains(o.value(QStringLiteral("ID")).toString())) {
                flagIds.insert(o.value(QStringLiteral("ID")).toString());
                influences << o;
            }
        }
        const ScenarioBuilder::Figures &f = b->builder->figures();
        m_report << QStringLiteral("scenario %1 (%2): %3 cities, %4 influences (%5 selectable), %6 heroes, %7 army groups, %8 armies, "
                                   "%9 land and %10 sea lines, %11 tiles, %12 landmarks, %13 technologies")
                        .arg(b->src->key, b->src->story.value(QStringLiteral("StoryName")).toString())
                        .arg(f.cities).arg(f.influences).arg(f.selectable).arg(f.heroes).arg(f.groups).arg(f.armies)
                        .arg(f.landLines).arg(f.seaLines).arg(f.tiles).arg(f.views).arg(f.technologies);
        for (const QString &n : f.notes)
            m_report << QStringLiteral("  note: ") + n;
        // A scenario enters the list only after its build succeeded, so the loop below can ask
        // each builder for its picture, ID and database path.
        built << b;
    }

    // the scenario list, cards and statement pages
    DatabaseFile list;
    if (!list.create(m_opt.assetDir + QStringLiteral("/game/story.sqlite"), QString(), error)
        || !list.exec(QStringLiteral("CREATE TABLE \"game_story\" (\"ID\" integer NOT NULL, \"StoryName\" text NOT NULL DEFAULT \"\", "
                                     "\"BackgroundPath\" text NOT NULL DEFAULT \"\", \"DatabasePath\" text NOT NULL DEFAULT \"\", "
                                     "\"Introduction\" text NOT NULL DEFAULT \"\", PRIMARY KEY (\"ID\"))"),
                      error))
        return false;
    // Second pass: for each scenario it saves the card, adds the row to the story list and writes
    // the statement page. All three use the builder's story ID, which keeps the file names and the
    // table row in step.
    for (const auto &b : built) {
        const QJsonObject &story = b->src->story;
        const int id = b->builder->storyId();
        // Counts the influences whose Selectable value is above 0, for the heading on the page. A
        // missing value reads as 0 and is not counted.
        int selectable = 0;
        for (const QJsonValue &v : b->src->influences)
            selectable += v.toObject().value(QStringLiteral("Selectable")).toInt() > 0 ? 1 : 0;
        // This one relative path serves as the file to save, as BackgroundPath in the table and,
        // with "../../" in front, as the picture source on the page.
        const QString card = QStringLiteral("images/story/story%1.jpg").arg(id);
        if (!save(IconPainter::storyCard(b->builder->thumbPicture(), story.value(QStringLiteral("StoryName")).toString(),
                                         story.value(QStringLiteral("Tagline")).toString()),
                  card, error, 90))
            return false;
        if (!list.insert(QStringLiteral("game_story"), {QStringLiteral("ID"), QStringLiteral("StoryName"), QStringLiteral("BackgroundPath"), QStringLiteral("DatabasePath"), QStringLiteral("Introduction")},
                         {id, story.value(QStringLiteral("StoryName")).toString(), card, b->builder->databasePath(),
                          story.value(QStringLiteral("StoryIntroduction")).toString()},
                         error))
            return false;
        // statement page: title, the map, the opening text, the goal and the powers
        QString page = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\n\nItem {\n    width: 1200\n    height: %1\n").arg(1420 + 110 * ((b->src->influences.size() + 1) / 2));
        // The page height set above grows by 110 for each row of two powers, with the division
        // rounding up: 5 influences need (5 + 1) / 2 = 3 rows, so 1420 + 330 = 1750.
        page += QStringLiteral("    Rectangle { anchors.fill: parent; radius: 16; color: \"#1E2630\"; border.color: \"#D9B45A\"; border.width: 4 }\n");
        // Story texts pass through qmlString because they may hold quotes or line breaks, which
        // would end the string literal early and leave a page that does not parse.
        page += QStringLiteral("    Text { objectName: \"title\"; x: 40; y: 30; width: 1120; horizontalAlignment: Text.AlignHCenter; color: \"#FFE7A8\"; "
                               "font.pixelSize: 56; font.bold: true; text: %1 }\n").arg(qmlString(story.value(QStringLiteral("StoryName")).toString()));
        page += QStringLiteral("    Picture { x: 100; y: 120; width: 1000; height: 450; source: \"../../%1\" }\n").arg(card);
        page += QStringLiteral("    Text { x: 60; y: 600; width: 1080; wrapMode: Text.Wrap; color: \"#F0F0F0\"; font.pixelSize: 34; lineHeight: 1.3; text: %1 }\n")
                    .arg(qmlString(story.value(QStringLiteral("StoryOpenning")).toString()));
        page += QStringLiteral("    Text { x: 60; y: 930; width: 1080; wrapMode: Text.Wrap; color: \"#C8D2DC\"; font.pixelSize: 30; text: %1 }\n")
                    .arg(qmlString(story.value(QStringLiteral("StoryIntroduction")).toString()));
        page += QStringLiteral("    Text { objectName: \"goal_title\"; x: 60; y: 1030; color: \"#FFE7A8\"; font.pixelSize: 36; font.bold: true; text: \"胜利目标\" }\n");
        page += QStringLiteral("    Text { objectName: \"goal\"; x: 60; y: 1085; width: 1080; wrapMode: Text.Wrap; color: \"#F0F0F0\"; font.pixelSize: 32; lineHeight: 1.25; text: %1 }\n")
                    .arg(qmlString(story.value(QStringLiteral("Goal")).toString()));
        page += QStringLiteral("    Text { x: 60; y: 1240; color: \"#FFE7A8\"; font.pixelSize: 36; font.bold: true; text: \"登场势力（%1个可选）\" }\n")
                    .arg(selectable);
        for (int i = 0; i < b->src->influences.size(); ++i) {
            const QJsonObject o = b->src->influences[i].toObject();
            // Two columns, filled row by row: i = 3 gives x = 60 + 560 = 620 and y = 1300 + 110 =
            // 1410. The row step of 110 is the one used for the page height, so the two have to
            // change together.
            const int x = 60 + (i % 2) * 560, y = 1300 + (i / 2) * 110;
            // The button picture is written later, by writeFlags. The page only stores its path,
            // so the order does not matter here.
            page += QStringLiteral("    Picture { x: %1; y: %2; width: 120; height: 80; source: \"../../images/influenceflag/%3_button.png\" }\n")
                        .arg(x).arg(y).arg(o.value(QStringLiteral("ID")).toString());
            page += QStringLiteral("    Text { x: %1; y: %2; color: \"#FFFFFF\"; font.pixelSize: 34; text: %3 }\n")
                        .arg(x + 140).arg(y + 18)
                        .arg(qmlString(o.value(QStringLiteral("InfluenceName")).toString()
                                       + (o.value(QStringLiteral("Selectable")).toInt() > 0 ? QString() : QStringLiteral("（不可选）"))));
        }
        page += QStringLiteral("}\n");
        if (!saveText(QStringLiteral("swfs/help/statement%1.qml").arg(id), page, error))
            return false;
    }
    if (!list.finish(error))
        return false;

    // The neutral C0 comes first, before the influences in the order they were found. This order
    // becomes the cell order of the flag strip in writeMapModels.
    QStringList influenceIds{QStringLiteral("C0")};
    for (const QJsonObject &o : influences)
        influenceIds << o.value(QStringLiteral("ID")).toString();
    // The chain runs from left to right and ends at the first failure. writeFlags has to come
    // before writeMapModels, which loads the small flag files from disk. It gets the influences
    // without C0, because it adds the neutral flag itself.
    return writeFlags(influences, error) && writeIcons(error) && writeLandmarks(error) && writeBattleGrounds(error)
        && writeMapModels(influenceIds, error) && writeArmyModels(error) && writeSkillEffects(error)
        && CatalogPictures::write(
            m_rules[QStringLiteral("army_hit_range")],
            [&](const QImage &img, const QString &rel) { return save(img, rel, error); },
            [&](const QString &rel, const QString &text) { return saveText(rel, text, error); });
}

// Paints each effect as a strip of 12 cells side by side and writes a movie that plays it once.
// Cell size and count appear again as plain numbers in the QML text, so a change to one needs the
// same change in the other.
bool ContentBuilder::writeSkillEffects(QString *error)
{
    // swfs/skill/skill1 .. skill7: one-shot animations, 12 frames of 160 x 160
    static const QColor colours[] = {QColor(0x5CE07A), QColor(0xFFD24A), QColor(0x5CE0E8), QColor(0xFF7A2A),
                                     QColor(0xFF4A3A), QColor(0xC0C8D0), QColor(0xB070FF)};
    // The effect number k picks its colour from the table above, so a further effect needs a
    // further entry there.
    for (int k = 1; k <= 7; ++k) {
        const int cells = 12, size = 160;
        QImage img(size * cells, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = colours[k - 1];
        for (int f = 0; f < cells; ++f) {
            // Dividing by 11 rather than 12 makes t run from exactly 0 in the first cell to
            // exactly 1 in the last.
            const double t = f / double(cells - 1);
            const QPointF o(f * size + size / 2.0, size / 2.0);
            // The square keeps the effect strong early and drops it late: cell 5 has t = 0.45 and
            // still an alpha of 202. In the last cell alpha is 0, so every effect ends on an empty
            // picture.
            const int alpha = int(255 * (1 - t * t));
            QColor a = c;
            a.setAlpha(alpha);
            p.setPen(Qt::NoPen);
            if (k == 1 || k == 3) { // rising sparkles / a widening ring
                if (k == 3) {
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(a, 8 * (1 - t) + 2));
                    p.drawEllipse(o, 20 + 55 * t, 20 + 55 * t);
                    // The ring's pen is switched off again, or the sparkles that follow would be
                    // outlined with it.
                    p.setPen(Qt::NoPen);
                }
                p.setBrush(a);
                for (int i = 0; i < 9; ++i) {
                    // The positions come from the index and not from a random generator, so each
                    // run paints the same picture and a sparkle keeps its column from cell to
                    // cell. The factor i % 3 gives spreads of 20, 40 and 60 pixels.
                    const double x = std::cos(i * 0.7) * (20 + 40 * (i % 3) / 2.0);
                    // The start heights lie between 11 and 50 below the centre. The last term
                    // lifts all nine sparkles by 90 pixels over the animation, as y grows
                    // downwards.
                    const double y = 50 - ((i * 13) % 40) - 90 * t;
                    p.drawEllipse(o + QPointF(x, y), 5 * (1 - t) + 2, 5 * (1 - t) + 2);
                }
            } else if (k == 2) { // golden rays
                for (int i = 0; i < 12; ++i) {
                    // Twelve rays stand 30 degrees apart, and adding t turns them all by one
                    // radian from first cell to last.
                    const double ang = i * M_PI / 6 + t;
                    p.setPen(QPen(a, 5, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(o + QPointF(std::cos(ang), std::sin(ang)) * (15 + 20 * t), o + QPointF(std::cos(ang), std::sin(ang)) * (35 + 40 * t));
                }
            } else if (k == 5) { // a streak and its blast
                // Both ends of the line move only until t = 0.5, where min holds the factor at 1.
                // In the second half the line stays in place, thins and fades.
                p.setPen(QPen(a, 10 * (1 - t) + 2, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(o + QPointF(-70, -70 + 140 * std::min(1.0, t * 2)), o + QPointF(-60 + 120 * std::min(1.0, t * 2), 0));
            } else {
                // Effects 4, 6 and 7 are a growing glow. The square root makes it spread fast and
                // then slow down, and the added 8 keeps the radius above zero in the first cell.
                // Effect 6 ends at 78 pixels, just inside the half cell of 80.
                const double r = (k == 6 ? 70 : 55) * std::sqrt(t) + 8;
                QRadialGradient g(o, r);
                // Effect 7 keeps its own colour in the middle, while 4 and 6 get a near-white
                // core. The outermost stop is the same colour with alpha 0, so the disc has no
                // hard edge.
                g.setColorAt(0, k == 7 ? a : QColor(255, 250, 210, alpha));
                g.setColorAt(0.5, a);
                g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
                p.setBrush(g);
                p.drawEllipse(o, r, r);
            }
        }
        p.end();
        if (!save(img, QStringLiteral("images/skill/effect%1.png").arg(k), error))
            return false;
        // The offsets of -80 are half the cell size and centre the effect on the point where the
        // movie is placed.
        const QString q = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\n\n// Skill effect %1: plays once.\n"
                                         "Movie {\n    x: -80\n    y: -80\n    width: 160\n    height: 160\n    source: \"../../images/skill/effect%1.png\"\n"
                                         "    frameWidth: 160\n    frameHeight: 160\n    frameCount: 12\n    loops: false\n    playing: true\n}\n")
                              .arg(k);
        if (!saveText(QStringLiteral("swfs/skill/skill%1.qml").arg(k), q, error))
            return false;
    }
    return true;
}

// Writes the six shared strips first and then, for every row of army_style, a hull picture, a gun
// strip and the QML model that stacks them. All models point at the same shared strips, so a size
// or frame count changed in a strip call has to be changed in the model text as well.
bool ContentBuilder::writeArmyModels(QString *error)
{
    // shared strips: hit-point and morale bars (100 frames, frame 1 full), unit markers
    // (normal, chosen attacker, valid target, acted) and the three effects (frame 1 empty)
    auto strip = [&](const QString &name, int cells, int w, int h, const std::function<void(QPainter &, int, const QRectF &)> &draw) {
        QImage img(w * cells, h, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int f = 1; f <= cells; ++f) {
            // The save and restore pair undoes the pen, brush and any transform a frame sets, so
            // each frame starts from the same painter state. The rectangle handed to draw is in
            // strip coordinates, which is why the callers work from r and not from zero.
            p.save();
            draw(p, f, QRectF((f - 1) * w, 0, w, h));
            p.restore();
        }
        // Painting is ended before the image is handed on to be saved.
        p.end();
        return save(img, QStringLiteral("images/army/%1.png").arg(name), error);
    };
    auto bar = [](QPainter &p, int f, const QRectF &r, bool blood) {
        // The filled share is 1 in frame 1 and 0 in frame 100. Frame 51 gives 1 - 50 / 99 = 0.49,
        // a bar about half full.
        const double left = 1.0 - (f - 1) / 99.0;
        p.setPen(QPen(QColor(0x101010), 1));
        p.setBrush(QColor(0, 0, 0, 160));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        // The hit-point bar shifts its hue with the filled share, from green at 0.33 down to red
        // at 0. The morale bar stays blue and shows its value by length alone.
        QColor c = blood ? QColor::fromHsvF(0.33 * left, 0.85, 0.9) : QColor(0x3C8CE0);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(r.left() + 1.5, r.top() + 1.5, (r.width() - 3) * left, r.height() - 3), 2, 2);
    };
    // The strips are chained with &&, so after a failed save the remaining ones are not painted.
    const bool stripsOk =
        strip(QStringLiteral("blood"), 100, 80, 8, [&](QPainter &p, int f, const QRectF &r) { bar(p, f, r, true); })
        && strip(QStringLiteral("morale"), 100, 80, 6, [&](QPainter &p, int f, const QRectF &r) { bar(p, f, r, false); })
        && strip(QStringLiteral("status"), 4, 120, 120, [&](QPainter &p, int f, const QRectF &r) {
               // One colour for each of the four marker states, indexed by the frame number less
               // one. Only the fourth state also gets a filled ellipse.
               static const QColor colours[] = {QColor(255, 255, 255, 70), QColor(0xFFD24A), QColor(0xFF4A3A), QColor(90, 90, 90, 150)};
               p.setPen(QPen(colours[f - 1], f == 1 ? 2 : 4));
               p.setBrush(f == 4 ? QBrush(QColor(40, 40, 40, 90)) : QBrush(Qt::NoBrush));
               p.drawEllipse(r.center() + QPointF(0, 8), 50, 34);
           })
        && strip(QStringLiteral("hitboom"), 8, 96, 96, [&](QPainter &p, int f, const QRectF &r) {
               // Frame 1 stays transparent, so an effect that rests there shows nothing over the
               // unit. The two other effects below do the same.
               if (f == 1) return;
               // Frame 1 is skipped, so the first painted frame has t = 1 / 7 and the eighth has t
               // = 1.
               const double t = (f - 1) / 7.0;
               QRadialGradient g(r.center(), 44 * t + 6);
               g.setColorAt(0, QColor(255, 250, 200, int(255 * (1 - t * 0.6))));
               g.setColorAt(0.5, QColor(255, 140, 20, int(220 * (1 - t * 0.5))));
               g.setColorAt(1, QColor(80, 40, 20, 0));
               p.setPen(Qt::NoPen);
               p.setBrush(g);
               p.drawEllipse(r.center(), 44 * t + 6, 44 * t + 6);
           })
        && strip(QStringLiteral("gunboom"), 6, 64, 64, [&](QPainter &p, int f, const QRectF &r) {
               if (f == 1) return;
               const double t = (f - 1) / 5.0;
               p.setPen(Qt::NoPen);
               p.setBrush(QColor(255, 220, 120, int(230 * (1 - t))));
               // Steps of 1.3 radians spread the five puffs over roughly a full circle. They move
               // out to 16 pixels from the centre while shrinking to a radius of 2.
               for (int i = 0; i < 5; ++i)
                   p.drawEllipse(r.center() + QPointF(std::cos(i * 1.3) * 16 * t, std::sin(i * 1.3) * 16 * t), 6 * (1 - t) + 2, 6 * (1 - t) + 2);
           })
        && strip(QStringLiteral("dieboom"), 12, 128, 128, [&](QPainter &p, int f, const QRectF &r) {
               if (f == 1) return;
               const double t = (f - 1) / 11.0;
               // The blast grows quickly and then slows: radius 22 in frame 2 and 64 in frame 12,
               // which is exactly half of the 128 pixel cell.
               QRadialGradient g(r.center(), 60 * std::sqrt(t) + 4);
               g.setColorAt(0, QColor(255, 240, 180, int(255 * (1 - t))));
               g.setColorAt(0.4, QColor(240, 110, 20, int(230 * (1 - t))));
               // The dark outer ring fades more slowly than the fire. In the last frame the two
               // inner stops have alpha 0 while this one still has 200 * 0.3 = 60, so smoke is
               // what remains.
               g.setColorAt(0.8, QColor(60, 50, 50, int(200 * (1 - t * 0.7))));
               g.setColorAt(1, QColor(40, 40, 40, 0));
               p.setPen(Qt::NoPen);
               p.setBrush(g);
               p.drawEllipse(r.center(), 60 * std::sqrt(t) + 4, 60 * std::sqrt(t) + 4);
           });
    if (!stripsOk)
        return false;

    const TsvTable &styles = m_rules[QStringLiteral("army_style")];
    for (int s = 0; s < styles.rows.size(); ++s) {
        const QString id = styles.value(s, QStringLiteral("ID"));
        // Drops the leading letter of the type and reads the number, so "S17" gives 17.
        const int type = styles.value(s, QStringLiteral("Type")).mid(1).toInt();
        // The tests build on one another, so their order matters: 3 and 4 are tanks, 5 to 11
        // ships, 12 to 14 planes. Of the higher numbers 30 is the headquarters and the others are
        // forts.
        const QString kind = type == 1 ? QStringLiteral("soldier") : type == 2 ? QStringLiteral("cannon") : type <= 4 ? QStringLiteral("tank")
            : type <= 11 ? QStringLiteral("ship") : type <= 14 ? QStringLiteral("plane") : type == 30 ? QStringLiteral("hq") : QStringLiteral("fort");
        // the hull, seen from above, facing east (rotation 0 = facing right on the field)
        QImage hull(120, 120, QImage::Format_ARGB32_Premultiplied);
        hull.fill(Qt::transparent);
        QPainter p(&hull);
        p.setRenderHint(QPainter::Antialiasing);
        // Moves the origin to the middle of the picture and turns it a quarter clockwise. The
        // shapes below are laid out with their front towards negative y, and the turn makes that
        // front point right.
        p.translate(60, 60);
        p.rotate(90);
        if (kind == QLatin1String("ship") || kind == QLatin1String("plane")) {
            IconPainter::topView(p, kind, QPointF(0, 0), kind == QLatin1String("plane") ? 96 : 110, kind == QLatin1String("plane") ? QColor(0x9AA4AE) : QColor(0x7E8890));
        } else if (kind == QLatin1String("tank")) {
            p.setPen(QPen(QColor(0x1E1E1A), 2));
            p.setBrush(QColor(0x2E2E2A));
            // Type 3 gets two long tracks; otherwise the vehicle stands on three pairs of wheels.
            // The body is painted afterwards and covers their inner edges.
            if (type == 3) {
                p.drawRoundedRect(QRectF(-30, -40, 14, 80), 4, 4);
                p.drawRoundedRect(QRectF(16, -40, 14, 80), 4, 4);
            } else {
                for (double y : {-26.0, 0.0, 26.0}) {
                    p.drawEllipse(QPointF(-24, y), 6, 10);
                    p.drawEllipse(QPointF(24, y), 6, 10);
                }
            }
            p.setBrush(QColor(0x6B7A4A));
            p.drawRoundedRect(QRectF(-20, -36, 40, 72), 6, 6);
        } else if (kind == QLatin1String("soldier")) {
            for (int i = 0; i < 5; ++i) {
                // Three figures stand in the first row and two in the second, and odd ones are
                // moved by 6 to loosen the line: i = 4 lands at x = -28 + 28 = 0, y = -14 + 30 =
                // 16.
                const QPointF c(-28 + (i % 3) * 28, -14 + (i / 3) * 30 + (i % 2) * 6);
                p.setPen(QPen(QColor(0x2A2A20), 1.5));
                p.setBrush(QColor(0x6E7A52));
                p.drawEllipse(c, 9, 7);
                p.setBrush(QColor(0x4E5A36));
                p.drawEllipse(c, 5.5, 5.5);
            }
        } else if (kind == QLatin1String("cannon")) {
            p.setPen(QPen(QColor(0x2A2A20), 2));
            p.setBrush(QColor(0x5A4A32));
            p.drawRect(QRectF(-22, 10, 44, 10));
            p.setBrush(QColor(0x303030));
            p.drawEllipse(QPointF(-24, 14), 6, 12);
            p.drawEllipse(QPointF(24, 14), 6, 12);
            p.setBrush(QColor(0x5E6B4E));
            // The tip of this triangle lies at positive y, behind the wheels, and so points left
            // once the picture has been turned.
            p.drawPolygon(QPolygonF{QPointF(-14, 14), QPointF(0, 40), QPointF(14, 14)});
        } else if (kind == QLatin1String("hq")) {
            p.setPen(QPen(QColor(0x3A3020), 2));
            p.setBrush(QColor(0x8A7A5A));
            p.drawRect(QRectF(-34, -30, 68, 60));
            p.setBrush(QColor(0xA03A2A));
            p.drawRect(QRectF(-38, -34, 76, 10));
            p.setBrush(QColor(0xD9B45A));
            p.drawEllipse(QPointF(0, 4), 12, 12);
        } else {
            p.setPen(QPen(QColor(0x4A4030), 2));
            p.setBrush(type == 17 ? QBrush(Qt::NoBrush) : QBrush(QColor(0xB8A882)));
            // Type 17 has no building: three dotted half circles, each 6 pixels further in than
            // the last, stand for it, without any fill.
            if (type == 17) {
                p.setPen(QPen(QColor(0x5A5A5A), 2, Qt::DotLine));
                for (int i = 0; i < 3; ++i)
                    p.drawArc(QRectF(-40 + i * 6, -40 + i * 6, 80 - i * 12, 80 - i * 12), 0, 180 * 16);
            } else {
                // Qt measures arc angles in sixteenths of a degree, so 180 * 16 is a half circle.
                // The landmark pictures use the same unit.
                p.drawChord(QRectF(-44, -40, 88, 80), 0, 180 * 16);
                p.setBrush(QColor(0x8A8070));
                p.drawRect(QRectF(-20, -14, 40, 24));
            }
        }
        p.end();
        // the weapon: frame 1 at rest, frames 2-6 one firing
        QImage gun(120 * 6, 120, QImage::Format_ARGB32_Premultiplied);
        gun.fill(Qt::transparent);
        QPainter g(&gun);
        g.setRenderHint(QPainter::Antialiasing);
        for (int f = 1; f <= 6; ++f) {
            g.save();
            // The gun is drawn directly facing right, without the quarter turn used for the hull,
            // so here x is the firing direction.
            g.translate((f - 1) * 120 + 60, 60);
            // The weapon jumps back 6 pixels in frame 2, is halfway home in frame 3 and stands at
            // rest again from frame 4 on.
            const double recoil = f == 2 ? -6 : f == 3 ? -3 : 0;
            // Distance from the centre to the muzzle. Each branch sets its own value, and the
            // flash below is placed 6 pixels beyond it.
            double reach = 30;
            if (kind == QLatin1String("tank") || kind == QLatin1String("cannon") || kind == QLatin1String("fort") || kind == QLatin1String("hq")) {
                g.setPen(QPen(QColor(0x202020), 1.5));
                g.setBrush(QColor(0x7A8A56));
                // The cannon is the one kind in this branch without a round turret, since its
                // carriage is already part of the hull picture.
                if (kind != QLatin1String("cannon"))
                    g.drawEllipse(QPointF(recoil, 0), 15, 15);
                g.setBrush(QColor(0x404040));
                reach = kind == QLatin1String("cannon") ? 44 : 46;
                g.drawRect(QRectF(recoil, -3.5, reach, 7));
            } else if (kind == QLatin1String("soldier")) {
                g.setPen(QPen(QColor(0x202020), 2.5));
                // One rifle for each of the five figures. They recoil by a third of the full
                // distance: 2 pixels in frame 2 and 1 in frame 3.
                for (int i = 0; i < 5; ++i) {
                    const QPointF c(-14 + (i / 3) * 30 + (i % 2) * 6, -28 + (i % 3) * 28);
                    g.drawLine(c + QPointF(recoil / 3, 0), c + QPointF(16 + recoil / 3, 0));
                }
                reach = 34;
            } else if (kind == QLatin1String("ship")) {
                g.setPen(QPen(QColor(0x202020), 1.5));
                g.setBrush(QColor(0x5A646E));
                g.drawEllipse(QPointF(0, 0), 9, 9);
                g.drawRect(QRectF(recoil, -2.5, 26, 5));
                reach = 28;
            } else {
                g.setPen(QPen(QColor(0x202020), 1.2));
                g.setBrush(QColor(0x404040));
                g.drawRect(QRectF(30 + recoil, -22, 10, 3));
                g.drawRect(QRectF(30 + recoil, 19, 10, 3));
                reach = 42;
            }
            if (f >= 2) {
                // t runs from 0 in frame 2 to 1 in frame 6, where the flash has alpha 0 and the
                // recoil is over. The strip therefore ends on the same picture as its resting
                // frame 1.
                const double t = (f - 2) / 4.0;
                QRadialGradient flash(QPointF(reach + 6, 0), 14 * (1 - t) + 3);
                flash.setColorAt(0, QColor(255, 250, 210, int(255 * (1 - t))));
                flash.setColorAt(1, QColor(255, 150, 30, 0));
                g.setPen(Qt::NoPen);
                g.setBrush(flash);
                g.drawEllipse(QPointF(reach + 6, 0), 16 * (1 - t) + 3, 10 * (1 - t) + 2);
            }
            g.restore();
        }
        g.end();
        if (!save(hull, QStringLiteral("images/army/%1_hull.png").arg(id), error) || !save(gun, QStringLiteral("images/army/%1_gun.png").arg(id), error))
            return false;
        // Every %1 in the text is replaced by the same ID. The offsets centre the effects on the
        // 120 pixel model: (120 - 64) / 2 = 28 for the gun, (120 - 96) / 2 = 12 for the hit and
        // (120 - 128) / 2 = -4 for the destruction.
        const QString q = QStringLiteral(
                              "import QtQuick\nimport Kelvanor 1.0\n\n// Battle model of army style %1.\nItem {\n    width: 120\n    height: 120\n"
                              "    Movie { objectName: \"mMoveStatus\"; width: 120; height: 120; source: \"../../images/army/status.png\"; frameWidth: 120; frameHeight: 120; frameCount: 4 }\n"
                              "    Item {\n        objectName: \"mModule\"\n        width: 120\n        height: 120\n"
                              "        Picture { objectName: \"downBody\"; width: 120; height: 120; source: \"../../images/army/%1_hull.png\" }\n"
                              "        Item {\n            objectName: \"upBody\"\n            width: 120\n            height: 120\n"
                              "            Movie { objectName: \"gun\"; width: 120; height: 120; source: \"../../images/army/%1_gun.png\"; frameWidth: 120; frameHeight: 120; frameCount: 6; loops: false }\n"
                              "        }\n"
                              "        Movie { objectName: \"gunBoom\"; x: 28; y: 28; width: 64; height: 64; source: \"../../images/army/gunboom.png\"; frameWidth: 64; frameHeight: 64; frameCount: 6; loops: false }\n"
                              "        Movie { objectName: \"hitBoom\"; x: 12; y: 12; width: 96; height: 96; source: \"../../images/army/hitboom.png\"; frameWidth: 96; frameHeight: 96; frameCount: 8; loops: false }\n"
                              "        Movie { objectName: \"dieBoom\"; x: -4; y: -4; width: 128; height: 128; source: \"../../images/army/dieboom.png\"; frameWidth: 128; frameHeight: 128; frameCount: 12; loops: false }\n"
                              "    }\n"
                              "    Movie { objectName: \"mArmyBlood\"; x: 20; y: 0; width: 80; height: 8; source: \"../../images/army/blood.png\"; frameWidth: 80; frameHeight: 8; frameCount: 100 }\n"
                              "    Movie { objectName: \"mArmyMorale\"; x: 20; y: 9; width: 80; height: 6; source: \"../../images/army/morale.png\"; frameWidth: 80; frameHeight: 6; frameCount: 100 }\n"
                              "}\n")
                              .arg(id);
        if (!saveText(QStringLiteral("swfs/army/%1.qml").arg(id), q, error))
            return false;
    }
    m_report << QStringLiteral("army models: %1 styles").arg(styles.rows.size());
    return true;
}

// Needs the small flag files that writeFlags saves, so it has to run after it. The IDs given here
// decide both the cells of the flag strip and the labels in every model.
bool ContentBuilder::writeMapModels(const QStringList &influenceIds, QString *error)
{
    // The moving models of orders: 36 heading frames (frame f faces 10 f - 5 degrees clockwise
    // from north) as one picture strip, the influence flag (one strip cell per influence) and
    // the commander's plate. The look stands to the upper right of the order's point, clear
    // of a city marker's dot, flag, level badge and name plate (which span x -80..80 and
    // y -62..60 around a city), so a model on a city hides none of them.
    const int flagW = 96, flagH = 64;
    QImage flags(flagW * int(influenceIds.size()), flagH, QImage::Format_ARGB32_Premultiplied);
    flags.fill(Qt::transparent);
    {
        // The surrounding block ends this painter before the strip is saved.
        QPainter f(&flags);
        // Cell i is filled from the saved flag file of ID i. A file that cannot be loaded gives a
        // null image, which paints nothing and leaves the cell transparent.
        for (int i = 0; i < influenceIds.size(); ++i)
            f.drawImage(QPoint(i * flagW, 0),
                        QImage(m_opt.assetDir + QStringLiteral("/images/influenceflag/%1_flag.png").arg(influenceIds.at(i))));
    }
    if (!save(flags, QStringLiteral("images/model/flags.png"), error))
        return false;
    // The labels keep the order of the strip's cells, so a label leads to the flag painted at the
    // same index.
    QStringList labels;
    for (const QString &id : influenceIds)
        labels << QStringLiteral("\"%1\"").arg(id);
    // The first name of each pair becomes the file name of the strip and the model; the second is
    // the shape passed to topView and the one the tests below compare with.
    const QList<QPair<QString, QString>> models = {{QStringLiteral("TigerTank"), QStringLiteral("tank")},
                                                   {QStringLiteral("Infantry"), QStringLiteral("infantry")},
                                                   {QStringLiteral("S7"), QStringLiteral("ship")},
                                                   {QStringLiteral("Plant"), QStringLiteral("plane")}};
    for (const auto &m : models) {
        const int cell = m.second == QLatin1String("plane") ? 128 : 112;
        QImage strip(cell * 36, cell, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor body = m.second == QLatin1String("tank") ? QColor(0x6B7A4A)
                            : m.second == QLatin1String("infantry") ? QColor(0x7A7048)
                            : m.second == QLatin1String("ship") ? QColor(0x8A949E)
                                                                : QColor(0x9AA4AE);
        for (int f = 1; f <= 36; ++f) {
            p.save();
            // Puts the origin in the middle of the cell, so that the rotation in the next step
            // turns the shape on the spot.
            p.translate(cell * (f - 1) + cell / 2.0, cell / 2.0);
            // Each frame shows the middle of a ten degree sector: frame 1 stands for 0 to 10
            // degrees and is drawn at 5, frame 9 at 85 and frame 36 at 355.
            p.rotate(10.0 * f - 5.0);
            if (m.second == QLatin1String("plane")) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 50));
                // The shadow is painted before the plane so that it lies beneath it. Its offset is
                // set after the rotation and therefore turns with the heading.
                p.drawEllipse(QPointF(10, 14), 30, 12);
            }
            IconPainter::topView(p, m.second, QPointF(0, 0), cell * 0.78, body);
            p.restore();
        }
        p.end();
        if (!save(strip, QStringLiteral("images/model/%1.png").arg(m.first), error))
            return false;
        // The look: 72 map pixels across, its centre 84 right of and 44 above the point; the
        // flag over its upper right corner; the commander's plate (portrait at half size and
        // the influence's name) to its right.
        const int size = 72, cx = 84, cy = -44;
        // Each call of arg fills the lowest marker still open, so the calls below have to stay in
        // the order %1 to %10. The translation moves the top left corner to 84 - 36 = 48 and -44 -
        // 36 = -80, which puts the centre of the look on the offsets named above.
        const QString q = QStringLiteral(
                              "import QtQuick\nimport Kelvanor 1.0\n\n"
                              "// Order model: frames 1-36 are the headings (cells of the strip).\n"
                              "Movie {\n"
                              "    width: %1; height: %1\n"
                              "    source: \"../../images/model/%2.png\"; frameWidth: %3; frameHeight: %3; frameCount: 36\n"
                              "    transform: Translate { x: %4; y: %5 }\n"
                              "    Movie {\n"
                              "        objectName: \"myFlag\"\n"
                              "        x: %6; y: -10; width: 36; height: 24\n"
                              "        source: \"../../images/model/flags.png\"; frameWidth: %7; frameHeight: %8\n"
                              "        frameLabels: [%9]\n"
                              "    }\n"
                              "    Item {\n"
                              "        objectName: \"Hero\"\n"
                              "        x: %10; y: 4; width: 44; height: 64\n"
                              "        Rectangle { x: -2; y: -2; width: 44; height: 52; radius: 4; color: \"#AA1E2630\"; border.color: \"#D9B45A\"; border.width: 2 }\n"
                              "        Item { objectName: \"HeroFace\"; width: 80; height: 96; scale: 0.5; transformOrigin: Item.TopLeft }\n"
                              "        Text { objectName: \"HeroName\"; x: -12; y: 50; width: 80; horizontalAlignment: Text.AlignHCenter; color: \"#33FFFF\"; font.pixelSize: 12; style: Text.Outline; styleColor: \"#000000\" }\n"
                              "    }\n"
                              "}\n")
                              .arg(size)
                              .arg(m.first)
                              .arg(cell)
                              .arg(cx - size / 2)
                              .arg(cy - size / 2)
                              .arg(size - 24)
                              .arg(flagW)
                              .arg(flagH)
                              .arg(labels.join(QStringLiteral(", ")))
                              .arg(size + 4);
        if (!saveText(QStringLiteral("swfs/model/%1.qml").arg(m.first), q, error))
            return false;
    }
    return true;
}

// Saves three pictures for every influence: the pennant, the button shown on the statement pages
// and the small flag that writeMapModels collects into its strip. Neither the names nor the
// suffixes can change without changing those readers.
bool ContentBuilder::writeFlags(const QList<QJsonObject> &influences, QString *error)
{
    // The neutral flag is entered by hand, with an empty design object, because no influence in
    // the list stands for it here.
    QList<QPair<QString, QJsonObject>> designs{{QStringLiteral("C0"), QJsonObject()}};
    for (const QJsonObject &o : influences)
        designs << qMakePair(o.value(QStringLiteral("ID")).toString(), o.value(QStringLiteral("Flag")).toObject());
    for (const auto &d : designs) {
        const FlagPainter f(d.second);
        if (!save(f.pennant(), QStringLiteral("images/influenceflag/%1.png").arg(d.first), error)
            || !save(f.button(), QStringLiteral("images/influenceflag/%1_button.png").arg(d.first), error)
            || !save(f.small(), QStringLiteral("images/influenceflag/%1_flag.png").arg(d.first), error))
            return false;
    }
    m_report << QStringLiteral("flags: %1 influences and the neutral flag").arg(influences.size());
    return true;
}

// Paints the catalogue pictures from four rule tables: skills, technologies, medals and army
// styles. Medals also get a movie, whose text grows in the same loop that saves the pictures.
bool ContentBuilder::writeIcons(QString *error)
{
    // skills
    const TsvTable &skills = m_rules[QStringLiteral("hero_skill")];
    for (int r = 0; r < skills.rows.size(); ++r) {
        const QString id = skills.value(r, QStringLiteral("ID"));
        // The icon is chosen by the kind from skillKind and also receives the first character of
        // the skill's name and the row index, so moving a row in the table changes what is passed
        // for it.
        if (!save(IconPainter::skillIcon(skillKind(id), skills.value(r, QStringLiteral("Name")).left(1), r), QStringLiteral("images/skill/%1.png").arg(id), error))
            return false;
    }
    // technologies
    const TsvTable &tech = m_rules[QStringLiteral("technology")];
    const TsvTable &styles = m_rules[QStringLiteral("army_style")];
    for (int r = 0; r < tech.rows.size(); ++r) {
        // Used when the technology names no known army style; silhouetteOfType turns it into a
        // fort.
        QString type = QStringLiteral("S16");
        // ArmyStyle may list several IDs separated by commas, and only the first one decides the
        // picture.
        const QString first = tech.value(r, QStringLiteral("ArmyStyle")).section(QLatin1Char(','), 0, 0);
        // The scan goes on after a match, which does no harm because loadRules has made sure that
        // an ID occurs once per table.
        for (int s = 0; s < styles.rows.size(); ++s)
            if (styles.value(s, QStringLiteral("ID")) == first)
                type = styles.value(s, QStringLiteral("Type"));
        if (!save(IconPainter::technologyPicture(silhouetteOfType(type), tech.value(r, QStringLiteral("Level")).toInt()),
                  QStringLiteral("images/technology/%1.png").arg(tech.value(r, QStringLiteral("ID"))), error))
            return false;
    }
    // medals and their badge movie: one frame per medal, labelled by its ID
    const TsvTable &medals = m_rules[QStringLiteral("medal")];
    static const QColor ribbons[] = {QColor(0xB22222), QColor(0x2F5FC4), QColor(0x2E8B57), QColor(0x8E5BC9), QColor(0xE0A21B)};
    QString badge = QStringLiteral("import QtQuick\nimport Kelvanor 1.0\n\n// Medal badges, one frame per medal, square (the 96 x 120 picture centred).\nMovie {\n    width: 120\n    height: 120\n");
    for (int r = 0; r < medals.rows.size(); ++r) {
        const QString id = medals.value(r, QStringLiteral("ID"));
        // Medals whose IDs begin with the same two characters get the same ribbon. The 5 is the
        // number of ribbon colours above; a larger divisor would index past the table.
        const int set = qHash(id.left(2)) % 5;
        if (!save(IconPainter::medalBadge(medals.value(r, QStringLiteral("Level")).toInt(), ribbons[set]), QStringLiteral("images/medal/%1.png").arg(id), error))
            return false;
        // The frame is 120 wide and the picture 96, so an x of (120 - 96) / 2 = 12 centres it.
        badge += QStringLiteral("    Frame { label: \"%1\"; Picture { x: 12; source: \"../../images/medal/%1.png\" } }\n").arg(id);
    }
    badge += QStringLiteral("}\n");
    if (!saveText(QStringLiteral("swfs/medal/badge.qml"), badge, error))
        return false;
    // army style pictures for the catalogues
    for (int s = 0; s < styles.rows.size(); ++s) {
        QImage img(200, 150, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Uses the same type mapping as the technology pictures, so a style and its technologies
        // show the same silhouette. The point (100, 75) is the middle of the 200 x 150 picture.
        IconPainter::silhouette(p, silhouetteOfType(styles.value(s, QStringLiteral("Type"))), QPointF(100, 75), 150, QColor(0x5E6B4E));
        p.end();
        if (!save(img, QStringLiteral("images/armystyle/%1.png").arg(styles.value(s, QStringLiteral("ID"))), error))
            return false;
    }
    m_report << QStringLiteral("icons: %1 skills, %2 technologies, %3 medals, %4 army styles")
                    .arg(skills.rows.size()).arg(tech.rows.size()).arg(medals.rows.size()).arg(styles.rows.size());
    return true;
}

// Paints eight fixed pictures that depend on no rule table. All of them share the canvas, the
// ground shadow and the outline pen set before the switch, and each case then adds its shapes from
// back to front.
bool ContentBuilder::writeLandmarks(QString *error)
{
    // eight kinds: lighthouse, memorial, observatory, bridge, oil wells, radar, windmill, ruin
    for (int k = 0; k < 8; ++k) {
        QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        // The shadow comes first, so that the figures, which stand on y = 110, cover its upper
        // part.
        p.drawEllipse(QPointF(64, 112), 44, 10);
        p.setPen(QPen(QColor(0x2A2520), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QColor stone(0xD8D0C0), red(0xC04030), steel(0x8A949E), wood(0x9A6A3A);
        switch (k) {
        case 0: {
            QPolygonF tower;
            tower << QPointF(50, 110) << QPointF(56, 36) << QPointF(72, 36) << QPointF(78, 110);
            p.setBrush(Qt::white);
            p.drawPolygon(tower);
            p.setBrush(red);
            p.drawRect(QRectF(52, 60, 24, 12));
            // The lower band is 2 pixels wider than the upper one, following the taper of the
            // tower.
            p.drawRect(QRectF(51, 86, 26, 12));
            p.setBrush(QColor(0xFFE27A));
            p.drawRect(QRectF(56, 22, 16, 14));
            p.setBrush(red);
            p.drawPolygon(QPolygonF{QPointF(52, 22), QPointF(64, 10), QPointF(76, 22)});
            break;
        }
        case 1:
            p.setBrush(stone);
            p.drawRect(QRectF(40, 96, 48, 14));
            p.drawPolygon(QPolygonF{QPointF(54, 96), QPointF(60, 20), QPointF(68, 20), QPointF(74, 96)});
            p.drawPolygon(QPolygonF{QPointF(60, 20), QPointF(64, 10), QPointF(68, 20)});
            break;
        case 2:
            p.setBrush(stone);
            p.drawRect(QRectF(34, 70, 60, 40));
            p.setBrush(QColor(0xB8C4CC));
            // Only the upper half of this circle is painted. Its flat side lies at y = 40 + 30 =
            // 70, exactly on the top edge of the block below.
            p.drawChord(QRectF(34, 40, 60, 60), 0, 180 * 16);
            p.drawLine(QPointF(64, 56), QPointF(84, 36));
            break;
        case 3:
            p.setBrush(stone);
            p.drawRect(QRectF(10, 64, 108, 12));
            // Three arches of width 32 start at x = 14, 48 and 82. Their crowns reach up to y = 70
            // and overlap the deck, so no gap shows between them.
            for (int i = 0; i < 3; ++i)
                p.drawChord(QRectF(14 + i * 34, 70, 32, 40), 0, 180 * 16);
            break;
        case 4:
            for (int i = 0; i < 2; ++i) {
                const double x = 40 + i * 44;
                // Without a brush the derricks are open frames. The brush is set again after the
                // loop for the tank between them.
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(QPolygonF{QPointF(x - 16, 110), QPointF(x, 24), QPointF(x + 16, 110)});
                p.drawLine(QPointF(x - 10, 80), QPointF(x + 10, 80));
                p.drawLine(QPointF(x - 6, 52), QPointF(x + 6, 52));
            }
            p.setBrush(QColor(0x202020));
            p.drawRect(QRectF(54, 96, 20, 14));
            break;
        case 5:
            p.setBrush(steel);
            p.drawRect(QRectF(58, 64, 12, 46));
            p.setBrush(QColor(0xDDE4EA));
            // The arc starts at 200 degrees, runs through the bottom and ends at 20 degrees, which
            // gives a slightly tilted bowl that is open at the top.
            p.drawChord(QRectF(30, 26, 68, 52), 200 * 16, 180 * 16);
            p.drawLine(QPointF(64, 52), QPointF(84, 30));
            break;
        case 6:
            p.setBrush(wood);
            p.drawPolygon(QPolygonF{QPointF(50, 110), QPointF(56, 50), QPointF(72, 50), QPointF(78, 110)});
            p.setBrush(QColor(0xF0E8D8));
            for (int i = 0; i < 4; ++i) {
                // Each sail is turned about the hub from a fresh state, at 20, 110, 200 and 290
                // degrees. Without save and restore the moves and turns would add up from one sail
                // to the next.
                p.save();
                p.translate(64, 48);
                p.rotate(20 + i * 90);
                p.drawRect(QRectF(-5, -44, 10, 40));
                p.restore();
            }
            // The hub is painted last, so it covers the inner ends of the sails.
            p.setBrush(QColor(0x303030));
            p.drawEllipse(QPointF(64, 48), 5, 5);
            break;
        // Takes the one number without a case of its own, k = 7. A ninth kind would land here too
        // until it gets a case.
        default:
            p.setBrush(QColor(0xA89C88));
            p.drawPolygon(QPolygonF{QPointF(20, 110), QPointF(20, 50), QPointF(32, 50), QPointF(32, 40), QPointF(44, 40), QPointF(44, 70),
                                    QPointF(70, 70), QPointF(76, 56), QPointF(90, 60), QPointF(94, 30), QPointF(108, 30), QPointF(108, 110)});
            break;
        }
        p.end();
        // The files count from 1, so k = 0 to 7 become V1 to V8.
        if (!save(img, QStringLiteral("images/view/V%1.png").arg(k + 1), error))
            return false;
    }
    return true;
}

// Paints two JPEG backgrounds for each row of the area table, an upright one ending in A and a
// wide one ending in B, and spreads the work over parallel jobs. The list of grounds is complete
// before the jobs start and is only read by them.
bool ContentBuilder::writeBattleGrounds(QString *error)
{
    QList<QPair<QString, bool>> grounds;
    const TsvTable &areas = m_rules[QStringLiteral("area")];
    for (int r = 0; r < areas.rows.size(); ++r)
        grounds << qMakePair(areas.value(r, QStringLiteral("ID")), false);
    // H01 is added by hand and is the one entry whose flag is true; the flag goes to battleGround
    // as its last argument.
    grounds << qMakePair(QStringLiteral("H01"), true);
    // Atomic because several jobs may clear it at the same time. It is only ever set to false, so
    // one failure is enough, whatever order the jobs end in.
    std::atomic<bool> ok{true};
    // Two jobs per ground: i / 2 picks the ground and i % 2 the orientation, so job 5 paints
    // ground 2 in its wide form. The jobs use local variables by reference, and ok is read right
    // after the call, so run must not return before all of them have ended.
    ParallelFor::run(int(grounds.size()) * 2, [&](int i) {
        const auto &g = grounds[i / 2];
        const bool landscape = i % 2;
        // Each job has its own message string, because writing to the shared *error from several
        // threads would be a data race. The details are dropped, and one general message is set
        // after the jobs.
        QString e;
        // Both forms use the same two lengths with the sides swapped. This call is made from
        // several jobs at once, so battleGround must not depend on unguarded shared state.
        const QImage img = IconPainter::battleGround(g.first, landscape ? 1746 : 980, landscape ? 980 : 1746, g.second);
        if (!save(img, QStringLiteral("images/battle/%1%2.jpg").arg(g.first, landscape ? QStringLiteral("B") : QStringLiteral("A")), &e, 85))
            ok = false;
    });
    if (!ok)
        *error = QStringLiteral("cannot write the battle grounds");
    return ok;
}
