// Form1's display: the repaint of both views' backgrounds (floor, items, markers).
#include "render/scene.h"
#include "ui/form1.h"
#include "ui/form4.h"

namespace pomuru::ui {

render::SceneViews Form1::sceneViews() {
    // Without a mini window the scene gets null for its mini view; reading form4_ here, not
    // form4(), keeps a repaint from creating that window.
    return render::SceneViews{*Picture1, form4_ ? form4_->Picture1 : nullptr, *Picture2};
}

render::SpriteContext Form1::spriteContext(const render::SceneViews& views) {
    return render::SpriteContext{views, state_.ratio, state_.pixelx, state_.pixely,
                                 menu.Item->Checked()};
}

void Form1::display() {
    // Menu ticks and both floors are read afresh at each repaint, so a changed floor or tick shows
    // only after display() runs.
    const render::SceneSettings settings{menu.suiryu->Checked(), menu.Item->Checked(), Shape2,
                                         form4_ ? form4_->Shape1 : render::FloorRect{}};
    render::display(state_, sceneViews(), settings);
}

}  // namespace pomuru::ui
