// A ball of any size the tank file holds is drawn in the memory of the views, on Qt's own
// pictures, and stored as the file had it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "paint_pending.h"
#include "persist/datafile.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_surface_insides.h"
#include "render/tank_look.h"
#include "support/form1_probe.h"
#include "support/qt_tank_window.h"
#include "support/qt_wait.h"
#include "support/waiting.h"

namespace pomuru::testing {
namespace {

// A ball size a hand-edited tank file holds: the reader takes any finite number, and the window
// must draw what its views show of the ball in their memory, not the ball's.
struct BallSizeCase {
    const char* name;
    double ballsize;
    float ballLeft;
    float ballTop;
    // Which the main and the mini view must show: the ball's fill, and the view without the ball.
    bool mainFill, mainBackground, miniFill, miniBackground;
    bool itemsFarAway = false;  // every slot an item at a huge or negative place, markers shown
    friend void PrintTo(const BallSizeCase& c, std::ostream* os) { *os << c.name; }
};

// 450000 twips made a picture of 3.5 GB, -1000000 one of 18 GB.
const BallSizeCase kBallSizes[] = {
    {"HugeOverTheWholeView", 450000, -220000, -220000, true, false, true, false},
    {"HugeWithItsEdgeAcrossTheViews", 450000, 1500, 2000 - 225000, true, true, true, true},
    {"HugeWhereTheFileLeftIt", 450000, 1000, 400, false, true, false, true},
    {"HugeAndNegative", -1000000, 1000, 400, false, true, false, true},
    {"Negative", -300, 1000, 1000, false, true, false, true},
    {"NoSize", 0, 1000, 1000, false, true, false, true},
    {"Normal", 1500, 1000, 900, true, true, true, true},
    {"NormalAmongItemsFarAway", 1500, 1000, 900, true, true, true, true, true},
};

// The address space the window runs in: far more than its views need, far less than a ball's
// picture of its full size.
constexpr rlim_t kAddressSpace = rlim_t{1} << 30;

#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kNoAddressSpaceLimit =
    "AddressSanitizer reserves terabytes of address space for its shadow memory";
#else
constexpr const char* kNoAddressSpaceLimit = nullptr;
#endif

// Runs `body` in a child process and returns its exit status, or -1 when it did not exit by
// itself within `seconds` (it is then killed) or died.
int inChildProcess(const std::function<int()>& body, int seconds) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    if (child < 0) {
        return -1;
    }
    int status = 0;
    if (!waitUntil([&] { return ::waitpid(child, &status, WNOHANG) != 0; },
                   std::chrono::seconds(seconds))) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Checks a view's drawing area against the ball's box, by each pixel's centre: the fill well
// inside the circle, the view without the ball well outside it; nothing of a ball of no size or
// a negative one. What went wrong is added to `report`.
void checkBallInView(platform::Surface& surface, const ShapeBox& ball, int border, const char* view,
                     bool wantFill, bool wantBackground, std::ostream& report) {
    auto& qt = dynamic_cast<platform::QtSurface&>(surface);
    const QImage shown = dynamic_cast<QWidget&>(surface)
                             .grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(qt.drawingArea());
    const QImage& background = platform::QtSurfaceInsides::persistentImage(qt);
    const double tpp = surface.ScaleWidth() / shown.width();
    const bool drawn = ball.Width > 0 && ball.Height > 0;
    const double r = ball.Width / tpp / 2;
    const double cx = ball.Left / tpp + r;
    const double cy = ball.Top / tpp + r;
    const QRgb fill =
        qRgb(render::kBallFillColour.r, render::kBallFillColour.g, render::kBallFillColour.b);
    int fills = 0;
    int backgrounds = 0;
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const QRgb under = background.pixel(x, y);
            const QRgb want = !drawn || d > r + 1.5 ? under : d < r - border - 1.5 ? fill : 0;
            if (want == 0) {
                continue;
            }
            const QRgb pixel = shown.pixel(x, y);
            if (pixel != want) {
                if (++wrong <= 3) {
                    report << view << " pixel " << x << "," << y << " is " << std::hex << pixel
                           << ", not " << want << std::dec << "\n";
                }
            } else if (want == fill) {
                ++fills;
            } else {
                ++backgrounds;
            }
        }
    }
    if (wrong > 3) {
        report << view << ": " << wrong << " pixels wrong in all\n";
    }
    if ((fills > 0) != wantFill) {
        report << view << ": " << fills << " pixels of the ball's fill\n";
    }
    if ((backgrounds > 0) != wantBackground) {
        report << view << ": " << backgrounds << " pixels of the view without the ball\n";
    }
}

class BallSize : public ::testing::TestWithParam<BallSizeCase> {};

// In a child process under an address space of 1 GiB: the window reads the tank, ticks on its own
// timer, paints both views, and stores the ball's size as the file had it.
TEST_P(BallSize, IsDrawnInTheViewsMemoryAndStoredAsItWas) {
    const BallSizeCase& c = GetParam();
    if (kNoAddressSpaceLimit != nullptr) {
        std::cout << "Runs without the address-space limit: " << kNoAddressSpaceLimit << "\n";
    }
    TempDir dir;
    TankFile tank{.ballsize = c.ballsize, .ballLeft = c.ballLeft, .ballTop = c.ballTop};
    if (c.itemsFarAway) {
        static constexpr double kFar[] = {1e30, -1e30, 2.5e9, -2.5e9, 1e15, -40000};
        for (int i = 0; i < kItemSlots; ++i) {
            tank.item(i, kFar[i % 6], kFar[(i + 1 + i / 6) % 6], 1 + i % 8);
        }
    }
    dir.write("pomuru.dat", tank.text());
    const std::string reportFile = dir.file("report");
    const int status = inChildProcess(
        [&] {
            std::ofstream report(reportFile);
            if (kNoAddressSpaceLimit == nullptr) {
                const rlimit limit{kAddressSpace, kAddressSpace};
                if (::setrlimit(RLIMIT_AS, &limit) != 0) {
                    report << "no address-space limit\n";
                    return 1;
                }
                void* tooMuch = std::malloc(2 * kAddressSpace);
                if (tooMuch != nullptr) {
                    std::free(tooMuch);
                    report << "the address-space limit does not hold\n";
                    return 1;
                }
            }
            platform::ScriptedMessages messages;
            platform::QtToolkit toolkit(&messages);
            {
                ui::Form1 form(toolkit, dir.file("pomuru.dat"));
                form.Form_Load();
                form.Show();
                int ticks = 0;
                const auto tick = ui::Form1Probe(form).Timer1->onTimer;
                ui::Form1Probe(form).Timer1->onTimer = [&] {
                    tick();
                    ++ticks;
                };
                // A ball at rest lets the timer rest after a tick that changed nothing.
                if (!processEventsUntil([&] { return ticks >= 2; }, 10000)) {
                    report << "ticked " << ticks << " times\n";
                }
                paintPending();
                if (form.state().ballsize != c.ballsize) {
                    report << "the ball's size became " << form.state().ballsize << "\n";
                }
                checkBallInView(*ui::Form1Probe(form).Picture1, ui::Form1Probe(form).pomuru->box(),
                                2, "main view", c.mainFill, c.mainBackground, report);
                checkBallInView(*form.form4().Picture1, form.form4().pomuru->box(), 1, "mini view",
                                c.miniFill, c.miniBackground, report);
                form.finish_Click();
            }
            if (!messages.asked().empty()) {
                report << "asked " << messages.asked()[0].prompt << "\n";
            }
            report.flush();
            return report.tellp() == 0 ? 0 : 1;
        },
        60);
    EXPECT_EQ(status, 0) << "the window did not run through\n" << dir.read("report");
    TankState stored;
    persist::HeldView held;
    const auto failure = persist::readTankFile(dir.read("pomuru.dat"), stored, held);
    ASSERT_FALSE(failure) << failure->message();
    EXPECT_EQ(stored.ballsize, c.ballsize);
    if (c.itemsFarAway) {
        EXPECT_EQ(stored.itemx, tank.itemx);
        EXPECT_EQ(stored.itemy, tank.itemy);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BallSize, ::testing::ValuesIn(kBallSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomuru::testing
