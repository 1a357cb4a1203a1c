// Preference store throughput: typed sets and gets on the in-memory store and the SQLite store
// (where a set is what a frame pays, and set + flush is what reaching the file costs).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/PreferenceStore.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/prefs/PrefsTestSupport.h"

namespace {

// Keys shaped like the game's per-level keys (levelStars0 … levelStars63).
[[nodiscard]] std::array<std::string, 64> Keys() {
    std::array<std::string, 64> keys;
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = "levelStars" + std::to_string(i);
    return keys;
}

enum class Backend { Memory, Sqlite };

struct Fixture {
    explicit Fixture(Backend backend) {
        if (backend == Backend::Memory) {
            memory = engine::MakeMemoryPreferenceStore();
            store = memory.get();
        } else {
            sqlite = platform::SqlitePreferenceStore::Open(dir.Root(), {});
            store = sqlite.get();
        }
        for (const std::string& key : keys) {
            store->SetInt(key + "i", 1);
            store->SetString(key + "s", "Player One");
        }
    }
    prefs_test::TempDir dir;  // the test helpers' scratch folder
    std::array<std::string, 64> keys = Keys();
    std::unique_ptr<engine::PreferenceStore> memory;
    std::unique_ptr<platform::SqlitePreferenceStore> sqlite;
    engine::PreferenceStore* store = nullptr;
};

// Each set writes a new value: the stores skip writes that change nothing.
[[nodiscard]] std::int32_t NextValue(std::uint32_t& counter) {
    return static_cast<std::int32_t>(++counter & 0x7fffffffu);
}

void SetInt(benchmark::State& state, Backend backend) {
    Fixture f(backend);
    std::uint32_t counter = 0;
    std::size_t k = 0;
    for (auto _ : state) f.store->SetInt(f.keys[k++ & 63] + "i", NextValue(counter));
    state.SetItemsProcessed(state.iterations());
}

void GetInt(benchmark::State& state, Backend backend) {
    Fixture f(backend);
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f.store->GetInt(f.keys[k++ & 63] + "i", 0));
    state.SetItemsProcessed(state.iterations());
}

void SetString(benchmark::State& state, Backend backend) {
    Fixture f(backend);
    std::uint32_t counter = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        f.store->SetString(f.keys[k++ & 63] + "s", "Player " + std::to_string(NextValue(counter)));
    }
    state.SetItemsProcessed(state.iterations());
}

void GetString(benchmark::State& state, Backend backend) {
    Fixture f(backend);
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f.store->GetString(f.keys[k++ & 63] + "s", ""));
    state.SetItemsProcessed(state.iterations());
}

// What one write costs until it is committed to the file.
void SqliteSetIntFlushed(benchmark::State& state) {
    Fixture f(Backend::Sqlite);
    std::uint32_t counter = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        f.store->SetInt(f.keys[k++ & 63] + "i", NextValue(counter));
        if (!f.sqlite->Flush()) state.SkipWithError("flush failed");
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(SetInt, Memory, Backend::Memory);
BENCHMARK_CAPTURE(GetInt, Memory, Backend::Memory);
BENCHMARK_CAPTURE(SetString, Memory, Backend::Memory);
BENCHMARK_CAPTURE(GetString, Memory, Backend::Memory);
BENCHMARK_CAPTURE(SetInt, Sqlite, Backend::Sqlite);
BENCHMARK_CAPTURE(GetInt, Sqlite, Backend::Sqlite);
BENCHMARK_CAPTURE(SetString, Sqlite, Backend::Sqlite);
BENCHMARK_CAPTURE(GetString, Sqlite, Backend::Sqlite);
BENCHMARK(SqliteSetIntFlushed);

// The store as a launch opens it and the exit closes it: /0 in a new folder, where the file is
// made (every headless run without --data-dir), /1 on a store an earlier launch left.
void BM_SqliteStoreOpen(benchmark::State& state) {
    prefs_test::TempDir dir;
    const bool existing = state.range(0) == 1;
    if (existing) {
        const auto store = platform::SqlitePreferenceStore::Open(dir.Root(), {});
        store->SetInt("launchCount", 1);
        if (!store->Flush()) state.SkipWithError("the first launch's store did not save");
    }
    std::int64_t launch = 0;
    for (auto _ : state) {
        const auto folder = existing ? dir.Root() : dir.Root() / std::to_string(launch++);
        const auto store = platform::SqlitePreferenceStore::Open(folder, {});
        if (!store->IsPersistent()) {
            state.SkipWithError("the store did not open its file");
            break;
        }
    }
}
BENCHMARK(BM_SqliteStoreOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
