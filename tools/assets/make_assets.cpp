// pomuru-make-assets: draws the sprite sheet, toolbar pictures and program icon into a folder.
#include "bmp_file.h"
#include "palette.h"
#include "program_icon.h"
#include "sprite_sheet.h"
#include "tank_preview.h"
#include "toolbar_pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// Command-line entry point that draws the pictures and writes them to an existing folder. Bitmaps
// go through saveBmp and icons through savePng, and both report failure by throwing, which main
// turns into a message and exit code 1. Wrong arguments end with code 2 before anything is drawn.
int usage() {
    std::fprintf(stderr,
                 "usage: pomuru-make-assets OUTPUT_DIR [--preview FILE.png]\n"
                 "  writes sprites.bmp, the toolbar pictures and icon16..256.png to OUTPUT_DIR;\n"
                 "  --preview also writes the sprites ANDed into a sample tank\n");
    return 2;
}

void savePng(const QImage& picture, const QString& path) {
    if (!picture.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Only fonts and images are needed, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must happen before QGuiApplication is constructed, since that is when Qt picks its
        // platform plugin; a platform set by the caller is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--preview")) {
        return usage();
    }
    const QDir out(args[1]);
    if (!out.exists()) {
        std::fprintf(stderr, "pomuru-make-assets: %s is not a folder\n", qPrintable(args[1]));
        return 1;
    }

    using namespace pomuru::assets;
    // Files are written one after another, so a failure part way leaves the earlier ones already
    // replaced.
    try {
        const QFont font = kanaFont();
        const QImage sheet = spriteSheet();
        saveBmp(indexed256(sheet), out.filePath("sprites.bmp"));
        for (const ToolbarPicture& button : toolbarPictures()) {
            saveBmp(button.picture, out.filePath(button.fileName));
        }
        const QImage design = programIconDesign(font);
        for (int size : kIconSizes) {
            savePng(nearestNeighbour(design, size), out.filePath(QString("icon%1.png").arg(size)));
        }
        if (args.size() == 4) {
            // Reduced again so that the preview shows the palette colours of sprites.bmp, not the
            // full-colour drawing. The path is used as given, not relative to OUTPUT_DIR.
            savePng(tankPreview(indexed256(sheet)), args[3]);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pomuru-make-assets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
