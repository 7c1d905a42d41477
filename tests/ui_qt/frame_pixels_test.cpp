// The frames a person sees, pinned pixel for pixel in each view: ticks with the ball on the move,
// a bubble rising, the placing preview and full repaints. The digests were taken from the frames
// before the frame path was made lighter, so any change to what shows on screen fails here; and
// what the partial updates left on the screen must equal a full repaint of the view at every step.
// A failing case leaves its pictures in frame-pixels/<view>/ under the test's working folder.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/view_mode.h"
#include "paint_pending.h"
#include "picture_diff.h"
#include "support/qt_tank_window.h"

namespace pomuru::testing {
namespace {

// All slots filled but the last few, so the preview has somewhere to go; the ball in open water.
std::string busyTankFile(int viewMode) {
    TankFile file = driftingBallTank(viewMode);
    static constexpr int kKinds[] = {5, 6, 8, 7, 1, 2, 3, 4};
    for (int i = 0; i < kItemSlots; ++i) {
        file.item(i, 100 + (i * 149) % 3800, 900 + (i * 233) % 2500, i < 96 ? kKinds[i % 8] : 0);
    }
    return file.text();
}

std::uint64_t digestOf(const QImage& picture, std::uint64_t digest) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto mix = [&digest](std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            digest ^= (value >> (8 * byte)) & 0xffu;
            digest *= 1099511628211ull;
        }
    };
    mix(static_cast<std::uint32_t>(image.width()));
    mix(static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            mix(line[x] & 0xffffffu);
        }
    }
    return digest;
}

struct ViewCase {
    const char* name;
    int viewMode;
    std::uint64_t digest;  // of every frame in order, taken before the frame path changed
};

class FramePixels : public TankWindowTest, public ::testing::WithParamInterface<ViewCase> {
  protected:
    QWidget& shownView() {
        const bool mini = GetParam().viewMode == kPocketMode || GetParam().viewMode == kLargeMode;
        return dynamic_cast<QWidget&>(mini ? *this->mini().Picture1 : *shown().Picture1);
    }

    // Paints what is pending, then checks that the screen shows what a full repaint of the view
    // gives, and adds that frame to the digest.
    void frame(const std::string& step) {
        paintPending();
        QWidget& view = shownView();
        const QImage full = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QWidget* top = view.window();
        // The part of the view inside its window; a view may reach past the window's edge.
        const QRect onWindow =
            QRect(view.mapTo(top, QPoint(0, 0)), view.size()).intersected(top->rect());
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(top->winId(), onWindow.x(), onWindow.y(),
                                               onWindow.width(), onWindow.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage fullShown =
            full.copy(QRect(onWindow.topLeft() - view.mapTo(top, QPoint(0, 0)), onWindow.size()));
        if (!samePixels(screen, fullShown)) {
            const std::string name = fileNameOf(step);
            ADD_FAILURE() << "after " << step << ": the screen differs from a full repaint; "
                          << keep({{name + "-screen", screen},
                                   {name + "-full-repaint", fullShown},
                                   {name + "-difference", differenceOf(screen, fullShown)}});
        }
        digest_ = digestOf(full, digest_);
        char number[16];
        std::snprintf(number, sizeof number, "%02d-", static_cast<int>(frames_.size()));
        std::string name(number);
        name += fileNameOf(step);
        frames_.emplace_back(name, full);
    }

    std::string keep(const std::vector<std::pair<std::string, QImage>>& pictures) {
        return keepPictures(picturesFolder(), pictures);
    }

    // frame-pixels/<view>/ under the working folder, emptied when the case starts so that what it
    // holds is from the last run.
    std::filesystem::path picturesFolder() const {
        return std::filesystem::absolute("frame-pixels") / GetParam().name;
    }

    std::uint64_t digest_ = 14695981039346656037ull;
    std::vector<std::pair<std::string, QImage>> frames_;
};

TEST_P(FramePixels, FramesAreUnchanged) {
    std::filesystem::remove_all(picturesFolder());
    startWithFile(busyTankFile(GetParam().viewMode));
    tickByHand();
    if (GetParam().viewMode == kNormalView || GetParam().viewMode == kSpecialMode) {
        form().Show();
    }
    frame("start-up");
    // The ball flies, bounces and grows, which releases the bubble; the bubble rises alongside.
    int bubbleFrames = 0;
    for (int i = 0; i < 40; ++i) {
        // Every other tick as the running program has it, painted when each handler returns.
        tick(i % 2 == 0);
        bubbleFrames += shown().bubble->Visible() ? 1 : 0;
        frame("tick " + std::to_string(i));
    }
    EXPECT_GT(bubbleFrames, 5) << "the bubble should have risen in view";
    if (GetParam().viewMode == kNormalView || GetParam().viewMode == kSpecialMode) {
        // The placing preview of a plant and of a flow machine, then placing the machine.
        form().setsuiryu(5);
        frame("taking a plant");
        form().Picture1_MouseMove(0, 0, 1203, 2017);
        frame("plant preview");
        form().Picture1_MouseMove(0, 0, 1390, 2110);
        frame("plant preview moved");
        form().setsuiryu(2);
        form().Picture1_MouseMove(0, 0, 2411, 1507);
        frame("machine preview");
        form().Picture1_MouseDown(platform::kLeftButton, 0, 2411, 1507);
        frame("machine placed");
    }
    form().display();
    frame("full repaint");
    EXPECT_EQ(digest_, GetParam().digest)
        << GetParam().name << ": 0x" << std::hex << digest_ << " over " << std::dec
        << frames_.size() << " frames; "
        << (digest_ == GetParam().digest ? std::string() : keep(frames_))
        << " (the frames as they are now; the expected ones are known by their digest only: "
           "POMURU_KEEP_FRAMES=1 on a commit that passes writes them there)";
    if (std::getenv("POMURU_KEEP_FRAMES") != nullptr) {
        std::printf("%s\n", keep(frames_).c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Views, FramePixels,
                         ::testing::Values(ViewCase{"normal", kNormalView, 0xb49d78e4e17994f7ull},
                                           ViewCase{"pocket", kPocketMode, 0xc10c60942b2f87d4ull},
                                           ViewCase{"large", kLargeMode, 0x92545e871a05e015ull},
                                           ViewCase{"special", kSpecialMode,
                                                    0x8ce8bb3fcc030f92ull}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::testing
