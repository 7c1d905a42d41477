// Form2, the status window (jotai): fertilizer, dirt and growth-speed bars; the tick pauses.
#pragma once

#include <memory>
#include <optional>

#include "platform/toolkit.h"

namespace pomuru::ui {

class Form1;

class Form2 {
  public:
    // Stands above `owner`, the tank window.
    Form2(Form1& form1, platform::Toolkit& toolkit, const platform::Window& owner);

    void Command1_Click();
    // Draws the three bars over what they show; the surfaces are not cleared first. Each bar is
    // drawn again from these values whenever its surface paints, until the window is closed.
    void drawBars(double fertilizer, double dirt);

    std::unique_ptr<platform::Window> window;
    platform::Label* Label4 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Surface* Picture1 = nullptr;  // fertilizer bar
    platform::Surface* Picture2 = nullptr;  // dirt bar
    platform::Surface* Picture3 = nullptr;  // growth-speed bar
    platform::CommandButton* Command1 = nullptr;

  private:
    struct Levels {
        double fertilizer;
        double dirt;
    };
    void drawFertilizerBar();
    void drawDirtBar();
    void drawGrowthBar();

    Form1& form1_;
    // What the bars were last drawn from: drawn without a persistent image, they are lost when the
    // window is minimised and must be drawn again as it shows.
    std::optional<Levels> drawn_;
};

}  // namespace pomuru::ui
