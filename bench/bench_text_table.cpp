// A million text-table lookups of keys written in mixed case (one in twenty
// missing from the table), and the heap allocations they make.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "platform/FolderItem.h"
#include "product/TextTableFile.h"
#include "product/globDrelTexts.h"

namespace {

int64_t gNewCalls = 0;

constexpr int kLookups = 1000000;

// The keys of the table with the case of each letter drawn at random, and a
// few made-up keys.
std::vector<std::string> mixedCaseKeys() {
    std::vector<std::string> keys;
    std::mt19937 rng(12345);
    for (int32_t i = 0; i < globDrel::dictTranslator.count(); ++i) {
        std::string k = globDrel::dictTranslator.keyAt(i);
        for (char& c : k) {
            if (rng() & 1) {
                if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
                else if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            }
        }
        keys.push_back(k);
        if (i % 19 == 0) keys.push_back(k + "-missing");
    }
    std::shuffle(keys.begin(), keys.end(), rng);
    return keys;
}

bool loadTable() {
    std::string error;
    plat::FolderItem file(std::filesystem::path(JUX_PRODUCT_DATA_DIR) / globDrel::kTextTableFileName);
    if (!globDrel::loadTextTable(globDrel::dictTranslator, file, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

void BM_MillionMixedCaseLookups(benchmark::State& state) {
    static const bool loaded = loadTable();
    if (!loaded) {
        state.SkipWithError("the text table could not be read");
        return;
    }
    globDrel::theApplicationLanguage = int32_t(state.range(0));
    const std::vector<std::string> keys = mixedCaseKeys();
    for (const std::string& k : keys) globDrel::MU(k);  // missing keys are kept on their first lookup
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = gNewCalls;
        size_t total = 0;
        size_t j = 0;
        for (int i = 0; i < kLookups; ++i) {
            total += globDrel::MU(keys[j]).size();
            if (++j == keys.size()) j = 0;
        }
        allocations += gNewCalls - before;
        benchmark::DoNotOptimize(total);
    }
    state.counters["allocs_per_lookup"] =
        benchmark::Counter(double(allocations) / (double(kLookups) * double(state.iterations())));
    state.counters["ns_per_lookup"] = benchmark::Counter(double(kLookups) * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MillionMixedCaseLookups)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

}  // namespace

// Counting replacement of the global operator new.
[[gnu::noinline]] void* operator new(std::size_t n) {
    ++gNewCalls;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Not inlined, so that the compiler does not pair our malloc-based new with
// free at a call site and warn.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
