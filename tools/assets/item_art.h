// Drawing of the individual item pictures that the sprite sheet is assembled from.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

namespace pomuru::assets {

// Plants are drawn into a 16 x 80 box whose bottom middle is the plant's foot.
void drawGreenPlant(QPainter& painter);
void drawRedPlant(QPainter& painter);

// The 60 x 60 stone picture, white around the stone.
QImage stonePicture();

// A grey of brightness tone that stays grey when ANDed over the water (192, 255, 255): there
// only the top two bits of red survive, so red is dithered between those levels (threshold in
// 0..1, from an ordered pattern) while green and blue carry the tone itself.
QColor waterSafeGrey(double tone, double threshold, int blueShift = 0);

// The 4 x 4 ordered-dither threshold of a pixel, in 0..1.
double ditherThreshold(int x, int y);

}  // namespace pomuru::assets
