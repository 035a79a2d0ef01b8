/*
 * Checks the item-tree helpers, the picture cache and the memory behind off-screen drawings by
 * building small trees and reading back geometry, report lines, pixels and byte counts. Skins come
 * from QML text given inline, and their pixels from a grab of the stage; other pictures go through
 * a PaintedTree, which is flushed before a PaintJob is taken from it. The decode and memory
 * counters outlive a single test, so tests compare them with a value noted beforehand.
 */
#include "Clock.h"
#include "DisplayTestStage.h"
#include "PaintedTree.h"
#include "Movie.h"
#include "MemoryRelease.h"
#include "PictureItem.h"
#include "PictureMemory.h"
#include "Tween.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The name newgame appears twice, three levels down under tool and two levels down under panel.
// The widths 5 and 7 tell a test which of the two a lookup returned.
const QByteArray kToolSkin = R"(
import QtQuick
Item {
    width: 400; height: 300
    Item {
        objectName: "tool"
        Item { Item { objectName: "newgame"; width: 5; height: 5 } }  // deeper
        Rectangle { objectName: "load"; width: 5; height: 5 }
    }
    Item {
        objectName: "panel"
        Rectangle { objectName: "newgame"; width: 7; height: 7 } // shallower: found first
    }
}
)";

// A green picture of 256 x 256 points and the drawing of it.
struct GreenGround
{
    // The order of these members matters: they are initialised as declared, and job is made from
    // root and tree, so both must exist before it. They are destroyed the other way round, the job
    // first.
    QQuickItem root;
    PaintedTree tree{&root};
    PaintJob job;
    GreenGround() : job(made(root, tree)) {}
    static PaintJob made(QQuickItem &root, PaintedTree &tree)
    {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(QColor(10, 200, 10));
        auto *pic = new PictureItem(&root);
        pic->setImage(img);
        pic->setSize(QSizeF(256, 256));
        // The picture was added after the tree was attached to root, so the tree is flushed before
        // the job is taken from it.
        tree.flush();
        return tree.job(QRectF(0, 0, 256, 256));
    }
};

} // namespace

class tst_DisplayTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }
    // Runs after each test and each data row, so that a tween left behind by a test that stopped
    // early cannot move items in the next one.
    void cleanup() { Tween::killAll(); }
    void findsPartsByNameAndPath();
    void missingPartReportedOnce(); // and parts taken out on purpose never
    void fitInto_data();
    void fitInto();
    void tintRectangleAndText();
    void tintImage();
    void tintPicture();
    void shakeEndsBackAtY();
    void hitTestAndBounds();
    void removeTakesItemOff();
    void displayedSizePerAxis();
    void paintedPictureDecodesAsSmallAsDrawn();
    void droppedDrawingIsLeftOut();
    void largeDrawingsHaveMemoryOfTheirOwn();
    void backingHoldsNoMorePixelsThanThePicture_data();
    void backingHoldsNoMorePixelsThanThePicture();
    void askedPicturesOutlastTheTilesDrawn();
};

void tst_DisplayTree::findsPartsByNameAndPath()
{
    TestEnvironment env;
    DisplayTestStage stage;
    QQuickItem *skin = DisplayTestStage::skin(env.root(), "menu", kToolSkin, stage.root());
    QVERIFY(skin);
    QQuickItem *first = DisplayTree::find(skin, "newgame");
    QVERIFY(first);
    QCOMPARE(first->width(), 7.0); // breadth-first: the shallower one
    // Each step of a path searches the whole subtree of the part found before it: newgame is a
    // grandchild of tool, not a direct child, and is still found.
    QQuickItem *inTool = DisplayTree::find(skin, "tool.newgame");
    QVERIFY(inTool);
    QCOMPARE(inTool->width(), 5.0);
    QCOMPARE(DisplayTree::find(skin, "tool.load")->objectName(), QString("load"));
    // The skin does have a part called load, but under tool. A path must not fall back to a match
    // outside its first part.
    QVERIFY(!DisplayTree::find(skin, "panel.load"));
    QVERIFY(!DisplayTree::find(skin, ""));
    QVERIFY(!DisplayTree::find(nullptr, "tool"));
    QCOMPARE(DisplayTree::partAs<QQuickItem>(skin, "tool"), DisplayTree::find(skin, "tool"));
}

void tst_DisplayTree::missingPartReportedOnce()
{
    TestEnvironment env;
    ReportLog log;
    DisplayTestStage stage;
    QQuickItem *a = DisplayTestStage::skin(env.root() + "/asset/swfs/win", "menu", kToolSkin, stage.root());
    QQuickItem *b = DisplayTestStage::skin(env.root() + "/asset/swfs/win", "other", kToolSkin, stage.root());
    QVERIFY(a && b);
    QVERIFY(!DisplayTree::part(a, "tool.confirm"));
    QVERIFY(!DisplayTree::part(a, "tool.confirm"));
    // The lookup starts at an inner item, yet the report names the skin file that item belongs to,
    // together with the path as it was asked for.
    QVERIFY(!DisplayTree::part(DisplayTree::find(a, "tool"), "confirm2")); // from inside the skin
    QVERIFY(!DisplayTree::part(b, "tool.confirm"));                      // another skin
    QVERIFY(DisplayTree::part(a, "tool.load"));
    // Four lookups failed but three lines were written. A report is held back per skin and path:
    // the repeat in the first skin is silent, while the same path in the second skin gets a line
    // of its own.
    QCOMPARE(log.lines.size(), 3);
    QCOMPARE(log.lines[0], QString("skin swfs/win/menu.qml: missing part tool.confirm"));
    QCOMPARE(log.lines[1], QString("skin swfs/win/menu.qml: missing part confirm2"));
    QCOMPARE(log.lines[2], QString("skin swfs/win/other.qml: missing part tool.confirm"));
    // A part the window took out itself is gone on purpose: every later lookup, from the
    // root or from inside the skin, is silent; the other skin's part is still there.
    DisplayTree::removePart(DisplayTree::find(a, "tool.load"));
    // No event loop runs here, so pending deletions are carried out by hand. The lookups below
    // then meet a tree from which the item is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int pass = 0; pass < 3; ++pass) {
        QVERIFY(!DisplayTree::part(a, "tool.load"));
        // The part was taken out as tool.load and is now asked for as load from inside tool. Both
        // spellings must lead to the same record of removal, or this lookup would add a report
        // line.
        QVERIFY(!DisplayTree::part(DisplayTree::find(a, "tool"), "load"));
    }
    QVERIFY(DisplayTree::isRemovedPart(a, "tool.load"));
    QVERIFY(!DisplayTree::isRemovedPart(b, "tool.load"));
    QVERIFY(DisplayTree::part(b, "tool.load"));
    QCOMPARE(log.lines.size(), 3);
}

void tst_DisplayTree::fitInto_data()
{
    QTest::addColumn<QSizeF>("natural");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("stage");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QSizeF>("expected");
    const QSizeF big(2048, 1280);
    // The side that binds is cut to a whole number and the other follows from the scale: int(2048
    // * 0.9) = 1843, scale 1.843, height 400 * 1.843 = 737.2. That is below the height limit of
    // 1152, so the width binds.
    QTest::newRow("wide skin: int(2048*0.9) wide") << QSizeF(1000, 400) << 1.0 << big << 0.9 << QSizeF(1843, 737.2);
    QTest::newRow("tall skin: int(1280*0.9) high") << QSizeF(400, 1000) << 1.0 << big << 0.9 << QSizeF(460.8, 1152);
    QTest::newRow("small skin is enlarged") << QSizeF(100, 40) << 1.0 << big << 0.9 << QSizeF(1843, 737.2);
    // The scale set beforehand is replaced, not multiplied, so the result equals that of the first
    // row.
    QTest::newRow("scaled before: same result") << QSizeF(1000, 400) << 2.0 << big << 0.9 << QSizeF(1843, 737.2);
    // With equal shapes both sides would fit, and the height decides: 1152 / 1280 = 0.9 gives a
    // width of 1843.2. Had the width decided, it would have been cut to 1843.
    QTest::newRow("same shape as stage: height binds") << QSizeF(2048, 1280) << 1.0 << big << 0.9 << QSizeF(1843.2, 1152);
    QTest::newRow("keypad 0.6 on 2048x1536") << QSizeF(1000, 300) << 1.0 << QSizeF(2048, 1536) << 0.6 << QSizeF(1228, 368.4);
    QTest::newRow("portrait stage 450x800") << QSizeF(1000, 600) << 1.0 << QSizeF(450, 800) << 0.9 << QSizeF(405, 243);
    QTest::newRow("fraction 1") << QSizeF(500, 1000) << 1.0 << big << 1.0 << QSizeF(640, 1280);
}

void tst_DisplayTree::fitInto()
{
    QFETCH(QSizeF, natural);
    QFETCH(double, scale);
    QFETCH(QSizeF, stage);
    QFETCH(double, fraction);
    QFETCH(QSizeF, expected);
    QQuickItem parent;
    QQuickItem item(&parent);
    item.setSize(natural);
    // A QQuickItem scales about its centre by default, which would shift the corner: going from
    // 1000 to 1843 wide moves the left edge by 421.5. The position lets the checks below notice
    // that.
    item.setPosition(QPointF(30, 40));
    DisplayTree::setScale(&item, scale);
    DisplayTree::fitInto(&item, stage.width(), stage.height(), fraction);
    const QSizeF shown = DisplayTree::displayedSize(&item);
    QVERIFY2(qAbs(shown.width() - expected.width()) < 1e-6 && qAbs(shown.height() - expected.height()) < 1e-6,
             qPrintable(QString("%1 x %2").arg(shown.width()).arg(shown.height())));
    // Not moved: the top-left corner stays where it was.
    QCOMPARE(item.mapToItem(&parent, QPointF(0, 0)), QPointF(30, 40));
    QCOMPARE(DisplayTree::bounds(&item, &parent), QRectF(QPointF(30, 40), expected));
}

void tst_DisplayTree::tintRectangleAndText()
{
    TestEnvironment env;
    DisplayTestStage stage(100, 100);
    QQuickItem *skin = DisplayTestStage::skin(env.root(), "region", R"(
import QtQuick
Item {
    width: 100; height: 100
    Rectangle { objectName: "fill"; width: 40; height: 40; color: "red"; border.width: 4; border.color: "black" }
    Rectangle { objectName: "glass"; x: 50; width: 40; height: 40; color: "#80ff0000" }
    Rectangle { objectName: "none"; y: 50; width: 40; height: 40; color: "transparent" }
    Text { objectName: "label"; y: 90; text: "x"; color: "black" }
}
)", stage.root());
    QVERIFY(skin);
    DisplayTree::setTint(skin, 0x00ff00);
    QCOMPARE(DisplayTree::find(skin, "fill")->property("color").value<QColor>(), QColor(0, 255, 0));
    const QColor glass = DisplayTree::find(skin, "glass")->property("color").value<QColor>();
    QCOMPARE(glass.rgb() & 0xffffff, 0x00ff00u);
    QCOMPARE(glass.alpha(), 0x80); // alpha kept
    // The tint changes colour but not alpha, so a fully transparent rectangle stays invisible
    // instead of turning into a solid block.
    QCOMPARE(DisplayTree::find(skin, "none")->property("color").value<QColor>().alpha(), 0);
    QCOMPARE(DisplayTree::find(skin, "label")->property("color").value<QColor>(), QColor(0, 255, 0));

    const QImage shot = stage.grab();
    QVERIFY(sameColour(shot.pixel(20, 20), 0xff00ff00));  // fill
    // The border is 4 wide, so x = 1 lies on it. It was black and has a colour property of its
    // own, which the tint must reach as well.
    QVERIFY(sameColour(shot.pixel(1, 20), 0xff00ff00));   // border
    // Alpha 0x80 is about half: green over the white stage leaves 255 * (1 - 128 / 255) = 127 in
    // red and blue. The tolerance of 4 absorbs rounding in the renderer.
    QVERIFY(sameColour(shot.pixel(70, 20), qRgb(127, 255, 127), 4)); // half green over white
    QVERIFY(sameColour(shot.pixel(20, 70), 0xffffffff));  // transparent stays unseen

    // A second tint starts from the original alpha again, not from the first tint.
    DisplayTree::setTint(skin, 0x0000ff);
    QCOMPARE(DisplayTree::find(skin, "glass")->property("color").value<QColor>(), QColor(0, 0, 255, 0x80));
}

void tst_DisplayTree::tintImage()
{
    TestEnvironment env;
    DisplayTestStage stage(100, 100);
    // Left half opaque red, right half see-through, a strip of half-transparent black.
    QImage pic(40, 40, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the parts left unpainted must be cleared first.
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.fillRect(0, 0, 20, 40, Qt::red);
    p.fillRect(0, 30, 40, 10, QColor(0, 0, 0, 128));
    // The painter has to let go of the image before it is saved.
    p.end();
    QVERIFY(pic.save(env.root() + "/flag.png"));
    QQuickItem *skin = DisplayTestStage::skin(env.root(), "flag", R"(
import QtQuick
Item {
    width: 100; height: 100
    Image { objectName: "flag"; x: 10; y: 10; source: "flag.png" }
}
)", stage.root());
    QVERIFY(skin);
    QVERIFY(sameColour(stage.grab().pixel(15, 15), 0xffff0000));
    DisplayTree::setTint(skin, 0x0000ff);
    QImage shot = stage.grab();
    // The image sits at 10, 10, so stage point 15, 15 is picture pixel 5, 5 in the red half, 45,
    // 15 is pixel 35, 5 in the clear half, and 45, 45 is pixel 35, 35 in the half-transparent
    // strip.
    QVERIFY(sameColour(shot.pixel(15, 15), 0xff0000ff));                 // opaque: blue
    QVERIFY(sameColour(shot.pixel(45, 15), 0xffffffff));                 // clear: still clear
    QVERIFY(sameColour(shot.pixel(45, 45), qRgb(127, 127, 255), 4));     // half alpha: half blue
    DisplayTree::setTint(skin, 0x00ff00);
    shot = stage.grab();
    QVERIFY(sameColour(shot.pixel(15, 15), 0xff00ff00));
    QVERIFY(sameColour(shot.pixel(45, 15), 0xffffffff));
}

void tst_DisplayTree::tintPicture()
{
    DisplayTestStage stage(50, 50);
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 0, 255));
    img.setPixel(0, 0, qRgba(255, 0, 0, 0));
    auto *pic = new PictureItem(stage.root());
    pic->setImage(img);
    QCOMPARE(pic->implicitWidth(), 10.0);
    pic->setSize(QSizeF(20, 20)); // stretched
    DisplayTree::setTint(stage.root(), 0xffaa00);
    const QImage shot = stage.grab();
    QVERIFY(sameColour(shot.pixel(15, 15), 0xffffaa00));
    QVERIFY(sameColour(shot.pixel(25, 25), 0xffffffff));
    QCOMPARE(qAlpha(PictureItem::tintedCopy(img, 0x123456).pixel(0, 0)), 0);
    // The tint replaces the colour rather than multiplying it: red multiplied by 0x123456 would
    // keep only the red part, 0x120000.
    QCOMPARE(PictureItem::tintedCopy(img, 0x123456).pixel(5, 5), 0xff123456u);
}

void tst_DisplayTree::shakeEndsBackAtY()
{
    TestEnvironment env;
    QQuickItem item;
    item.setY(100);
    int done = 0;
    double lowest = 100, highest = 100;
    // The clock jumps over the turning points between two checks, so the extremes are gathered
    // from each change of y instead of being read after an advance.
    connect(&item, &QQuickItem::yChanged, this, [&] {
        lowest = std::min(lowest, item.y());
        highest = std::max(highest, item.y());
    });
    DisplayTree::shake(&item, [&] { ++done; });
    Clock::instance().advance(50);
    QCOMPARE(item.y(), 110.0); // first move ends at y + 10
    // The four moves take 50 ms each, 200 ms in all. This advance crosses the end of the second
    // move, where y is lowest, and stops at the end of the third, at 150 ms.
    Clock::instance().advance(100);
    QCOMPARE(item.y(), 110.0); // third
    QCOMPARE(done, 0);
    Clock::instance().advance(50);
    QCOMPARE(item.y(), 100.0);
    QCOMPARE(done, 1);
    QVERIFY(lowest <= 90 && highest >= 110);
    Clock::instance().advance(1000);
    QCOMPARE(done, 1);
    QCOMPARE(Tween::activeCount(), 0);

    // Destroyed while shaking: no call, no crash.
    auto *gone = new QQuickItem;
    DisplayTree::shake(gone, [&] { ++done; });
    // At 70 ms the second move is under way, so the item is deleted with a tween still holding on
    // to it.
    Clock::instance().advance(70);
    delete gone;
    Clock::instance().advance(500);
    QCOMPARE(done, 1);
    DisplayTree::shake(nullptr, [&] { ++done; });
    QCOMPARE(done, 1);
    // The lambda refers to lowest and highest, which were declared after item and therefore die
    // before it. Cutting the connection keeps a late yChanged from writing to them.
    disconnect(&item, nullptr, this, nullptr);
}

void tst_DisplayTree::hitTestAndBounds()
{
    TestEnvironment env;
    DisplayTestStage stage(300, 300);
    QQuickItem *skin = DisplayTestStage::skin(env.root(), "rows", R"(
import QtQuick
import Kelvanor
Item {
    x: 10; y: 10
    Rectangle { objectName: "back"; width: 100; height: 100; opacity: 0 }
    Rectangle { objectName: "button"; x: 50; y: 50; width: 50; height: 50 }
    Text { objectName: "caption"; x: 50; y: 50; width: 50; height: 50; text: "ok"; property bool mouseEnabled: false }
    Rectangle { objectName: "hidden"; width: 200; height: 200; visible: false }
    Movie {
        objectName: "states"; x: 150; y: 0
        Frame { Rectangle { objectName: "one"; width: 20; height: 20 } }
        Frame { Rectangle { objectName: "two"; width: 40; height: 40 } }
    }
}
)", stage.root());
    QVERIFY(skin);
    auto at = [&](double x, double y) {
        QQuickItem *h = DisplayTree::hitTest(skin, QPointF(x, y));
        return h ? h->objectName() : QString("-");
    };
    QCOMPARE(at(70, 70), QString("button"));  // the text lets the tap through
    QCOMPARE(at(20, 20), QString("back"));    // alpha 0 still takes taps
    QCOMPARE(at(250, 250), QString("-"));
    QCOMPARE(at(165, 15), QString("one"));
    // The point also lies within the 200 x 200 hidden rectangle, so the miss shows that an
    // invisible item takes no tap either.
    QCOMPARE(at(185, 35), QString("-"));      // frame 2 is not shown
    auto *movie = qobject_cast<Movie *>(DisplayTree::find(skin, "states"));
    movie->gotoAndStop(2);
    QCOMPARE(at(185, 35), QString("two"));

    // Bounds are given in the parent's coordinates and follow the frame on show: 40 x 40 after the
    // move to frame 2, where frame 1 would give 20 x 20.
    QCOMPARE(DisplayTree::bounds(movie), QRectF(150, 0, 40, 40));
    // The right edge comes from the movie, 150 + 40 = 190, and the bottom from the 100 high parts.
    // Counting the hidden rectangle would make it 200 x 200.
    QCOMPARE(DisplayTree::bounds(skin), QRectF(10, 10, 190, 100)); // hidden parts left out
    // This point is in stage coordinates: with the skin's offset of 10 the movie covers 160 to 200
    // across and 10 to 50 down. In the skin's own coordinates 195 would already be outside.
    QVERIFY(DisplayTree::hitTestPoint(movie, QPointF(195, 45)));
    QVERIFY(!DisplayTree::hitTestPoint(movie, QPointF(205, 45)));
    QVERIFY(DisplayTree::isAncestorOf(skin, DisplayTree::find(skin, "two")));
}

void tst_DisplayTree::removeTakesItemOff()
{
    QQuickItem container;
    QPointer<QQuickItem> item = new QQuickItem(&container);
    item->setParent(&container);
    DisplayTree::pressDown(item);
    QCOMPARE(item->opacity(), 0.6);
    DisplayTree::pressUp(item);
    QCOMPARE(item->opacity(), 1.0);
    DisplayTree::remove(item, &container);
    // Removal works in two steps: the item leaves its parent at once, but is deleted only when
    // deferred deletes run. Code still working with it in the same turn, such as its own tap
    // handler, keeps a valid object.
    QVERIFY(item);
    QVERIFY(!item->parentItem());
    QVERIFY(container.childItems().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!item);

    QQuickItem loose;
    // This item lives on the stack, so a deletion queued for it would crash when the deferred
    // deletes are sent below.
    DisplayTree::remove(&loose); // no parent: left alone
    DisplayTree::remove(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_DisplayTree::displayedSizePerAxis()
{
    QQuickItem item;
    item.setSize(QSizeF(100, 50));
    // A size of 0 leaves that axis as it is: the width is scaled by 200 / 100 = 2 and the height
    // keeps its scale of 1.
    DisplayTree::setDisplayedSize(&item, 200, 0);
    QCOMPARE(DisplayTree::displayedSize(&item), QSizeF(200, 50));
    QCOMPARE(DisplayTree::scaleX(&item), 2.0);
    QCOMPARE(DisplayTree::scaleY(&item), 1.0);
    QQuickItem parent;
    item.setParentItem(&parent);
    QCOMPARE(DisplayTree::bounds(&item), QRectF(0, 0, 200, 50));
    // One scale for both axes replaces the separate ones and works from the natural size: 100 *
    // 0.5 = 50, not 200 * 0.5.
    DisplayTree::setScale(&item, 0.5);
    QCOMPARE(DisplayTree::displayedSize(&item), QSizeF(50, 25));
}

QTEST_MAIN(tst_DisplayTree)
#include "tst_DisplayTree.moc"

namespace {
// Draws the tree under root into a square picture of `side` pixels showing root units 0..256.
QImage drawTree(QQuickItem *root, int side)
{
    PaintedTree tree(root);
    tree.flush();
    QImage out(side, side, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.setTransform(QTransform::fromScale(side / 256.0, side / 256.0));
    // The job is run directly with this painter, so the picture is complete on return, with no
    // worker to wait for. The transform sets the scale: side 64 draws at a quarter.
    tree.job(QRectF(0, 0, 256, 256)).run(p);
    return out;
}
} // namespace

void tst_DisplayTree::paintedPictureDecodesAsSmallAsDrawn()
{
    // A picture drawn at a quarter of its pixels (the quick picture of a map piece) decodes a
    // copy that small; drawn whole, it decodes whole. Both show the same colours.
    QImage whole(256, 256, QImage::Format_RGB32);
    whole.fill(QColor(200, 40, 40));
    for (int y = 128; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            whole.setPixel(x, y, qRgb(30, 60, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(whole.save(&buffer, "PNG"));
    QQuickItem root;
    auto *pic = new PictureItem(&root);
    QVERIFY(pic->setEncoded(QStringLiteral("tst_DisplayTree/halves"), bytes));
    pic->setSize(QSizeF(256, 256));

    const qsizetype before = PictureItem::decodedBytes();
    const QImage small = drawTree(&root, 64);
    const qsizetype smallCost = PictureItem::decodedBytes() - before;
    QVERIFY(sameColour(small.pixel(32, 10), 0xffc82828));
    QVERIFY(sameColour(small.pixel(32, 54), 0xff1e3cdc));
    // The cost must be above zero, to show that a decode took place, and at most 64 * 64 * 4 =
    // 16384 bytes. The whole picture would take 262144.
    QVERIFY2(smallCost > 0 && smallCost <= 64 * 64 * 4, qPrintable(QString::number(smallCost)));

    const QImage big = drawTree(&root, 256);
    QVERIFY(sameColour(big.pixel(128, 10), 0xffc82828));
    QVERIFY(sameColour(big.pixel(128, 250), 0xff1e3cdc));
    // The full decode adds exactly its own size on top of the small copy, so the small one is
    // still held and counted beside it.
    QCOMPARE(PictureItem::decodedBytes() - before - smallCost, qsizetype(256 * 256 * 4));
}

void tst_DisplayTree::droppedDrawingIsLeftOut()
{
    // A drawing whose flag says it is no longer wanted (its map piece went) by the time a
    // worker takes it up is not drawn and hands nothing back; the others land.
    GreenGround ground;
    const PaintJob &job = ground.job;
    QObject owner;
    // The flag is already true when the drawing is started, so the outcome does not depend on how
    // quickly a worker takes it up.
    auto gone = std::make_shared<std::atomic<bool>>(true);
    auto kept = std::make_shared<std::atomic<bool>>(false);
    int goneLanded = 0, keptLanded = 0;
    QRgb keptPixel = 0;
    const QTransform t = QTransform::fromScale(0.25, 0.25);
    job.start(QSize(64, 64), QImage::Format_RGB32, Qt::black, t, &owner, [&](const QImage &) { ++goneLanded; }, 0, gone);
    job.start(QSize(64, 64), QImage::Format_RGB32, Qt::black, t, &owner,
              [&](const QImage &i) {
                  ++keptLanded;
                  keptPixel = i.pixel(32, 32);
              },
              2, kept);
    // The callbacks write to locals of this function, so the drawings must be finished before the
    // counts are read and before these locals go away.
    PaintJob::finishAll();
    QCOMPARE(goneLanded, 0);
    QCOMPARE(keptLanded, 1);
    QVERIFY(sameColour(keptPixel, 0xff0ac80a));
}

void tst_DisplayTree::largeDrawingsHaveMemoryOfTheirOwn()
{
    // A drawing of a map piece's size lands in a block of its own; once no one holds it, the
    // block waits for the next drawing of that size, and a release gives it back. A small
    // drawing stays with the C library.
    GreenGround ground;
    const PaintJob &job = ground.job;
    QObject owner;
    auto drawn = [&](int side) {
        QImage out;
        job.start(QSize(side, side), QImage::Format_RGB32, Qt::black, QTransform::fromScale(side / 256.0, side / 256.0),
                  &owner, [&](const QImage &i) { out = i; });
        PaintJob::finishAll();
        return out;
    };
    // Gives back spare blocks left by earlier drawings. Otherwise the first large drawing could
    // take one of them and the spare count below would not be exactly one piece.
    MemoryRelease::releaseNow();
    const qsizetype held = PictureMemory::heldBytes();
    const qsizetype piece = 512 * 512 * 4;
    QImage big = drawn(512);
    QCOMPARE(PictureMemory::heldBytes() - held, piece);
    QVERIFY(sameColour(big.pixel(300, 300), 0xff0ac80a));
    QImage copy = big; // a copy shares the block; a change to it is its own
    // Writing to a shared QImage detaches it first, so the copy gets pixels of its own and the
    // block behind big keeps its green.
    copy.setPixel(0, 0, qRgb(1, 2, 3));
    QVERIFY(sameColour(big.pixel(0, 0), 0xff0ac80a));
    copy = QImage();
    big = QImage();
    // A block nobody uses moves from held to spare: held is back at its starting value while spare
    // shows 512 * 512 * 4 = 1048576 bytes.
    QCOMPARE(PictureMemory::heldBytes(), held);
    QCOMPARE(PictureMemory::spareBytes(), piece);
    big = drawn(512); // the spare block serves again
    QCOMPARE(PictureMemory::spareBytes(), qsizetype(0));
    QVERIFY(sameColour(big.pixel(511, 511), 0xff0ac80a));
    const QImage small = drawn(64);
    // The small drawing takes 64 * 64 * 4 = 16384 bytes but does not show up here; only the large
    // block is counted.
    QCOMPARE(PictureMemory::heldBytes() - held, piece);
    QVERIFY(sameColour(small.pixel(10, 10), 0xff0ac80a));
    big = QImage();
    QCOMPARE(PictureMemory::spareBytes(), piece);
    MemoryRelease::releaseNow();
    QCOMPARE(PictureMemory::spareBytes(), qsizetype(0));
}

void tst_DisplayTree::backingHoldsNoMorePixelsThanThePicture_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("item");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("backing"); // 0 x 0: the item's own size (times the ratio)
    QTest::newRow("ratio 1 keeps the item's size") << QSizeF(1024, 768) << QSizeF(1024, 768) << 1.0 << QSize();
    // The backing times the ratio gives the pixels held. The item would need 2048 x 1536 at ratio
    // 2, the picture has only 1024 x 768, so 512 x 384 points are enough.
    QTest::newRow("shown at its size at ratio 2") << QSizeF(1024, 768) << QSizeF(1024, 768) << 2.0 << QSize(512, 384);
    // 1024 / 3 = 341.3 is rounded up to 342, so that no pixel of the picture is lost.
    QTest::newRow("shown at its size at ratio 3") << QSizeF(1024, 768) << QSizeF(1024, 768) << 3.0 << QSize(342, 256);
    QTest::newRow("sharp enough for ratio 2 already") << QSizeF(2048, 1536) << QSizeF(1024, 768) << 2.0 << QSize();
    QTest::newRow("between: its own pixels") << QSizeF(1500, 1000) << QSizeF(1024, 768) << 2.0 << QSize(750, 500);
    // The item's size in points is the lower limit: 400 x 300 pixels, not 10 x 10, which at ratio
    // 2 is a backing of 200 x 150.
    QTest::newRow("stretched: no fewer than the points") << QSizeF(10, 10) << QSizeF(400, 300) << 2.0 << QSize(200, 150);
    // Each side is worked out alone: the width has its full 2048 pixels and gives 1024, the height
    // has 768 of 1536 and gives 384.
    QTest::newRow("per side") << QSizeF(2048, 768) << QSizeF(1024, 768) << 2.0 << QSize(1024, 384);
    QTest::newRow("no picture") << QSizeF() << QSizeF(1024, 768) << 2.0 << QSize();
}

void tst_DisplayTree::backingHoldsNoMorePixelsThanThePicture()
{
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, item);
    QFETCH(double, ratio);
    QFETCH(QSize, backing);
    QCOMPARE(PictureItem::backingFor(picture, item, ratio), backing);
}

void tst_DisplayTree::askedPicturesOutlastTheTilesDrawn()
{
    // A picture the game thread asks for (a model's strip, as a new order model needs it) is
    // not decoded again after more than the whole budget of map tiles went through drawing.
    QTemporaryDir dir;
    QImage strip(512, 64, QImage::Format_ARGB32);
    strip.fill(QColor(90, 120, 30));
    const QString file = dir.filePath("strip.png");
    QVERIFY(strip.save(file));
    QCOMPARE(PictureItem::decoded(file).size(), strip.size());
    const int afterStrip = PictureItem::decodesDone();
    QCOMPARE(PictureItem::decoded(file).size(), strip.size());
    QCOMPARE(PictureItem::decodesDone(), afterStrip); // kept

    QImage tile(1024, 1024, QImage::Format_RGB32);
    tile.fill(QColor(20, 80, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(tile.save(&buffer, "PNG"));
    // A tile takes 1024 * 1024 * 4 = 4194304 bytes. Four tiles more than fit into the budget make
    // sure that older ones have to be dropped.
    const int tiles = int(PictureItem::DECODE_BUDGET / tile.sizeInBytes()) + 4;
    for (int i = 0; i < tiles; ++i) {
        PictureItem::Source s;
        // The tiles share the same bytes, so each needs a key of its own to be decoded anew
        // instead of being found in the cache.
        s.key = QStringLiteral("tst_DisplayTree/tile%1").arg(i);
        s.bytes = bytes;
        s.size = tile.size();
        QCOMPARE(PictureItem::pixelsOf(s).size(), tile.size());
    }
    QCOMPARE(PictureItem::decodesDone(), afterStrip + tiles);
    QVERIFY(PictureItem::decodedBytes() <= PictureItem::DECODE_BUDGET);
    QCOMPARE(PictureItem::decoded(file).size(), strip.size());
    QCOMPARE(PictureItem::decodesDone(), afterStrip + tiles); // still kept
}
