// Composes the sheet's items into a sample tank.
#include "tank_preview.h"

#include "sprite_sheet.h"

#include <QPainter>

namespace pomuru::assets {
namespace {

constexpr int kTankWidth = 270;
constexpr int kTankHeight = 200;
constexpr int kFloor = 170;

enum class Item { GreenPlant, RedPlant, Platform, Stone };

// Where the picture goes relative to its anchor, as the item procedures place it.
void place(QPainter& painter, const QImage& sheet, Item item, int x, int y) {
    switch (item) {
        case Item::GreenPlant:
            painter.drawImage(QPoint(x - 8, y - 80), sheet, kGreenPlantRegion);
            break;
        case Item::RedPlant:
            painter.drawImage(QPoint(x - 8, y - 80), sheet, kRedPlantRegion);
            break;
        case Item::Platform:
            painter.drawImage(QPoint(x - 40, y - 5), sheet, kPlatformRegion);
            break;
        case Item::Stone:
            painter.drawImage(QPoint(x, y - 60), sheet, kStoneRegion);
            break;
    }
}

}  // namespace

QImage tankPreview(const QImage& sheet) {
    QImage tank(kTankWidth, kTankHeight, QImage::Format_RGB32);
    tank.fill(QColor(192, 255, 255));
    QPainter painter(&tank);
    painter.fillRect(0, kFloor, kTankWidth, kTankHeight - kFloor, QColor(128, 0, 0));
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QImage source = sheet.convertToFormat(QImage::Format_RGB32);
    place(painter, source, Item::GreenPlant, 20, kFloor);
    place(painter, source, Item::RedPlant, 40, kFloor);
    place(painter, source, Item::GreenPlant, 52, kFloor + 4);
    place(painter, source, Item::Stone, 62, kFloor + 8);
    place(painter, source, Item::RedPlant, 96, kFloor - 20);
    place(painter, source, Item::Platform, 180, 70);
    place(painter, source, Item::GreenPlant, 160, 65);
    place(painter, source, Item::RedPlant, 200, 65);
    place(painter, source, Item::Stone, 140, 140);
    place(painter, source, Item::Platform, 200, kFloor + 10);
    place(painter, source, Item::GreenPlant, 250, 150);
    place(painter, source, Item::RedPlant, 254, 150);
    return tank;
}

}  // namespace pomuru::assets
