#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>

// One layout check for every screen: whatever a window shows, after it has been laid out on
// a stage of a given size,
// - every text part shows its whole text: it is not elided, its laid-out lines stay inside
//   its own box, inside every clipping item above it (a scrolling list's mask counts across
//   the list, and along it only at the end the list shows: its top edge at the start, its
//   bottom edge at the end, since rows scroll out of it by design) and inside the stage;
// - no two texts are drawn over each other;
// - no text lies under a part that hides it (CoveredText): a shown item that paints, draws
//   no letters itself and comes after the text in drawing order, over the text's drawn glyph
//   box (its laid-out lines as its masks and the stage show them, not its whole box) by more
//   than 3 scene pixels both ways, or, if it is a thin rule or outline, running through the
//   letters (the middle 70 % of the lines' height) for more than 3 pixels. What hides is what
//   paints there with more than a quarter alpha after opacity (a scroll bar at 40 % does): a
//   picture's pixels (not a frame's clear window or a glow's faint edge), a rectangle's fill
//   or the strips of its outline, any other painting item by its box. Never counted: what is
//   drawn before the text, which is its ground (the button under its caption, a row's plate
//   or background, a badge behind its number; an ancestor counts only where the text is set
//   behind it with a negative z, since it is then drawn over it), other texts and edit lines
//   (the rule above), parts that paint nothing (input areas, a row's hit area), veils of a
//   quarter alpha or less, and a rule beside the letters in the lines' leading or descent;
// - no tappable part (an item that takes the left button, smaller than the stage and no
//   backdrop) lies under another part: at the middle of its shown area the press reaches it,
//   and nothing drawn after it paints there (texts are captions and never count; a part that
//   paints nothing itself, a row's hit area, is covered only by things outside its parent);
//   a tappable part that lies partly off the stage is reported as well;
// - the panel (the window's skin, when given) lies inside the stage.
// Items wholly off the stage (a drawer slid away) are not on screen and not checked.
//
// It works on any QQuickItem tree: the frame's windows, full-stage screens, the battle's
// display. Typical use:
//
//     LayoutCheck check(win, "CityArmyWin");
//     check.setPanel(win->skin());
//     check.allow("content.*.name", "shortened; the army card shows it in full");
//     QVERIFY2(check.passes(), qPrintable(check.report()));
//
// An allowed case is one the game shows in full elsewhere (the hero card, a tooltip row);
// allow() names the part by its path of object names below the root ("*" stands for any
// run of characters, so rows named by index match "content.*.name"), optionally only for
// one kind of fault.
class LayoutCheck
{
public:
    enum class Kind { CutText, OverlappingText, CoveredTap, OffStage, CoveredText };

    struct Fault
    {
        Kind kind;
        QString part;   // the item's path of object names below the root
        QString text;   // the text concerned (texts), or the covering part (taps)
                        // (a covered text names the part over it in detail)
        QString detail; // figures, in scene pixels
        QString toString() const;
    };

    explicit LayoutCheck(QQuickItem *root, const QString &name = QString());

    // The panel that must lie inside the stage (none: not checked).
    LayoutCheck &setPanel(QQuickItem *panel);
    // Leaves an item and everything in it out of every check (a map the window draws over
    // itself, a decoration outside the window's own skin).
    LayoutCheck &skip(QQuickItem *item);
    // A part that counts as tappable though another item takes its presses (a pad over a
    // field that answers by position): a press at its middle must reach `through` (not
    // checked when none is given) and nothing drawn after it may cover its middle.
    LayoutCheck &addTappable(QQuickItem *part, QQuickItem *through = nullptr);
    // An explicit exception: a part (path pattern) that may show this kind of fault.
    LayoutCheck &allow(const QString &partPattern, const QString &why);
    LayoutCheck &allow(Kind kind, const QString &partPattern, const QString &why);

    // Every fault found, allowed ones included.
    QList<Fault> faults() const;
    // The faults that no allow() entry covers.
    QList<Fault> problems() const;
    bool passes() const { return problems().isEmpty(); }
    // One line per problem, headed by the check's name; "" when it passes.
    QString report() const;
    // The allow() entries that matched a fault, as "pattern: why" (so a test can list the
    // texts the game shortens).
    QStringList allowedSeen() const;

    // The single checks, for callers that want one of them.
    static QList<Fault> cutTexts(QQuickItem *root, const QList<QQuickItem *> &skipped = {});
    static QList<Fault> overlappingTexts(QQuickItem *root, const QList<QQuickItem *> &skipped = {});
    // Texts under root hidden by a part drawn after them, from anywhere on the stage (a part
    // of another window or layer counts too; skipped parts do not).
    static QList<Fault> coveredTexts(QQuickItem *root, const QList<QQuickItem *> &skipped = {});
    struct Tappable
    {
        QPointer<QQuickItem> part;
        QPointer<QQuickItem> through;
    };
    static QList<Fault> coveredTaps(QQuickItem *root, const QList<QQuickItem *> &skipped = {},
                                    const QList<Tappable> &added = {});
    static QList<Fault> offStage(QQuickItem *panel);

    // Moves every scrolling list under root to its end (its last row at the bottom of its
    // mask), so a second run of the check sees what the player sees after scrolling down.
    // Answers how many lists moved.
    static int scrollListsToEnd(QQuickItem *root);

    // The scene rectangle in which an item's text is drawn (empty for no text).
    static QRectF textRect(QQuickItem *text);
    // The path of object names from root (excluded) down to item.
    static QString pathOf(const QQuickItem *root, const QQuickItem *item);
    static QString kindName(Kind kind);

private:
    struct Allowed
    {
        bool anyKind = true;
        Kind kind = Kind::CutText;
        QString pattern;
        QString why;
    };
    bool isAllowed(const Fault &f, const Allowed **which = nullptr) const;

    QPointer<QQuickItem> m_root;
    QPointer<QQuickItem> m_panel;
    QString m_name;
    QList<QPointer<QQuickItem>> m_skipped;
    QList<Tappable> m_added;
    QList<Allowed> m_allowed;
};
