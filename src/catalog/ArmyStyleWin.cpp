/*
 * Shows a list of army styles beside a panel with the details of the chosen one. The constructor
 * filters the styles once; rows, their skins and the models then load through callbacks, so the
 * handlers check what has arrived before touching it. A tap on a row leads to
 * setArmyStyleChosen(), which refills the panel and starts a model load that ends in
 * onModelArrived(), where the attack replay timer is started. A generation counter sorts out late
 * loads, and m_done lets the window be left only once, by a go button or by a successful confirm.
 */
#include "ArmyStyleWin.h"

#include "DisplayTree.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "Movie.h"
#include "util/NumberText.h"
#include "RowTapList.h"
#include "RowWrapper.h"
#include "StoryInfo.h"
#include "util/MultiLoader.h"

#include "GetAirArmyStyleWin.h"
#include "GetLandArmyStyleWin.h"
#include "GetNavyArmyStyleWin.h"
#include "ShowAirArmyStyleWin.h"
#include "ShowLandArmyStyleWin.h"
#include "ShowNavyArmyStyleWin.h"

namespace {
// The panel texts a kind fills (and clears); the others it leaves alone.
QStringList panelTexts(ArmyStyleFilter::Kind kind)
{
    switch (kind) {
    case ArmyStyleFilter::Kind::Land:
        return {QStringLiteral("style_name"), QStringLiteral("attack"), QStringLiteral("defense"), QStringLiteral("attack_speed"),
                QStringLiteral("attack_range"), QStringLiteral("blood"), QStringLiteral("hurt")};
    case ArmyStyleFilter::Kind::Navy:
        return {QStringLiteral("style_name"), QStringLiteral("attack"), QStringLiteral("defense"), QStringLiteral("attack_speed"),
                QStringLiteral("attack_range"), QStringLiteral("blood")};
    case ArmyStyleFilter::Kind::Air:
        return {QStringLiteral("style_name"), QStringLiteral("attack"), QStringLiteral("attack_speed")};
    }
    return {};
}
} // namespace

// A tool ignores styleId and starts with nothing chosen, so confirming before a tap on a row only
// asks for a choice. The owned set is taken here, once, and the list is not filtered again while
// the window lives.
ArmyStyleWin::ArmyStyleWin(QQuickItem *container, const QString &swf, Kind kind, bool tool, const QString &styleId,
                           const QString &influenceId, Callback callback)
    : GameWin(container, swf), m_kind(kind), m_tool(tool), nInfluenceID(influenceId), nFunction(std::move(callback)),
      nChosenStyle(tool ? QString() : styleId)
{
    arrArmyStyle = ArmyStyleFilter::list(kind, tool ? ArmyStyleFilter::ownedBy(influenceId) : QSet<QString>());
    m_list = new RowTapList(this);
    m_list->onChosen = [this](int i) {
        if (i >= 0 && i < arrArmyStyle.size())
            setArmyStyleChosen(arrArmyStyle.at(i));
    };
}

QSizeF ArmyStyleWin::cellSize() const
{
    // Both layouts fill the same width: 3 x 254 and 2 x 381 are each 762. A change to a cell width
    // or to columns() has to keep the two in step.
    return m_kind == Kind::Land ? QSizeF(254, 237) : QSizeF(381, 80);
}

int ArmyStyleWin::columns() const
{
    return m_kind == Kind::Land ? 3 : 2;
}

QString ArmyStyleWin::rowSkin() const
{
    // Navy and air share one row skin.
    return m_kind == Kind::Land ? QStringLiteral("swfs/item/getlandarmystyleitem") : QStringLiteral("swfs/item/getnavyarmystyleitem");
}

QString ArmyStyleWin::modelPath(const QString &styleId)
{
    return QStringLiteral("swfs/army/") + styleId;
}

QQuickItem *ArmyStyleWin::row(int index) const
{
    return m_list->row(index);
}

QQuickItem *ArmyStyleWin::panelModel() const
{
    QQuickItem *icon = part(QStringLiteral("icon"));
    return icon && !icon->childItems().isEmpty() ? icon->childItems().first() : nullptr;
}

void ArmyStyleWin::fillSkin()
{
    // Hidden until a chosen style names a hit pattern the clip has; the navy panel does not use
    // this part.
    if (m_kind != Kind::Navy) {
        DisplayTree::setAlpha(part(QStringLiteral("hit_range")), 0);
        DisplayTree::setVisible(part(QStringLiteral("hit_range")), false);
    }
    // A catalogue shows its choice again (its model plays once more); a tool keeps the panel.
    if (!m_tool && !nChosenStyle.isEmpty() && GlobalConstant::dataStoryInfo)
        setArmyStyleChosen(GlobalConstant::dataStoryInfo->getArmyStyle(nChosenStyle));
    refreshArmyStyle();
}

void ArmyStyleWin::refreshArmyStyle()
{
    const QString skinFile = GlobalConstant::getFilePath2(rowSkin() + QStringLiteral(".qml"));
    const QSizeF cell = cellSize();
    // The builder gives each holder a slot named "item", the name onLoadItemComplete() looks up.
    // The load callback carries no row index, which is why that handler goes through all rows.
    m_list->rebuild(part(QStringLiteral("content")), part(QStringLiteral("contentmask")), int(arrArmyStyle.size()), cell,
                    columns(), [this, skinFile, cell](QQuickItem *holder, int) {
                        auto *slot = new QQuickItem(holder);
                        slot->setObjectName(QStringLiteral("item"));
                        slot->setSize(cell);
                        new MultiLoader(skinFile, slot, 0, 0, cell.width(), cell.height(), 1, 0,
                                        [this] { onLoadItemComplete(); }, this);
                    });
}

void ArmyStyleWin::onLoadItemComplete()
{
    // Runs whenever a row skin arrives, in whatever order. If the skin of row 1 of three comes
    // first, rows 0 and 2 still have empty slots and are passed over, row 1 is filled and marked
    // with klFilled, and later arrivals skip it. Without the mark each arrival would load the land
    // models of the finished rows again.
    for (int i = 0; i < m_list->rowCount(); ++i) {
        QQuickItem *holder = m_list->row(i);
        if (!holder || holder->property("klFilled").toInt() != 0)
            continue;
        QQuickItem *slot = DisplayTree::find(holder, QStringLiteral("item"));
        if (!slot || slot->childItems().isEmpty())
            continue;
        QQuickItem *rowSkinRoot = slot->childItems().first();
        const RowRecordPtr style = arrArmyStyle.value(i);
        if (!style)
            continue;
        if (m_kind == Kind::Land) {
            QQuickItem *icon = DisplayTree::find(rowSkinRoot, QStringLiteral("icon"));
            if (icon) {
                MultiLoader::resetHolder(icon);
                // The row may be destroyed before its model arrives. The guard is then null, and
                // the model helpers do nothing for a null holder.
                QPointer<QQuickItem> guard(icon);
                new MultiLoader(GlobalConstant::getFilePath2(modelPath(style->text(QStringLiteral("ID"))) + QStringLiteral(".qml")),
                                icon, 0, 0, 0, 0, 1, 0, [guard] {
                                    setModelBlood(guard);
                                    setModelStatus(guard);
                                }, this);
            }
        }
        GlobalConstant::setText(DisplayTree::find(rowSkinRoot, QStringLiteral("style_name")),
                                style->text(QStringLiteral("Style")));
        // Set as soon as the name is written and the model requested, not when the model has
        // arrived.
        holder->setProperty("klFilled", 1);
    }
}

// Empties the panel before looking at the style, so nothing of the former choice shows beside the
// new one. A null style therefore leaves a blank panel, but nChosenStyle keeps its former value.
void ArmyStyleWin::setArmyStyleChosen(const RowRecordPtr &style)
{
    QQuickItem *icon = part(QStringLiteral("icon"));
    MultiLoader::resetHolder(icon);
    // Raised even for a null style, so a model still loading for the former choice is ignored when
    // it arrives.
    ++m_modelGeneration;
    QQuickItem *hit = m_kind == Kind::Navy ? nullptr : part(QStringLiteral("hit_range"));
    DisplayTree::setAlpha(hit, 0);
    DisplayTree::setVisible(hit, false);
    for (const QString &t : panelTexts(m_kind))
        GlobalConstant::setText(part(t), QString());
    if (!style)
        return;
    nChosenStyle = style->text(QStringLiteral("ID"));
    if (icon) {
        const QString file = GlobalConstant::getFilePath2(modelPath(nChosenStyle) + QStringLiteral(".qml"));
        const quint64 generation = m_modelGeneration;
        // Tells only whether a path was found. With an empty path the loader is still created, but
        // onModelArrived() then does not start the replay timer.
        const bool exists = !file.isEmpty();
        new MultiLoader(file, icon, 0, 0, 0, 0, 1, 0, [this, generation, exists] { onModelArrived(generation, exists); }, this);
    }
    if (hit) {
        const QString label = RowWrapper::has(style, QStringLiteral("HitRange")) ? style->text(QStringLiteral("HitRange")) : QString();
        // The pattern stays hidden unless HitRange is present, not empty and a frame label of the
        // clip; otherwise the clip would show a frame that does not belong to this style.
        if (!label.isEmpty() && GlobalConstant::isFrameLabel(hit, label)) {
            if (auto *m = qobject_cast<Movie *>(hit))
                m->gotoAndStop(label);
            DisplayTree::setVisible(hit, true);
            DisplayTree::setAlpha(hit, 1);
        }
    }
    // A column the record lacks leaves its text blank, as cleared above. The parts written from
    // here on must also be listed in panelTexts() for the kind, or a style without the column
    // would keep the former style's figure.
    auto put = [&](const QString &partName, const QString &column) {
        if (RowWrapper::has(style, column))
            GlobalConstant::setText(part(partName), NumberText::plain(style->value(column)));
    };
    if (m_kind == Kind::Land) {
        put(QStringLiteral("style_name"), QStringLiteral("Style"));
    } else {
        // Navy and air names carry their type in front: type A and style B give "A·B", and B alone
        // when the type record is not found.
        const RowRecordPtr type = GlobalConstant::dataStoryInfo
            ? GlobalConstant::dataStoryInfo->getArmyStyleType(style->text(QStringLiteral("Type")))
            : RowRecordPtr();
        const QString name = style->text(QStringLiteral("Style"));
        GlobalConstant::setText(part(QStringLiteral("style_name")),
                                type ? type->text(QStringLiteral("Type")) + QStringLiteral("·") + name : name);
    }
    put(QStringLiteral("attack"), QStringLiteral("Attack"));
    put(QStringLiteral("attack_speed"), QStringLiteral("AttackSpeed"));
    if (m_kind != Kind::Air) {
        put(QStringLiteral("defense"), QStringLiteral("Defense"));
        put(QStringLiteral("attack_range"), QStringLiteral("MaxAttackRange"));
        put(QStringLiteral("blood"), QStringLiteral("Blood"));
    }
    if (m_kind == Kind::Land)
        put(QStringLiteral("hurt"), QStringLiteral("Hurt"));
}

// If style A is chosen under generation 1 and B under 2 before A has loaded, A's callback brings
// 1, differs from the counter and is dropped.
void ArmyStyleWin::onModelArrived(quint64 generation, bool fileExists)
{
    // Only the model of the latest choice counts, and only while the window is shown.
    if (generation != m_modelGeneration || !isOnStage())
        return;
    QQuickItem *icon = part(QStringLiteral("icon"));
    setModelAttack(icon);
    setModelBlood(icon);
    setModelStatus(icon);
    if (m_kind == Kind::Navy)
        setModelDirection(icon);
    if (!fileExists)
        return;
    // The timer is made at the first arrival and reused. One already running is not restarted, so
    // after a new choice the next replay may come sooner than REPLAY_MS; the new model has had its
    // first attack from the call above.
    if (!nAttackTimer) {
        nAttackTimer = new GameTimer(REPLAY_MS, false, this);
        connect(nAttackTimer, &GameTimer::timeout, this, &ArmyStyleWin::onAttackTimerHandle);
        nAttackTimer->start();
    } else if (!nAttackTimer->isActive()) {
        nAttackTimer->start();
    }
}

void ArmyStyleWin::onAttackTimerHandle()
{
    // Looks the holder up at each tick, so the replay goes to whichever model is in the panel now,
    // and to none while it is empty.
    setModelAttack(part(QStringLiteral("icon")));
}

namespace {
QQuickItem *modelOf(QQuickItem *holder)
{
    return holder && !holder->childItems().isEmpty() ? holder->childItems().first() : nullptr;
}
} // namespace

void ArmyStyleWin::setModelAttack(QQuickItem *holder)
{
    QQuickItem *model = modelOf(holder);
    QQuickItem *up = model ? DisplayTree::find(model, QStringLiteral("mModule.upBody")) : nullptr;
    if (!up)
        return;
    // Only the direct children of upBody are played, and from frame 2, so a replay restarts an
    // attack that is still running.
    for (QQuickItem *c : up->childItems())
        if (auto *m = qobject_cast<Movie *>(c))
            m->gotoAndPlay(2);
}

void ArmyStyleWin::setModelBlood(QQuickItem *holder)
{
    QQuickItem *model = modelOf(holder);
    if (!model)
        return;
    // Both bars are made transparent rather than removed, since this is a preview and not a unit
    // in battle.
    DisplayTree::setAlpha(DisplayTree::find(model, QStringLiteral("mArmyBlood")), 0);
    DisplayTree::setAlpha(DisplayTree::find(model, QStringLiteral("mArmyMorale")), 0);
}

void ArmyStyleWin::setModelStatus(QQuickItem *holder)
{
    QQuickItem *model = modelOf(holder);
    if (auto *m = model ? qobject_cast<Movie *>(DisplayTree::find(model, QStringLiteral("mMoveStatus"))) : nullptr)
        m->gotoAndStop(1);
}

void ArmyStyleWin::setModelDirection(QQuickItem *holder)
{
    QQuickItem *model = modelOf(holder);
    if (!model)
        return;
    QQuickItem *up = DisplayTree::find(model, QStringLiteral("mModule.upBody"));
    if (up && !up->childItems().isEmpty()) {
        // The angle is set, not added, so calling this again on the same model leaves it at 90
        // degrees. The origin is the centre so that each part turns in place; the upper body is
        // turned only when it has children.
        up->setTransformOrigin(QQuickItem::Center);
        up->setRotation(90);
    }
    if (QQuickItem *down = DisplayTree::find(model, QStringLiteral("mModule.downBody"))) {
        down->setTransformOrigin(QQuickItem::Center);
        down->setRotation(90);
    }
}

void ArmyStyleWin::initButtonEvent()
{
    // A window wires the buttons of its two sibling kinds but not its own, and only a tool wires
    // confirm.
    const bool land = m_kind == Kind::Land, navy = m_kind == Kind::Navy;
    if (!land)
        wireButton(QStringLiteral("go_land"), [this] { goTo(Kind::Land); });
    if (!navy)
        wireButton(QStringLiteral("go_navy"), [this] { goTo(Kind::Navy); });
    if (m_kind != Kind::Air)
        wireButton(QStringLiteral("go_air"), [this] { goTo(Kind::Air); });
    if (m_tool)
        wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
}

void ArmyStyleWin::goTo(Kind kind)
{
    // Stops a second tap from opening a second sibling. The flag is set only after the new window
    // exists, so the return for a missing player influence leaves this one usable.
    if (m_done)
        return;
    QQuickItem *c = GlobalConstant::winContainer;
    if (m_tool) {
        // A tool's sibling is always for the player's influence.
        if (!GlobalConstant::getInfluence(GlobalConstant::InfluenceID)) {
            GlobalConstant::addInformationWin(1, QStringLiteral("请先选择玩家势力。"));
            return;
        }
        const QString id = GlobalConstant::InfluenceID;
        if (kind == Kind::Land)
            new GetLandArmyStyleWin(c, id);
        else if (kind == Kind::Navy)
            new GetNavyArmyStyleWin(c, id);
        else
            new GetAirArmyStyleWin(c, id);
    } else {
        if (kind == Kind::Land)
            new ShowLandArmyStyleWin(c);
        else if (kind == Kind::Navy)
            new ShowNavyArmyStyleWin(c);
        else
            new ShowAirArmyStyleWin(c);
    }
    m_done = true;
    Dispose();
}

void ArmyStyleWin::onConfirmClickHandle()
{
    if (m_done || !m_tool)
        return;
    if (nChosenStyle.isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请选择兵种。"));
        return;
    }
    const RowRecordPtr style = GlobalConstant::dataStoryInfo ? GlobalConstant::dataStoryInfo->getArmyStyle(nChosenStyle) : RowRecordPtr();
    const QString name = style ? style->text(QStringLiteral("Style")) : QString();
    const Influence influence = GlobalConstant::getInfluence(nInfluenceID);
    // The name is tested first, so a style without a record or a name is never added. On failure
    // m_done stays false and the player can choose again.
    if (name.isEmpty() || !influence.addArmyStyle(nChosenStyle)) {
        GlobalConstant::addInformationWin(1, QStringLiteral("增加兵种失败。"));
        return;
    }
    // Set before the callback runs, so a confirm or go button reached from inside it does nothing.
    m_done = true;
    GlobalConstant::addInformationWin(1, QStringLiteral("成功增加兵种【") + name + QStringLiteral("】。"));
    // The callback may destroy this window, so Dispose() is called only if it is still there.
    QPointer<ArmyStyleWin> self(this);
    if (nFunction)
        nFunction();
    if (self)
        Dispose();
}

void ArmyStyleWin::onRemoveFromStage()
{
    // Makes the callbacks of models still loading for the panel outdated, so none of them starts
    // the timer again after it is stopped here. The timer is null if no model ever arrived.
    ++m_modelGeneration;
    if (nAttackTimer)
        nAttackTimer->stop();
    m_list->dispose();
}
