/*
 * Turns one influence into ready display text for its profile and prepares a thumb map movie
 * around its cities. The figures come from the influence record, with the army style count taken
 * while the global player ID is briefly swapped. The map is dressed in one pass over the story's
 * cities that also collects the influence's own IDs; the box around those markers then goes
 * through fitBox, and the result is applied to the movie's root. No state is kept between calls.
 */
#include "InfluencePreview.h"

#include "City.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"
#include "util/NumberText.h"
#include "util/ThumbMapMovie.h"

#include <QQuickItem>

#include <cmath>

// Rounds down before formatting: 1234.9 is shown as 1234.
QString InfluencePreview::plainNumber(double value)
{
    return NumberText::amount(std::floor(value));
}

int InfluencePreview::playerArmyStyleCount(const QString &influenceId)
{
    // The style list of the game's rules, asked as if the influence were the player's
    // (one thread; nothing runs in between, and the player's ID is put back at once).
    const QString saved = GlobalConstant::InfluenceID;
    // There is no way out between this line and the restore; an early return added here would
    // leave the wrong player ID behind.
    GlobalConstant::InfluenceID = influenceId;
    const int n = int(GlobalConstant::getInfluence(influenceId).getInfluenceArmyStyle().size());
    GlobalConstant::InfluenceID = saved;
    return n;
}

InfluencePreview::Figures InfluencePreview::figures(const QString &influenceId)
{
    Figures f;
    const Influence inf = GlobalConstant::getInfluence(influenceId);
    // Without a record the default Figures go back, exists false and the texts empty, so callers
    // test exists first.
    if (!inf)
        return f;
    f.exists = true;
    f.name = inf.InfluenceName();
    if (const Hero leader = inf.Leader()) {
        f.leaderId = leader.HeroID();
        f.leaderName = leader.FullName();
    }
    f.city = QString::number(inf.getInfluenceCity().size());
    f.hero = QString::number(inf.getInfluenceHero().size());
    f.money = plainNumber(inf.Money());
    f.people = plainNumber(inf.getPeopleCount());
    // The level is at least 1 and loses its fraction: 0 gives "lv1", 3.7 gives "lv3".
    f.technology = QStringLiteral("lv") + QString::number(qint64(std::max(1.0, inf.getManagementValue(QStringLiteral("tech_lv")))));
    f.armystyle = QString::number(playerArmyStyleCount(influenceId));
    f.intro = inf.Introduction();
    return f;
}

// Scales the box to nine tenths of the tighter side and centres it. A 100 x 100 box at (50, 20)
// gets scale 0.9 * min(4.91, 2.95) = 2.655, so x = 112.75 - 132.75 = -20 and y = 14.75 - 53.1 =
// -38.35.
InfluencePreview::Fit InfluencePreview::fitBox(const QRectF &box)
{
    Fit fit;
    const double w = std::floor(box.width());
    const double h = std::floor(box.height());
    // A side under one unit floors to 0 and would be a divisor; the scale then stays 1 and only
    // the position is worked out.
    if (w > 0 && h > 0)
        fit.scale = 0.9 * std::min(MAP_WIDTH / w, MAP_HEIGHT / h);
    fit.x = (MAP_WIDTH - w * fit.scale) / 2 - box.left() * fit.scale;
    fit.y = (MAP_HEIGHT - h * fit.scale) / 2 - box.top() * fit.scale;
    return fit;
}

void InfluencePreview::dressThumbMap(QQuickItem *root, const QString &influenceId)
{
    const Influence inf = GlobalConstant::getInfluence(influenceId);
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!root || !inf || !story || !ThumbMapMovie::mainCity(root))
        return;
    const QRgb colour = ThumbMapMovie::colourOf(inf.Color());
    QStringList own;
    for (const RowRecordPtr &row : story->getAllCity()) {
        const QString id = row->text(QStringLiteral("ID"));
        if (QQuickItem *o = ThumbMapMovie::overlay(root, id)) {
            o->setVisible(false);
            o->setOpacity(0);
            o->setEnabled(false);
        }
        QQuickItem *m = ThumbMapMovie::marker(root, id);
        if (m)
            m->setProperty("mouseEnabled", false);
        // A city is collected only when it has a marker, so the box is measured from clips the
        // movie really holds.
        if (m && row->text(QStringLiteral("InfluenceID")) == influenceId) {
            GlobalConstant::setMovieColor(m, colour);
            own.append(id);
        }
    }
    const QRectF box = ThumbMapMovie::cityBox(root, own);
    // No marker of the influence on the map: the movie is shown whole, fitted to the area.
    const QRectF target = box.isEmpty() ? QRectF(0, 0, root->width(), root->height()) : box;
    const Fit fit = fitBox(target);
    DisplayTree::setScale(root, fit.scale);
    root->setPosition(QPointF(fit.x, fit.y));
}
