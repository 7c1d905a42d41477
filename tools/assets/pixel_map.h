// Small pictures written as rows of characters, one character a pixel, with a colour legend.
#pragma once

#include <QColor>
#include <QImage>

#include <initializer_list>
#include <string_view>

namespace pomuru::assets {

struct Ink {
    char key;
    QColor colour;
};

// Every row must have the same length and use only keys of the legend; anything else throws,
// so a typo in a map stops the generator instead of leaving a stray pixel.
QImage pixelMap(std::initializer_list<std::string_view> rows, std::initializer_list<Ink> legend);

// A quarter turn clockwise, for pictures that differ only by direction.
QImage turnedClockwise(const QImage& picture, int quarterTurns);

}  // namespace pomuru::assets
