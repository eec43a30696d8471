// Saving a document: a 50,000-record story (2,500 objects of twenty
// properties: identifiers, texts, points, identifier lists) saved through
// kivDocument::save (the changed document writes through its file binding,
// then notes its saved state), against the same store written with
// ddFile::write, in the same run. Files go to /dev/shm when it exists;
// JUX_BENCH_DIR names another folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/support/benchFolder.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchMain.h"
#include "docframe/kiv.h"
#include "docframe/kivDocument.h"
#include "platform/gui/FileDialogs.h"
#include "store/ddArray.h"
#include "store/ddFile.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/storeValues.h"

namespace {

// Builds one large document in memory, saves it once to bind it to a file, then times repeated
// saves against bare writes of the same store. story() makes the document on first use and both
// benchmarks share it, so they measure identical records. Building and the first save happen
// before the timed loops. The two benchmarks write to separate files in one folder.
constexpr int kObjects = 2500;
constexpr int kProperties = 20;

std::filesystem::path folder() { return benchSupport::scratchFolder("bench_document_save"); }

// The story: its link step fills the store.
class BenchStory : public kivDocument {
public:
    void linkStuff() override {
        std::vector<ddIDRef> objects, properties;
        for (int p = 0; p < kProperties; ++p) properties.push_back(depot->asIDsystem("PROP" + std::to_string(p)));
        // All object identifiers exist before any record is added, because the values below also
        // point to objects later in the order.
        for (int o = 0; o < kObjects; ++o) objects.push_back(depot->asID("object " + std::to_string(o)));
        for (int o = 0; o < kObjects; ++o)
            for (int p = 0; p < kProperties; ++p) {
                plat::Variant v;
                // The remainder picks the value's kind, so each object gets five properties of
                // each of the four kinds.
                switch (p % 4) {
                    // The modulo wraps past the last object: object 2499 with property 4 points to
                    // object 3.
                    case 0: v = plat::Variant(objects[size_t((o + p) % kObjects)]); break;
                    case 1:
                        v = plat::Variant(
                            pPlainString::make("Chapter " + std::to_string(o) + ", scene " + std::to_string(p)));
                        break;
                    case 2: v = plat::Variant(pPoint::make(o * 1.5, p * 2.25)); break;
                    default: {
                        auto list = ddArray::make();
                        // Five consecutive objects starting with this one, wrapping at the end:
                        // object 2498 lists 2498, 2499, 0, 1 and 2.
                        for (int k = 0; k < 5; ++k) list->append(objects[size_t((o + k) % kObjects)]);
                        v = plat::Variant(list);
                    }
                }
                depot->directAdd(objects[size_t(o)], properties[size_t(p)], v);
            }
    }
};

// Returns the static itself by reference so that main can clear it. The initializer runs only
// once, so a call after that clearing gives null, not a new document.
std::shared_ptr<BenchStory>& story() {
    static std::shared_ptr<BenchStory> d = [] {
        auto doc = kivDocument::makeNew<BenchStory>(1);
        // The handler answers the file dialog with a fixed path, so saveAs() needs no user.
        plat::setFileDialogHandler([](const plat::FileDialogRequest&) {
            return std::optional<plat::FolderItem>(plat::FolderItem(folder() / "story.jux"));
        });
        if (!doc->saveAs()) std::abort();
        return doc;
    }();
    return d;
}

void BM_DocumentSave(benchmark::State& state) {
    auto d = story();
    for (auto _ : state) {
        // Set again in every round, since a successful save leaves the document noted as saved.
        d->setChanged(true);
        if (!d->save()) state.SkipWithError("save failed");
    }
    state.counters["records"] = double(d->depot->lastIndex());
    state.counters["bytes"] = double(plat::FolderItem(folder() / "story.jux").Length());
}
BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(9))->ReportAggregatesOnly(true);

void BM_StoreFileWrite(benchmark::State& state) {
    // Shares the story's store but is linked to plain.jux, so these writes leave the document's
    // own file alone.
    auto f = ddFile::make(story()->depot);
    f->linkDirect(plat::FolderItem(folder() / "plain.jux"), "document/jux", ".jux");
    for (auto _ : state) {
        // A count of zero is treated as a failed write; the store is never empty here.
        int32_t count = f->write();
        if (count == 0) state.SkipWithError("write failed");
        benchmark::DoNotOptimize(count);
    }
    state.counters["bytes"] = double(plat::FolderItem(folder() / "plain.jux").Length());
}
BENCHMARK(BM_StoreFileWrite)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(9))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return benchSupport::runBenchmarks(
        argc, argv,
        [] {
            storeValues::registerAll();
            // The same extension and type that BM_StoreFileWrite passes to linkDirect(); keep the
            // two in step so both benchmarks write the same kind of file.
            kiv::documentFileExtension = ".jux";
            kiv::documentFileType = "document/jux";
            return true;
        },
        [] { story() = nullptr; });
}
