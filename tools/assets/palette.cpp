// Palette reduction for the sprite sheet.
#include "palette.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace pomuru::assets {
namespace {

// Turns a picture into an indexed one in three passes: count the distinct colours, build a palette
// with a map from colour to entry, then look up every pixel. When the colours don't fit, white and
// black get their own entries and the rest are grouped by the top two bits of red. Each group
// receives a share of the remaining entries and is divided by median cut, every resulting box
// becoming one averaged entry.
constexpr int kPaletteSize = 256;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

struct ColourCount {
    QRgb colour;
    long count;
};

int channel(QRgb colour, int which) {
    return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
}

// One box of the median cut: a run of colours sharing one palette entry.
struct Box {
    std::vector<ColourCount> colours;

    // Returns the channel with the largest spread and stores that spread in range. On a tie the
    // earlier channel wins, red before green before blue.
    int widestChannel(int* range) const {
        int best = 0;
        *range = -1;
        for (int which = 0; which < 3; ++which) {
            int low = 255;
            int high = 0;
            for (const ColourCount& c : colours) {
                low = std::min(low, channel(c.colour, which));
                high = std::max(high, channel(c.colour, which));
            }
            if (high - low > *range) {
                *range = high - low;
                best = which;
            }
        }
        return best;
    }

    // Mean weighted by pixel count; adding half the total rounds to nearest. The box must not be
    // empty, or this divides by zero. A mean stays between the lowest and highest value, so a box
    // from one red level averages to that same level.
    QRgb average() const {
        std::array<long, 3> sum{};
        long total = 0;
        for (const ColourCount& c : colours) {
            for (int which = 0; which < 3; ++which) {
                sum[static_cast<std::size_t>(which)] += channel(c.colour, which) * c.count;
            }
            total += c.count;
        }
        return qRgb(static_cast<int>((sum[0] + total / 2) / total),
                    static_cast<int>((sum[1] + total / 2) / total),
                    static_cast<int>((sum[2] + total / 2) / total));
    }
};

// Splits the box with the widest channel range at its pixel-weighted median until the boxes
// fill the palette.
std::vector<Box> medianCut(std::vector<ColourCount> colours, std::size_t boxCount) {
    std::vector<Box> boxes{Box{std::move(colours)}};
    while (boxes.size() < boxCount) {
        // An index past the end stands for "nothing left to split". It survives the scan only when
        // every box is down to a single colour, and the result then has fewer boxes than asked
        // for.
        std::size_t widest = boxes.size();
        int widestRange = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int range = 0;
            boxes[i].widestChannel(&range);
            if (boxes[i].colours.size() > 1 && range > widestRange) {
                widest = i;
                widestRange = range;
            }
        }
        if (widest == boxes.size()) {
            break;
        }
        Box& box = boxes[widest];
        int range = 0;
        const int which = box.widestChannel(&range);
        std::sort(box.colours.begin(), box.colours.end(),
                  [which](const ColourCount& a, const ColourCount& b) {
                      return channel(a.colour, which) < channel(b.colour, which);
                  });
        long total = 0;
        for (const ColourCount& c : box.colours) {
            total += c.count;
        }
        long running = 0;
        // The cut stays between 1 and size - 1, so both halves get at least one colour. Pixel
        // counts 5, 1, 1, 1 cut after the first colour (5 * 2 >= 8); counts 1, 1, 1, 5 run to the
        // limit and cut before the last.
        std::size_t cut = 1;
        for (; cut < box.colours.size() - 1; ++cut) {
            running += box.colours[cut - 1].count;
            if (running * 2 >= total) {
                break;
            }
        }
        Box upper{std::vector<ColourCount>(box.colours.begin() + static_cast<long>(cut),
                                           box.colours.end())};
        // Shrink the lower half before push_back, which may reallocate boxes and leave the box
        // reference dangling.
        box.colours.resize(cut);
        boxes.push_back(std::move(upper));
    }
    return boxes;
}

}  // namespace

QImage indexed256(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, long> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            // Forcing alpha to opaque makes the keys comparable with kWhite and kBlack; the final
            // lookup has to do the same.
            ++counts[rgb.pixel(x, y) | 0xff000000u];
        }
    }

    QList<QRgb> palette;
    std::map<QRgb, int> entryOf;
    if (counts.size() <= kPaletteSize) {
        for (const auto& [colour, count] : counts) {
            entryOf[colour] = static_cast<int>(palette.size());
            palette.push_back(colour);
        }
    } else {
        // Both entries are reserved even if the picture lacks one of these colours.
        palette = {kWhite, kBlack};
        entryOf[kWhite] = 0;
        entryOf[kBlack] = 1;
        // The sheet is ANDed over water whose red is 192: only the top two bits of red show
        // there, so colours on either side of such a boundary never share an entry.
        std::array<std::vector<ColourCount>, 4> byRedLevel;
        std::size_t distinct = 0;
        for (const auto& [colour, count] : counts) {
            if (colour != kWhite && colour != kBlack) {
                byRedLevel[static_cast<std::size_t>(qRed(colour) >> 6)].push_back({colour, count});
                ++distinct;
            }
        }
        std::size_t left = kPaletteSize - 2;
        for (std::size_t level = 0; level < byRedLevel.size(); ++level) {
            auto& group = byRedLevel[level];
            if (group.empty()) {
                continue;
            }
            std::size_t later = 0;
            for (std::size_t next = level + 1; next < byRedLevel.size(); ++next) {
                later += byRedLevel[next].empty() ? 0 : 1;
            }
            // Shares follow the number of distinct colours, not pixels. Groups of 500, 300, 0 and
            // 200 get 127, 76, none and 50 of the 254 entries. The upper bound holds back one
            // entry for each non-empty group still to come, so left never runs out and the lower
            // bound of 1 can always be met.
            const std::size_t share = std::clamp<std::size_t>(
                (kPaletteSize - 2) * group.size() / distinct, 1, left - later);
            left -= share;
            for (const Box& box : medianCut(std::move(group), share)) {
                const int entry = static_cast<int>(palette.size());
                palette.push_back(box.average());
                for (const ColourCount& c : box.colours) {
                    entryOf[c.colour] = entry;
                }
            }
        }
    }
    // A short palette would make the writer choose 4 or 1 bits per pixel.
    while (palette.size() < kPaletteSize) {
        palette.push_back(kBlack);
    }

    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            indexed.setPixel(x, y, static_cast<uint>(entryOf.at(rgb.pixel(x, y) | 0xff000000u)));
        }
    }
    return indexed;
}

}  // namespace pomuru::assets
