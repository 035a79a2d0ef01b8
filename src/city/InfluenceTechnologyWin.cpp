/*
 * Turns the technologies open to an influence into plain entries, shows them as tappable cells and
 * carries out the purchase of one. The entries are a snapshot: technologyEntries reads the
 * influence and the scenario rows once, and the cell callbacks, layout and onCellTap then work on
 * that copy by index. A change of the influence's technologies or money therefore shows only after
 * arrTechnology is filled again and layout has run. The answer to the research question does both,
 * and it may arrive when the window is already gone.
 */
#include "InfluenceTechnologyWin.h"

#include "CityFigures.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "Movie.h"
#include "RowRecord.h"
#include "StoryInfo.h"
#include "util/NumberText.h"
#include "WindowRegistry.h"
#include "util/MultiLoader.h"
#include "util/RowList.h"

#include <algorithm>
#include <cmath>

const QString InfluenceTechnologyWin::URL_SWF_PATH = QStringLiteral("swfs/win/influencetechnology");
const QString InfluenceTechnologyWin::URL_ITEM = QStringLiteral("swfs/item/influencetechnologyitem");

InfluenceTechnologyWin::InfluenceTechnologyWin(QQuickItem *container, const QString &influenceId)
    : GameWin(container, URL_SWF_PATH), nInfluenceID(influenceId), arrTechnology(technologyEntries(influenceId))
{
    setObjectName(QStringLiteral("InfluenceTechnologyWin"));
    // Comes last because fillSkin draws from arrTechnology, which the initialiser list has filled
    // by now.
    startWindow();
}

namespace {
// A number from a decoded JSON value; nothing or text that is no number counts as 0.
double numberOf(const QVariant &v)
{
    // The texts "nan" and "inf" convert with ok set to true, so the finite test is needed as well;
    // a NaN would make the later comparisons of level and money come out false.
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}
} // namespace

QList<QVariantMap> InfluenceTechnologyWin::technologyEntries(const QString &influenceId)
{
    QList<QVariantMap> out;
    const Influence influence = GlobalConstant::getInfluence(influenceId);
    if (!influence || !GlobalConstant::dataStoryInfo)
        return out;
    const QStringList researched = influence.getInfluenceTechnology();
    const double level = influence.getManagementValue(QStringLiteral("tech_lv"));
    const double money = influence.Money();
    for (const RowRecordPtr &row : GlobalConstant::dataStoryInfo->getAllInfluenceTechnology()) {
        const QVariant culture = row->value(QStringLiteral("CultureID"));
        // A missing or null culture drops the row, while an empty text passes the next test too
        // and opens the technology to every culture.
        if (!culture.isValid() || culture.isNull())
            continue;
        const QString cultureId = culture.toString();
        if (!cultureId.isEmpty() && cultureId != influence.CultureID())
            continue;
        // A condition that does not read as a record keeps the technology out of the grid.
        const QVariant decoded = row->value(QStringLiteral("ExtraCondition"));
        if (decoded.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap condition = decoded.toMap();
        const bool hasLevel = condition.contains(QStringLiteral("technology"));
        // Without a level in the condition the requirement is 0, although the entry shows level 1.
        // Fractions are cut off, so 2.9 asks for level 2.
        const double required = hasLevel ? std::trunc(numberOf(condition.value(QStringLiteral("technology")))) : 0;
        QVariantMap entry{{QStringLiteral("id"), row->value(QStringLiteral("ID")).toString()},
                          {QStringLiteral("name"), row->value(QStringLiteral("Name")).toString()},
                          {QStringLiteral("icon"), row->value(QStringLiteral("Thumb")).toString()},
                          {QStringLiteral("level"), hasLevel ? required : 1.0}};
        // Researched technologies are taken before the level test, so they stay in the grid even
        // when the influence's level is below the requirement.
        if (researched.contains(entry.value(QStringLiteral("id")).toString())) {
            entry.insert(QStringLiteral("money"), 0.0);
            entry.insert(QStringLiteral("status"), 1);
            out.append(entry);
            continue;
        }
        if (level < required)
            continue;
        // A negative price counts as 0. With 500 in money, a price of 500 gives status 2 and a
        // price of 501 gives status 3.
        const double cost = std::max(0.0, numberOf(condition.value(QStringLiteral("money"))));
        entry.insert(QStringLiteral("money"), cost);
        entry.insert(QStringLiteral("status"), money >= cost ? 2 : 3);
        out.append(entry);
    }
    return out;
}

void InfluenceTechnologyWin::fillSkin()
{
    // Built once; a later fillSkin only lays out again. The callbacks look arrTechnology up at
    // each call, so a replaced array needs no new wiring, only the rebuild in layout.
    if (!m_cells) {
        m_cells = new RowList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")),
                              QSizeF(CELL_WIDTH, CELL_HEIGHT), URL_ITEM, this);
        m_cells->setColumns(3);
        m_cells->onFill = [this](int i, QQuickItem *cell) {
            if (i < 0 || i >= arrTechnology.size())
                return;
            const QVariantMap &e = arrTechnology.at(i);
            GlobalConstant::setText(DisplayTree::part(cell, QStringLiteral("technology_name")), e.value(QStringLiteral("name")).toString());
            GlobalConstant::setText(DisplayTree::part(cell, QStringLiteral("level")),
                                    CityFigures::plain(e.value(QStringLiteral("level")).toDouble()));
            // The status doubles as the frame number of the cell's movie, so its values 1 to 3
            // must stay in step with the frames.
            if (auto *status = qobject_cast<Movie *>(DisplayTree::part(cell, QStringLiteral("status"))))
                status->gotoAndStop(e.value(QStringLiteral("status")).toInt());
            if (QQuickItem *icon = DisplayTree::part(cell, QStringLiteral("icon"))) {
                // The reset stands before the path test so that it also happens for an entry
                // without an icon.
                MultiLoader::resetHolder(icon);
                const QString path = e.value(QStringLiteral("icon")).toString();
                if (!path.isEmpty())
                    new MultiLoader(GlobalConstant::getFilePath2(path), icon, 0, 0, 200, 174);
            }
        };
        m_cells->onTap = [this](int i, const QPointF &) { onCellTap(i); };
    }
    layout();
}

void InfluenceTechnologyWin::layout()
{
    if (auto *badge = qobject_cast<Movie *>(part(QStringLiteral("level")))) {
        if (const Influence influence = GlobalConstant::getInfluence(nInfluenceID)) {
            const int level = int(influence.getManagementValue(QStringLiteral("tech_lv")));
            if (level > 0) {
                // Levels 1 to 5 pick the frame of the same number and higher ones stop at 5, so
                // level 7 shows frame 5. At 0 or below the badge turns transparent; when the
                // influence is not found it is left as it was.
                badge->gotoAndStop(std::min(level, 5));
                badge->setOpacity(1);
            } else {
                badge->setOpacity(0);
            }
        }
    }
    if (m_cells)
        m_cells->rebuild(int(arrTechnology.size()));
}

void InfluenceTechnologyWin::initButtonEvent()
{
    wireButton(QStringLiteral("condition"),
               [this] { WindowRegistry::open(QStringLiteral("EvaluatorTechnologyWin"), {nInfluenceID}); });
}

void InfluenceTechnologyWin::onCellTap(int index)
{
    if (index < 0 || index >= arrTechnology.size())
        return;
    const QVariantMap e = arrTechnology.at(index);
    const QString name = e.value(QStringLiteral("name")).toString();
    const double cost = e.value(QStringLiteral("money")).toDouble();
    const QString costText = NumberText::amount(cost);
    // Two cases share this text: status 3 shows it at once, status 2 only if the money no longer
    // suffices at the answer. A researched cell falls to the default and its tap does nothing.
    const QString shortText = QStringLiteral("研发") + name + QStringLiteral("需势力科技达到")
                              + CityFigures::plain(e.value(QStringLiteral("level")).toDouble())
                              + QStringLiteral("级，并花费金钱") + costText + QStringLiteral("。");
    switch (e.value(QStringLiteral("status")).toInt()) {
    case 2: {
        const QString id = e.value(QStringLiteral("id")).toString();
        // The question can outlive the window. The answer therefore holds a guarded pointer, which
        // becomes null on deletion, and its own copies of the ids, the price and the text; the
        // purchase itself needs only those copies.
        QPointer<InfluenceTechnologyWin> self(this);
        const QString influenceId = nInfluenceID;
        GlobalConstant::addInformationWin(2, QStringLiteral("是否花费金钱") + costText + QStringLiteral("研发") + name + QStringLiteral("？"),
                                          false, QString(), [self, id, cost, influenceId, shortText] {
                                              // Everything is tested again at the answer; the
                                              // technology is added first, then paid for.
                                              const Influence influence = GlobalConstant::getInfluence(influenceId);
                                              if (influence && !id.isEmpty()
                                                  && !influence.getInfluenceTechnology().contains(id)) {
                                                  if (influence.Money() < cost) {
                                                      if (self)
                                                          self->arrTechnology = technologyEntries(influenceId);
                                                      GlobalConstant::addInformationWin(1, shortText);
                                                  } else {
                                                      influence.addTechnology(id);
                                                      influence.setMoney(-cost);
                                                      if (GlobalConstant::myMainGame)
                                                          GlobalConstant::myMainGame->refreshInfluenceMoney();
                                                  }
                                              }
                                              if (self) {
                                                  // Runs after each answer that reaches this callback,
                                                  // bought or not, because one purchase can move other
                                                  // cells from status 2 to 3.
                                                  self->arrTechnology = technologyEntries(influenceId);
                                                  self->layout();
                                              }
                                          });
        break;
    }
    case 3:
        GlobalConstant::addInformationWin(1, shortText);
        break;
    default:
        break;
    }
}

void InfluenceTechnologyWin::onRemoveFromStage()
{
    if (m_cells)
        m_cells->clear();
}
