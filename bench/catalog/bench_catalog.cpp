// The land catalogue opened with the shipped styles and with 100 generated ones more:
// construction until every row is filled, a first opening (empty byte cache) and a second
// one (cache warm), each against bare asset-loader loads of the same files in the same run;
// the hero card's redraw with its loads landing (median us) against bare loads of its
// pictures; and memory and live items after 500 open/close cycles of every catalogue window.
//
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software bench_catalog
#include "AppPaths.h"
#include "ArmyStyleWin.h"
#include "Clock.h"
#include "DisplayTypes.h"
#include "EditMoneyWin.h"
#include "GetHeroSkillWin.h"
#include "GetLandArmyStyleWin.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "HeroCard.h"
#include "HeroDetailsWin.h"
#include "HeroSkillPanel.h"
#include "Member.h"
#include "RowRecord.h"
#include "SetHeroOfficalWin.h"
#include "ShowHeroSkillWin.h"
#include "ShowLandArmyStyleWin.h"
#include "ShowNavyArmyStyleWin.h"
#include "SkinFactory.h"
#include "StoryInfo.h"
#include "StoryTable.h"
#include "util/MultiLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// Reads one figure in kB from the process status: the text after key is trimmed and cut at the
// first space, so "VmRSS:   2048 kB" gives 2048. Returns -1 when the file does not open or has no
// such line.
long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return -1;
}

// Objects given up with deleteLater are not freed by processEvents alone when no event loop is
// running, as here, so their deletion events are sent explicitly. The second call handles whatever
// those deletions posted. Without this, closed windows would pile up and spoil both the timings
// and the live item counts.
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Counts root itself and everything below it: a root with two children, one of which has a child
// of its own, gives 4.
int liveItems(QQuickItem *root)
{
    int n = 1;
    for (QQuickItem *c : root->childItems())
        n += liveItems(c);
    return n;
}

// Works on its own copy, so the caller's order is kept. With an even count it takes the upper of
// the two middle values: for 50 values, the 26th smallest. An empty list gives 0.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// An application folder of its own: the built one's files, plus a model for each
// generated style (a copy of a shipped one). Layouts run only from inside the application
// folder (a link would lead out of it), so they are copied; the other files are linked.
QString makeAppDir(const QString &root, const QString &built, int generated)
{
    const QString app = root + QStringLiteral("/app");
    QDirIterator it(built, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = QDir(built).relativeFilePath(f);
        // The iterator yields files only, so the folder of each one is created here before the
        // file is copied or linked into it.
        QDir().mkpath(QFileInfo(app + '/' + rel).absolutePath());
        const QString suffix = QFileInfo(f).suffix();
        if (suffix == QLatin1String("qml") || suffix == QLatin1String("js") || QFileInfo(f).fileName() == QLatin1String("qmldir"))
            QFile::copy(f, app + '/' + rel);
        else
            QFile::link(f, app + '/' + rel);
    }
    QFile model(built + QStringLiteral("/asset/swfs/army/LA5.qml"));
    model.open(QIODevice::ReadOnly);
    const QByteArray text = model.readAll();
    for (int i = 0; i < generated; ++i) {
        // The number is padded to three digits, so 7 gives B007.qml. The names must match the IDs
        // that main gives its generated style rows, because a model is looked up by its style's
        // ID.
        QFile out(app + QStringLiteral("/asset/swfs/army/B%1.qml").arg(i, 3, 10, QLatin1Char('0')));
        out.open(QIODevice::WriteOnly);
        out.write(text);
    }
    return app;
}

// True once each style has a row marked as filled and the window has its skin. With no styles the
// loop is passed over and the skin alone decides.
bool allFilled(ArmyStyleWin *w)
{
    for (int i = 0; i < w->styles().size(); ++i) {
        QQuickItem *r = w->row(i);
        if (!r || r->property("klFilled").toInt() != 1)
            return false;
    }
    return w->skin() != nullptr;
}

// Gives up after 10,000 rounds and does not report it, so a caller that depends on the result has
// to check for itself, as main does with the hero card's skin. The condition is tested before each
// round, so one that already holds moves no time.
void runUntil(const std::function<bool()> &done)
{
    for (int i = 0; i < 10000 && !done(); ++i) {
        Clock::instance().advance(1);
        QCoreApplication::processEvents();
    }
}

// Opening the land catalogue until every row is filled (us).
double openCatalogue()
{
    QElapsedTimer e;
    e.start();
    auto *w = new ShowLandArmyStyleWin(GlobalConstant::winContainer);
    runUntil([w] { return allFilled(w); });
    // The time is taken before the window is detached and flushed, so closing it is not part of
    // the opening.
    const double us = e.nsecsElapsed() / 1000.0;
    w->setParentItem(nullptr);
    flush();
    return us;
}

// The same files through bare loads: the window skin, and per style the row skin and the
// model, into plain holders (us).
double bareLoads()
{
    QElapsedTimer e;
    e.start();
    // The root lives on the stack and owns the holders made below, so they go with it when the
    // function returns.
    QQuickItem root(GlobalConstant::winContainer);
    int pending = 0;
    auto load = [&](const QString &rel) {
        // Counted before the loader is made, so that a load finishing at once cannot bring the
        // count to zero or below too early. The callback refers to the local counter, which is why
        // the function waits for zero before it returns.
        ++pending;
        new MultiLoader(GlobalConstant::getFilePath2(rel), new QQuickItem(&root), 0, 0, 0, 0, 1, 0, [&pending] { --pending; });
    };
    load(QStringLiteral("swfs/win/showlandarmystyle.qml"));
    // Two loads for each style besides the window skin: 30 styles make 61 loads. The row skin is
    // loaded again for every style because the window also needs one for each row.
    for (const RowRecordPtr &r : ArmyStyleFilter::list(ArmyStyleFilter::Kind::Land)) {
        load(QStringLiteral("swfs/item/getlandarmystyleitem.qml"));
        load(ArmyStyleWin::modelPath(r->text(QStringLiteral("ID"))) + QStringLiteral(".qml"));
    }
    runUntil([&pending] { return pending == 0; });
    const double us = e.nsecsElapsed() / 1000.0;
    root.setParentItem(nullptr);
    return us;
}

// Each pair starts from an emptied byte cache: its first run reads the files, and its second finds
// what the first left. The cache is emptied again between the bare loads and the window, otherwise
// the first opening would profit from the files just loaded. The medians over seven rounds are
// compared.
void landRound(const char *label)
{
    const int rounds = 7;
    QList<double> first, second, refFirst, refSecond;
    for (int i = 0; i < rounds; ++i) {
        MultiLoader::endGameCache();
        MultiLoader::beginGameCache();
        refFirst << bareLoads();
        refSecond << bareLoads();
        // Clears deletions left by the bare loads, so they are not charged to the opening that
        // follows.
        flush();
        MultiLoader::endGameCache();
        MultiLoader::beginGameCache();
        first << openCatalogue();
        second << openCatalogue();
    }
    const int rows = int(ArmyStyleFilter::list(ArmyStyleFilter::Kind::Land).size());
    // A first opening of 9000 us against bare loads of 6000 us prints as 1.50 x reference.
    std::printf("land catalogue, %s (%d rows): first opening %.0f us, bare loads %.0f us (%.2f x reference)\n", label, rows,
                median(first), median(refFirst), median(first) / median(refFirst));
    std::printf("land catalogue, %s: cached opening %.0f us, bare cached loads %.0f us (%.2f x reference); "
                "cached / first %.2f\n",
                label, median(second), median(refSecond), median(second) / median(refSecond), median(second) / median(first));
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Declared before the window, the member and the story, so the folder with the application
    // files and the data is removed only after they are gone.
    QTemporaryDir tmp;
    const QString built = qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR));
    // The folder holds the models of the 100 generated styles from the start, although their rows
    // join the story only for the second round.
    AppPaths::setAppDir(makeAppDir(tmp.path(), built, 100));
    AppPaths::setDataRoot(tmp.path() + QStringLiteral("/data"));
    // The clock is moved by the explicit advance calls from here on, so loads and timers progress
    // at the pace of the loops.
    Clock::instance().useManualTime(0);
    DisplayTypes::registerTypes();

    QQuickWindow window;
    window.resize(1680, 1050);
    auto *root = new QQuickItem(window.contentItem());
    GlobalConstant::mainContainer = root;
    QPointer<QQuickItem> *layers[] = {&GlobalConstant::objContainer, &GlobalConstant::openningContainer,
                                      &GlobalConstant::winContainer, &GlobalConstant::ctrlContainer};
    for (auto *l : layers)
        *l = new QQuickItem(root);
    GlobalConstant::infoContainer = nullptr; // messages stay queued
    GlobalConstant::applyStageSize(1680, 1050);
    GlobalConstant::myDatabasePath = tmp.path() + QStringLiteral("/data");
    GlobalConstant::myOS = GlobalConstant::OS_LINUX;
    Member member;
    GlobalConstant::myMember = &member;
    // The holder arrives as a plain QObject, so it is cast first; one that is not a visual item is
    // passed over and nothing is loaded.
    Hero::onLoadThumbIcon = [](QObject *holder, const QString &path, double x, double y, double w, double h) {
        if (auto *item = qobject_cast<QQuickItem *>(holder))
            new MultiLoader(path, item, x, y, w, h);
    };
    StoryInfo story(QStringLiteral("game/s1.sqlite"));
    if (!story.isLoaded) {
        std::printf("the shipped scenario did not load: %s\n", qPrintable(story.loadError));
        return 1;
    }
    // The windows below are given at most ids, so the story and the influence must be in these
    // globals before the first one opens.
    GlobalConstant::dataStoryInfo = &story;
    GlobalConstant::InfluenceID = story.nInfluenceID;
    MultiLoader::beginGameCache();

    // Warm-up: engine, components, fonts.
    openCatalogue();
    bareLoads();
    landRound("shipped styles");
    StoryTable *styles = story.table(QStringLiteral("army_style"));
    const RowRecordPtr model = story.getArmyStyle(QStringLiteral("LA5"));
    for (int i = 0; i < 100; ++i) {
        // A clone is changed, so the shipped LA5 row keeps its ID. The new ID is also the key in
        // the table and must equal the file name written by makeAppDir, such as B007.
        RowRecordPtr r = model->clone();
        r->insert(QStringLiteral("ID"), QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')));
        styles->put(r->text(QStringLiteral("ID")), r);
    }
    landRound("with 100 generated styles");
    // The generated rows are taken out again, so the windows opened later work on the shipped
    // styles only.
    for (int i = 0; i < 100; ++i)
        styles->remove(QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')));

    // Where a model's load goes: compiling its text (what each load does today) against
    // making it from a component compiled once.
    {
        const QString path = GlobalConstant::getFilePath2(QStringLiteral("swfs/army/LA5.qml"));
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        QList<double> fromText, fromCompiled;
        QQmlComponent compiled(SkinFactory::engine());
        // The URL is the base for relative paths in the text, so the pictures resolve from the
        // model's own folder although the text is passed as bytes.
        compiled.setData(bytes, QUrl::fromLocalFile(path));
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer e;
            e.start();
            // The object is deleted inside the timed span, here and for the compiled component
            // below, so both figures include making and destroying it and stay comparable.
            delete SkinFactory::createFromData(bytes, QUrl::fromLocalFile(path));
            fromText << e.nsecsElapsed() / 1000.0;
            e.restart();
            delete compiled.create();
            fromCompiled << e.nsecsElapsed() / 1000.0;
        }
        // Its pictures, decoded from their files as every instance does.
        QStringList pictures;
        // Matches only sources written as plain quoted text. The first capture is the path between
        // the quotes, which is then made absolute from the model's folder.
        const QRegularExpression source(QStringLiteral("source: \"([^\"]+)\""));
        for (auto m = source.globalMatch(QString::fromUtf8(bytes)); m.hasNext();)
            pictures << QFileInfo(path).absoluteDir().absoluteFilePath(m.next().captured(1));
        QList<double> decoding;
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer e;
            e.start();
            for (const QString &pic : pictures)
                QImage(pic).isNull();
            decoding << e.nsecsElapsed() / 1000.0;
        }
        std::printf("one model: compiled from its text and made %.0f us, made from a compiled component %.0f us (%.2f); "
                    "decoding its %d pictures %.0f us (%.2f of the making)\n",
                    median(fromText), median(fromCompiled), median(fromCompiled) / median(fromText), int(pictures.size()),
                    median(decoding), median(decoding) / median(fromCompiled));
    }

    // The card's redraw on the player's first hero, loads landing included, against the same
    // pictures (portrait and skill icons) loaded into plain holders.
    auto *card = new HeroDetailsWin(GlobalConstant::winContainer, {QStringLiteral("N1"), QStringLiteral("N2")}, QStringLiteral("C1"));
    // Also ends when the skin is reported missing, so a failed load does not run through all the
    // rounds. The check below tells the two cases apart.
    runUntil([card] { return card->skin() != nullptr || card->isSkinMissing(); });
    if (!card->skin()) {
        std::printf("FAILED: the hero card's skin did not load\n");
        return 1;
    }
    const Hero hero = GlobalConstant::getHero(QStringLiteral("N1"));
    // The portrait comes first, then one icon for each slot that holds a skill. Empty slots add
    // nothing, so the reference may load fewer pictures than the card has places.
    QStringList pictures{GlobalConstant::getFilePath2(hero.ThumbPath())};
    for (const HeroCard::Slot &slot : HeroCard::skillSlots(hero.getHeroSkill(), true)) {
        if (!slot.skill.isEmpty())
            pictures.append(GlobalConstant::getFilePath2(HeroSkillPanel::iconPath(slot.skill)));
    }
    QQuickItem bare(GlobalConstant::winContainer);
    QList<QQuickItem *> holders;
    for (int i = 0; i < pictures.size(); ++i)
        holders.append(new QQuickItem(&bare));
    QList<double> redraw, reference;
    int filled = 0;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer e;
        e.start();
        card->refreshHero();
        // One tick of the clock lets the loads started by the redraw land inside the timed span.
        // The reference below gets the same single tick.
        Clock::instance().advance(1);
        redraw << e.nsecsElapsed() / 1000.0;
        // Runs after the time has been noted, so the check costs the redraw nothing. A portrait
        // counts as shown when its holder exists and has a child, which tells whether the loads
        // really landed within the tick.
        filled += card->part(QStringLiteral("hero_icon")) && !card->part(QStringLiteral("hero_icon"))->childItems().isEmpty() ? 1 : 0;
        e.restart();
        for (int k = 0; k < pictures.size(); ++k) {
            // The holders are used again in each round, so each is reset before the next picture
            // is loaded into it.
            MultiLoader::resetHolder(holders.at(k));
            new MultiLoader(pictures.at(k), holders.at(k), 0, 0, 124, 124);
        }
        Clock::instance().advance(1);
        reference << e.nsecsElapsed() / 1000.0;
    }
    // The card and the bare holders leave the window tree before the live items are counted below.
    card->setParentItem(nullptr);
    bare.setParentItem(nullptr);
    flush();
    std::printf("hero card refreshHero (portrait, texts, gauges, five slots), loads landing: median %.1f us; the same %d"
                " pictures into plain holders %.1f us (%.2f x reference); portrait shown after %d of 300 redraws\n",
                median(redraw), int(pictures.size()), median(reference), median(redraw) / median(reference), filled);
    // Memory over 500 open/close cycles of each window.
    const QList<QPair<const char *, std::function<QQuickItem *()>>> windows = {
        {"HeroDetailsWin", [] { return new HeroDetailsWin(GlobalConstant::winContainer, {"N1", "N2", "N3"}, "C1"); }},
        {"ShowHeroSkillWin", [] { return new ShowHeroSkillWin(GlobalConstant::winContainer, "K3"); }},
        {"GetHeroSkillWin", [] { return new GetHeroSkillWin(GlobalConstant::winContainer, "N2"); }},
        {"SetHeroOfficalWin", [] { return new SetHeroOfficalWin(GlobalConstant::winContainer, "C1", "N2"); }},
        {"ShowLandArmyStyleWin", [] { return new ShowLandArmyStyleWin(GlobalConstant::winContainer, "LA1"); }},
        {"ShowNavyArmyStyleWin", [] { return new ShowNavyArmyStyleWin(GlobalConstant::winContainer, "NV1"); }},
        {"GetLandArmyStyleWin", [] { return new GetLandArmyStyleWin(GlobalConstant::winContainer, "C1"); }},
        {"EditMoneyWin", [] { return new EditMoneyWin(GlobalConstant::winContainer, "C1"); }},
    };
    bool steady = true;
    for (const auto &w : windows) {
        // One cycle makes the window, gives it four ticks for its loads to progress, then detaches
        // it and runs the pending deletions. It does not wait until the window is full, so it also
        // covers closing while loads may still be under way.
        auto cycle = [&w] {
            QQuickItem *win = w.second();
            for (int k = 0; k < 4; ++k) {
                Clock::instance().advance(1);
                QCoreApplication::processEvents();
            }
            win->setParentItem(nullptr);
            flush();
        };
        // Twenty cycles come first, so that whatever the early openings set up once is not taken
        // for growth.
        for (int i = 0; i < 20; ++i)
            cycle();
        const long rss0 = statusKb("VmRSS:");
        const int items0 = liveItems(root);
        for (int i = 0; i < 500; ++i)
            cycle();
        // Measured in two halves: growth in the first 500 cycles that stops in the second points
        // to caches filling up, while similar growth in both points to memory that is never given
        // back.
        const long rss1 = statusKb("VmRSS:");
        for (int i = 0; i < 500; ++i)
            cycle();
        const long rss2 = statusKb("VmRSS:");
        const int items1 = liveItems(root);
        // Only the item count decides whether a window passes; the memory figures are printed for
        // reading. One window with a different count makes the whole run fail, but the others are
        // still measured.
        steady = steady && items1 == items0;
        std::printf("%-22s 500 cycles: memory %+ld kB, 500 more: %+ld kB; live items %d -> %d\n", w.first, rss1 - rss0,
                    rss2 - rss1, items0, items1);
    }
    GlobalConstant::arrInformationWin.clear();
    // The globals point at the story and member on this stack frame, so they are cleared before
    // those are destroyed.
    GlobalConstant::dataStoryInfo = nullptr;
    GlobalConstant::myMember = nullptr;
    // Success needs steady item counts in every window and no load still pending after the last
    // flush.
    return steady && MultiLoader::pendingCount() == 0 ? 0 : 1;
}
