// The object store on a document-sized store: 200,000 records over 20,000
// objects (ten properties each). Times adding every record (identifiers
// interned on the way), finding one object's records, a search by property
// within a result set, and finding a record by its number.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "store/ddDepot.h"
#include "store/ddRef.h"

namespace {

constexpr int kObjects = 20000;
constexpr int kProperties = 10;
constexpr int kRecords = kObjects * kProperties;

struct Fixture {
    ddDepotRef dd = ddDepot::make();
    std::vector<ddIDRef> objects;
    std::vector<ddIDRef> properties;
};

void fill(Fixture& f) {
    for (int p = 0; p < kProperties; ++p) f.properties.push_back(f.dd->asIDsystem("PROP" + std::to_string(p)));
    for (int o = 0; o < kObjects; ++o) f.objects.push_back(f.dd->asID("object " + std::to_string(o)));
    // Records arrive object after object, as objects bind their properties.
    for (int o = 0; o < kObjects; ++o)
        for (int p = 0; p < kProperties; ++p) {
            plat::Variant v = (p % 2) ? plat::Variant(o * kProperties + p) : plat::Variant("text " + std::to_string(o));
            f.dd->directAdd(f.objects[size_t(o)], f.properties[size_t(p)], v);
        }
}

Fixture& shared() {
    static Fixture f = [] {
        Fixture g;
        fill(g);
        return g;
    }();
    return f;
}

void BM_StoreAddAll(benchmark::State& state) {
    for (auto _ : state) {
        Fixture f;
        fill(f);
        benchmark::DoNotOptimize(f.dd->lastIndex());
        state.PauseTiming();
        f = Fixture();  // the release is not part of the figure
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_StoreAddAll)->Unit(benchmark::kMillisecond);

void BM_StoreFindObjectRecords(benchmark::State& state) {
    Fixture& f = shared();
    auto set = ddRef::make();
    int o = 0;
    for (auto _ : state) {
        set->empty();
        int32_t n = f.dd->search(nullptr, set, f.objects[size_t(o)], 0, nullptr, 0, nullptr);
        benchmark::DoNotOptimize(n);
        o = (o + 7919) % kObjects;
    }
}
BENCHMARK(BM_StoreFindObjectRecords)->Unit(benchmark::kMicrosecond);

// The incoming set holds the given number of records (all of them, or one
// object's ten); the search keeps those of one property.
void BM_StoreSearchPropertyInResultSet(benchmark::State& state) {
    Fixture& f = shared();
    auto in = ddRef::make();
    if (state.range(0) >= kRecords)
        for (int32_t i = 1; i <= f.dd->lastIndex(); ++i) in->populate(f.dd, i, 0);
    else
        f.dd->search(nullptr, in, f.objects[size_t(kObjects / 2)], 0, nullptr, 0, nullptr);
    auto out = ddRef::make();
    for (auto _ : state) {
        out->empty();
        int32_t n = f.dd->search(in, out, nullptr, 0, f.properties[3], 1, nullptr);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * in->count());
}
BENCHMARK(BM_StoreSearchPropertyInResultSet)->Arg(kRecords)->Arg(kProperties)->Unit(benchmark::kMicrosecond);

void BM_StoreGetRecordByNumber(benchmark::State& state) {
    Fixture& f = shared();
    int32_t n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.dd->getRECORD(n));
        n = n % kRecords + 104729 % kRecords;
        if (n > kRecords) n -= kRecords;
    }
}
BENCHMARK(BM_StoreGetRecordByNumber);

}  // namespace

BENCHMARK_MAIN();
