#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class City;

// The marker of one city on the map: the owner's flag, the name plate and the level badge
// (skin "swfs/win/cityitem"), drawn at the city's map position. It starts hidden; the map
// shows the markers near the view. It handles no input: the map resolves taps by the
// markers' extents.
class CityItem : public QQuickItem
{
    Q_OBJECT
public:
    static const QString URL_SWF;
    CityItem(QQuickItem *container, const QString &cityId);

    QString nCityID;
    City nCity() const;

    void refreshCityFlag();
    void refreshCityLevel();
    void showName();
    void hideName();
    void showItem();
    void hideItem();
    bool isShown() const { return opacity() >= 1.0; }
    bool isHidden() const { return opacity() <= 0.0; }
    void setPosition();
    void Dispose();

    QQuickItem *skin() const;
    bool isSkinLoadEnded() const { return m_loadEnded; }

private:
    void onLoadComplete();
    QPointer<QQuickItem> mContainer;
    QQuickItem *nLoader = nullptr;
    bool m_loadEnded = false;
    bool m_nameShown = true;
};
