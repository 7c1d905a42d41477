// Time trials of what reaches the screen: one tick's update of the ball, a full repaint of the
// tank, and start-up to the first painted frame, in the normal view and in special mode on a
// 3840 x 2160 screen, on Qt's offscreen platform, or on an X server with the program's own Qt
// settings; and the resident memory of a frame with a ball of a normal and of a huge size. On X a
// full repaint ends when the server has carried it out, since most of its work is the server's; a
// tick's few hundred bytes are the program's part.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/qt_defaults.h"
#include "model/view_mode.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/qt_x11.h"
#include "support/form1_probe.h"
#include "support/paint_pending.h"
#include "support/temp_dir.h"
#include "ui/form1.h"

namespace {

using namespace pomuru;

// Every slot filled with plants, platforms, stones and flow machines, the ball in open water.
std::string fullTankFile(int viewMode) {
    std::string text = "200,0,0,1560,1560,0,0,0,#TRUE#,#TRUE#," + std::to_string(viewMode) + "\r\n";
    static constexpr int kKinds[] = {5, 6, 8, 7, 1, 2, 3, 4};
    for (int i = 0; i < kItemSlots; ++i) {
        const int kind = kKinds[i % 8];
        const int x = 100 + (i * 149) % 3800;
        const int y = 900 + (i * 233) % 2500;
        text += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(kind) + "\r\n";
    }
    return text;
}

using testing::paintPending;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A ball of `size` twips centred on the main view, as a hand-edited file may hold it.
std::string ballTankFile(int size) {
    const int corner = 2000 - size / 2;
    std::string text = std::to_string(size) + ",0,0," + std::to_string(corner) + "," +
                       std::to_string(corner) + ",0,0,0,#TRUE#,#TRUE#,0\r\n";
    for (int i = 0; i < kItemSlots; ++i) {
        text += "0,0,0\r\n";
    }
    return text;
}

struct Tank {
    explicit Tank(int viewMode) : Tank(fullTankFile(viewMode)) {}
    explicit Tank(const std::string& file) {
        dir.write("pomuru.dat", file);
        form1 = std::make_unique<ui::Form1>(toolkit, dir.file("pomuru.dat"));
        form1->Form_Load();
        form1->Show();
        // The timers would tick on their own while the benchmark runs; it ticks by hand.
        ui::Form1Probe(*form1).Timer1->setEnabled(false);
        paintPending();
        dynamic_cast<QWidget&>(*ui::Form1Probe(*form1).Picture1).installEventFilter(&counter);
    }

    testing::TempDir dir;
    platform::QtToolkit toolkit;
    std::unique_ptr<ui::Form1> form1;
    PaintCounter counter;
};

int viewModeOf(const benchmark::State& bench) {
    return bench.range(0) == 0 ? kNormalView : kSpecialMode;
}

// One tick with the ball on the move, and the repaint of its old and new places.
void BM_TickFrame(benchmark::State& bench) {
    Tank tank(viewModeOf(bench));
    TankState& state = tank.form1->state();
    for (auto _ : bench) {
        // Keep the ball moving sideways; it bounces off the walls and rolls on the floor.
        if (state.speedx == 0) {
            state.speedx = 40;
        }
        // As the running program ticks: the moves are painted when the handler returns.
        tank.toolkit.runAsHandler([&] { tank.form1->Timer1_Timer(); });
        paintPending();
    }
    bench.counters["paints"] = benchmark::Counter(static_cast<double>(tank.counter.paints),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickFrame)->ArgName("special")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The full repaint that follows a press in the water: both views' backgrounds, then the screen.
void BM_DisplayFrame(benchmark::State& bench) {
    Tank tank(viewModeOf(bench));
    for (auto _ : bench) {
        tank.form1->display();
        paintPending();
        platform::x11::waitForServer();
    }
}
BENCHMARK(BM_DisplayFrame)->ArgName("special")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Reading a full tank, building the windows and painting the first frame, in a running program.
void BM_StartUpToFirstFrame(benchmark::State& bench) {
    for (auto _ : bench) {
        Tank tank(viewModeOf(bench));
        benchmark::DoNotOptimize(tank.form1.get());
        bench.PauseTiming();
        tank.form1.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)
    ->ArgName("special")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A line of /proc/self/status in MiB ("VmHWM", "VmRSS").
double statusMiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ":")) {
            return std::stod(line.substr(name.size() + 1)) / 1024;  // in kB
        }
    }
    return -1;
}

// The resident memory of drawing the ball of the size given (twips) over the normal view: the
// ball moves a pixel each frame, so the part of it the view shows is drawn again each time. The
// peak is counted from the start of the row where the kernel lets it be reset, else from the
// process's start.
void BM_BallSizeFrame(benchmark::State& bench) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusMiB("VmRSS");
    Tank tank(ballTankFile(static_cast<int>(bench.range(0))));
    platform::Shape& ball = *ui::Form1Probe(*tank.form1).pomuru;
    const float start = ball.Left();
    int step = 0;
    for (auto _ : bench) {
        ball.setLeft(start +
                     static_cast<float>(tank.toolkit.screen().TwipsPerPixelX * (step++ % 8)));
        paintPending();
    }
    bench.counters["VmHWM_MiB"] = statusMiB("VmHWM");
    bench.counters["VmRSS_MiB"] = statusMiB("VmRSS");
    bench.counters["VmRSS_before_MiB"] = before;
}
BENCHMARK(BM_BallSizeFrame)
    ->ArgName("ballsize")
    ->Arg(200)
    ->Arg(450000)
    ->Arg(-1000000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // A 4K screen at 96 dots per inch, so special mode enlarges the tank to 95 % of 3840 x 2160.
    pomuru::testing::TempDir screenDir;
    screenDir.write("screen.json",
                    R"({"screens":[{"name":"4K","x":0,"y":0,"width":3840,"height":2160,)"
                    R"("logicalDpi":96}]})");
    const std::string platform = "offscreen:configfile=" + screenDir.file("screen.json");
    ::setenv("QT_QPA_PLATFORM", platform.c_str(), 0);
    pomuru::app::preferLightQtDefaults();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
