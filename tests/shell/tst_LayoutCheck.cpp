#include "DisplayTypes.h"
#include "LayoutCheck.h"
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
        panel = SkinFactory::createInline("import QtQuick\nRectangle { objectName: 'panel'; x: 50; y: 50; width: 600; height: 400; color: '#243447' }\n",
                                          window.contentItem());
    }
    QQuickItem *add(const QByteArray &qml, QQuickItem *parent = nullptr)
    {
        return SkinFactory::createInline("import QtQuick\n" + qml + "\n", parent ? parent : panel);
    }
    QStringList kinds(const LayoutCheck &check) const
    {
        QStringList out;
        for (const LayoutCheck::Fault &f : check.problems())
            out << LayoutCheck::kindName(f.kind) + ": " + f.part;
        return out;
    }
};
const QByteArray kWide = "下一个城市的名字实在是太长了放不下"; // far wider than 120 px at 28 px

// An input area over a whole field that takes a press only where one of its spots is.
class SpotPad : public QQuickItem
{
public:
    explicit SpotPad(QQuickItem *parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }
    QList<QRectF> spots;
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
        QTest::newRow("text that fits") << QByteArray("Text { objectName: 'name'; x: 10; y: 10; width: 300; height: 40; font.pixelSize: 28; text: '城市' }")
                                        << QStringList();
        QTest::newRow("text wider than its box") << "Text { objectName: 'name'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; text: '" + kWide + "' }"
                                                 << QStringList{"cut text: name"};
        QTest::newRow("right-aligned text loses its start")
            << "Text { objectName: 'name'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; horizontalAlignment: Text.AlignRight; text: '" + kWide + "' }"
            << QStringList{"cut text: name"};
        QTest::newRow("elided text") << "Text { objectName: 'name'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; elide: Text.ElideRight; text: '" + kWide + "' }"
                                     << QStringList{"cut text: name"};
        QTest::newRow("wrapped lines below the box")
            << "Text { objectName: 'story'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; wrapMode: Text.Wrap; text: '" + kWide + "' }"
            << QStringList{"cut text: story"};
        QTest::newRow("text beyond a clipping frame")
            << "Item { objectName: 'frame'; x: 0; y: 0; width: 100; height: 60; clip: true; Text { objectName: 'name'; x: 10; y: 10; font.pixelSize: 28; text: '" + kWide + "' } }"
            << QStringList{"cut text: frame.name"};
        QTest::newRow("text beyond the stage") << "Text { objectName: 'name'; x: 700; y: 10; font.pixelSize: 28; text: '" + kWide + "' }"
                                               << QStringList{"cut text: name"};
        QTest::newRow("text over text")
            << QByteArray("Item { Text { objectName: 'a'; x: 10; y: 10; font.pixelSize: 28; text: '第一军团' } Text { objectName: 'b'; x: 40; y: 14; font.pixelSize: 28; text: '第二军团' } }")
            << QStringList{"texts over each other: b"};
        QTest::newRow("hidden text is no fault")
            << "Text { objectName: 'name'; visible: false; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; text: '" + kWide + "' }" << QStringList();
        QTest::newRow("button under a picture")
            << QByteArray("Item { Rectangle { objectName: 'confirm'; x: 10; y: 10; width: 200; height: 80; color: 'red' } Rectangle { objectName: 'cover'; x: 0; y: 0; width: 300; height: 100; color: 'blue' } }")
            << QStringList{"tappable part covered: confirm"};
        QTest::newRow("button under a transparent sibling")
            << QByteArray("Item { Rectangle { objectName: 'confirm'; x: 10; y: 10; width: 200; height: 80; color: 'red' } Rectangle { objectName: 'hit'; x: 0; y: 0; width: 300; height: 100; color: 'transparent' } }")
            << QStringList();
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
        check.setPanel(qml.contains("'confirm'; x: 700") ? added : s.panel);
        const QStringList found = s.kinds(check);
        QCOMPARE(found, expected);
        QCOMPARE(check.passes(), expected.isEmpty());
    }

    // A press aimed at a button that lands on another input area first is a covered button,
    // even when nothing is drawn over it.
    void pressTakenByAnotherArea()
    {
        Stage s;
        QQuickItem *button = s.add("Rectangle { objectName: 'close'; x: 10; y: 10; width: 100; height: 60; color: 'red' }");
        QQuickItem *over = s.add("Item { objectName: 'row'; x: 0; y: 0; width: 300; height: 100 }");
        TapArea::cover(button);
        TapArea::cover(over);
        const QList<LayoutCheck::Fault> faults = LayoutCheck::coveredTaps(s.panel);
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults.first().part, QString("close"));
        QCOMPARE(faults.first().text, QString("row"));
    }

    // Slots tapped through a pad over the field count as tappable: a card drawn over one is a
    // covered slot; a button beside them keeps its presses, since the pad takes none there.
    void partsTappedThroughAPad()
    {
        Stage s;
        QQuickItem *slot1 = s.add("Item { objectName: 'slot1'; x: 10; y: 10; width: 100; height: 100 }");
        QQuickItem *slot2 = s.add("Item { objectName: 'slot2'; x: 150; y: 10; width: 100; height: 100 }");
        QQuickItem *button = s.add("Rectangle { objectName: 'confirm'; x: 300; y: 10; width: 150; height: 80; color: 'red' }");
        TapArea::cover(button);
        s.add("Rectangle { objectName: 'card'; x: 140; y: 40; width: 140; height: 120; color: '#e6101822' }");
        auto *pad = new SpotPad(s.panel);
        pad->setObjectName("pad");
        pad->setSize(s.panel->size());
        pad->spots = {QRectF(10, 10, 100, 100), QRectF(150, 10, 100, 100)};
        LayoutCheck check(s.panel, "field");
        check.addTappable(slot1, pad).addTappable(slot2, pad).skip(pad);
        QCOMPARE(s.kinds(check), QStringList{"tappable part covered: slot2"});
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
        EasingAction scroller(content, mask);
        QVERIFY(LayoutCheck::cutTexts(s.panel).isEmpty());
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
        s.add("Text { objectName: 'last'; y: 380; font.pixelSize: 28; text: '尾声' }", content);
        EasingAction scroller(content, mask);
        QVERIFY(LayoutCheck::cutTexts(s.panel).isEmpty());
        QCOMPARE(LayoutCheck::scrollListsToEnd(s.panel), 1);
        const QList<LayoutCheck::Fault> faults = LayoutCheck::cutTexts(s.panel);
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults.first().part, QString("contentmask.content.last"));
        // A page of the right height shows its last line whole at the end.
        content->setHeight(430);
        QCOMPARE(LayoutCheck::scrollListsToEnd(s.panel), 1);
        QVERIFY(LayoutCheck::cutTexts(s.panel).isEmpty());
    }

    // An allowed case is named and listed, and no longer fails the check.
    void allowListNamesItsCases()
    {
        Stage s;
        s.add("Text { objectName: '3'; x: 10; y: 10; width: 120; height: 40; font.pixelSize: 28; elide: Text.ElideRight; text: '" + kWide + "' }",
              s.add("Item { objectName: 'content' }"));
        LayoutCheck check(s.panel, "list");
        QVERIFY(!check.passes());
        QVERIFY(check.report().contains("content.3"));
        check.allow(LayoutCheck::Kind::OverlappingText, "content.*", "wrong kind");
        QVERIFY(!check.passes());
        check.allow(LayoutCheck::Kind::CutText, "content.*", "the card shows it in full");
        QVERIFY(check.passes());
        QCOMPARE(check.allowedSeen(), QStringList{"content.*: the card shows it in full"});
    }
};

QTEST_MAIN(tst_LayoutCheck)
#include "tst_LayoutCheck.moc"
