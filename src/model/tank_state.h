// The one record of simulation and view state, held by the tank window for the whole run.
#pragma once

#include <array>
#include <string>

#include "model/item_kinds.h"
#include "model/num.h"

namespace pomuru {

struct TankState {
    Num ballsize;
    Num fertilizer;
    Num dirt;
    Num lastmousex;
    Num lastmousey;
    Num speedx;
    Num speedy;
    Num growth;
    Num bubbleflag;
    Num holditem;
    Num prevx;
    Num prevy;
    Num stepcount;
    Num posx;
    Num posy;
    Num viewmode;
    Num ratio;
    Num pixelx;
    Num pixely;
    bool freshstart = false;
    std::array<Num, kItemSlots> itemx{};
    std::array<Num, kItemSlots> itemy{};
    std::array<Num, kItemSlots> itemkind{};
    std::array<std::string, kItemNameCount> itemname{};
};

// The limits the ball moves between, in main-view twips; read afresh by every tick.
struct TankBounds {
    double rightWall = 0;  // the main view's ScaleWidth
    double ceiling = 0;    // the main view's Top within its window
    double floor = 0;      // the floor shape's Top
};

}  // namespace pomuru
