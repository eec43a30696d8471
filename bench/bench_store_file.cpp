// The store file on a document-sized store: 200,000 records over 10,000
// objects (twenty properties each; values mixed: identifiers, texts, points,
// identifier lists). BM_StoreWrite saves it through the file binding (a
// temporary file, then the rename); BM_PlainWrite writes the same number of
// bytes with one buffered write, for the ratio; BM_StoreRead reads it back and
// BM_PlainRead reads the same bytes back with one buffered read. Both reads
// free what they read inside the timing.
// Files go to /dev/shm when it exists, so the disk's flush time does not hide
// the code's own time; JUX_BENCH_DIR names another folder (a real disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/support/benchFolder.h"
#include "platform/BinaryStream.h"
#include "platform/Object.h"
#include "store/BinaryFile.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/ddFile.h"
#include "store/ddValuePool.h"
#include "store/fileUtils.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kProperties = 20;

// Stand-ins for the text and point values: the same bodies.
class BenchText : public plat::Object, public ddSerializable {
public:
    BenchText() = default;
    explicit BenchText(std::string t) : text(std::move(t)) {}
    std::string serializeDUMP() override { return text; }
    int32_t serializTYP() const override { return 206; }
    void serializeREAD(ddDepot*, int32_t, ddStream* s) override { text = fileUtils::readUTF8(*s); }
    void serializeWRITE(ddDepot*, ddStream& s) override { fileUtils::writeUTF8(s, text); }
    int32_t serializeVALUE() const override { return 0; }
    std::string text;
};

class BenchPoint : public plat::Object, public ddSerializable {
public:
    BenchPoint() = default;
    BenchPoint(double x, double y) : x(x), y(y) {}
    std::string serializeDUMP() override { return "point"; }
    int32_t serializTYP() const override { return 202; }
    void serializeREAD(ddDepot*, int32_t, ddStream* s) override {
        x = readDouble(*s);
        y = readDouble(*s);
    }
    void serializeWRITE(ddDepot*, ddStream& s) override {
        writeDouble(s, x);
        writeDouble(s, y);
    }
    int32_t serializeVALUE() const override { return 0; }
    double x = 0, y = 0;

private:
    static void writeDouble(ddStream& s, double d) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        s.writeInt32(int32_t(uint32_t(u >> 32)));
        s.writeInt32(int32_t(uint32_t(u)));
    }
    static double readDouble(ddStream& s) {
        uint64_t hi = uint32_t(s.readInt32()), lo = uint32_t(s.readInt32());
        uint64_t u = (hi << 32) | lo;
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
};

std::filesystem::path folder() { return benchSupport::scratchFolder("bench_store_file"); }

ddDepotRef makeStore() {
    ddFIleUtils::registerFactory(206, [](ddDepot*) { return ddMakeValue<BenchText>(); });
    ddFIleUtils::registerFactory(202, [](ddDepot*) { return ddMakeValue<BenchPoint>(); });
    ddDepotRef dd = ddDepot::make();
    std::vector<ddIDRef> objects, properties;
    for (int p = 0; p < kProperties; ++p) properties.push_back(dd->asIDsystem("PROP" + std::to_string(p)));
    for (int o = 0; o < kObjects; ++o) objects.push_back(dd->asID("object " + std::to_string(o)));
    for (int o = 0; o < kObjects; ++o)
        for (int p = 0; p < kProperties; ++p) {
            plat::Variant v;
            switch (p % 4) {
                case 0: v = plat::Variant(objects[size_t((o + p) % kObjects)]); break;
                case 1: v = plat::Variant(std::make_shared<BenchText>("Chapter " + std::to_string(o) + ", scene " + std::to_string(p))); break;
                case 2: v = plat::Variant(std::make_shared<BenchPoint>(o * 1.5, p * 2.25)); break;
                default: {
                    auto list = ddArray::make();
                    for (int k = 0; k < 5; ++k) list->append(objects[size_t((o + k) % kObjects)]);
                    v = plat::Variant(list);
                }
            }
            dd->directAdd(objects[size_t(o)], properties[size_t(p)], v);
        }
    return dd;
}

ddDepotRef& store() {
    static ddDepotRef dd = makeStore();
    return dd;
}

plat::FolderItem storeFile() { return plat::FolderItem(folder() / "story.jux"); }

void BM_StoreWrite(benchmark::State& state) {
    auto f = ddFile::make(store());
    f->linkDirect(storeFile(), "", ".jux");
    for (auto _ : state) {
        int32_t count = f->write();
        if (count == 0) state.SkipWithError("write failed");
        benchmark::DoNotOptimize(count);
    }
    state.counters["bytes"] = double(storeFile().Length());
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlainWrite(benchmark::State& state) {
    auto f = ddFile::make(store());
    f->linkDirect(storeFile(), "", ".jux");
    f->write();
    std::string bytes(size_t(storeFile().Length()), 'x');
    plat::FolderItem item(folder() / "plain.bin");
    for (auto _ : state) {
        auto s = plat::FileBinaryStream::create(item);
        s->Write(bytes);
        s->Close();
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The store file written once, then read into a new store per iteration;
// with `freeUntimed`, the store read is freed outside the timing.
void readStoreFile(benchmark::State& state, bool freeUntimed) {
    auto f = ddFile::make(store());
    f->linkDirect(storeFile(), "", ".jux");
    f->write();
    for (auto _ : state) {
        auto g = ddFile::make();
        g->linkDirect(storeFile(), "", ".jux");
        int32_t count = g->read();
        if (count == 0 || g->depot->lastIndex() != kObjects * kProperties) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(count);
        if (!freeUntimed) continue;
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}

void BM_StoreRead(benchmark::State& state) { readStoreFile(state, false); }
BENCHMARK(BM_StoreRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// For the figure's split only: the same read with the freeing of the store
// read outside the timing (the ratio is BM_StoreRead's: like the plain read,
// it frees what it read).
void BM_StoreReadNoFree(benchmark::State& state) { readStoreFile(state, true); }
BENCHMARK(BM_StoreReadNoFree)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlainRead(benchmark::State& state) {
    auto f = ddFile::make(store());
    f->linkDirect(storeFile(), "", ".jux");
    f->write();
    plat::FolderItem item = storeFile();
    const int64_t length = item.Length();
    for (auto _ : state) {
        auto s = plat::FileBinaryStream::openRead(item);
        std::string bytes = s->Read(length);
        if (int64_t(bytes.size()) != length) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(bytes.data());
        s->Close();
    }
    state.counters["bytes"] = double(length);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
