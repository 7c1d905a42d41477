// Assembles the sprite sheet: the two plants, the stone and the platform bar.
#include "sprite_sheet.h"

#include "item_art.h"

#include <QPainter>

namespace pomuru::assets {
namespace {

// A plain bar with no end caps: only its first 80 columns are copied, so its cut right end must
// look like its left one. Light top edge, black lower edge; undithered, so it reads as smooth.
void drawPlatform(QImage& sheet) {
    constexpr double kRowTones[] = {232, 204, 150, 144, 140, 136, 132, 96, 60, 0};
    for (int row = 0; row < kPlatformBar.height(); ++row) {
        for (int column = 0; column < kPlatformBar.width(); ++column) {
            const int x = kPlatformBar.x() + column;
            const int y = kPlatformBar.y() + row;
            sheet.setPixelColor(x, y, waterSafeGrey(kRowTones[row], 0.5, 4));
        }
    }
}

void drawClipped(QPainter& painter, const QRect& region, void (*draw)(QPainter&)) {
    painter.save();
    painter.setClipRect(region);
    painter.translate(region.topLeft());
    draw(painter);
    painter.restore();
}

}  // namespace

QImage spriteSheet() {
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        drawClipped(painter, kGreenPlantRegion, drawGreenPlant);
        drawClipped(painter, kRedPlantRegion, drawRedPlant);
        painter.drawImage(kStoneRegion.topLeft(), stonePicture());
    }
    drawPlatform(sheet);
    return sheet;
}

}  // namespace pomuru::assets
