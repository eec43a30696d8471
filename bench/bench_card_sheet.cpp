// The card sheet view: a story file whose characters sheet holds 1,000
// cards of 11 fields read into a store and linked into its sheet, whose
// index is then arranged and drawn, beside reading the same file into the
// store alone, and the link and drawing timed alone; and a new story's
// seven sheets with their default cards made in a fresh store, beside adding
// the same number of records to a bare store.
#include <benchmark/benchmark.h>

#include "bench/support/benchCanvas.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchMain.h"
#include "bench/support/benchProduct.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiCanvas.h"
#include "cards/drelCharView.h"
#include "cards/drelProjView.h"
#include "cards/drelVocaView.h"
#include "cards/drelWPview.h"
#include "foundation/bGContext.h"
#include "platform/io/BinaryStream.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelTexts.h"
#include "product/productConstants.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/pPlainString.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"
#include "text/model/textUtils.h"

namespace {

constexpr int kWidth = 1280, kHeight = 800;
const int kCards = benchSupport::scaled(1000);

std::string bytesOf(const ddDepotRef& store) {
    auto mem = std::make_shared<plat::MemoryBinaryStream>();
    auto out = BinaryFile::make();
    out->openStream(mem, BinaryFile::kWriting);
    store->fileWriteBin(out);
    return mem->data();
}

ddDepotRef readBytes(const std::string& bytes) {
    auto store = ddDepot::make();
    auto in = BinaryFile::make();
    in->openStream(std::make_shared<plat::MemoryBinaryStream>(bytes), BinaryFile::kReading);
    store->fileReadBin(in);
    return store;
}

// The characters sheet of the store, as the story opens it.
drelCharViewRef charactersSheet(const ddDepotRef& store) {
    return drelLiDBView::makeSheet<drelCharView>(store->asIDsystem(plat::Variant(std::string("DREL_CHAR_VIEW"))),
                                                 globDrel::MU("z3newlb"), globDrel::MU("z3newNo"), "zon3",
                                                 globDrel::MU("zon3a"));
}

// The file of a story whose characters sheet holds 1,000 filled cards.
const std::string& charactersFile() {
    static const std::string bytes = [] {
        benchSupport::startProduct();
        auto store = ddDepot::make();
        auto sheet = charactersSheet(store);
        while (sheet->stack->content->uBound() < kCards - 1) sheet->addNewRecord(nullptr, true);
        for (int32_t i = 0; i <= sheet->stack->content->uBound(); ++i) {
            auto card = std::dynamic_pointer_cast<kivRecord>(sheet->stack->content->getBlindly(i));
            card->setValue("z3 desc", "Tall and quiet, character " + std::to_string(i) + " lives by the river");
            card->setValue("z3 rol", "Helps the hero\rthen leaves");
        }
        return bytesOf(store);
    }();
    return bytes;
}

struct Surface : benchSupport::CanvasSurfaces {
    Surface() { open(kWidth, kHeight, 300); }
};

void BM_ReadStoreAlone(benchmark::State& state) {
    const std::string& bytes = charactersFile();
    for (auto _ : state) benchmark::DoNotOptimize(readBytes(bytes).get());
}
BENCHMARK(BM_ReadStoreAlone)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5));

// The sheet's index arranged and drawn on the surfaces.
void drawIndex(benchmark::State& state, const drelCharViewRef& sheet, Surface& s) {
    if (sheet->stack->content->uBound() != kCards - 1) state.SkipWithError(("the sheet did not find its " + std::to_string(kCards) + " cards").c_str());
    sheet->stkDecorator->arrange();
    sheet->needDecoration = false;
    sheet->drawVisible(s.ev, s.g, s.finder);
}

void BM_OpenCharactersSheetAndDrawItsIndex(benchmark::State& state) {
    const std::string& bytes = charactersFile();
    Surface s;
    for (auto _ : state) {
        ddDepotRef store = readBytes(bytes);
        auto sheet = charactersSheet(store);
        drawIndex(state, sheet, s);
    }
}
BENCHMARK(BM_OpenCharactersSheetAndDrawItsIndex)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5));

// The same opening, timing only what comes after the read: the link of the
// sheet and the drawing of its index (the read of each round is paused).
void BM_LinkAndDrawAfterTheRead(benchmark::State& state) {
    const std::string& bytes = charactersFile();
    Surface s;
    for (auto _ : state) {
        state.PauseTiming();
        ddDepotRef store = readBytes(bytes);
        state.ResumeTiming();
        auto sheet = charactersSheet(store);
        drawIndex(state, sheet, s);
        state.PauseTiming();
        sheet = nullptr;
        store = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LinkAndDrawAfterTheRead)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5));

void BM_OpenCharactersSheetOnly(benchmark::State& state) {
    const std::string& bytes = charactersFile();
    for (auto _ : state) {
        ddDepotRef store = readBytes(bytes);
        auto sheet = charactersSheet(store);
        benchmark::DoNotOptimize(sheet.get());
    }
}
BENCHMARK(BM_OpenCharactersSheetOnly)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5));

// The seven sheets of a new story in a fresh store; the number of records made.
int32_t newStorySheets() {
    auto store = ddDepot::make();
    auto id = [&](const char* key) { return store->asIDsystem(plat::Variant(std::string(key))); };
    using globDrel::MU;
    std::vector<kivViewRef> views;
    views.push_back(drelLiDBView::makeSheetInZone<drelWPview>(id("DREL_WP2_VIEW"), "zon6", MU("zon6")));
    views.push_back(drelLiDBView::makeSheetInZone<drelProjView>(id("DREL_PROJECT_VIEW"), "zon1", MU("zon1")));
    views.push_back(drelLiDBView::makeSheet<drelCharView>(id("DREL_CHAR_VIEW"), MU("z3newlb"), MU("z3newNo"), "zon3", MU("zon3a")));
    views.push_back(drelLiDBView::makeSheet<drelPropView>(id("DREL_PROP_VIEW"), MU("z3newlb"), MU("z3newNo"), "zon3", MU("zon3c")));
    views.push_back(drelLiDBView::makeSheet<drelPlaceView>(id("DREL_PLACE_VIEW"), MU("z3newlb"), MU("z3newNo"), "zon3", MU("zon3b")));
    views.push_back(drelLiDBView::makeSheet<drelVocaView>(id("DREL_VOCA_VIEW"), MU("z4newlb"), MU("z3newNo"), "zon4", MU("zon4a")));
    views.push_back(drelLiDBView::makeSheet<drelHintView>(id("DREL_HINT_VIEW"), MU("z4Bnewlb"), MU("z3newNo"), "zon4", MU("zon4b")));
    benchmark::DoNotOptimize(views.data());
    return store->lastIndex();
}

void BM_NewStorySevenSheets(benchmark::State& state) {
    benchSupport::startProduct();
    newStorySheets();  // the run's templates, as the first story of a run builds them
    for (auto _ : state) benchmark::DoNotOptimize(newStorySheets());
}
BENCHMARK(BM_NewStorySevenSheets)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(10));

void BM_SameRecordsInABareStore(benchmark::State& state) {
    benchSupport::startProduct();
    const int32_t records = newStorySheets();
    for (auto _ : state) {
        auto store = ddDepot::make();
        for (int32_t i = 0; i < records; ++i)
            store->directAdd(store->asIDsystem(plat::Variant()), store->asIDsystem(plat::Variant(std::string("VALUE"))),
                             plat::Variant(pPlainString::make("")));
        benchmark::DoNotOptimize(store.get());
    }
    state.counters["records"] = records;
}
BENCHMARK(BM_SameRecordsInABareStore)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(10));

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }
