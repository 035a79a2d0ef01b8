/*
 * Runs the choices for a new army, whose state lives in m_raise; the window itself keeps only the
 * city, the callback and a switch flag. Each pick or mark changes m_raise first, and the refresh
 * methods then redraw from its candidate, so the skin is never the source of a value. The mode,
 * fixed at construction, decides which controls are wired and which texts and marks are drawn.
 * Confirm checks, raises, runs the callback and then closes.
 */
#include "RaiseArmyWin.h"

#include "ArmyGroup.h"
#include "ArmyPanel.h"
#include "DisplayTree.h"
#include "City.h"
#include "Influence.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "SetAirArmyWin.h"
#include "SetLandArmyWin.h"
#include "SetNavyArmyWin.h"
#include "TapArea.h"
#include "WindowRegistry.h"
#include "win/InputKeyboardWin.h"
#include "win/SelectItem2MapWin.h"

#include <QPointer>

// startWindow() is not called here; a subclass has to call it in its own constructor, as
// SetAirArmyWin does.
RaiseArmyWin::RaiseArmyWin(QQuickItem *container, const QString &skinName, const QString &cityId, int mode,
                           Callback callback)
    : GameWin(container, QStringLiteral("swfs/win/") + skinName), nCityID(cityId), nFunction(std::move(callback)),
      m_raise(cityId, mode)
{
}

// A mode other than 1 and 2 opens the land window.
RaiseArmyWin *RaiseArmyWin::open(int mode, QQuickItem *container, const QString &cityId, Callback callback)
{
    switch (mode) {
    case 1: return new SetNavyArmyWin(container, cityId, std::move(callback));
    case 2: return new SetAirArmyWin(container, cityId, std::move(callback));
    default: return new SetLandArmyWin(container, cityId, std::move(callback));
    }
}

void RaiseArmyWin::fillSkin()
{
    QQuickItem *s = skin();
    ArmyPanel::blockTaps(s);
    ArmyPanel::setText(s, QStringLiteral("title"), QStringLiteral("组建部队"));
    DisplayTree::setVisible(ArmyPanel::find(s, QStringLiteral("hero_details")), false);
    const City city = GlobalConstant::getCity(nCityID);
    const int mode = m_raise.mode();
    const struct { int kind; const char *name; } switches[] = {{0, "set_land"}, {1, "set_navy"}, {2, "set_air"}};
    for (const auto &sw : switches) {
        // The switch for the window's own mode is left as the skin has it, and initButtonEvent()
        // does not wire it either.
        if (sw.kind == mode)
            continue;
        const int can = sw.kind == 0 ? city.isLand() : sw.kind == 1 ? city.isNavy() : city.isAir();
        if (can <= 0) {
            // The switch is removed, not hidden; initButtonEvent() wires a switch only when it can
            // find it.
            if (QQuickItem *p = ArmyPanel::find(s, QString::fromLatin1(sw.name)))
                DisplayTree::remove(p);
        }
    }
    refreshGroupPanel();
    refreshMarks();
}

// refreshCount() comes first, so that the panel and the figures are drawn from the state it
// leaves. The hero_details button shows only when fillGroupPanel() answers true.
void RaiseArmyWin::refreshGroupPanel()
{
    QQuickItem *s = skin();
    m_raise.refreshCount();
    const bool leader = ArmyPanel::fillGroupPanel(s, m_raise.candidate());
    DisplayTree::setVisible(ArmyPanel::find(s, QStringLiteral("hero_details")), leader);
    refreshStatistics();
}

void RaiseArmyWin::refreshStatistics()
{
    QQuickItem *s = skin();
    const Army &a = m_raise.candidate();
    ArmyPanel::fillFigures(s, a, false);
    // Only navy has a typed name to show. Land shows its style through the marks of
    // refreshMarks(), so it gets no style text here.
    if (m_raise.mode() == 1)
        ArmyPanel::setText(s, QStringLiteral("army_name"), a.Name());
    if (m_raise.mode() != 0)
        ArmyPanel::setText(s, QStringLiteral("army_style"), a.ArmyStyle().isEmpty() ? QString() : a.getArmyStyleName());
}

// Each mode draws only the marks it offers: style for land alone, special for land and air,
// strength for all three.
void RaiseArmyWin::refreshMarks()
{
    QQuickItem *s = skin();
    const Army &a = m_raise.candidate();
    if (m_raise.mode() == 0)
        ArmyPanel::setMarks(s, QStringLiteral("army_style"), ArmyPanel::markOf(a, 9));
    if (m_raise.mode() != 1)
        ArmyPanel::setMarks(s, QStringLiteral("army_special"), ArmyPanel::markOf(a, 10));
    ArmyPanel::setMarks(s, QStringLiteral("army_strength"), ArmyPanel::markOf(a, 11));
}

void RaiseArmyWin::onSelectGroup()
{
    const City city = GlobalConstant::getCity(nCityID);
    if (!city || !city.nInfluence())
        return;
    const QVariantList items = m_raise.groupItems();
    if (items.isEmpty()) {
        GlobalConstant::addInformationWin(1, m_raise.noGroupMessage());
        return;
    }
    // The picker is a window of its own and may answer after this one is gone. The QPointer is
    // then null and the answer is dropped; a captured plain pointer would dangle.
    QPointer<RaiseArmyWin> self(this);
    new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择军团"), items, [self](const QVariantList &picked) {
        if (!self || picked.isEmpty())
            return;
        self->m_raise.setGroup(picked.first().toMap().value(QStringLiteral("id")).toString());
        self->refreshGroupPanel();
    });
}

// For land, arm is the tapped slot, 1 to 4; navy and air pass 0. The same number goes back into
// setStyle() with the pick.
void RaiseArmyWin::onSelectStyle(int arm)
{
    const int mode = m_raise.mode();
    const City city = GlobalConstant::getCity(nCityID);
    if (!city || !city.nInfluence())
        return;
    const QVariantList items = m_raise.styleItems(arm);
    // Only land stops silently on an empty list; navy and air open the picker all the same.
    if (mode == 0 && items.isEmpty())
        return;
    const QString title = mode == 0 ? QStringLiteral("选择兵种") : mode == 1 ? QStringLiteral("选择战舰") : QStringLiteral("选择战机");
    QPointer<RaiseArmyWin> self(this);
    new SelectItem2MapWin(GlobalConstant::winContainer, title, items, [self, arm](const QVariantList &picked) {
        if (!self || picked.isEmpty())
            return;
        self->m_raise.setStyle(picked.first().toMap().value(QStringLiteral("id")).toString(), arm);
        // Both redraws are needed: a land style appears as a mark, a navy or air style as text
        // among the figures.
        self->refreshMarks();
        self->refreshStatistics();
    });
}

void RaiseArmyWin::onSelectName()
{
    QQuickItem *field = part(QStringLiteral("army_name"));
    QPointer<RaiseArmyWin> self(this);
    new InputKeyboardWin(GlobalConstant::winContainer, field, QString(), [self](const QString &text) {
        if (!self)
            return;
        self->m_raise.setName(text);
        // The name is redrawn from the candidate, so the field shows what setName() kept, not the
        // raw input.
        self->refreshStatistics();
    });
}

// The window stays open after a failed check, an empty message or a message without storing, so
// the choices can be corrected. It closes only once the army is stored.
void RaiseArmyWin::onConfirm()
{
    if (m_raise.isDone())
        return;
    const QString failed = m_raise.check();
    if (!failed.isEmpty()) {
        GlobalConstant::addInformationWin(1, failed);
        return;
    }
    bool stored = false;
    const QString message = m_raise.raise(&stored);
    if (message.isEmpty())
        return;
    GlobalConstant::addInformationWin(1, message);
    if (!stored)
        return;
    // Calling a local copy keeps the function object alive until the call returns, whatever
    // happens to nFunction meanwhile.
    const Callback callback = nFunction;
    if (callback)
        callback();
    Dispose();
}

// The flag stops a second tap from opening another sibling. Only the city and the callback pass
// over; group, style and marks chosen here are not carried along.
void RaiseArmyWin::switchTo(int mode)
{
    if (m_switched)
        return;
    m_switched = true;
    open(mode, GlobalConstant::winContainer, nCityID, nFunction);
    Dispose();
}

// A control that is missing or already has a TapArea is skipped, so wiring the same name twice
// does not make one tap act twice.
void RaiseArmyWin::wireTapOnly(const QString &name, std::function<void()> onTap)
{
    QQuickItem *control = part(name);
    if (!control || TapArea::find(control))
        return;
    TapArea *area = TapArea::cover(control);
    // Passing this as the context ends the connection with the window, which the lambda relies on.
    connect(area, &TapArea::tapped, this, [this, onTap = std::move(onTap)] {
        if (!isOnStage())
            return;
        GlobalConstant::clickMusicEffect();
        onTap();
    });
}

void RaiseArmyWin::initButtonEvent()
{
    const int mode = m_raise.mode();
    wireButton(QStringLiteral("select_group"), [this] { onSelectGroup(); });
    wireButton(QStringLiteral("hero_details"), [this] {
        // A candidate without a group, or a group without a leader, gives a null hero and the tap
        // does nothing.
        const ArmyGroup g = m_raise.candidate().nArmyGroup();
        if (const Hero h = g ? g.Leader() : Hero())
            WindowRegistry::open(QStringLiteral("HeroDetailsWin"), {QStringList{h.HeroID()}, g.InfluenceID(), 0});
    });
    if (mode == 0) {
        // n is captured by value, because the handler runs long after the loop has ended.
        for (int n = 1; n <= 4; ++n)
            wireTapOnly(QStringLiteral("army_style%1").arg(n), [this, n] { onSelectStyle(n); });
    } else {
        wireTapOnly(mode == 1 ? QStringLiteral("select_boat") : QStringLiteral("select_style"), [this] { onSelectStyle(0); });
    }
    if (mode == 1)
        wireTapOnly(QStringLiteral("select_name"), [this] { onSelectName(); });
    if (mode != 1) {
        for (int n = 1; n <= 4; ++n)
            wireTapOnly(QStringLiteral("army_special%1").arg(n), [this, n] {
                // Redraws only when setSpecial() reports true; the figures follow the marks
                // because both are read from the candidate.
                if (m_raise.setSpecial(n)) {
                    refreshMarks();
                    refreshStatistics();
                }
            });
    }
    for (int n = 1; n <= 4; ++n)
        wireTapOnly(QStringLiteral("army_strength%1").arg(n), [this, n] {
            if (m_raise.setStrength(n)) {
                refreshMarks();
                refreshStatistics();
            }
        });
    // Walks the same three kinds as fillSkin(); a switch that was taken out is not found and is
    // passed over.
    for (int k = 0; k < 3; ++k) {
        if (k == mode)
            continue;
        const QString name = k == 0 ? QStringLiteral("set_land") : k == 1 ? QStringLiteral("set_navy") : QStringLiteral("set_air");
        if (QQuickItem *p = ArmyPanel::find(skin(), name))
            wireControl(this, p, [this] { return isOnStage(); }, [this, k] { switchTo(k); });
    }
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
    wireButton(QStringLiteral("confirm"), [this] { onConfirm(); });
}
