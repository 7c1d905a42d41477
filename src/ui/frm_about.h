// frmAbout, the about window (version): name, version and description, the program icon bobbing.
#pragma once

#include <memory>
#include <string>

#include "platform/toolkit.h"
#include "platform/version.h"

namespace pomuru::ui {

class Form1;

// "Ver. " with the major number's numeric text and the minor number in two digits, as a sentence
// that a translation may word differently.
platform::Sentence versionCaption(const platform::ProgramVersion& version);

class FrmAbout {
  public:
    // Stands above `owner`, the tank window, first in the middle of its monitor.
    FrmAbout(Form1& form1, platform::Toolkit& toolkit, const platform::Window& owner);

    void Form_Load();
    void Timer1_Timer();
    void cmdOK_Click();
    void unload();  // hides the window and stops its timer; the tank window destroys it later

    std::unique_ptr<platform::Window> window;
    platform::ImageBox* picIcon = nullptr;
    platform::Label* lblTitle = nullptr;
    platform::Label* lblVersion = nullptr;
    platform::Label* lblDescription = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    std::unique_ptr<platform::Timer> Timer1;

  private:
    Form1& form1_;
    std::unique_ptr<platform::Picture> icon_;
};

}  // namespace pomuru::ui
