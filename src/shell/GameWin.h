#pragma once

#include <QPointer>
#include <QtGui/qrgb.h>
#include <QQuickItem>
#include <functional>

class Backdrop;

// The common window frame: a dark modal backdrop over the whole logical stage, a window
// skin ("swfs/win/<name>", a QML file of the application folder) in a holder above it,
// fitted into 90 % of the logical stage and centred, laid out again after every resize,
// and tidied up when the window leaves the display.
//
// A window class calls startWindow() at the end of its constructor; it fills the skin's
// parts in fillSkin(), wires its controls in initButtonEvent() and does its close-time
// work in onRemoveFromStage().
class GameWin : public QQuickItem
{
    Q_OBJECT
public:
    // What the back key and the right mouse button do to this window when it is topmost:
    // close it, leave it open, or let it answer (onBackKey, e.g. with a question).
    enum class BackRule { Close, Keep, Ask };

    GameWin(QQuickItem *container, const QString &swfPath, QQuickItem *parent = nullptr);
    ~GameWin() override;

    Q_INVOKABLE void setPosition();
    void onLoadComplete();
    void Dispose();

    virtual BackRule backRule() const { return BackRule::Close; }
    // The back key on this window when its rule is Ask.
    virtual void onBackKey() {}

    // The caption the backdrop shows under the skin of a window that only a backdrop tap
    // closes, in the hint colour, about 2.5 % of the stage's short side high.
    static const QString BACKDROP_HINT; // "点击窗外任意处关闭"
    static constexpr QRgb BACKDROP_HINT_COLOUR = 0x9aa7b5;
    static constexpr double BACKDROP_HINT_SHARE = 0.025;
    // True for a window whose backdrop tap closes it and whose skin has no control that
    // closes it (no close, back, cancel or confirm button): the backdrop then says so with
    // BACKDROP_HINT. Default: the skin has its own way out, no hint.
    virtual bool onlyBackdropCloses() const { return false; }
    // The hint shown on the backdrop, or null when the window shows none. It is laid out
    // with the window (centred in the margin under the skin, on the stage) and takes no
    // press: a tap on it is a backdrop tap.
    QQuickItem *backdropHint() const;

    QQuickItem *skin() const;
    // The skin load has ended (with or without a skin).
    bool isSkinLoadEnded() const { return m_loadEnded; }
    // The load ended and left the holder empty: only the backdrop shows.
    bool isSkinMissing() const { return m_loadEnded && !skin(); }
    bool isOnStage() const { return m_onStage; }
    QQuickItem *part(const QString &dottedPath) const;
    QQuickItem *holder() const { return nLoader; }
    Backdrop *background() const { return nBackground; }
    QString skinPath() const { return URL_SWF; }

    // Wires a tap handler with the button sound and press feedback onto a named control,
    // once; a missing control is skipped.
    void wireButton(const QString &dottedPath, std::function<void()> onTap);
    // The same for a page or browse arrow: every tap of a quick series steps once more.
    void wireStepButton(const QString &dottedPath, std::function<void()> onTap);
    // Wires a control of any screen object once: press feedback, and on a tap while active()
    // answers true, the button sound (when withSound) and onTap. A missing control is skipped.
    static void wireControl(QObject *owner, QQuickItem *control, std::function<bool()> active,
                            std::function<void()> onTap, bool withSound = true);
    // Simulates a tap on a wired control (tests, automation); false when not wired.
    bool tapControl(const QString &dottedPath);
    // Acts as if the backdrop outside the skin were tapped (tests, automation).
    void tapBackground();

protected:
    void startWindow();
    virtual void fillSkin() {}
    virtual void initButtonEvent() {}
    virtual void onAddedToStage() {}
    virtual void onRemoveFromStage() {}
    // The window is on top of its layer again: a window opened above it has closed. Windows
    // that show figures another window may change (counts, treasuries, rows) redraw them
    // from the model here, so a window always shows the model as it is when seen again.
    virtual void onShownAgain() {}
    virtual void onBackgroundClickHandle();
    // The skin load has ended; the default runs the layout pass.
    virtual void onSkinLoadEnded() { onLoadComplete(); }

    void itemChange(ItemChange change, const ItemChangeData &value) override;

    QPointer<QQuickItem> mContainer;
    Backdrop *nBackground = nullptr;
    QQuickItem *nLoader = nullptr;
    QString URL_SWF;
    double nBackgroundAlpha = 0.8;
    double nFillRatio = 0.9;

private:
    void handleRemoved();
    void layOutBackdropHint(double logicalW, double logicalH);
    void onLayerChanged();
    void flushShownAgain();
    bool m_started = false;
    bool m_onStage = false;
    bool m_removed = false;
    bool m_loadEnded = false;
    bool m_covered = false;     // a window lies above it in its layer
    bool m_shownAgain = false;  // uncovered, not redrawn yet
    QPointer<QQuickItem> m_layer;
    QMetaObject::Connection m_layerWatch;
    QQuickItem *m_backdropHint = nullptr;
};
