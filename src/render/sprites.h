// The item pictures: plants, platform and stone, copied from the sprite sheet by AND into both
// views.
#pragma once

#include <cstdint>

#include "model/tank_state.h"
#include "render/scene.h"

namespace pomuru::render {

// Sprite anchors are whole twips carried wide, so that no view size can overflow them.
using Anchor = std::int64_t;

// Int(v) as an anchor; values beyond the range are clamped.
Anchor anchorOf(double v);

// What a sprite procedure reads besides its anchor.
struct SpriteContext {
    const SceneViews& views;
    double ratio;
    double pixelx;
    double pixely;
    bool iconsShown;
};

void mizukusa1(const SpriteContext& context, Anchor x, Anchor y);  // green water plant
void mizukusa2(const SpriteContext& context, Anchor x, Anchor y);  // red water plant
void horizon(const SpriteContext& context, Anchor x, Anchor y);    // platform
void rock(const SpriteContext& context, Anchor x, Anchor y);       // stone

// Draws a whole kind that is a picture, by its rows of the kinds table and the icon colours;
// returns false for any other kind.
bool drawItemSprite(const SpriteContext& context, double kind, Anchor x, Anchor y);

}  // namespace pomuru::render
