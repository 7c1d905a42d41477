// pomuru-sim: runs the tank headless on a data file, for timing, traces and checking the rules.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "model/shape_box.h"
#include "model/speed_presets.h"
#include "model/tank_layout.h"
#include "model/tank_state.h"
#include "model/tick.h"
#include "persist/datafile.h"
#include "platform/file_error_words.h"
#include "platform/text_file.h"

namespace {

// pomuru-sim speaks English only, with no translation: what failed and why in its own words.
constexpr pomuru::platform::FileErrorWords kEnglishFileErrors{
    .reading = "cannot read %1: %2",
    .writing = "cannot write %1: %2",
    .replacing = "cannot replace %1: %2",
    .keeping = "cannot keep %1: %2",
    .keepingAs = "cannot keep %1 as %2: %3",
    .notWritingOver = "will not overwrite %1: %2",
    .isFolder = "it is a folder",
    .isFifo = "it is a FIFO",
    .isSocket = "it is a socket",
    .isDevice = "it is a device",
    .isBrokenLink = "it is a broken link",
    .isNotRegular = "it is not a regular file",
    .othersLinkToNothingYet = "it is another user's link to a file that does not exist yet",
    .linkToNonTank = "it is a link to a file that is not a tank",
    .readOnly = "it is read-only",
    .rootSkipsOthersLink = "root does not follow a link that another user owns here",
};

// Looks up the English pattern for the error, then puts its arguments into the %1, %2 marks. The
// result has no program name and no newline; the callers add both.
std::string inEnglish(const pomuru::platform::FileError& error) {
    const pomuru::platform::Sentence said =
        pomuru::platform::fileErrorSentence(error, kEnglishFileErrors);
    return pomuru::platform::filled(said.pattern, said.args);
}

using namespace pomuru;

// These values reach the shell through main, and kUsage spells them out for the user, so the two
// must change together.
constexpr int kUsageError = 1;
constexpr int kReadError = 2;
constexpr int kWriteError = 3;

constexpr std::string_view kUsage =
    "usage: pomuru-sim [--ticks N] [--preset hs|ms|ls|lss] [--width TWIPS] [--ceiling TWIPS]\n"
    "                  [--floor TWIPS] [--tpp TWIPS_PER_PIXEL] [--trace FILE] [--out FILE] INPUT\n"
    "Runs N ticks (default 1) on the tank in INPUT and prints how fast they ran.\n"
    "Exit status: 0 on success, 1 for a usage error, 2 if INPUT cannot be read, 3 if an output\n"
    "cannot be written.\n";

// The defaults are what a run uses when an option is absent; parseOptions overwrites only what the
// command line names.
struct Options {
    std::uint64_t ticks = 1;
    SpeedPresetId preset = SpeedPresetId::ls;
    // Empty until --width is given, because the default wall depends on tpp, which may come later
    // on the command line. main works it out once parsing is done.
    std::optional<double> width;
    // The main view of the tank window: its top and the floor shape's top.
    double ceiling = kMainViewTop;
    double floor = kFloorTop;
    double tpp = 15;
    // For trace and out, empty means not asked for. That stays unambiguous because parseOptions
    // refuses an empty value.
    std::string trace;
    std::string out;
    std::string input;
};

// from_chars stops at the first character it cannot use, so the test on end is what refuses
// trailing text: "12x" yields 12 with end at the x, and the result is false. In that case value
// has already been overwritten. Leading spaces and a plus sign fail too.
template <typename T>
bool parseWhole(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// from_chars accepts "inf" and "nan" for a double, hence the finite test. Parsing into a local
// leaves value untouched on failure.
bool parseTwips(std::string_view text, double& value) {
    double parsed = 0;
    if (!parseWhole(text, parsed) || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

// The match is exact, case included.
std::optional<SpeedPresetId> presetNamed(std::string_view name) {
    for (const SpeedPreset& preset : speedPresets()) {
        if (preset.name == name) {
            return preset.id;
        }
    }
    return std::nullopt;
}

// Prints the problem and then the usage text to stderr, and returns the status so that
// parseOptions can end with a single return.
int usage(const std::string& problem) {
    std::fprintf(stderr, "pomuru-sim: %s\n%.*s", problem.c_str(), static_cast<int>(kUsage.size()),
                 kUsage.data());
    return kUsageError;
}

// Not an exit status: the program ends at once with 0.
constexpr int kHelpShown = -1;

// Returns the exit status for bad usage, kHelpShown, or 0 with `options` filled.
int parseOptions(int argc, char** argv, Options& options) {
    bool haveInput = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Anything not starting with a dash is INPUT, wherever it stands. A file whose name starts
        // with a dash has to be given with a path, such as ./-tank.
        if (arg.empty() || arg[0] != '-') {
            if (haveInput) {
                return usage("more than one INPUT: " + std::string(arg));
            }
            options.input = arg;
            haveInput = true;
            continue;
        }
        if (arg == "--help") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return kHelpShown;
        }
        constexpr std::string_view kOptions[] = {"--ticks", "--preset", "--width", "--ceiling",
                                                 "--floor", "--tpp",    "--trace", "--out"};
        // Checked before the value is fetched, so an unknown option at the end of the line is
        // reported as unknown, not as lacking a value.
        if (std::find(std::begin(kOptions), std::end(kOptions), arg) == std::end(kOptions)) {
            return usage("unknown option: " + std::string(arg));
        }
        if (i + 1 >= argc) {
            return usage("missing value for " + std::string(arg));
        }
        // The next argument is taken whatever it looks like, so "--ceiling -15" gives a negative
        // number. Advancing i keeps the loop from reading the value again as an option or INPUT.
        const std::string_view value = argv[++i];
        bool ok = true;
        if (arg == "--ticks") {
            ok = parseWhole(value, options.ticks);
        } else if (arg == "--preset") {
            const auto preset = presetNamed(value);
            ok = preset.has_value();
            options.preset = preset.value_or(options.preset);
        } else if (arg == "--width") {
            double width = 0;
            ok = parseTwips(value, width);
            options.width = width;
        } else if (arg == "--ceiling") {
            ok = parseTwips(value, options.ceiling);
        } else if (arg == "--floor") {
            ok = parseTwips(value, options.floor);
        } else if (arg == "--tpp") {
            ok = parseTwips(value, options.tpp) && options.tpp > 0;
        } else if (arg == "--trace") {
            options.trace = value;
        } else if (arg == "--out") {
            options.out = value;
        }
        // The test for an empty value matters for --trace and --out, which accept any text and
        // leave ok true.
        if (!ok || value.empty()) {
            return usage("invalid value for " + std::string(arg) + ": " + std::string(value));
        }
    }
    if (!haveInput) {
        return usage("no INPUT given");
    }
    return 0;
}

// One CSV row per tick, numbers as the data file writes them.
class Trace {
  public:
    // Truncates an existing file and writes the header. The column names must keep the order in
    // which row appends its values.
    bool open(const std::string& path) {
        file_ = std::fopen(path.c_str(), "wb");
        if (file_ == nullptr) {
            return false;
        }
        row_ = "tick,left,top,speedx,speedy,ballsize,fertilizer,dirt,growth,bubbleflag\n";
        return put();
    }
    // Assigning the tick number starts the line afresh in the reused buffer; each helper then puts
    // a comma before its value, so none trails at the end.
    bool row(std::uint64_t tick, const ShapeBox& ball, const TankState& s) {
        row_ = std::to_string(tick);
        single(ball.Left);
        single(ball.Top);
        number(s.speedx);
        number(s.speedy);
        number(s.ballsize);
        number(s.fertilizer);
        number(s.dirt);
        number(s.growth);
        number(s.bubbleflag);
        row_ += '\n';
        return put();
    }
    // False when anything failed on the way.
    bool close() {
        // The error flag has to be read before fclose, which ends the stream. fclose stands first
        // in the next test so that it runs even after an earlier error, and its own result catches
        // a failure while flushing buffered rows.
        const bool ok = std::ferror(file_) == 0;
        return std::fclose(file_) == 0 && ok;
    }

  private:
    void single(float value) {
        row_ += ',';
        persist::appendSingle(row_, value);
    }
    void number(const Num& value) {
        row_ += ',';
        persist::appendNumber(row_, value);
    }
    bool put() { return std::fwrite(row_.data(), 1, row_.size(), file_) == row_.size(); }

    // Set by open; row and close use it unchecked, so both need a successful open first.
    std::FILE* file_ = nullptr;
    std::string row_;
};

// The model as the tank window's start-up leaves it after reading the file; without a mini view,
// so with no ratio.
struct Tank {
    TankState state;
    persist::HeldView held;
    ShapeBox ball;
    ShapeBox bubble;
};

// Must run after readTankFile, since the ball takes its position from held and its size, the same
// both ways, from the state's ballsize.
void startUp(Tank& tank, const Options& options) {
    TankState& s = tank.state;
    s.freshstart = false;
    applySpeedPreset(s, options.preset);
    s.pixelx = options.tpp;
    s.pixely = options.tpp;
    s.holditem = 0;
    const auto size = static_cast<float>(s.ballsize);
    tank.ball = ShapeBox{tank.held.ballLeft, tank.held.ballTop, size, size};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // kHelpShown is nonzero, so it enters this branch as errors do and is turned into exit status
    // 0 here.
    if (const int status = parseOptions(argc, argv, options)) {
        return status == kHelpShown ? 0 : status;
    }

    Tank tank;
    platform::FileError fileError;
    const std::optional<platform::FileHead> head =
        platform::readFileHead(options.input, persist::kTankFileHead, fileError);
    if (!head) {
        std::fprintf(stderr, "pomuru-sim: %s\n", inEnglish(fileError).c_str());
        return kReadError;
    }
    // A cut head may stop in the middle of a value, so it goes through wholeValuesOf before being
    // parsed. text is only a view, so head has to stay alive until the parse is over.
    const std::string_view text = head->cut ? persist::wholeValuesOf(head->bytes) : head->bytes;
    if (const auto failure = persist::readTankFile(text, tank.state, tank.held)) {
        std::fprintf(stderr, "pomuru-sim: %s: %s\n", options.input.c_str(),
                     failure->message().c_str());
        return kReadError;
    }
    startUp(tank, options);
    const TankBounds bounds{options.width.value_or(mainViewRightWall(options.tpp)), options.ceiling,
                            options.floor};

    Trace trace;
    const bool tracing = !options.trace.empty();
    // Opened before the first tick, so a path that cannot be written ends the program before a
    // long run.
    if (tracing && !trace.open(options.trace)) {
        std::fprintf(stderr, "pomuru-sim: cannot write %s\n", options.trace.c_str());
        return kWriteError;
    }

    bool traced = true;
    // Nothing places or removes items here, so one runner serves every tick.
    TickRunner runner;
    const auto start = std::chrono::steady_clock::now();
    // The untraced loop formats and writes nothing, so its time is that of the ticks alone; a
    // traced run's time includes its rows. Rows count from 1 and show the state after that tick,
    // so --ticks 0 leaves just the header.
    if (tracing) {
        for (std::uint64_t tick = 1; tick <= options.ticks; ++tick) {
            runner.run(tank.state, tank.ball, tank.bubble, bounds);
            // row comes first in the expression, so later rows are still attempted after one has
            // failed.
            traced = trace.row(tick, tank.ball, tank.state) && traced;
        }
    } else {
        for (std::uint64_t tick = 0; tick < options.ticks; ++tick) {
            runner.run(tank.state, tank.ball, tank.bubble, bounds);
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    int status = 0;
    // close comes before traced so that the file is closed even when a row failed, and tracing
    // guards it from a file that was never opened. A failure here sets the status but does not
    // stop the --out file or the timing line.
    if (tracing && !(trace.close() && traced)) {
        std::fprintf(stderr, "pomuru-sim: cannot write %s\n", options.trace.c_str());
        status = kWriteError;
    }
    if (!options.out.empty()) {
        // The ball's final position replaces the one that was loaded, while the two shown flags
        // pass through unchanged.
        const persist::HeldView held{tank.ball.Left, tank.ball.Top, tank.held.markersShown,
                                     tank.held.iconsShown};
        if (!platform::replaceFileSafely(options.out, persist::writeTankFile(tank.state, held),
                                         fileError)) {
            std::fprintf(stderr, "pomuru-sim: %s\n", inEnglish(fileError).c_str());
            status = kWriteError;
        }
    }

    // One tick stands for stepcount substeps: with a stepcount of 10, 300 ticks would count as
    // 3000.
    const auto substeps =
        options.ticks * static_cast<std::uint64_t>(speedPreset(options.preset).stepcount);
    const double seconds = elapsed.count();
    // The elapsed time can be zero, for instance with no ticks, and the rate is then printed as 0
    // instead of dividing by it.
    const double rate = seconds > 0 ? static_cast<double>(substeps) / seconds : 0;
    std::printf("ticks=%llu substeps=%llu seconds=%.6g substeps_per_second=%.0f\n",
                static_cast<unsigned long long>(options.ticks),
                static_cast<unsigned long long>(substeps), seconds, rate);
    return status;
}
