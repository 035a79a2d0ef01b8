/*
 * Checks that SkinFactory turns QML, from a file or from bytes, into an item, and that a failed
 * load gives null and one report. The tests write or pass small QML texts, then look at the item's
 * parent, size and skinPath, or at the lines a ReportLog caught while it was in scope.
 */
#include "DisplayTestStage.h"
#include "Movie.h"

#include <QtTest>

class tst_SkinFactory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DisplayTypes::registerTypes(); }
    void makesSkinUnderParent();
    void failures_data();
    void failures();
    void fromBytes();
};

void tst_SkinFactory::makesSkinUnderParent()
{
    TestEnvironment env;
    QQuickItem parent;
    QQuickItem *skin = DisplayTestStage::skin(env.root() + "/asset/swfs/win", "showmoney2army", R"(
import QtQuick
import Kelvanor 1.0
Item {
    width: 640; height: 480
    Movie { objectName: "state"; Frame { label: "a" } Frame { label: "b" } }
}
)", &parent);
    QVERIFY(skin);
    QCOMPARE(skin->parentItem(), &parent);
    QCOMPARE(skin->parent(), &parent); // deleted with its parent
    // The path kept on the skin begins after the asset folder, so it does not depend on where the
    // environment's root lies.
    QCOMPARE(skin->property("skinPath").toString(), QString("swfs/win/showmoney2army.qml"));
    QCOMPARE(skin->width(), 640.0);
    auto *movie = qobject_cast<Movie *>(DisplayTree::find(skin, "state"));
    QVERIFY(movie);
    QCOMPARE(movie->totalFrames(), 2);
    // Two calls must give the same engine: it is shared, not made for each skin.
    QCOMPARE(SkinFactory::engine(), SkinFactory::engine());
}

void tst_SkinFactory::failures_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QString>("reason");
    // Empty bytes stand for a file that is not written at all, see the check in failures().
    QTest::newRow("missing file") << QByteArray() << "file not found";
    QTest::newRow("syntax error") << QByteArray("import QtQuick\nItem { width: }\n") << "cannot be made";
    QTest::newRow("unknown type") << QByteArray("import QtQuick\nItem { Nonsense {} }\n") << "cannot be made";
    QTest::newRow("root is no Item") << QByteArray("import QtQml\nQtObject {}\n") << "root is not an Item";
}

void tst_SkinFactory::failures()
{
    QFETCH(QByteArray, qml);
    QFETCH(QString, reason);
    TestEnvironment env;
    ReportLog log;
    const QString path = env.root() + "/bad.qml";
    if (!qml.isEmpty())
        TestEnvironment::writeFile(path, qml);
    QQuickItem parent;
    QVERIFY(!SkinFactory::create(path, &parent));
    // A failed load must leave nothing behind under the parent, also where the QML was sound but
    // its root was no Item.
    QVERIFY(parent.childItems().isEmpty());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().contains(reason), qPrintable(log.lines.first()));
    QVERIFY(log.lines.first().contains("bad.qml"));
}

void tst_SkinFactory::fromBytes()
{
    TestEnvironment env;
    const QByteArray qml = "import QtQuick\nRectangle { width: 3; height: 4 }\n";
    // No file is written here. The content comes from the bytes, while the address supplies the
    // skinPath.
    const QUrl url = QUrl::fromLocalFile(env.root() + "/asset/swfs/item/row.qml");
    QQuickItem *a = SkinFactory::createFromData(qml, url);
    QQuickItem *b = SkinFactory::createFromData(qml, url);
    QVERIFY(a && b && a != b); // every load makes its own content
    QCOMPARE(a->property("skinPath").toString(), QString("swfs/item/row.qml"));
    // The same address with other bytes (a replaced file) makes the new skin, and a broken
    // one is reported, not taken from what was made before.
    QQuickItem *c = SkinFactory::createFromData("import QtQuick\nRectangle { width: 5; height: 4 }\n", url);
    QVERIFY(c);
    QCOMPARE(c->width(), 5.0);
    // Making the new skin leaves the items made earlier from the old bytes untouched.
    QCOMPARE(b->width(), 3.0);
    {
        ReportLog log;
        QVERIFY(!SkinFactory::createFromData("import QtQuick\nRectangle { width: }\n", url));
        QCOMPARE(log.lines.size(), 1);
    }
    // These were made without a parent, so nothing else deletes them.
    delete a;
    delete b;
    delete c;
    // The earlier log ended with its block, so this one counts just the report for the empty
    // bytes.
    ReportLog log;
    QVERIFY(!SkinFactory::createFromData(QByteArray(), url));
    QCOMPARE(log.lines.size(), 1);
}

QTEST_MAIN(tst_SkinFactory)
#include "tst_SkinFactory.moc"
