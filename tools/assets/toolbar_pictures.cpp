// Pixel maps of the toolbar pictures; '.' is the button face everywhere.
#include "toolbar_pictures.h"

#include "pixel_map.h"

#include "model/item_kinds.h"

namespace pomuru::assets {
namespace {

// Holds the toolbar pictures as character maps and pairs each with its file name. Each drawing
// function hands its rows and inks to pixelMap(), and toolbarPictures() gathers the images into
// one list. A single flow machine is drawn; the other directions are turns of it. Item pictures
// take their names from the item table through nameOf(), the remaining three have theirs written
// in the list. pixelMap() only compares the rows with each other, so the 16 x 16 size rests on the
// maps themselves.
const Ink kFace{'.', kButtonFace};

// The light 'h' runs down the left side and the dark 'd' down the right and along the bottom,
// which makes the bag look round and lit from the left. The 'g' pixels form a cross around columns
// 7 and 8. As in the other maps, kFace supplies the background, so a change of kButtonFace reaches
// every picture.
QImage fertilizerBag() {
    return pixelMap(
        {
            "................",
            "......kkkk......",
            ".....kOhOOk.....",
            "......kddk......",
            ".....kOOOOk.....",
            "....kOhOOOOk....",
            "...kOhOggOOdk...",
            "...kOhOggOOdk...",
            "..kOhggggggOdk..",
            "..kOhggggggOdk..",
            "..kOOOOggOOOdk..",
            "..kOOOOggOOOdk..",
            "..kOOOOOOOOddk..",
            "...kdOOOOOddk...",
            "....kkkkkkkk....",
            "................",
        },
        {kFace,
         {'k', QColor(110, 55, 0)},
         {'O', QColor(255, 140, 0)},
         {'h', QColor(255, 200, 120)},
         {'d', QColor(205, 100, 0)},
         {'g', QColor(0, 160, 0)}});
}

// Keys are compared exactly, so 'W' and 'w' are two inks: the strong blue of the stream and the
// pale blue of its edge and drops. The metal darkens downward from 'h' through 'S' to 'd'.
QImage pouringBucket() {
    return pixelMap(
        {
            "................",
            "..kkkk..........",
            ".k....kk........",
            ".kkkkkkkkk......",
            ".khhhhhhhkkk....",
            ".khhhhhhhkWWk...",
            ".kSSSSSSSkWWWk..",
            ".kSSSSSSSkWWWk..",
            ".kkSSSSSSkWWWk..",
            "..kddddddkWWWw..",
            "...kkddddkWWwWw.",
            ".....kkkdkWwWWw.",
            "........kkkwWWw.",
            "..........wWWWw.",
            ".........w.w.w..",
            "................",
        },
        {kFace,
         {'k', QColor(60, 60, 70)},
         {'S', QColor(200, 204, 210)},
         {'h', QColor(245, 245, 250)},
         {'d', QColor(140, 144, 152)},
         {'W', QColor(0, 110, 255)},
         {'w', QColor(150, 210, 255)}});
}

// Flow machine blowing to the right; the other three are this one turned.
QImage flowMachineRight() {
    // The dark bar starts inside the box and replaces the frame at column 13, which marks the side
    // the flow leaves by. Box and bar are centred in the map, the box on rows and columns 2 to 13
    // and the bar on rows 6 to 9. A quarter turn therefore keeps the picture in place: turned
    // once, the bar fills columns 6 to 9 and opens downward. An edit that shifts either one would
    // make the four directions sit differently on their buttons.
    return pixelMap(
        {
            "................",
            "................",
            "..kkkkkkkkkkkk..",
            "..kLLLLLLLLLLk..",
            "..kLLLLLLLLLLk..",
            "..kLLLLLLLLLLk..",
            "..kLLLDDDDDDDD..",
            "..kLLLDDDDDDDD..",
            "..kLLLDDDDDDDD..",
            "..kLLLDDDDDDDD..",
            "..kLLLLLLLLLLk..",
            "..kLLLLLLLLLLk..",
            "..kLLLLLLLLLLk..",
            "..kkkkkkkkkkkk..",
            "................",
            "................",
        },
        {kFace, {'k', QColor(0, 70, 140)}, {'L', kFlowLight}, {'D', kFlowDark}});
}

// Each leaf is a dark 'G' edge around a light 'g' middle. The stem wavers between columns 6 and 8,
// and a short side stalk at column 8 in rows 10 and 11 joins the lower right leaf to it.
QImage greenPlant() {
    return pixelMap(
        {
            "................",
            "........G.......",
            ".......GgG......",
            "....GG..s..GG...",
            "...GggG.s.GggG..",
            ".....GGs.GG.....",
            "..GG...s........",
            ".GggG.s...GGG...",
            "...GGGs..GgggG..",
            "......s.GGG.....",
            "..GGG.s.s.......",
            ".GgggGs.s.......",
            "...GGG.s........",
            ".......s........",
            ".......s........",
            "................",
        },
        {kFace,
         {'G', QColor(20, 130, 30)},
         {'g', QColor(90, 200, 70)},
         {'s', QColor(20, 100, 20)}});
}

// Three opposite pairs of leaves, in rows 3 to 5, 7 to 9 and 11 to 13 counted from 0, sit below a
// tuft. The pairing tells this plant from greenPlant() by shape as well as colour, since the lower
// leaves there stand at uneven heights.
QImage redPlant() {
    return pixelMap(
        {
            "................",
            "......RrR.......",
            ".....RrrrR......",
            "...RR..s..RR....",
            "..RrrR.s.RrrR...",
            "...RRRRsRRRR....",
            ".......s........",
            "..RRR..s..RRR...",
            ".RrrrR.s.RrrrR..",
            "..RRRRRsRRRRR...",
            "......s.........",
            "..RRR.s...RRR...",
            ".RrrrRs..RrrrR..",
            "..RRRRsRRRRR....",
            ".......s........",
            "................",
        },
        {kFace,
         {'R', QColor(180, 30, 40)},
         {'r', QColor(240, 110, 100)},
         {'s', QColor(110, 20, 30)}});
}

// Five rows run from near white to black, a short form of the ten row tones that drawPlatform()
// gives the bar on the sprite sheet. There is no outline, so the black bottom row alone closes the
// shape.
QImage platformBar() {
    return pixelMap(
        {
            "................",
            "................",
            "................",
            "................",
            "................",
            "................",
            ".wwwwwwwwwwwwww.",
            ".mmmmmmmmmmmmmm.",
            ".nnnnnnnnnnnnnn.",
            ".dddddddddddddd.",
            ".kkkkkkkkkkkkkk.",
            "................",
            "................",
            "................",
            "................",
            "................",
        },
        {kFace,
         {'w', QColor(240, 240, 240)},
         {'m', QColor(165, 168, 172)},
         {'n', QColor(145, 148, 152)},
         {'d', QColor(105, 108, 112)},
         {'k', QColor(0, 0, 0)}});
}

// Light falls from the upper left, as in stonePicture(): 'h' lies on the upper left, 'd' on the
// right and along the base.
QImage stone() {
    return pixelMap(
        {
            "................",
            "................",
            "................",
            "................",
            "................",
            "......kkkk......",
            "....kkhhhhkk....",
            "...khhhhmmmmk...",
            "..khhhmmmmmmdk..",
            "..khhmmmmmmmdk..",
            ".khmmmmmmmmmddk.",
            ".kmmmmmmmmmdddk.",
            ".kmmmmmmmmddddk.",
            "..kddddddddddk..",
            "...kkkkkkkkkk...",
            "................",
        },
        {kFace,
         {'k', QColor(50, 52, 58)},
         {'h', QColor(225, 228, 232)},
         {'m', QColor(150, 154, 160)},
         {'d', QColor(100, 104, 110)}});
}

// A small flow machine inside a dotted ring, with a yellow arrow carrying its dark bar on to the
// right. It shares kFlowLight and kFlowDark with flowMachineRight(), so recolouring the machines
// recolours this picture too.
QImage flowToggle() {
    return pixelMap(
        {
            "................",
            ".....d.dd.d.....",
            "...d........d...",
            "..d..........d..",
            "..........o.....",
            ".d.LLLLLLoYo..d.",
            "...LLLLLLoYYo...",
            ".d.LLLDDDYYYYo..",
            ".d.LLLDDDYYYYod.",
            "...LLLLLLoYYo...",
            ".d.LLLLLLoYo..d.",
            "..........o.....",
            "..d..........d..",
            "...d........d...",
            ".....d.dd.d.....",
            "................",
        },
        {kFace,
         {'d', QColor(40, 40, 40)},
         {'L', kFlowLight},
         {'D', kFlowDark},
         {'Y', QColor(255, 255, 0)},
         {'o', QColor(130, 100, 0)}});
}

// A string_view need not end in a null character, so the length is passed along with the pointer.
QString nameOf(int kind) {
    const std::string_view name = itemKind(kind).toolbarPicture;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

std::vector<ToolbarPicture> toolbarPictures() {
    // Drawn once and reused for four entries. The turns count clockwise from right: 1 gives down,
    // 2 left and 3 up, so each count must stay with its kind. If a map is rejected, the exception
    // leaves this function and no partial list is returned.
    const QImage flowRight = flowMachineRight();
    return {
        {"hiryo.bmp", fertilizerBag()},
        {"mizukae.bmp", pouringBucket()},
        {nameOf(kFlowRight), flowRight},
        {nameOf(kFlowDown), turnedClockwise(flowRight, 1)},
        {nameOf(kFlowLeft), turnedClockwise(flowRight, 2)},
        {nameOf(kFlowUp), turnedClockwise(flowRight, 3)},
        {nameOf(kGreenPlant), greenPlant()},
        {nameOf(kRedPlant), redPlant()},
        {nameOf(kPlatform), platformBar()},
        {nameOf(kStone), stone()},
        {"suiryuon.bmp", flowToggle()},
    };
}

}  // namespace pomuru::assets
