#pragma once

#include <QObject>
#include <QString>

class QQuickItem;

// The stack of attack banners in the map's banner layer.
class AttackInfoTool : public QObject
{
    Q_OBJECT
public:
    explicit AttackInfoTool(QQuickItem *toolLayer);
    void add(const QString &content, const QString &cityId, const QString &influenceId);
    void setPosition();
};
