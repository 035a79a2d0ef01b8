// The cloud slot list from the reply to its rows on show filled (3, 50 and 500 slots; the list
// loads the rows within reach of its mask only) against parsing the same reply text; it fails
// loudly when the rows are not filled within a bound of event rounds; and the upload picker's
// header-only read of a shipped scenario and of a large story (goal: 10 ms each).
//
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software bench_account_cloud
#include "AppPaths.h"
#include "Clock.h"
#include "CloudSlot.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "LargeStory.h"
#include "Member.h"
#include "SavePicker.h"
#include "util/MultiLoader.h"
#include "util/RowList.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {
QByteArray replyText(int count)
{
    QVariantList list;
    for (int i = 1; i <= count; ++i)
        list.append(QVariantMap{{"slot", i},
                                {"save_time", "2026-12-20 08:00:00"},
                                {"extra", "{\"story\":\"第二次世界大战\",\"influence\":\"北方联盟\",\"savetime\":\"1939.09.01\"}"},
                                {"status", 1},
                                {"url", QStringLiteral("https://oss.kelvanor.invalid/slot%1").arg(i)}});
    return QJsonDocument(QJsonObject::fromVariantMap({{"result", true}, {"result_list", list}})).toJson(QJsonDocument::Compact);
}

// Rounds of events (a millisecond of the game clock each) a fill may take before the
// benchmark gives up on it.
constexpr int MAX_ROUNDS = 5000;

double bestMs(int rounds, const std::function<void()> &work)
{
    double best = 1e12;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    AppPaths::setAppDir(qEnvironmentVariable("KELVANOR_APP_DIR", QStringLiteral(KL_APP_DIR)));
    Clock::instance().useManualTime();
    QTemporaryDir dir;
    GlobalConstant::myDatabasePath = dir.path();
    Member member;
    QQuickWindow window;
    window.resize(1680, 1050);
    auto *content = new QQuickItem(window.contentItem());
    auto *mask = new QQuickItem(window.contentItem());
    mask->setSize(QSizeF(640, 728));

    std::printf("slot list, reply to the rows on show filled, against parsing the reply text:\n");
    for (int count : {3, 50, 500}) {
        const QByteArray text = replyText(count);
        const double parse = bestMs(5, [&] {
            const QJsonDocument doc = QJsonDocument::fromJson(text);
            if (doc.isNull())
                std::printf("bad reply text\n");
        });
        RowList rows(content, mask, QSizeF(625, 180), QStringLiteral("swfs/item/onlinesaveitem"));
        QList<CloudSlot> list;
        rows.onFill = [&list](int i, QQuickItem *row) {
            const CloudSlot &s = list.at(i);
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("num")), QString::number(s.slot));
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("savetime")), s.saveTime);
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("story")), s.story);
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("country")), s.influence);
            GlobalConstant::setText(DisplayTree::part(row, QStringLiteral("datetime")), s.gameTime);
        };
        const QVariantMap reply = QJsonDocument::fromJson(text).object().toVariantMap();
        // The rows on show in the mask: the list loads only the rows within reach, so the
        // last row of a long list is never filled before it is scrolled to.
        const int shown = std::min(count, int(std::ceil(mask->height() / 180.0)));
        bool filled = true;
        const double own = bestMs(5, [&] {
            CloudSlot::readList(reply, &list);
            rows.rebuild(int(list.size()));
            const auto done = [&] {
                for (int i = 0; i < shown; ++i) {
                    if (!rows.isFilled(i))
                        return false;
                }
                return true;
            };
            int rounds = 0;
            for (; !done() && rounds < MAX_ROUNDS; ++rounds) {
                Clock::instance().advance(1);
                QCoreApplication::processEvents();
            }
            filled = filled && done();
        });
        if (!filled) {
            std::printf("FAILED: %d slots: the rows on show were not all filled after %d rounds of events\n", count,
                        MAX_ROUNDS);
            return 1;
        }
        const double readOnly = bestMs(5, [&] { CloudSlot::readList(reply, &list); });
        std::printf("  %3d slots: %.2f ms to the %d rows on show filled (%.3f ms of it reading the slots); reply parse"
                    " %.3f ms; ratio %.1f (reading alone %.1f)\n",
                    count, own, shown, readOnly, parse, own / std::max(parse, 1e-6), readOnly / std::max(parse, 1e-6));
        rows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::printf("upload picker, header-only read (goal <= 10 ms each):\n");
    const QString shipped = AppPaths::appDir() + QStringLiteral("/asset/game/s1.sqlite");
    const QString copy = dir.path() + QStringLiteral("/s1.sqlite");
    QFile::copy(shipped, copy);
    LargeStory large;
    for (const auto &[name, path] : {std::pair<const char *, QString>{"shipped scenario", copy},
                                     std::pair<const char *, QString>{"large story", large.storyPath()}}) {
        SavePicker::Candidate c;
        c.fullPath = path;
        c.filename = QFileInfo(path).fileName();
        bool ok = false;
        const double ms = bestMs(5, [&] {
            SavePicker::Entry e;
            ok = SavePicker::read(c, 0, &e);
        });
        std::printf("  %s: %.2f ms%s\n", name, ms, ok ? "" : " (did not open)");
    }
    return 0;
}
