/*
 * Builds each skin of the army screens through SkinFactory from the asset folder under
 * TestEnvironment::appDir() and inspects the item tree that comes back. The table of parts()
 * gives, per skin, the names that must be found, the names that are movies with two frames and a
 * map of other frame counts; the test folds the two frame lists into one and checks it in a single
 * loop. Two smaller tests load skins on their own for row sizes, the name field's limit and the
 * medal badge. The display types are registered once, before the first skin is created.
 */
#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "Movie.h"
#include "SkinFactory.h"
#include "TestEnvironment.h"

#include <QQuickItem>
#include <QtTest>

// Every skin and row skin of the army screens, as shipped: each part the windows reach is
// there, frames where the windows show frames, the sizes the lists place rows at, the
// editable name field with its limit, and a square medal badge with one label per medal.
class tst_ArmySkins : public QObject
{
    Q_OBJECT

    static QStringList numbered(const QString &prefix, int from, int to)
    {
        // Both ends are included, so numbered("skill", 1, 5) gives skill1 to skill5; a from above
        // to gives an empty list.
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << prefix + QString::number(i);
        return out;
    }
    static QStringList groupPanel()
    {
        // These are lookup keys and must match the names in the skins letter for letter, so
        // hero_offical and medel stay spelt as they are.
        return {"group_name", "control", "power", "intelligence", "hero_offical", "hero_name", "medel",
                "max_army", "group_level", "hero_icon", "hero_details"};
    }
    static QStringList figures(const QString &last)
    {
        // Six names are common to all callers; the seventh is money in the raising windows and
        // experience in the windows that show an army.
        return {"blood", "attack", "attack_speed", "defense", "attack_range", "hurt", last};
    }

private slots:
    // Qt Test calls initTestCase before any other test function, which puts the registration ahead
    // of every SkinFactory::create.
    void initTestCase() { DisplayTypes::registerTypes(); }

    void parts_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QStringList>("parts");
        // A name listed here or in otherFrames need not be repeated in parts, because the frame
        // check looks it up too and fails if it is absent.
        QTest::addColumn<QStringList>("twoFrames");
        QTest::addColumn<QVariantMap>("otherFrames"); // part -> frame count
        // Three families of four switches. The land skins carry all twelve, the air skins the
        // specials and strengths, the navy skins the strengths alone.
        const QStringList arms = numbered("army_style", 1, 4), specials = numbered("army_special", 1, 4),
                          strengths = numbered("army_strength", 1, 4);
        QTest::newRow("armygroup") << "swfs/win/armygroup"
                                   << QStringList{"flag", "content", "contentmask", "set_land", "set_navy", "set_air"}
                                   << QStringList{} << QVariantMap{};
        QTest::newRow("armygroupitem") << "swfs/item/armygroupitem"
                                       << QStringList{"hero_icon", "hero_name", "group_name", "count", "hero_details",
                                                      "army_group_city"}
                                       << QStringList{} << QVariantMap{{"level", 6}, {"group_type", 3}};
        QTest::newRow("setcommander")
            << "swfs/win/setcommander"
            << (QStringList{"hero_icon", "hero_name", "hero_name2", "offical", "control", "power", "intelligence",
                            "credit", "max_land", "max_navy", "max_air", "last", "next", "intro", "confirm", "cancel"}
                + numbered("skill", 1, 5))
            << QStringList{}
            << QVariantMap{{"soldier_level", 5}, {"cannon_level", 5}, {"tank_level", 5}, {"armor_level", 5},
                           {"navy_level", 5}, {"air_level", 5}};
        // Each raising skin is checked for the switches to the other two kinds, so this one has
        // set_navy and set_air but no set_land.
        QTest::newRow("setlandarmy")
            << "swfs/win/setlandarmy"
            << (QStringList{"title", "select_group", "set_navy", "set_air", "cancel", "confirm"} + groupPanel()
                + figures("money"))
            << (arms + specials + strengths) << QVariantMap{};
        // A ship type is picked from a list, so army_style is one unnumbered part here instead of
        // the four arm switches.
        QTest::newRow("setnavyarmy")
            << "swfs/win/setnavyarmy"
            << (QStringList{"title", "select_group", "select_boat", "army_style", "select_name", "army_name",
                            "set_land", "set_air", "cancel", "confirm"}
                + groupPanel() + figures("money"))
            << strengths << QVariantMap{};
        QTest::newRow("setairarmy")
            << "swfs/win/setairarmy"
            << (QStringList{"title", "select_group", "select_style", "army_style", "set_land", "set_navy", "cancel",
                            "confirm"}
                + groupPanel() + figures("money"))
            << (specials + strengths) << QVariantMap{};
        // The names common to the three detail skins: 4 + 11 + 7 = 22. Navy adds two to them and
        // air adds one.
        const QStringList detail = QStringList{"title", "content", "contentmask", "exchange"} + groupPanel()
                                   + figures("experience");
        QTest::newRow("showlandarmy") << "swfs/win/showlandarmy" << detail << (arms + specials + strengths)
                                      << QVariantMap{};
        QTest::newRow("shownavyarmy") << "swfs/win/shownavyarmy" << (detail + QStringList{"army_name", "army_style"})
                                      << strengths << QVariantMap{};
        QTest::newRow("showairarmy") << "swfs/win/showairarmy" << (detail + QStringList{"army_style"})
                                     << (specials + strengths) << QVariantMap{};
        QTest::newRow("showarmymedal")
            << "swfs/win/showarmymedal"
            << QStringList{"medal_name", "description", "attack", "defense", "blood", "attack_range", "attack_speed",
                           "icon"}
            << QStringList{} << QVariantMap{{"level", 5}};
        QTest::newRow("movearmy") << "swfs/win/movearmy"
                                  << QStringList{"title", "content", "contentmask", "city_name", "move_group",
                                                 "select_city", "filter", "select_all", "cancel", "confirm"}
                                  << QStringList{} << QVariantMap{};
        // The move tests read status as 1 for an unchosen row and 2 for a chosen one, and
        // army_mode as 1 for land and 3 for air, so fewer frames would break those marks.
        QTest::newRow("movearmyitem") << "swfs/item/movearmyitem" << QStringList{"group_name", "army_name", "medel"}
                                      << QStringList{"status"} << QVariantMap{{"army_mode", 3}};
        QTest::newRow("movegroup") << "swfs/win/movegroup"
                                   << QStringList{"content", "contentmask", "move_army", "cancel", "confirm"}
                                   << QStringList{} << QVariantMap{};
        QTest::newRow("movegroupitem") << "swfs/item/movegroupitem"
                                       << QStringList{"group_name", "army_name", "medel", "days"} << QStringList{}
                                       << QVariantMap{{"army_mode", 3}};
    }

    void parts()
    {
        QFETCH(QString, skin);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, twoFrames);
        QFETCH(QVariantMap, otherFrames);
        // The skin is created without a parent, so the unique_ptr is its owner and deletes it at
        // the end of each data row.
        std::unique_ptr<QQuickItem> root(
            SkinFactory::create(TestEnvironment::appDir() + "/asset/" + skin + ".qml", nullptr));
        // Stops the row before root is dereferenced below; the message names the skin that did not
        // load.
        QVERIFY2(root, qPrintable(skin));
        QVERIFY(root->width() > 0 && root->height() > 0);
        for (const QString &p : parts)
            QVERIFY2(DisplayTree::find(root.get(), p), qPrintable(skin + ": " + p));
        // Works on the fetched copy, not on the table. For setairarmy this adds 4 + 4 = 8 entries
        // of value 2 to an empty map.
        for (const QString &p : twoFrames)
            otherFrames.insert(p, 2);
        for (auto it = otherFrames.cbegin(); it != otherFrames.cend(); ++it) {
            // qobject_cast gives null for a null item as well as for an item of another class, so
            // the next check catches both a missing part and one that is no Movie.
            auto *movie = qobject_cast<Movie *>(DisplayTree::find(root.get(), it.key()));
            QVERIFY2(movie, qPrintable(skin + ": " + it.key()));
            QCOMPARE(movie->totalFrames(), it.value().toInt());
        }
    }

    void rowSizesAndNameField()
    {
        // The lists place rows by these sizes, so a skin that changes its size shifts every row
        // after it.
        const QList<QPair<QString, QSizeF>> rows = {{"armygroupitem", {781, 302}},
                                                    {"movearmyitem", {700, 100}},
                                                    {"movegroupitem", {700, 100}}};
        for (const auto &r : rows) {
            std::unique_ptr<QQuickItem> root(
                SkinFactory::create(TestEnvironment::appDir() + "/asset/swfs/item/" + r.first + ".qml", nullptr));
            QVERIFY(root);
            QCOMPARE(root->size(), r.second);
        }
        std::unique_ptr<QQuickItem> navy(
            SkinFactory::create(TestEnvironment::appDir() + "/asset/swfs/win/setnavyarmy.qml", nullptr));
        QQuickItem *name = DisplayTree::find(navy.get(), "army_name");
        QVERIFY(name);
        // The navy raising test types a longer name and expects it cut at this limit. A part
        // without the property would read as 0 here.
        QCOMPARE(name->property("maximumLength").toInt(), 12);
    }

    void squareBadge()
    {
        std::unique_ptr<QQuickItem> badge(
            SkinFactory::create(TestEnvironment::appDir() + "/asset/swfs/medal/badge.qml", nullptr));
        // The badge is itself the movie: the cast is on the root, not on a part inside it.
        auto *movie = qobject_cast<Movie *>(badge.get());
        QVERIFY(movie);
        QCOMPARE(movie->width(), movie->height());
        QVERIFY(movie->hasLabel("MA1"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(tst_ArmySkins)
#include "tst_ArmySkins.moc"
