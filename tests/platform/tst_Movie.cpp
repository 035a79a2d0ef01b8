/*
 * Checks how a Movie steps through its frames, finds them by label, plays and draws them. The
 * tests build a small QML skin under a test stage, cast it to Movie, steer it with the goto calls
 * and read back frame, label, visibility or pixels. Playing needs no real waiting: the tests push
 * the shared Clock forward, and a playing movie moves on with the frames of the FramePump. The
 * pump outlives a single test, so its frame rate is set anew before each one.
 */
#include "Clock.h"
#include "DisplayTestStage.h"
#include "FramePump.h"
#include "Frame.h"
#include "Movie.h"

#include <QPainter>
#include <QtTest>

namespace {

// Holds the cases the label rules turn on. Frame 2 has no label, so it lies under the "off" of
// frame 1; frames 3 and 4 both carry "on", which counts as one label and leads to frame 3. The
// Text is no Frame, so it adds nothing to the frame count.
const QByteArray kStateSkin = R"(
import QtQuick
import Kelvanor 1.0
Movie {
    objectName: "state"
    width: 100; height: 50
    Frame { label: "off"; Rectangle { objectName: "lamp"; color: "red"; width: 10; height: 10 } }
    Frame { Rectangle { objectName: "lamp"; color: "lime"; width: 10; height: 10 } }
    Frame { label: "on"; Rectangle { objectName: "knob"; width: 10; height: 10 } }
    Frame { label: "on" }
    Text { objectName: "caption"; text: "x" }
}
)";

// 3 x 2 cells of 10 x 10, each filled with its own colour.
const QRgb kCells[6] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00, 0xff00ffff, 0xffff00ff};

// Paints the cells row by row, the order in which the movie counts them: index 4 goes to column 4
// % 3 = 1 and row 4 / 3 = 1, so its corner is at 10, 10.
QString writeStrip(const QString &folder)
{
    // An image made by size alone starts with undefined pixels; the six cells cover all 30 x 20 of
    // them.
    QImage img(30, 20, QImage::Format_ARGB32);
    QPainter p(&img);
    for (int i = 0; i < 6; ++i)
        p.fillRect((i % 3) * 10, (i / 3) * 10, 10, 10, QColor::fromRgba(kCells[i]));
    p.end();
    const QString path = folder + QStringLiteral("/strip.png");
    img.save(path);
    return path;
}

} // namespace

class tst_Movie : public QObject
{
    Q_OBJECT
private slots:
    // The skins use Movie and Frame from the Kelvanor module, so the types must be registered
    // before the first skin is loaded. Qt Test calls this once, ahead of the tests.
    void initTestCase() { DisplayTypes::registerTypes(); }
    // Runs before each test: playsOnThePumpAndLoops leaves the pump at 48, while the times in the
    // tests count on 24.
    void init() { FramePump::instance().setFrameRate(24); }
    void framesAndLabels();
    void onlyTheCurrentFrameShows();
    void playsOnThePumpAndLoops();
    void playOnceCompletes();
    void pictureStrip();
};

void tst_Movie::framesAndLabels()
{
    TestEnvironment env;
    ReportLog log;
    DisplayTestStage stage;
    auto *movie = qobject_cast<Movie *>(DisplayTestStage::skin(env.root(), "state", kStateSkin, stage.root()));
    QVERIFY(movie);
    QCOMPARE(movie->totalFrames(), 4);
    QCOMPARE(movie->currentFrame(), 1);
    QCOMPARE(movie->currentLabel(), QString("off"));
    QCOMPARE(movie->labels(), QStringList({"off", "on"}));
    QVERIFY(movie->hasLabel("on"));
    QVERIFY(!movie->hasLabel("L3"));
    QVERIFY(!movie->isPlaying());

    // Starts counting here, so the two signals expected below are the moves from 1 to 2 and from 2
    // to 3.
    QSignalSpy changed(movie, &Movie::frameChanged);
    movie->gotoAndStop(2);
    QCOMPARE(movie->currentFrame(), 2);
    QCOMPARE(movie->currentLabel(), QString("off")); // the label the frame lies under
    QCOMPARE(movie->currentFrameLabel(), QString());
    movie->gotoAndStop("on");
    QCOMPARE(movie->currentFrame(), 3); // the first frame of that label
    QCOMPARE(changed.size(), 2);

    // A label the movie lacks leaves it where it is, reported once.
    movie->gotoAndStop("L3");
    movie->gotoAndPlay("L3");
    QCOMPARE(movie->currentFrame(), 3);
    QVERIFY(!movie->isPlaying());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().contains("L3"));
    QVERIFY(log.lines.first().contains("state.qml"));

    // Numbers are kept within the frames.
    movie->gotoAndStop(99);
    QCOMPARE(movie->currentFrame(), 4);
    movie->gotoAndStop(0);
    QCOMPARE(movie->currentFrame(), 1);

    // The same through QML calls.
    QMetaObject::invokeMethod(movie, "gotoAndStop", Q_ARG(QString, "on"));
    QCOMPARE(movie->currentFrame(), 3);
    QCOMPARE(movie->property("currentFrame").toInt(), 3);
}

void tst_Movie::onlyTheCurrentFrameShows()
{
    TestEnvironment env;
    DisplayTestStage stage;
    auto *movie = qobject_cast<Movie *>(DisplayTestStage::skin(env.root(), "state", kStateSkin, stage.root()));
    QVERIFY(movie);
    const QList<Frame *> frames = movie->frames();
    QCOMPARE(frames.size(), 4);
    QQuickItem *caption = DisplayTree::find(movie, "caption");
    QVERIFY(caption);
    for (int f = 1; f <= 4; ++f) {
        movie->gotoAndStop(f);
        // Frames count from 1 but the list from 0: for f = 3 just frames[2] may be visible.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(frames[i]->isVisible(), i + 1 == f);
        QVERIFY(caption->isVisible());
        QCOMPARE(movie->currentFrameItem(), frames[f - 1]);
    }
    // Parts are found in the frame shown, as if the others did not exist.
    movie->gotoAndStop(1);
    // Frames 1 and 2 both have a lamp, so its colour tells which of them the search went into.
    QCOMPARE(DisplayTree::find(movie, "lamp")->property("color").value<QColor>(), QColor("red"));
    QVERIFY(!DisplayTree::find(movie, "knob"));
    movie->gotoAndStop(2);
    QCOMPARE(DisplayTree::find(movie, "lamp")->property("color").value<QColor>(), QColor("lime"));
    movie->gotoAndStop(3);
    QVERIFY(!DisplayTree::find(movie, "lamp"));
    QVERIFY(DisplayTree::find(movie, "knob"));
}

void tst_Movie::playsOnThePumpAndLoops()
{
    TestEnvironment env;
    DisplayTestStage stage;
    auto *movie = qobject_cast<Movie *>(DisplayTestStage::skin(env.root(), "state", kStateSkin, stage.root()));
    QVERIFY(movie);
    QVERIFY(!FramePump::instance().isRunning());
    movie->gotoAndPlay(2);
    QCOMPARE(movie->currentFrame(), 2); // moves on the next frame, not now
    QVERIFY(FramePump::instance().isRunning());
    QList<int> seen;
    connect(movie, &Movie::frameChanged, this, [&](int f) { seen.append(f); });
    // At 24 frames a second a frame lasts 41.67 ms; in whole milliseconds the first three fall at
    // 41, 83 and 125. This moves the clock to 42, just past the first.
    Clock::instance().advance(41 * 1 + 1); // first frame at 41 ms
    QCOMPARE(seen, QList<int>({3}));
    // 42 + 83 = 125, exactly the time of the third frame, which must count as reached. The movie
    // goes from 3 to 4 and wraps round to 1.
    Clock::instance().advance(125 - 42); // frames at 83 and 125
    QCOMPARE(seen, QList<int>({3, 4, 1}));
    movie->stop();
    Clock::instance().advance(1000);
    QCOMPARE(movie->currentFrame(), 1);
    QVERIFY(!FramePump::instance().isRunning());

    // Faster stage, faster movie: 48 frames a second.
    FramePump::instance().setFrameRate(48);
    movie->play();
    Clock::instance().advance(1000);
    // One second adds 48 steps to the 3 seen before. As 48 is a multiple of 4, twelve full rounds
    // end on frame 1 again.
    QCOMPARE(seen.size(), 3 + 48);
    QCOMPARE(movie->currentFrame(), 1 + 48 % 4);
    // The lambda writes to the local list, which is destroyed before the stage declared above it,
    // so the connection has to end first.
    disconnect(movie, nullptr, this, nullptr);
}

void tst_Movie::playOnceCompletes()
{
    TestEnvironment env;
    DisplayTestStage stage;
    auto *movie = qobject_cast<Movie *>(DisplayTestStage::skin(env.root(), "state", kStateSkin, stage.root()));
    QVERIFY(movie);
    QSignalSpy completed(movie, &Movie::completed);
    movie->setLoops(false);
    movie->gotoAndPlay(1);
    // A second holds far more pump frames than the three steps from 1 to 4; the movie must stay on
    // 4 and signal completion just once.
    Clock::instance().advance(1000);
    QCOMPARE(movie->currentFrame(), 4);
    QCOMPARE(completed.size(), 1);
    QVERIFY(!movie->isPlaying());
    // Playing from the last frame completes on the next frame.
    movie->play();
    Clock::instance().advance(100);
    QCOMPARE(completed.size(), 2);
    QCOMPARE(movie->currentFrame(), 4);
    // A destroyed playing movie leaves the pump alone.
    movie->gotoAndPlay(1);
    delete movie;
    Clock::instance().advance(100);
    QVERIFY(!FramePump::instance().isRunning());
}

void tst_Movie::pictureStrip()
{
    TestEnvironment env;
    DisplayTestStage stage(100, 100);
    // The skin names the strip by a relative path, so the picture goes into the same folder,
    // before the skin is loaded.
    writeStrip(env.root());
    auto *movie = qobject_cast<Movie *>(DisplayTestStage::skin(env.root(), "fire", R"(
import QtQuick
import Kelvanor
Movie {
    x: 20; y: 30
    source: "strip.png"
    frameWidth: 10; frameHeight: 10; frameCount: 5
    frameLabels: ["start", "", "hit"]
}
)", stage.root()));
    QVERIFY(movie);
    QCOMPARE(movie->totalFrames(), 5);
    QCOMPARE(movie->frameOfLabel("hit"), 3);
    QCOMPARE(movie->width(), 10.0);
    for (int f : {1, 3, 4, 5}) {
        movie->gotoAndStop(f);
        const QImage shot = stage.grab();
        // The movie stands at 20, 30, so pixel 25, 35 is the middle of its cell and 35, 35 lies 5
        // pixels past its right edge. Frame 5 shows kCells[4], the second cell of the lower row.
        QVERIFY2(sameColour(shot.pixel(25, 35), kCells[f - 1]), qPrintable(QString::number(f)));
        QVERIFY(sameColour(shot.pixel(35, 35), 0xffffffff)); // nothing beside the cell
    }
    // The strip has a sixth cell, but frameCount is 5, so the movie ends at frame 5.
    movie->gotoAndStop(6);
    QCOMPARE(movie->currentFrame(), 5);

    DisplayTree::setTint(movie, 0x123456);
    // The tint replaces the cell's cyan altogether instead of mixing with it.
    QVERIFY(sameColour(stage.grab().pixel(25, 35), 0xff123456));
}

QTEST_MAIN(tst_Movie)
#include "tst_Movie.moc"
