// Form4, the mini window of pocket and large mode: a small view, a pop-up menu whose items call
// Form1's forwarding procedures.
#pragma once

#include <memory>

#include "platform/toolkit.h"
#include "render/scene.h"

namespace pomuru::ui {

class Form1;

// The callbacks given to the window and its view capture `this`, so a Form4 must stay at one
// address while they can fire. The Form1 it refers to must outlive it.
class Form4 {
  public:
    Form4(Form1& form1, platform::Toolkit& toolkit);

    void Picture1_DblClick();
    void Picture1_MouseDown(int button, int shift, double x, double y);

    std::unique_ptr<platform::Window> window;
    // Taken from references the window hands out as the constructor adds the controls; never
    // deleted here.
    platform::Surface* Picture1 = nullptr;
    platform::Shape* pomuru = nullptr;
    render::FloorRect Shape1;

    // Filled by buildMenuTree through member pointers, parents before children. An entry listed
    // ahead of its parent would dereference a null slot.
    struct Menus {
        platform::MenuItem* pomupop = nullptr;
        platform::MenuItem* settei = nullptr;
        platform::MenuItem* initial = nullptr;
        platform::MenuItem* hyoji = nullptr;
        platform::MenuItem* hs = nullptr;
        platform::MenuItem* ms = nullptr;
        platform::MenuItem* ls = nullptr;
        platform::MenuItem* lss = nullptr;
        platform::MenuItem* suiryu = nullptr;
        platform::MenuItem* pocket = nullptr;
        platform::MenuItem* sewa = nullptr;
        platform::MenuItem* mizukae = nullptr;
        platform::MenuItem* hiryo = nullptr;
        platform::MenuItem* jotai = nullptr;
        platform::MenuItem* finish = nullptr;
    } menu;

  private:
    void buildMenus();

    Form1& form1_;
};

}  // namespace pomuru::ui
