#pragma once

#include <QPointer>
#include <QQuickItem>

class Backdrop;

// The title screen in the opening layer: the cover art `tank` (frame 1 landscape, frame 2
// portrait) covering the stage, the tool bar with new game, load game, settings and account
// and the version text, and the bands cover_top and cover_bottom. Laid out in physical stage
// pixels (not scaled by myScale). Starts the opening music when placed on the stage; shows
// the next queued message when it leaves. Never closes itself.
class FrontCoverWin : public QQuickItem
{
    Q_OBJECT
public:
    static const QString URL_SWF;
    static const QString NOT_AVAILABLE;

    explicit FrontCoverWin(QQuickItem *container);

    Q_INVOKABLE void setPosition();
    void onLoadComplete();
    void Dispose();

    QQuickItem *skin() const;
    QQuickItem *part(const QString &dottedPath) const;
    QQuickItem *holder() const { return nLoader; }
    Backdrop *background() const { return nBackground; }
    bool isSkinLoadEnded() const { return m_loadEnded; }
    // Acts as a tap on a button of the tool bar (tests, automation); false when not wired.
    bool tapControl(const QString &dottedPath);

    void onNewgameClickHandle();
    void onSavegameClickHandle();
    void onSettingClickHandle();
    void onAccountClickHandle();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void initButtonEvent();
    void clearButtonEvent();
    void wire(const QString &path, void (FrontCoverWin::*handler)());

    QPointer<QQuickItem> mContainer;
    Backdrop *nBackground = nullptr;
    QQuickItem *nLoader = nullptr;
    QQuickItem *m_mask = nullptr;
    bool m_loadEnded = false;
    bool m_faded = false;
    bool m_onStage = false;
};
