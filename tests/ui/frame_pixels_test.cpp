// The frames a person sees, pinned pixel for pixel in each view: ticks with the ball on the move,
// a bubble rising, the placing preview and full repaints. The digests were taken from the frames
// before the frame path was made lighter, so any change to what shows on screen fails here; and
// what the partial updates left on the screen must equal a full repaint of the view at every step.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "model/view_mode.h"
#include "paint_pending.h"
#include "tank_window_fixture.h"

namespace pomuru::testing {
namespace {

// All slots filled but the last few, so the preview has somewhere to go; the ball in open water.
std::string busyTankFile(int viewMode) {
    std::string text =
        "200,100,0,1561,1203,37,-12,599950,#TRUE#,#TRUE#," + std::to_string(viewMode) + "\r\n";
    static constexpr int kKinds[] = {5, 6, 8, 7, 1, 2, 3, 4};
    for (int i = 0; i < kItemSlots; ++i) {
        const int kind = i < 96 ? kKinds[i % 8] : 0;
        const int x = 100 + (i * 149) % 3800;
        const int y = 900 + (i * 233) % 2500;
        text += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(kind) + "\r\n";
    }
    return text;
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

bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (((lineA[x] ^ lineB[x]) & 0xffffffu) != 0) {
                return false;
            }
        }
    }
    return true;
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
        return dynamic_cast<QWidget&>(mini ? *this->mini().Picture1 : *form().Picture1);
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
        EXPECT_TRUE(samePixels(screen, fullShown))
            << "after " << step << ": the screen differs from a full repaint";
        digest_ = digestOf(full, digest_);
        ++frames_;
    }

    std::uint64_t digest_ = 14695981039346656037ull;
    int frames_ = 0;
};

TEST_P(FramePixels, FramesAreUnchanged) {
    startWithFile(busyTankFile(GetParam().viewMode));
    // The test ticks by hand; the real timers must not add ticks of their own while it paints.
    constexpr int kHour = 3'600'000;
    form().Timer1->setInterval(kHour);
    form().Timer2->setInterval(kHour);
    if (GetParam().viewMode == kNormalView || GetParam().viewMode == kSpecialMode) {
        form().Show();
    }
    frame("start-up");
    // The ball flies, bounces and grows, which releases the bubble; the bubble rises alongside.
    int bubbleFrames = 0;
    for (int tick = 0; tick < 40; ++tick) {
        // Every other tick as the running program has it, painted when each handler returns;
        // the others through the update requests that moves outside a handler post.
        const auto run = [&](const std::function<void()>& handler) {
            if (tick % 2 == 0) {
                toolkit.runAsHandler(handler);
            } else {
                handler();
            }
        };
        run([&] { form().Timer1_Timer(); });
        if (form().Timer2->Enabled()) {
            run([&] { form().Timer2_Timer(); });
        }
        bubbleFrames += form().bubble->Visible() ? 1 : 0;
        frame("tick " + std::to_string(tick));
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
    EXPECT_EQ(digest_, GetParam().digest) << GetParam().name << ": 0x" << std::hex << digest_
                                          << " over " << std::dec << frames_ << " frames";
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
