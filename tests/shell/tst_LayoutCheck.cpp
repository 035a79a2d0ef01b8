/*
 * Builds small scenes from inline QML in a window that is never shown, runs LayoutCheck over them
 * and compares the faults it reports. Some tests set up a LayoutCheck object with skip, allow or
 * addTappable and then read problems or passes; others call static checks such as cutTexts or
 * coveredTaps to look at a single kind of fault. Siblings of equal z are drawn in the order they
 * were created, so the order of the add calls and of the QML children is part of each case.
 */
#include "DisplayTypes.h"
#include "LayoutCheck.h"
#include "PictureItem.h"
#include "SkinFactory.h"
#include "TapArea.h"
#include "TestEnvironment.h"
#include "util/EasingAction.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// A panel of 600 x 400 at (50, 50) on an 800 x 600 stage, holding what the case adds.
struct Stage
{
    QQuickWindow window;
    QQuickItem *panel = nullptr;
    Stage()
    {
        window.resize(800, 600);
        // The panel does not clip, so a child may run past its edge and still be seen; the
        // window's 800 x 600 is what ends the stage.
        panel = SkinFactory::createInline("import QtQuick\nRectangle { objectName: 'panel'; x: 50; y: 50; width: 600; height: 400; color: '#243447' }\n",
                                          window.contentItem());
    }
    // Callers pass just the element; the import is put in front here. Without a parent the item
    // goes into the panel, above what was added before.
    QQuickItem *add(const QByteArray &qml, QQuickItem *parent = nullptr)
    {
        return SkinFactory::createInline("import QtQuick\n" + qml + "\n", parent ? parent : panel);
    }
    // Flattens the faults to "kind: part" in the order they are reported, so a comparison checks
    // the order and the number of faults as well as their names.
    QStringList kinds(const LayoutCheck &check) const
    {
        QStringList out;
        for (const LayoutCheck::Fault &f : check.problems())
            out << LayoutCheck::kindName(f.kind) + ": " + f.part;
        return out;
    }
};
// Seventeen full-width characters at 28 px come to about 476 px.
const QByteArray kWide = "下一个城市的名字实在是太长了放不下"; // far wider than 120 px at 28 px

// An input area over a whole field that takes a press only where one of its spots is.
class SpotPad : public QQuickItem
{
public:
    // The left button has to be accepted for this item to take presses at all.
    explicit SpotPad(QQuickItem *parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }
    QList<QRectF> spots;
    // Qt Quick asks contains() when it looks for the item under a press, so a press outside the
    // spots goes on to what lies below. The spots are in the pad's own coordinates, and without
    // spots it takes nothing.
    bool contains(const QPointF &p) const override
    {
        for (const QRectF &r : spots)
            if (r.contains(p))
                return true;
        return false;
    }
};
}

// The layout check finds what a player sees as broken: a text run out of its box or cut by
// a mask, two texts over each other, a button that a press or a picture does not reach, a
// panel beyond the stage; and it keeps quiet about rows scrolled out of their list.
class tst_LayoutCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }

    void findsEachFault_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QStringList>("expected");
        // A bare literal would be streamed as a QString and not match the QByteArray column, so
        // rows that do not join in kWide are wrapped by hand.
        QTest::newRow("text that fits") << QByteArray("Text { objectName: 'name'; x: 10; y: 10; width: 300; height: 40; font.pixelSize: 28; text: '城市' }")
                                        << QStringList();
        // Nothing clips here: the letters are painted past the right edge of the box, and that
        // alone counts as cut.
        QTest::newRow("text wider than its box") << "Text { objectName: 'name'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; text: '" + kWide + "' }"
                                                 << QStringList{"cut text: name"};
        // Right alignment pushes the overflow out on the left, so both edges of the box have to be
        // looked at.
        QTest::newRow("right-aligned text loses its start")
            << "Text { objectName: 'name'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; horizontalAlignment: Text.AlignRight; text: '" + kWide + "' }"
            << QStringList{"cut text: name"};
        // An elided line fits its box, so a comparison of widths would find nothing; the elision
        // itself is the fault.
        QTest::newRow("elided text") << "Text { objectName: 'name'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; elide: Text.ElideRight; text: '" + kWide + "' }"
                                     << QStringList{"cut text: name"};
        // At 28 px about four characters fit in 120 px, so the text takes some five lines in a box
        // with room for one.
        QTest::newRow("wrapped lines below the box")
            << "Text { objectName: 'story'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; wrapMode: Text.Wrap; text: '" + kWide + "' }"
            << QStringList{"cut text: story"};
        // This text has no width of its own and so fits its own box; the ancestor's clip cuts it
        // at 100 px. The part is named by its path, frame.name.
        QTest::newRow("text beyond a clipping frame")
            << "Item { objectName: 'frame'; x: 0; y: 0; width: 100; height: 60; clip: true; Text { objectName: 'name'; x: 10; y: 10; font.pixelSize: 28; text: '" + kWide + "' } }"
            << QStringList{"cut text: frame.name"};
        // The panel starts at 50, so the text starts at 750 and has 50 px left before the stage
        // ends.
        QTest::newRow("text beyond the stage") << "Text { objectName: 'name'; x: 700; y: 10; font.pixelSize: 28; text: '" + kWide + "' }"
                                               << QStringList{"cut text: name"};
        // One fault for the pair, under the name of the later text: the first runs to about 122,
        // the second starts at 40.
        QTest::newRow("text over text")
            << QByteArray("Item { Text { objectName: 'a'; x: 10; y: 10; font.pixelSize: 28; text: '第一军团' } Text { objectName: 'b'; x: 40; y: 14; font.pixelSize: 28; text: '第二军团' } }")
            << QStringList{"texts over each other: b"};
        QTest::newRow("hidden text is no fault")
            << "Text { objectName: 'name'; visible: false; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; text: '" + kWide + "' }" << QStringList();
        // The cover has no input area, so a press would still reach the button; being painted over
        // is enough for the fault.
        QTest::newRow("button under a picture")
            << QByteArray("Item { Rectangle { objectName: 'confirm'; x: 10; y: 10; width: 200; height: 80; color: 'red' } Rectangle { objectName: 'cover'; x: 0; y: 0; width: 300; height: 100; color: 'blue' } }")
            << QStringList{"tappable part covered: confirm"};
        // Same geometry as the row before, but this sibling paints nothing and takes no presses.
        QTest::newRow("button under a transparent sibling")
            << QByteArray("Item { Rectangle { objectName: 'confirm'; x: 10; y: 10; width: 200; height: 80; color: 'red' } Rectangle { objectName: 'hit'; x: 0; y: 0; width: 300; height: 100; color: 'transparent' } }")
            << QStringList();
        // a part drawn after a text, over its letters
        QTest::newRow("turn tip over an enemy skill name")
            << QByteArray("Item { Rectangle { x: 400; y: 20; width: 120; height: 40; radius: 10; color: '#7a2a24' }"
                          " Text { objectName: 'enermy_skill1'; x: 400; y: 20; width: 120; height: 40; horizontalAlignment: Text.AlignHCenter;"
                          "        verticalAlignment: Text.AlignVCenter; font.pixelSize: 22; text: '铁壁防御' }"
                          " Rectangle { objectName: 'turn_tips'; x: 300; y: 35; width: 400; height: 110; radius: 22; color: '#e6101822';"
                          "             border.color: '#e9c86a'; border.width: 4;"
                          "             Text { x: 20; y: 62; font.pixelSize: 20; text: '部署阶段：点击【结束阶段】开战' } } }")
            << QStringList{"text covered: enermy_skill1"};
        // The fill is transparent, so just the border counts: its left side, 4 px wide at x 40,
        // crosses letters that run from 10 to about 122.
        QTest::newRow("outline running through the letters")
            << QByteArray("Item { Text { objectName: 'name'; x: 10; y: 10; font.pixelSize: 28; text: '第一军团' }"
                          " Rectangle { x: 40; y: 0; width: 300; height: 80; color: 'transparent'; border.color: '#c9a44c'; border.width: 4 } }")
            << QStringList{"text covered: name"};
        // A child with negative z is drawn beneath its own parent, so the plate hides the text
        // although the text is declared inside it.
        QTest::newRow("text set behind its own plate")
            << QByteArray("Rectangle { x: 10; y: 10; width: 200; height: 50; color: '#7a2a24'; Text { objectName: 'name'; z: -1; x: 10; font.pixelSize: 28; text: '第一军团' } }")
            << QStringList{"text covered: name"};
        // the ground a text stands on, and what leaves its letters readable
        QTest::newRow("caption on its own button")
            << QByteArray("Rectangle { objectName: 'confirm'; x: 10; y: 10; width: 200; height: 80; radius: 16; color: '#b8432f'; border.color: '#e9c86a'; border.width: 3;"
                          " Text { objectName: 'content'; anchors.centerIn: parent; font.pixelSize: 46; text: '确定' } }")
            << QStringList();
        // The fill is declared before the text and lies under it. The outline comes after it, but
        // its 3 px run along the row's edge, clear of the letters.
        QTest::newRow("text over its row's background")
            << QByteArray("Item { objectName: 'row'; x: 10; y: 10; width: 500; height: 60;"
                          " Rectangle { anchors.fill: parent; color: '#0b1118' } Text { objectName: 'name'; x: 10; y: 12; font.pixelSize: 28; text: '第一军团' }"
                          " Rectangle { anchors.fill: parent; color: 'transparent'; border.color: '#7d6a3a'; border.width: 3 } }")
            << QStringList();
        // z: 1 lifts the number above the plate, although the plate is declared later; stacking
        // decides, not the order in the source.
        QTest::newRow("badge behind its number")
            << QByteArray("Item { x: 10; y: 10; Text { objectName: 'count'; z: 1; x: 6; font.pixelSize: 28; text: '12' }"
                          " Rectangle { width: 48; height: 40; radius: 20; color: '#b8432f' } }")
            << QStringList();
        // An opacity of 0.4 still counts as hiding. Compare the veil further down, whose alpha of
        // 0x38 / 255, about 0.22, passes: the limit lies between the two.
        QTest::newRow("scroll bar over a row's last figure")
            << QByteArray("Item { Text { objectName: 'morale'; x: 240; y: 10; font.pixelSize: 28; text: '100' }"
                          " Rectangle { x: 270; y: 0; width: 30; height: 80; radius: 10; color: 'white'; opacity: 0.4 } }")
            << QStringList{"text covered: morale"};
        // One pixel is enough when it runs through the letters; how much area is covered does not
        // decide it.
        QTest::newRow("rule through the middle of a name")
            << QByteArray("Item { Text { objectName: 'name'; x: 10; y: 10; font.pixelSize: 28; text: '第一军团' }"
                          " Rectangle { x: 0; y: 28; width: 300; height: 1; color: '#33445a' } }")
            << QStringList{"text covered: name"};
        QTest::newRow("veil of a quarter alpha")
            << QByteArray("Item { Text { objectName: 'name'; x: 10; y: 10; font.pixelSize: 28; text: '第一军团' }"
                          " Rectangle { x: 0; y: 0; width: 300; height: 80; color: '#38000000' } }")
            << QStringList();
        // The rule is placed from the measured contentHeight, 3 px above the bottom of the line,
        // so the case holds whatever font the system picks.
        QTest::newRow("rule below the letters, in the line's descent")
            << QByteArray("Item { Text { objectName: 'name'; x: 10; y: 10; height: 36; font.pixelSize: 28; text: '第一军团' }"
                          " Rectangle { x: 0; y: 10 + parent.children[0].contentHeight - 3; width: 300; height: 1; color: '#33445a' } }")
            << QStringList();
        // The box reaches to 410 but the letters end near 122, so a part at 340 covers no ink.
        // Going by the box would report it wrongly.
        QTest::newRow("part in the text's box beside its letters")
            << QByteArray("Item { Text { objectName: 'name'; x: 10; y: 10; width: 400; height: 40; font.pixelSize: 28; text: '第一军团' }"
                          " Rectangle { x: 340; y: 10; width: 40; height: 40; color: '#e9c86a' } }")
            << QStringList();
        // The bar ends at y 12 and the text starts at 10: the 2 px they share lie in the blank top
        // of the line.
        QTest::newRow("part that grazes the letters")
            << QByteArray("Item { Text { objectName: 'name'; x: 10; y: 10; font.pixelSize: 28; text: '第一军团' }"
                          " Rectangle { x: 0; y: 0; width: 300; height: 12; color: '#e9c86a' } }")
            << QStringList();
        // Both ways of hiding are tried: opacity 0 and visible: false.
        QTest::newRow("hidden part over a text")
            << QByteArray("Item { Text { objectName: 'name'; x: 10; y: 10; font.pixelSize: 28; text: '第一军团' }"
                          " Rectangle { x: 0; y: 0; width: 300; height: 80; color: 'blue'; opacity: 0 }"
                          " Rectangle { x: 0; y: 0; width: 300; height: 80; color: 'blue'; visible: false } }")
            << QStringList();
        // The button spans 750 to 950 on a stage 800 wide. The test makes this button the checked
        // panel as well, so the same item is expected twice.
        QTest::newRow("button partly off the stage")
            << QByteArray("Rectangle { objectName: 'confirm'; x: 700; y: 10; width: 200; height: 80; color: 'red' }")
            << QStringList{"off the stage: confirm", "off the stage: confirm"};
    }
    void findsEachFault()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QStringList, expected);
        Stage s;
        QQuickItem *added = s.add(qml);
        QVERIFY(added);
        // Buttons get their input area as the game's windows give it.
        if (QQuickItem *button = s.panel->findChild<QQuickItem *>("confirm"))
            TapArea::cover(button);
        LayoutCheck check(s.panel, "case");
        // Picks out the off-stage row by its exact QML text; a change to that button's name or x
        // in the table has to be made here too.
        check.setPanel(qml.contains("'confirm'; x: 700") ? added : s.panel);
        const QStringList found = s.kinds(check);
        QCOMPARE(found, expected);
        // passes() has to agree with the list: it holds just when no fault is expected.
        QCOMPARE(check.passes(), expected.isEmpty());
    }

    // A picture drawn after a text hides it where its pixels are: a frame whose clear window
    // holds the name, or a faint glow, leaves it readable.
    void picturesHideWhereTheyPaint_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("covers");
        QTest::newRow("opaque picture") << "opaque" << 1.0 << true;
        // The item's opacity weighs in along with the alpha of its pixels: solid pixels at 0.2
        // leave the text readable.
        QTest::newRow("opaque picture, faded out") << "opaque" << 0.2 << false;
        QTest::newRow("frame with a clear window") << "frame" << 1.0 << false;
        QTest::newRow("faint glow") << "faint" << 1.0 << false;
    }
    void picturesHideWhereTheyPaint()
    {
        QFETCH(QString, picture);
        QFETCH(double, opacity);
        QFETCH(bool, covers);
        Stage s;
        // Added before the picture, so the picture is drawn over it.
        s.add("Text { objectName: 'name'; x: 40; y: 30; font.pixelSize: 28; text: '第一军团' }");
        // 100 x 50 pixels stretched over 300 x 100: a frame keeps a 10-pixel border
        QImage image(100, 50, QImage::Format_ARGB32);
        image.fill(picture == QLatin1String("faint") ? qRgba(255, 255, 255, 50) : qRgba(200, 160, 70, 255));
        // Stretched three times across and twice down, the clear window from 10 to 90 and 10 to 40
        // lands on 30 to 270 and 20 to 80. The name starts at (40, 30) and stays inside it.
        if (picture == QLatin1String("frame")) {
            for (int y = 10; y < 40; ++y)
                for (int x = 10; x < 90; ++x)
                    image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
        // The parent passed here owns the picture, so it needs no delete.
        auto *pic = new PictureItem(s.panel);
        pic->setObjectName("art");
        pic->setImage(image);
        pic->setSize(QSizeF(300, 100));
        pic->setOpacity(opacity);
        const QList<LayoutCheck::Fault> faults = LayoutCheck::coveredTexts(s.panel);
        QCOMPARE(faults.size(), covers ? 1 : 0);
        if (covers) {
            QCOMPARE(faults.first().part, QString("name"));
            // Just the start of the detail is fixed, which names the covering item; the rest of
            // the wording may change.
            QVERIFY2(faults.first().detail.startsWith("under art"), qPrintable(faults.first().detail));
        }
    }

    // A part of another layer over the window hides its texts as well; a skipped one does not.
    void coverFromAnotherLayer()
    {
        Stage s;
        s.add("Text { objectName: 'name'; x: 10; y: 10; font.pixelSize: 28; text: '第一军团' }");
        // The toast is a sibling of the panel, in stage coordinates. It spans 40 to 340 and 40 to
        // 120, and the text, at (10, 10) in the panel, sits at (60, 60).
        QQuickItem *toast = SkinFactory::createInline(
            "import QtQuick\nRectangle { objectName: 'toast'; x: 40; y: 40; width: 300; height: 80; color: '#e6101822' }\n", s.window.contentItem());
        QVERIFY(toast);
        // The check is rooted at the panel, yet it has to notice what other branches of the window
        // draw over it.
        LayoutCheck check(s.panel, "window");
        QCOMPARE(s.kinds(check), QStringList{"text covered: name"});
        // The same object is asked again after the skip, so its result has to be worked out anew
        // and not kept from the first call.
        check.skip(toast);
        QVERIFY(check.passes());
    }

    // A press aimed at a button that lands on another input area first is a covered button,
    // even when nothing is drawn over it.
    void pressTakenByAnotherArea()
    {
        Stage s;
        QQuickItem *button = s.add("Rectangle { objectName: 'close'; x: 10; y: 10; width: 100; height: 60; color: 'red' }");
        // A plain Item paints nothing, so looking for covering pictures would miss this case; only
        // following the press finds it.
        QQuickItem *over = s.add("Item { objectName: 'row'; x: 0; y: 0; width: 300; height: 100 }");
        TapArea::cover(button);
        TapArea::cover(over);
        const QList<LayoutCheck::Fault> faults = LayoutCheck::coveredTaps(s.panel);
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults.first().part, QString("close"));
        // For a covered tap the text field holds the name of the part in the way.
        QCOMPARE(faults.first().text, QString("row"));
    }

    // Slots tapped through a pad over the field count as tappable: a card drawn over one is a
    // covered slot; a button beside them keeps its presses, since the pad takes none there.
    void partsTappedThroughAPad()
    {
        Stage s;
        // The slots get no input area of their own; the pad added below takes their presses.
        QQuickItem *slot1 = s.add("Item { objectName: 'slot1'; x: 10; y: 10; width: 100; height: 100 }");
        QQuickItem *slot2 = s.add("Item { objectName: 'slot2'; x: 150; y: 10; width: 100; height: 100 }");
        QQuickItem *button = s.add("Rectangle { objectName: 'confirm'; x: 300; y: 10; width: 150; height: 80; color: 'red' }");
        TapArea::cover(button);
        // The card spans 140 to 280 and 40 to 160. It hides the lower 70 of slot2's 100 px and
        // leaves slot1 and the button free, so a partial cover already counts.
        s.add("Rectangle { objectName: 'card'; x: 140; y: 40; width: 140; height: 120; color: '#e6101822' }");
        auto *pad = new SpotPad(s.panel);
        pad->setObjectName("pad");
        pad->setSize(s.panel->size());
        // The pad sits at the panel's origin, so the spots can repeat the slots' rectangles
        // unchanged.
        pad->spots = {QRectF(10, 10, 100, 100), QRectF(150, 10, 100, 100)};
        LayoutCheck check(s.panel, "field");
        // Naming the pad with a slot makes it the rightful taker of presses there; skip keeps the
        // pad itself from being judged as a cover.
        check.addTappable(slot1, pad).addTappable(slot2, pad).skip(pad);
        QCOMPARE(s.kinds(check), QStringList{"tappable part covered: slot2"});
        // Without the pad in the way of the check, the card is the cover that gets named.
        QCOMPARE(check.problems().first().text, QString("card"));
        // a slot the pad does not answer for is still a part nothing may cover
        pad->spots.removeLast();
        LayoutCheck loose(s.panel, "field");
        loose.addTappable(slot2).skip(pad);
        QCOMPARE(s.kinds(loose), QStringList{"tappable part covered: slot2"});
        LayoutCheck strict(s.panel, "field");
        strict.addTappable(slot2, pad).skip(pad);
        QCOMPARE(strict.problems().first().text, QString("nothing")); // the pad no longer takes its press
    }

    // Rows scrolled out of a list are not cut texts; a row text wider than the list is.
    void scrolledRowsAreNoFault()
    {
        Stage s;
        QQuickItem *mask = s.add("Item { objectName: 'contentmask'; x: 20; y: 20; width: 300; height: 100 }");
        QQuickItem *content = s.add("Item { objectName: 'content'; x: 20; y: 20; width: 300; height: 400 }");
        for (int i = 0; i < 8; ++i)
            s.add("Text { objectName: '" + QByteArray::number(i) + "'; y: " + QByteArray::number(i * 50) + "; font.pixelSize: 28; text: '第" + QByteArray::number(i) + "军' }",
                  content);
        // Content and mask start as siblings; the path expected below, contentmask.content.wide,
        // shows the content inside the mask once the scroller is set up. Six of the eight rows
        // start at 100 or lower, beyond the mask's height.
        EasingAction scroller(content, mask);
        QVERIFY(LayoutCheck::cutTexts(s.panel).isEmpty());
        // Thirty-four characters make about 952 px against a mask of 300. At y 60 the line is
        // within the visible height, so scrolling can't excuse it.
        s.add("Text { objectName: 'wide'; y: 60; font.pixelSize: 28; text: '" + kWide + kWide + "' }", content);
        const QList<LayoutCheck::Fault> faults = LayoutCheck::cutTexts(s.panel);
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults.first().part, QString("contentmask.content.wide"));
    }

    // A page that says it is shorter than its text: scrolled to its end, its last line still
    // runs out of the list's frame.
    void lastLineCutAtTheEnd()
    {
        Stage s;
        QQuickItem *mask = s.add("Item { objectName: 'contentmask'; x: 20; y: 20; width: 300; height: 100 }");
        QQuickItem *content = s.add("Item { objectName: 'content'; x: 20; y: 20; width: 300; height: 400 }");
        s.add("Text { objectName: 'first'; y: 0; font.pixelSize: 28; text: '开篇' }", content);
        // At the end of the list the content has moved up by 400 - 100 = 300, so this line starts
        // at 80 in the mask and its 28 px letters run past 100.
        s.add("Text { objectName: 'last'; y: 380; font.pixelSize: 28; text: '尾声' }", content);
        EasingAction scroller(content, mask);
        // Before scrolling the last line lies wholly below the mask and counts as scrolled away,
        // so the fault stays unseen until the list is moved.
        QVERIFY(LayoutCheck::cutTexts(s.panel).isEmpty());
        // Returns how many lists were moved, which also proves that the scroller was found.
        QCOMPARE(LayoutCheck::scrollListsToEnd(s.panel), 1);
        const QList<LayoutCheck::Fault> faults = LayoutCheck::cutTexts(s.panel);
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults.first().part, QString("contentmask.content.last"));
        // A page of the right height shows its last line whole at the end.
        content->setHeight(430);
        // The list has to be sent to its end again after the height changed: the offset is now 430
        // - 100 = 330, the last line starts at 50 and fits.
        QCOMPARE(LayoutCheck::scrollListsToEnd(s.panel), 1);
        QVERIFY(LayoutCheck::cutTexts(s.panel).isEmpty());
    }

    // An allowed case is named and listed, and no longer fails the check.
    void allowListNamesItsCases()
    {
        Stage s;
        // The inner add runs first, since its result is the parent of the text; that gives the
        // part its path, content.3.
        s.add("Text { objectName: '3'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; elide: Text.ElideRight; text: '" + kWide + "' }",
              s.add("Item { objectName: 'content' }"));
        LayoutCheck check(s.panel, "list");
        QVERIFY(!check.passes());
        QVERIFY(check.report().contains("content.3"));
        // An entry needs both the kind and the name pattern to match; this one has the right
        // pattern but must not silence a cut text.
        check.allow(LayoutCheck::Kind::OverlappingText, "content.*", "wrong kind");
        QVERIFY(!check.passes());
        check.allow(LayoutCheck::Kind::CutText, "content.*", "the card shows it in full");
        QVERIFY(check.passes());
        // Only the entry that matched a fault is listed, as pattern and reason; the entry of the
        // wrong kind is still in the check but does not appear.
        QCOMPARE(check.allowedSeen(), QStringList{"content.*: the card shows it in full"});
    }
};

QTEST_MAIN(tst_LayoutCheck)
#include "tst_LayoutCheck.moc"
