// The tank window's controls as the tests read them: Form1 keeps them to itself and lets this one
// class see them, under the names its layout gives them.
#pragma once

#include "support/form1_probe.h"
#include "ui/form1.h"

namespace pomuru::ui {

class Form1Probe {
  public:
    explicit Form1Probe(Form1& form)
        : window(form.window),
          hiryobutton(form.hiryobutton),
          mizukaebutton(form.mizukaebutton),
          suiryuki(form.suiryuki),
          suiryuon(form.suiryuon),
          Picture1(form.Picture1),
          Shape2(form.Shape2),
          Label1(form.Label1),
          Label2(form.Label2),
          bubble(form.bubble),
          pomuru(form.pomuru),
          Timer1(form.Timer1),
          Timer2(form.Timer2),
          menu(form.menu) {}

    std::unique_ptr<platform::Window>& window;
    platform::PictureButton*& hiryobutton;
    platform::PictureButton*& mizukaebutton;
    std::array<platform::PictureButton*, kItemKinds.size()>& suiryuki;
    platform::PictureButton*& suiryuon;
    platform::Surface*& Picture1;
    render::FloorRect& Shape2;
    platform::Label*& Label1;
    platform::Label*& Label2;
    platform::Shape*& bubble;
    platform::Shape*& pomuru;
    std::unique_ptr<platform::Timer>& Timer1;
    std::unique_ptr<platform::Timer>& Timer2;
    Form1::Menus& menu;
};

}  // namespace pomuru::ui
