// A million text-table lookups of keys written in mixed case (one in twenty
// missing from the table), and the heap allocations they make. Then the
// relabelling of a story of the other language: 2,000 reverse lookups of
// visible texts beside 2,000 lookups of keys.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "bench/support/benchRuns.h"
#include "platform/io/FolderItem.h"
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
    ->Repetitions(benchSupport::repetitions(11))
    ->ReportAggregatesOnly(true);

constexpr int kRelabels = 2000;

// 2,000 texts of the table in the language: a tenth found nowhere, half of
// the others from the table's last hundred rows (the longest scans), the
// rest from anywhere.
std::vector<std::string> labelTexts(int32_t language) {
    std::vector<std::string> texts;
    std::mt19937 rng(54321);
    const int32_t count = globDrel::dictTranslator.count();
    for (int i = 0; i < kRelabels; ++i) {
        if (i % 10 == 9) {
            texts.push_back("No such label " + std::to_string(i));
            continue;
        }
        const int32_t row = (i % 2 == 0) ? count - 1 - int32_t(rng() % 100) : int32_t(rng() % uint32_t(count));
        texts.push_back(globDrel::dictTranslator.textAt(row, language));
    }
    return texts;
}

// 2,000 keys of the same kind of rows, as written in the table.
std::vector<std::string> labelKeys() {
    std::vector<std::string> keys;
    std::mt19937 rng(54321);
    const int32_t count = globDrel::dictTranslator.count();
    for (int i = 0; i < kRelabels; ++i) {
        const int32_t row = (i % 2 == 0) ? count - 1 - int32_t(rng() % 100) : int32_t(rng() % uint32_t(count));
        keys.push_back(globDrel::dictTranslator.keyAt(row));
    }
    return keys;
}

void BM_TwoThousandReverseLookups(benchmark::State& state) {
    static const bool loaded = loadTable();
    if (!loaded) {
        state.SkipWithError("the text table could not be read");
        return;
    }
    const int32_t language = int32_t(state.range(0));
    const std::vector<std::string> texts = labelTexts(language);
    for (auto _ : state) {
        size_t found = 0;
        for (const std::string& t : texts) found += globDrel::getTagDictionary(t, language).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["per_call"] = benchmark::Counter(double(kRelabels) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwoThousandReverseLookups)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(benchSupport::repetitions(11))
    ->ReportAggregatesOnly(true);

void BM_TwoThousandKeyLookups(benchmark::State& state) {
    static const bool loaded = loadTable();
    if (!loaded) {
        state.SkipWithError("the text table could not be read");
        return;
    }
    globDrel::theApplicationLanguage = int32_t(state.range(0));
    const std::vector<std::string> keys = labelKeys();
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& k : keys) total += globDrel::MU(k).size();
        benchmark::DoNotOptimize(total);
    }
    state.counters["per_call"] = benchmark::Counter(double(kRelabels) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwoThousandKeyLookups)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(benchSupport::repetitions(11))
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
