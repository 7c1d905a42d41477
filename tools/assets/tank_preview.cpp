// Composes the sheet's items into a sample tank.
#include "tank_preview.h"

#include "sprite_sheet.h"

#include <QPainter>

namespace pomuru::assets {
namespace {

// Paints a small tank of water and floor, then combines items from the sheet with it by bitwise
// AND. tankPreview() sets the AND mode once on its painter, and place() relies on that while it
// turns an item's kind and anchor into a source region and a target point.
constexpr int kTankWidth = 270;
constexpr int kTankHeight = 200;
constexpr int kFloor = 170;

// Where the picture goes relative to its anchor, as the item procedures place it.
void place(QPainter& painter, const QImage& sheet, int kind, int x, int y) {
    const SpriteRegion& region = itemKind(kind).sprite;
    painter.drawImage(QPoint(x + region.fromAnchorX, y + region.fromAnchorY), sheet,
                      sheetRegion(kind));
}

}  // namespace

QImage tankPreview(const QImage& sheet) {
    QImage tank(kTankWidth, kTankHeight, QImage::Format_RGB32);
    tank.fill(QColor(192, 255, 255));
    QPainter painter(&tank);
    painter.fillRect(0, kFloor, kTankWidth, kTankHeight - kFloor, QColor(128, 0, 0));
    // From here on white source pixels leave the tank as it is, while a red of 150 over the
    // water's 192 gives 128.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QImage source = sheet.convertToFormat(QImage::Format_RGB32);
    // AND gives the same result in either order, so items that overlap need no particular drawing
    // order.
    place(painter, source, kGreenPlant, 20, kFloor);
    place(painter, source, kRedPlant, 40, kFloor);
    place(painter, source, kGreenPlant, 52, kFloor + 4);
    place(painter, source, kStone, 62, kFloor + 8);
    place(painter, source, kRedPlant, 96, kFloor - 20);
    place(painter, source, kPlatform, 180, 70);
    place(painter, source, kGreenPlant, 160, 65);
    place(painter, source, kRedPlant, 200, 65);
    place(painter, source, kStone, 140, 140);
    place(painter, source, kPlatform, 200, kFloor + 10);
    place(painter, source, kGreenPlant, 250, 150);
    place(painter, source, kRedPlant, 254, 150);
    return tank;
}

}  // namespace pomuru::assets
