// Speed of the player record: encode plus decode, and whole saves with and without the sync.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save/crypted_file_saver.h"
#include "core/save/player_data_format.h"

namespace {

pw::PlayerData Sample() {
    pw::PlayerData data;
    data.completedLevels = 42;
    data.money = 1234;
    data.currentHint = 2;
    data.saveDate = "12/23/2026 6:30:00 AM";
    return data;
}

void BM_SerializeAndParse(benchmark::State& state) {
    const pw::PlayerData data = Sample();
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        bytes.clear();
        pw::SerializePlayerData(data, bytes);
        pw::PlayerDataParse parsed = pw::ParsePlayerData(bytes);
        benchmark::DoNotOptimize(parsed.data);
    }
}
BENCHMARK(BM_SerializeAndParse);

void BM_Serialize(benchmark::State& state) {
    const pw::PlayerData data = Sample();
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        bytes.clear();
        pw::SerializePlayerData(data, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_Serialize);

void BM_Parse(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = pw::SerializePlayerData(Sample());
    for (auto _ : state) {
        pw::PlayerDataParse parsed = pw::ParsePlayerData(bytes);
        benchmark::DoNotOptimize(parsed.data);
    }
}
BENCHMARK(BM_Parse);

// The folder the saves go to: $PW_BENCH_DIR (to compare file systems), else the temp folder.
std::filesystem::path BenchFolder() {
    const char* dir = std::getenv("PW_BENCH_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

// Saves into a fresh folder; arg 1 syncs the file and the folder, arg 0 does not.
void BM_Save(benchmark::State& state) {
    std::string dir = (BenchFolder() / "pw-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("no temp folder");
        return;
    }
    const std::string path = dir + "/userPreferences.dat";
    pw::SaveOptions options;
    options.sync = state.range(0) != 0;
    pw::PlayerData data = Sample();
    for (auto _ : state) {
        ++data.money;
        if (!pw::CryptedFileSaver::SaveFileWithBinaryFormater(path, data, options)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Save)->ArgName("sync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
