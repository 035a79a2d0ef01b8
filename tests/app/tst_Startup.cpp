#include "TestEnvironment.h"

#include <QImage>
#include <QProcess>
#include <QTest>

// Starts the real program offscreen in a private data root and looks at what it draws.
class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void firstScreenIsDrawn();
};

void tst_Startup::firstScreenIsDrawn()
{
    TestEnvironment env;
    const QString shot = env.root() + "/shot.png";
    QProcess game;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert("QT_QPA_PLATFORM", "offscreen");
    pe.insert("KELVANOR_DATA_ROOT", env.dataRoot());
    pe.insert("KELVANOR_CONFIG_ROOT", env.configRoot());
    pe.insert("KELVANOR_SCREENSHOT", shot);
    // Mid-notice: the preloader compiles one layout a frame, so every new skin moves the
    // splashes a little later.
    pe.insert("KELVANOR_SCREENSHOT_AFTER_MS", "6000");
    pe.insert("KELVANOR_REPORT_FIRST_FRAME", "1");
    game.setProcessEnvironment(pe);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QStringLiteral(KL_GAME_EXE));
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
    QVERIFY(game.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(game.readAll());
    QCOMPARE(game.exitCode(), 0);
    QVERIFY2(output.contains("first frame after"), qPrintable(output));

    const QImage image(shot);
    QVERIFY2(!image.isNull(), qPrintable(output));
    QCOMPARE(image.size(), QSize(1680, 1050));
    // Not blank: many distinct colours, and bright text somewhere on the dark ground.
    QSet<QRgb> colours;
    int bright = 0;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            const QRgb p = image.pixel(x, y);
            colours.insert(p);
            if (qGray(p) > 180)
                ++bright;
        }
    }
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
    QVERIFY(bright > 20);
    // The game data was installed on the way.
    QVERIFY(QFile::exists(env.dataFolder() + "/asset/game/story.sqlite"));
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_Startup.moc"
