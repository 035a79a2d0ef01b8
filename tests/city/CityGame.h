#pragma once

#include "PlayerPace.h"
#include "AlertWin.h"
#include "Clock.h"
#include "CityRegistration.h"
#include "ConfirmWin.h"
#include "GlobalConstant.h"
#include "ModelFixture.h"
#include "ShellFixture.h"
#include "TestEnvironment.h"
#include "WindowRegistry.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The small running game (C1 is the player's) on a shown offscreen stage, with the city
// windows installed and stand-ins for the windows they open, which record their arguments
// in `opened`. Clicks are real mouse events on the stage.
struct CityGame
{
    TestEnvironment env;
    ModelFixture model{env};
    std::unique_ptr<ShellFixture> stage;
    QStringList opened;
    explicit CityGame(int w = 1680, int h = 1050)
    {
        stage = std::make_unique<ShellFixture>(env.dataRoot(), w, h);
        stage->window()->show();
    }
    bool load()
    {
        if (!model.load())
            return false;
        GlobalConstant::InfluenceID = QStringLiteral("C1");
        CityRegistration::install();
        // Stand-ins for the windows these open, recording their arguments.
        for (const char *raw : {"ShowNearCityWin", "InfluenceDetailsWin", "CityArmyWin", "ArmyGroupWin",
                                    "MoveArmyWin", "HeroDetailsWin", "ShowLandArmyStyleWin",
                                    "ShowNavyArmyStyleWin", "ShowAirArmyStyleWin"}) {
            standIn(QString::fromLatin1(raw));
        }
        return true;
    }
    // Replaces a window by a stand-in that records its arguments.
    void standIn(const QString &name)
    {
        WindowRegistry::install(name, [this, name](QQuickItem *, const WindowRegistry::Args &a) {
            QStringList args;
            for (const QVariant &v : a)
                args << (v.typeId() == QMetaType::QStringList ? v.toStringList().join('+') : v.toString());
            opened << name + "(" + args.join(',') + ")";
            return nullptr;
        });
    }
    ~CityGame()
    {
        for (const QString &name : WindowRegistry::installedNames())
            WindowRegistry::uninstall(name);
    }
    // Opens one of the city windows directly and lets its skin arrive.
    template<class W> W *open(const QString &cityId)
    {
        auto *w = new W(GlobalConstant::winContainer, cityId);
        Clock::instance().advance(20); // the skin arrives
        return w;
    }
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        PlayerPace::beforePress(stage->window(), c.toPoint());
        QTest::mouseClick(stage->window(), Qt::LeftButton, {}, c.toPoint());
        Clock::instance().advance(10);
    }
    void clickAt(QPointF scenePoint)
    {
        PlayerPace::beforePress(stage->window(), scenePoint.toPoint());
        QTest::mouseClick(stage->window(), Qt::LeftButton, {}, scenePoint.toPoint());
        Clock::instance().advance(10);
    }
    // Answers the message now shown: yes or no for a question, closes an alert.
    QString answer(bool yes = true)
    {
        QQuickItem *m = ShellFixture::shownMessage();
        if (auto *c = qobject_cast<ConfirmWin *>(m)) {
            const QString text = c->property("content").toString().isEmpty() ? c->content() : c->content();
            click(c->part(yes ? "confirm" : "cancel"));
            return text;
        }
        if (auto *a = qobject_cast<AlertWin *>(m)) {
            const QString text = a->content();
            a->setParentItem(nullptr);
            return text;
        }
        return QString();
    }
};
