// Checks the committed pictures in assets/: formats, sizes, see-through areas, how the items
// look when ANDed over the water, and that they are still what pomuru-make-assets draws.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <utility>
#include <vector>

#include "bmp_file.h"
#include "palette.h"
#include "program_icon.h"
#include "sprite_sheet.h"
#include "toolbar_pictures.h"

namespace pomuru::assets {
namespace {

QString assetPath(const QString& name) {
    return QStringLiteral(POMURU_ASSETS_DIR "/") + name;
}

QImage loadAsset(const QString& name) {
    QImage image(assetPath(name));
    EXPECT_FALSE(image.isNull()) << "cannot read assets/" << name.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::uint32_t littleEndian(const QByteArray& bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

bool isWhite(QRgb pixel) {
    return (pixel & 0xffffffu) == 0xffffffu;
}

const QRgb kWater = qRgb(192, 255, 255);

// What the tank shows: the sheet pixel ANDed over the water.
QRgb overWater(QRgb pixel) {
    return (pixel & kWater) | 0xff000000u;
}

TEST(SpriteSheetFile, HeaderIsUncompressedEightBitWithPalette) {
    QFile file(assetPath("sprites.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(littleEndian(bytes, 2, 4), static_cast<std::uint32_t>(bytes.size()));  // bfSize
    EXPECT_EQ(littleEndian(bytes, 14, 4), 40u);                                      // biSize
    EXPECT_EQ(littleEndian(bytes, 18, 4), 118u);                                     // biWidth
    EXPECT_EQ(littleEndian(bytes, 22, 4), 80u);  // biHeight, bottom-up
    EXPECT_EQ(littleEndian(bytes, 26, 2), 1u);   // biPlanes
    EXPECT_EQ(littleEndian(bytes, 28, 2), 8u);   // biBitCount
    EXPECT_EQ(littleEndian(bytes, 30, 4), 0u);   // biCompression: BI_RGB
    const std::uint32_t coloursUsed = littleEndian(bytes, 46, 4);
    EXPECT_GT(coloursUsed, 16u);  // more, or a reader may take it for a 4-bit palette
    EXPECT_LE(coloursUsed, 256u);
    const std::uint32_t paletteEntries = coloursUsed == 0 ? 256u : coloursUsed;
    const std::uint32_t pixelsAt = littleEndian(bytes, 10, 4);  // bfOffBits
    EXPECT_EQ(pixelsAt, 14u + 40u + 4u * paletteEntries);
    // Rows of 118 bytes padded to 120.
    EXPECT_GE(static_cast<std::uint32_t>(bytes.size()), pixelsAt + 120u * 80u);
}

TEST(SpriteSheetFile, WhiteOutsideThePictures) {
    const QImage sheet = loadAsset("sprites.bmp");
    ASSERT_EQ(sheet.size(), QSize(118, 80));
    struct Area {
        const char* what;
        QRect rect;
    };
    const Area areas[] = {
        {"below the platform", QRect(32, 70, 86, 10)},
        {"right of the stone", QRect(92, 0, 26, 60)},
        {"right of the bar", QRect(117, 60, 1, 10)},
    };
    for (const Area& area : areas) {
        for (int y = area.rect.top(); y <= area.rect.bottom(); ++y) {
            for (int x = area.rect.left(); x <= area.rect.right(); ++x) {
                EXPECT_TRUE(isWhite(sheet.pixel(x, y))) << area.what << " at " << x << "," << y;
            }
        }
    }
    // The corners of the plant and stone regions lie outside the rounded pictures.
    for (const QRect& region : {kGreenPlantRegion, kRedPlantRegion, kStoneRegion}) {
        for (const QPoint corner :
             {region.topLeft(), region.topRight(), region.bottomLeft(), region.bottomRight()}) {
            EXPECT_TRUE(isWhite(sheet.pixel(corner)))
                << "corner " << corner.x() << "," << corner.y();
        }
    }
}

TEST(SpriteSheetFile, PicturesSitOnTheirAnchors) {
    const QImage sheet = loadAsset("sprites.bmp");
    ASSERT_EQ(sheet.size(), QSize(118, 80));
    auto anyInk = [&sheet](const QRect& rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (!isWhite(sheet.pixel(x, y))) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const QRect& plant : {kGreenPlantRegion, kRedPlantRegion}) {
        // Stem at the middle of the bottom edge, tip near the top (the plant blocks up to 75
        // pixels above its foot).
        EXPECT_TRUE(anyInk(QRect(plant.left() + 7, 79, 2, 1))) << "plant at " << plant.left();
        EXPECT_TRUE(anyInk(QRect(plant.left(), 0, 16, 6))) << "plant at " << plant.left();
    }
    // The stone rests on its region's bottom edge and rises to about 40 pixels above it.
    EXPECT_TRUE(anyInk(QRect(kStoneRegion.left() + 20, 59, 20, 1)));
    EXPECT_TRUE(anyInk(QRect(kStoneRegion.left(), 17, 60, 5)));
    EXPECT_FALSE(anyInk(QRect(kStoneRegion.left(), 0, 60, 15)));

    // The bar fills rows 60 to 69 from column 32 through 116, black along its lower edge and
    // lighter along its top.
    for (int x = 32; x <= 116; ++x) {
        for (int y = 60; y <= 68; ++y) {
            EXPECT_FALSE(isWhite(sheet.pixel(x, y))) << x << "," << y;
        }
        EXPECT_EQ(sheet.pixel(x, 69) & 0xffffffu, 0u) << "lower edge at " << x;
        EXPECT_GT(qGray(sheet.pixel(x, 60)), qGray(sheet.pixel(x, 64))) << x;
    }
}

// Over the water only the top two bits of red survive; the items must still show their colour.
TEST(SpriteSheetFile, ItemsKeepTheirColourOverWater) {
    const QImage sheet = loadAsset("sprites.bmp");
    ASSERT_EQ(sheet.size(), QSize(118, 80));
    struct Mean {
        double red = 0, green = 0, blue = 0;
        int count = 0;
    };
    auto meanOverWater = [&sheet](const QRect& region) {
        Mean mean;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const QRgb shown = overWater(sheet.pixel(x, y));
                // Only pixels that clearly show, not the pale antialiased fringe.
                if (qGray(shown) < 170) {
                    mean.red += qRed(shown);
                    mean.green += qGreen(shown);
                    mean.blue += qBlue(shown);
                    ++mean.count;
                }
            }
        }
        mean.red /= mean.count;
        mean.green /= mean.count;
        mean.blue /= mean.count;
        return mean;
    };
    const Mean green = meanOverWater(kGreenPlantRegion);
    ASSERT_GT(green.count, 200);
    EXPECT_GT(green.green, green.red + 60);
    EXPECT_GT(green.green, green.blue + 40);

    const Mean red = meanOverWater(kRedPlantRegion);
    ASSERT_GT(red.count, 200);
    EXPECT_GT(red.red, red.green + 60);
    EXPECT_GT(red.red, red.blue + 40);

    // The stone and the bar stay grey, not cyan: their dithered red balances green and blue.
    for (const QRect& grey : {kStoneRegion, kPlatformRegion}) {
        const Mean mean = meanOverWater(grey);
        ASSERT_GT(mean.count, 300) << grey.left() << "," << grey.top();
        EXPECT_NEAR(mean.red, mean.green, 20.0) << grey.left() << "," << grey.top();
        EXPECT_NEAR(mean.green, mean.blue, 10.0) << grey.left() << "," << grey.top();
    }
}

const char* const kToolbarFiles[] = {
    "hiryo.bmp",     "mizukae.bmp",   "suiryuki0.bmp", "suiryuki1.bmp",
    "suiryuki2.bmp", "suiryuki3.bmp", "suiryuki4.bmp", "suiryuki5.bmp",
    "suiryuki6.bmp", "suiryuki7.bmp", "suiryuon.bmp",
};

TEST(ToolbarPictureFiles, SixteenSquareFramedByButtonFace) {
    for (const char* name : kToolbarFiles) {
        const QImage picture = loadAsset(name);
        ASSERT_EQ(picture.size(), QSize(16, 16)) << name;
        int drawn = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool border = x == 0 || y == 0 || x == 15 || y == 15;
                const bool face = picture.pixel(x, y) == qRgb(192, 192, 192);
                if (border) {
                    EXPECT_TRUE(face) << name << " border at " << x << "," << y;
                } else if (!face) {
                    ++drawn;
                }
            }
        }
        EXPECT_GE(drawn, 30) << name;
    }
}

// Each flow machine's channel opens toward its flow: right, down, left, up for 0 to 3.
TEST(ToolbarPictureFiles, FlowMachinesOpenTowardTheirFlow) {
    using Pixels = std::vector<QPoint>;
    const Pixels right{{13, 7}, {13, 8}}, bottom{{7, 13}, {8, 13}}, left{{2, 7}, {2, 8}},
        top{{7, 2}, {8, 2}};
    const struct {
        const char* name;
        Pixels open;
        Pixels closed;
    } cases[] = {
        {"suiryuki0.bmp", right, left},
        {"suiryuki1.bmp", bottom, top},
        {"suiryuki2.bmp", left, right},
        {"suiryuki3.bmp", top, bottom},
    };
    const QRgb dark = kFlowDark.rgb();
    for (const auto& c : cases) {
        const QImage picture = loadAsset(c.name);
        ASSERT_EQ(picture.size(), QSize(16, 16)) << c.name;
        EXPECT_EQ(picture.pixel(4, 4), kFlowLight.rgb()) << c.name;
        for (const QPoint p : c.open) {
            EXPECT_EQ(picture.pixel(p), dark) << c.name << " open side " << p.x() << "," << p.y();
        }
        for (const QPoint p : c.closed) {
            EXPECT_NE(picture.pixel(p), dark) << c.name << " closed side " << p.x() << "," << p.y();
        }
    }
}

TEST(ProgramIconFiles, DiscOnTransparentSquare) {
    for (int size : kIconSizes) {
        const QString name = QString("icon%1.png").arg(size);
        const QImage icon = loadAsset(name);
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << size;
        }
        // Bright-green rim at the top, dark green inside above the name.
        const QRgb rim = icon.pixel(size / 2, size / 64);
        EXPECT_GT(qGreen(rim), 200) << size;
        EXPECT_LT(qRed(rim), 100) << size;
        const QRgb inside = icon.pixel(size / 2, size / 5);
        EXPECT_EQ(qAlpha(inside), 255) << size;
        EXPECT_GT(qGreen(inside), 50) << size;
        EXPECT_LT(qGreen(inside), 170) << size;
        EXPECT_LT(qRed(inside), 60) << size;
        int yellow = 0;
        for (int y = size / 3; y < size * 2 / 3; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = icon.pixel(x, y);
                yellow += qRed(p) > 200 && qGreen(p) > 190 && qBlue(p) < 90 ? 1 : 0;
            }
        }
        EXPECT_GT(yellow, size * size / 30) << size;
    }
}

// Every size is the design with one design pixel for each of its own: nothing blurred, no colour
// the design does not have.
TEST(ProgramIconFiles, EverySizeIsTheDesignNearestNeighbour) {
    const QImage design = loadAsset(QString("icon%1.png").arg(kIconDesignSize));
    ASSERT_EQ(design.width(), kIconDesignSize);
    for (int size : kIconSizes) {
        const QImage icon = loadAsset(QString("icon%1.png").arg(size));
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int sx = (2 * x + 1) * kIconDesignSize / (2 * size);
                const int sy = (2 * y + 1) * kIconDesignSize / (2 * size);
                wrong += icon.pixel(x, y) != design.pixel(sx, sy) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "icon" << size << ".png";
    }
}

TEST(DesktopEntryFile, NamesTheProgramAndItsIcon) {
    QFile file(QStringLiteral(POMURU_DESKTOP_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "[Desktop Entry]");
    // From the menu the working directory is the home folder: the tank goes to the data folder.
    // The program is named as the build installs it: by name from bin/, else by its full path.
    for (const char* expected : {"Type=Application", "Name=pomuru", "Name[ja]=ぽむる",
                                 "Exec=" POMURU_MENU_PROGRAM " --data-home", "Icon=" POMURU_APP_ID,
                                 "Categories=Game;Simulation;"}) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_TRUE(QString(POMURU_DESKTOP_FILE).endsWith("/" POMURU_APP_ID ".desktop"));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A change to the drawing code must come with regenerated pictures, and writing them again
// must give the same bytes.
TEST(CommittedPictures, MatchWhatTheGeneratorWrites) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    std::vector<std::pair<QString, QImage>> pictures{{"sprites.bmp", indexed256(spriteSheet())}};
    for (ToolbarPicture& button : toolbarPictures()) {
        pictures.emplace_back(button.fileName, std::move(button.picture));
    }
    for (const auto& [name, picture] : pictures) {
        saveBmp(picture, scratch.filePath(name));
        EXPECT_EQ(fileBytes(scratch.filePath(name)), fileBytes(assetPath(name)))
            << name.toStdString() << " is stale: rerun pomuru-make-assets assets";
    }
    // PNG bytes depend on the compressor, so the icons are compared pixel by pixel.
    const QImage design = programIconDesign(kanaFont());
    for (int size : kIconSizes) {
        const QString name = QString("icon%1.png").arg(size);
        EXPECT_EQ(nearestNeighbour(design, size).convertToFormat(QImage::Format_ARGB32),
                  loadAsset(name))
            << name.toStdString() << " is stale: rerun pomuru-make-assets assets";
    }
}

}  // namespace
}  // namespace pomuru::assets
