// Time trials of writing and reading a full tank file (101 occupied slots), and of storing it on
// disk as the end and the autosave do.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/tank_layout.h"
#include "persist/datafile.h"
#include "platform/file_error_words.h"
#include "platform/text_file.h"

namespace {

using namespace pomuru;

// A tank after a long run: fractional speeds and growth, items with whole and fractional places.
TankState fullTank() {
    TankState s;
    s.ballsize = 2345;
    s.fertilizer = 87;
    s.dirt = 13;
    s.speedx = -12.5;
    s.speedy = 49;
    s.growth = 412345;
    s.viewmode = 0;
    for (int i = 0; i < kItemSlots; ++i) {
        s.itemx[i] = 45 + 37 * i + (i % 3 == 0 ? 0.5 : 0);
        s.itemy[i] = kFloorTop - 11 * i;
        s.itemkind[i] = 1 + i % 8;
    }
    return s;
}

const persist::HeldView kHeld{1234.5f, 2890.25f, true, false};

void BM_WriteTankFile(benchmark::State& st) {
    const TankState s = fullTank();
    for (auto _ : st) {
        std::string text = persist::writeTankFile(s, kHeld);
        benchmark::DoNotOptimize(text);
    }
    st.SetBytesProcessed(st.iterations() *
                         static_cast<int64_t>(persist::writeTankFile(s, kHeld).size()));
}
BENCHMARK(BM_WriteTankFile);

void BM_ReadTankFile(benchmark::State& st) {
    const std::string text = persist::writeTankFile(fullTank(), kHeld);
    for (auto _ : st) {
        TankState s;
        persist::HeldView held;
        auto failure = persist::readTankFile(text, s, held);
        benchmark::DoNotOptimize(failure);
        benchmark::DoNotOptimize(s);
    }
    st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadTankFile);

// What one autosave costs: the text, a new file beside the old one, both flushed to the disk,
// and the rename; in a temporary folder of its own, on the disk that holds it.
void BM_StoreTankFile(benchmark::State& st) {
    std::string folder = (std::filesystem::temp_directory_path() / "pomuru-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        st.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/pomuru.dat";
    const TankState s = fullTank();
    for (auto _ : st) {
        platform::FileError error;
        if (!platform::replaceFileSafely(path, persist::writeTankFile(s, kHeld), error)) {
            // The system's words are enough for a benchmark; the program's reasons are rare here.
            const std::string why = "cannot store " + path + ": " + platform::systemReason(error);
            st.SkipWithError(why.c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreTankFile)->Unit(benchmark::kMillisecond);

}  // namespace
