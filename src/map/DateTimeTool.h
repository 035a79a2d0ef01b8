#pragma once

#include <QPointer>
#include <QQuickItem>

// The date bar at the top centre of the map: the game date, the player's treasury and the
// two edit buttons (add money, add a land army style). Skin "swfs/win/datetime".
class DateTimeTool : public QQuickItem
{
    Q_OBJECT
public:
    // The bar's bottom edge on the map screen (logical units); 0 before its skin is there.
    double bottom() const;
    static const QString URL_SWF;
    static const QString NO_PLAYER; // "请先选择玩家势力。"
    explicit DateTimeTool(QQuickItem *container);

    void refreshDateTime();
    void refreshInfluenceMoney();
    // Lays the skin out for the current stage (also after a display-mode change).
    void setPosition();
    void Dispose();

    QQuickItem *skin() const;
    QQuickItem *part(const QString &name) const;
    bool isSkinLoadEnded() const { return m_loadEnded; }

private:
    void onLoadComplete();
    void openEdit(const QString &className);
    QPointer<QQuickItem> mContainer;
    QQuickItem *nLoader = nullptr;
    bool m_loadEnded = false;
signals:
    // The bar was laid out (its skin arrived, or the stage changed).
    void laidOut();
};
