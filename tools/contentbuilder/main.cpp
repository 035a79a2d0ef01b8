// The content builder: writes the game's generated content into the application folder.
//   kl_contentbuilder <content dir> <asset dir> <config/game.json> <font file> <version> [stamp file]
#include "ContentBuilder.h"
#include "IconPainter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Qt reads this variable while the QGuiApplication is being constructed, so it has to be set
    // first. The offscreen platform lets fonts and painting work on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as args[0], so five required arguments make a size of 6; the
    // optional stamp is args[6] and needs a size of 7.
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: %s <content dir> <asset dir> <game.json> <font file> <version> [stamp]\n", argv[0]);
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    // A font that fails to load gives the id -1, whose family list is empty, so the one check
    // below also covers that case.
    const int font = QFontDatabase::addApplicationFont(args[4]);
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    if (families.isEmpty()) {
        std::fprintf(stderr, "content builder: cannot load the font %s\n", qPrintable(args[4]));
        return 1;
    }
    IconPainter::setFontFamily(families.first());
    ContentBuilder builder({args[1], args[2], args[3], args[5]});
    QString error;
    if (!builder.run(&error)) {
        std::fprintf(stderr, "content builder: %s\n", qPrintable(error));
        return 1;
    }
    for (const QString &line : builder.report())
        std::printf("%s\n", qPrintable(line));
    std::printf("content built in %.1f s\n", clock.elapsed() / 1000.0);
    if (args.size() > 6) {
        // Written last, so a failed build returns before the stamp is touched.
        QFile stamp(args[6]);
        if (!stamp.open(QIODevice::WriteOnly) || stamp.write("done\n") < 0) {
            std::fprintf(stderr, "content builder: cannot write %s\n", qPrintable(args[6]));
            return 1;
        }
    }
    return 0;
}
