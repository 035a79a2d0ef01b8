/*
 * Builds a hint from an inline rectangle and a text above it, and sizes both in layout(), which
 * the constructor calls last and which can run again with a new top. The height is fixed; the
 * width follows the text as far as the stage allows.
 */
#include "PickHint.h"

#include "GlobalConstant.h"
#include "SkinFactory.h"

#include <algorithm>

const QString PickHint::ATTACK_TARGET = QStringLiteral("点击高亮的相邻敌方城市作为进攻目标，点击别处取消。");

namespace {
constexpr double kMargin = 40, kHeight = 96, kFont = 40, kGap = 16;
}

PickHint::PickHint(QQuickItem *toolLayer, const QString &text, double top) : QQuickItem(toolLayer)
{
    setObjectName(QStringLiteral("pick_hint"));
    setAcceptedMouseButtons(Qt::NoButton);
    m_plate = SkinFactory::createInline(QByteArrayLiteral("import QtQuick\nRectangle { radius: 14; color: '#e6101822'; "
                                                          "border.color: '#c9a44c'; border.width: 3 }\n"),
                                        this);
    m_text = GlobalConstant::addNewText(text, 100, kHeight - 24, kMargin, 12,
                                        {{QStringLiteral("size"), kFont}, {QStringLiteral("color"), 0xf0e6d2},
                                         {QStringLiteral("bold"), true}, {QStringLiteral("align"), QStringLiteral("center")}},
                                        this);
    if (m_text) {
        m_text->setProperty("mouseEnabled", false);
        m_text->setProperty("verticalAlignment", int(Qt::AlignVCenter));
    }
    layout(top);
}

QString PickHint::text() const
{
    return m_text ? m_text->property("text").toString() : QString();
}

void PickHint::layout(double top)
{
    // The scale is a divisor below; without a positive one the plate keeps its former size and
    // place.
    if (!m_text || GlobalConstant::myScale <= 0)
        return;
    const double stageWidth = GlobalConstant::myStageWidth / GlobalConstant::myScale;
    const double natural = m_text->implicitWidth();
    // On a stage 1000 wide, a text of 500 gives a plate of 580 at x 210; a text of 1200 is held to
    // a plate of 920, which leaves 840 for the text.
    const double width = std::min(stageWidth - 2 * kMargin, natural + 2 * kMargin);
    m_text->setWidth(width - 2 * kMargin);
    GlobalConstant::setText(m_text, text()); // fits the text into its new width
    if (m_plate)
        m_plate->setSize(QSizeF(width, kHeight));
    setSize(QSizeF(width, kHeight));
    setPosition(QPointF((stageWidth - width) / 2, top + kGap));
}
