// Form2, the status window: its layout, the bars drawn when it opens and whenever they paint, its
// way back (Command1).
#include "ui/form2.h"

#include "model/tick.h"
#include "ui/form1.h"
#include "ui/texts.h"

namespace pomuru::ui {

using platform::RGB;

Form2::Form2(Form1& form1, platform::Toolkit& toolkit, const platform::Window& owner)
    : form1_(form1) {
    window = toolkit.createWindow(
        platform::WindowStyle{platform::BorderStyle::SizableNoControlBox, false, false, true});
    window->setCaption(text::kForm2Caption);
    auto icon = toolkit.loadPicture("icon32.png");
    window->setIcon(*icon);
    window->setClientSize(4035, 1605);
    // Above the tank window, which stays disabled and clickable while this one is open.
    window->setOwner(owner);

    const platform::FontSpec labelFont{std::string(text::kLabelFont), 11.25};
    // The English words need the room up to the bars, which the Japanese ones leave empty.
    const double shortLabelWidth = toolkit.language() == platform::Language::English ? 960 : 495;
    Label4 =
        &window->addLabel(120, 120, shortLabelWidth, 255, text::kLabelFertilizer, labelFont, false);
    Label5 = &window->addLabel(120, 480, shortLabelWidth, 255, text::kLabelDirt, labelFont, false);
    Label6 = &window->addLabel(120, 840, 975, 255, text::kLabelGrowth, labelFont, false);

    const platform::SurfaceStyle bar{};  // default back colour and border, no persistent image
    Picture1 = &window->addSurface(1080, 120, 2895, 255, bar);
    Picture2 = &window->addSurface(1080, 480, 2895, 255, bar);
    Picture3 = &window->addSurface(1080, 840, 2895, 255, bar);
    Picture1->onPaint = [this] { drawFertilizerBar(); };
    Picture2->onPaint = [this] { drawDirtBar(); };
    Picture3->onPaint = [this] { drawGrowthBar(); };
    Picture1->describe(text::kFertilizerBar, text::kFertilizerBarAbout);
    Picture2->describe(text::kDirtBar, text::kDirtBarAbout);
    Picture3->describe(text::kGrowthBar, text::kGrowthBarAbout);

    Command1 = &window->addCommandButton(2760, 1200, 1095, 375, text::kBack, false, false);
    Command1->onClick = [this] { Command1_Click(); };
    // The window has no close button; where a window manager draws one anyway, it works like 戻る.
    window->onUnload = [this] { Command1_Click(); };
}

void Form2::Command1_Click() {
    form1_.statusClosed();
    // The bars go with the window; opened again, it shows only those it is drawn with then.
    drawn_.reset();
    window->Hide();
}

namespace {

void drawBar(platform::Surface& surface, double value, platform::Rgb colour) {
    // Product before division, as percentages of the bar's width.
    surface.fillBox(0, 0, surface.ScaleWidth() * value / 100, surface.ScaleHeight(), colour);
}

}  // namespace

void Form2::drawBars(double fertilizer, double dirt) {
    drawn_ = Levels{fertilizer, dirt};
    drawFertilizerBar();
    drawDirtBar();
    drawGrowthBar();
}

void Form2::drawFertilizerBar() {
    if (drawn_) {
        drawBar(*Picture1, drawn_->fertilizer, RGB(0, 255, 0));
    }
}

void Form2::drawDirtBar() {
    if (drawn_) {
        drawBar(*Picture2, drawn_->dirt, RGB(180, 0, 0));
    }
}

void Form2::drawGrowthBar() {
    if (drawn_) {
        drawBar(*Picture3, growthMargin(drawn_->fertilizer, drawn_->dirt), RGB(0, 255, 255));
    }
}

}  // namespace pomuru::ui
