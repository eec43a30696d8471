// Loading a view: a store file of 10,000 objects, each bound by
// get-or-create to five keys (its class code, a name, a place, a size and a
// colour), 1,000 of them in the view's "SELECTION"; BM_ViewLoad reads the
// file, builds the view over it (every object bound to its records) and
// selects everything; BM_StoreReadOnly only reads the same file, for the
// ratio. Files go to /dev/shm when it exists; JUX_BENCH_DIR names another folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/support/benchFolder.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchMain.h"
#include "docframe/kivView.h"
#include "store/ddFile.h"
#include "store/pColor.h"
#include "store/pPoint.h"
#include "store/storeValues.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kSelected = 1000;

std::filesystem::path folder() { return benchSupport::scratchFolder("bench_view_load"); }

class BenchObject : public kivObject {
public:
    void linkStuff() override {
        kivObject::linkStuff();
        name = stuff->at("NAME", plat::Variant(name)).objectAs<pPlainString>();
        place = stuff->at("LOC", plat::Variant(place)).objectAs<pPoint>();
        size = stuff->at("SIZE", plat::Variant(size)).objectAs<pPoint>();
        colour = stuff->at("COLOR", plat::Variant(colour)).objectAs<pColor>();
    }
    pPlainStringRef name = pPlainString::make("note");
    pPointRef place = pPoint::make(10, 20);
    pPointRef size = pPoint::make(120, 80);
    pColorRef colour = pColor::make();
};

class BenchView : public kivView {
public:
    void loadContent() override {
        ddDepotRef store = privID->dd();
        for (int32_t k = 0; k <= contentID->uBound(); ++k) {
            ddIDRef id = contentID->get(store.get(), k);
            if (!id) continue;
            auto view = ddStuff::make();
            view->setGather(id);
            auto o = std::make_shared<BenchObject>();
            o->pSTUFF(view);
            content->addBlindly(o);  // stored identifiers are unique
        }
    }
};

plat::FolderItem storyFile() { return plat::FolderItem(folder() / "view.jux"); }

// The store file, written once: a view made over an empty store gives its
// objects their records, then the save stores "CONTENT" and "SELECTION".
void writeStory() {
    static bool written = false;
    if (written) return;
    written = true;
    ddDepotRef store = ddDepot::make();
    auto view = kivView::make<BenchView>(store->asIDsystem("VIEW"));
    for (int i = 0; i < kObjects; ++i) {
        auto o = std::make_shared<BenchObject>();
        view->contentObjectInsert(o, -1);
        if (i % (kObjects / kSelected) == 0) view->selectAdd(o);
    }
    ddFile file(store);
    file.linkDirect(storyFile(), "document/jux", ".jux");
    if (file.write() == 0) std::abort();
}

void BM_ViewLoad(benchmark::State& state) {
    writeStory();
    for (auto _ : state) {
        ddFile file;
        file.linkDirect(storyFile(), "document/jux", ".jux");
        file.read();
        auto view = kivView::make<BenchView>(file.depot->asIDsystem("VIEW"));
        if (view->content->uBound() != kObjects - 1 || view->selection->uBound() != kSelected - 1)
            state.SkipWithError("the view did not load");
        view->selectAll(nullptr);
        benchmark::DoNotOptimize(view->selection->uBound());
    }
    state.counters["bytes"] = double(storyFile().Length());
}
BENCHMARK(BM_ViewLoad)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(7))->ReportAggregatesOnly(true);

void BM_StoreReadOnly(benchmark::State& state) {
    writeStory();
    for (auto _ : state) {
        ddFile file;
        file.linkDirect(storyFile(), "document/jux", ".jux");
        int32_t count = file.read().count;
        if (count == 0) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_StoreReadOnly)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(7))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return benchSupport::runBenchmarks(argc, argv, [] {
        storeValues::registerAll();
        return true;
    });
}
