#include "AttackInfoTool.h"

#include <QQuickItem>

AttackInfoTool::AttackInfoTool(QQuickItem *toolLayer) : QObject(toolLayer) {}

void AttackInfoTool::add(const QString &content, const QString &cityId, const QString &influenceId)
{
    (void)content;
    (void)cityId;
    (void)influenceId;
}

void AttackInfoTool::setPosition() {}
