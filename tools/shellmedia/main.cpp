// Build tool: renders the splash pictures, the steward's portrait and the title art, and
// synthesizes the button sound, the battle effects and the music tracks.
//   kl_shellmedia <application folder> <lame>
#include "ShellPictures.h"
#include "ShellSounds.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: kl_shellmedia <application folder> <lame>\n");
        return 2;
    }
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const QString lame = QString::fromLocal8Bit(argv[2]);
    const int id = QFontDatabase::addApplicationFont(appDir + QStringLiteral("/fonts/fonts"));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    const QString family = families.isEmpty() ? QStringLiteral("sans") : families.first();
    const QString images = appDir + QStringLiteral("/asset/images");
    QDir().mkpath(images);
    if (!ShellPictures::renderAll(images, family))
        return 1;
    if (!ShellSounds::makeAll(appDir + QStringLiteral("/sound"), lame))
        return 1;
    return 0;
}
