#pragma once

#include "RowWrapper.h"
#include "StoryLimits.h"

// A timed order of the running game (row of round_action): "R1" moves armies, "R2" carries
// an attack towards a city; Days still needed and the path of map points still ahead.
class Action : public RowWrapper
{
public:
    using RowWrapper::RowWrapper;
    Action *operator->() { return this; }
    const Action *operator->() const { return this; }

    KL_TEXT_PROPERTY(ActionID, "ID")
    KL_TEXT_PROPERTY(Style, "Style")
    int Days() const { return integer(QStringLiteral("Days")); }
    void setDays(double v) const { setIntegerClamped(QStringLiteral("Days"), v, 0, StoryLimits::MAX_WHOLE); }
    // The JSON text of the order: as created ({Style, Days, ExtraContent}) or loaded; after a
    // step of its path, the order content's text, written when first asked for (the save
    // writes it from the order content too).
    QString Content() const;
    void setContent(const QString &v) const { setValue(QStringLiteral("Content"), v); }
    QVariantMap ExtraContent() const { return record(QStringLiteral("ExtraContent")); }
    void setExtraContent(const QVariantMap &v) const { setRecord(QStringLiteral("ExtraContent"), v); }

    // A new order over a fresh record: Style, Days, the order content and Content, the JSON
    // text of {Style, Days, ExtraContent}.
    static Action create(const QString &style, int days, const QVariantMap &content);
    // A new order over a fresh record holding the given keys (Style, Days, Content,
    // ExtraContent, ...), as an order window composes it.
    static Action fromRecord(const QVariantMap &record);

    bool addAction();
    void doAction() const;
    bool deleteAction() const;

    // Takes the next point off the path and writes the order content back (marked; Content
    // follows it); the point taken, or an empty record when the path was empty.
    QVariantMap takePathPoint() const;
};
