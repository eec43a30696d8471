// The store file on a document-sized store: 200,000 records over 10,000
// objects (twenty properties each; values mixed: identifiers, texts, points,
// identifier lists). StoreWrite saves it through the file binding (a
// temporary file, then the rename); PlainWrite writes the same number of
// bytes with one buffered write, for the ratio; StoreRead reads it back into a
// new store, StoreReadAndFree also frees what it read, and PlainRead reads the
// same bytes back with one buffered read. The peer: SqliteWrite puts the same
// records (and the identifier table) into an SQLite database in one
// transaction, SqliteRead reads them all back into memory.
//
// Every timing is taken in a freshly started process of its own (this program
// started again with --figure): a figure never meets a heap that another one,
// or an earlier run of itself, has already grown and paged in, so a read is
// timed as a program opening a story at start-up meets it. The child times
// only its figure (what it prepares beforehand, such as the store to write,
// is outside), and the parent reports that time per run; the counter cpu_ms
// is the child's CPU time for the figure (user and system, page faults
// included), steadier than the wall time on a busy machine.
//
// The figures are taken in rounds, the figures of a round one after the
// other, and each ratio (per_sqlite: ours over SQLite's; per_plain: ours over
// the plain write or read; cpu_ the same in CPU time) is taken within a round:
// its median row is the median of the rounds' ratios.
//
// JUX_BENCH_STORE_OBJECTS sets the number of objects (10,000 unless told;
// 100,000 makes the 2,000,000 records of a check that the read scales).
//
// Files go to /dev/shm when it exists, so the disk's flush time does not hide
// the code's own time; JUX_BENCH_DIR names another folder (a real disk).
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/support/benchFolder.h"
#include "bench/support/benchRuns.h"
#include "platform/io/BinaryStream.h"
#include "platform/core/Object.h"
#include "store/BinaryFile.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/valueFactory.h"
#include "store/ddFile.h"
#include "store/ddValuePool.h"
#include "store/fieldCodecs.h"

namespace {

// The objects of the store: 10,000 unless JUX_BENCH_STORE_OBJECTS says otherwise.
int objectCount() {
    static const int n = [] {
        const char* text = std::getenv("JUX_BENCH_STORE_OBJECTS");
        const int asked = text ? std::atoi(text) : 0;
        return asked > 0 ? asked : 10000;
    }();
    return n;
}
constexpr int kProperties = 20;

// Stand-ins for the text and point values: the same bodies.
class BenchText : public plat::Object, public ddSerializable {
public:
    BenchText() = default;
    explicit BenchText(const std::string& t) : text(t) {}
    std::string serializeDUMP() override { return text.str(); }
    int32_t serializTYP() const override { return 206; }
    void serializeREAD(ddDepot*, int32_t, ddStream* s) override { fileUtils::readUTF8(*s, text); }
    void serializeWRITE(ddDepot*, ddStream& s) override { fileUtils::writeUTF8(s, text); }
    int32_t serializeVALUE() const override { return 0; }
    ddText text;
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
    valueFactory::registerFactory(206, [](ddDepot*) { return ddMakeValue<BenchText>(); });
    valueFactory::registerFactory(202, [](ddDepot*) { return ddMakeValue<BenchPoint>(); });
    ddDepotRef dd = ddDepot::make();
    std::vector<ddIDRef> objects, properties;
    for (int p = 0; p < kProperties; ++p) properties.push_back(dd->asIDsystem("PROP" + std::to_string(p)));
    const int kObjects = objectCount();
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

plat::FolderItem storeFile(const std::filesystem::path& dir) { return plat::FolderItem(dir / "story.jux"); }
std::filesystem::path databaseFile(const std::filesystem::path& dir) { return dir / "story.sqlite"; }

// ---- The SQLite peer: the same records as rows (number, object, property,
// type code, value), the value as SQLite's own type: an identifier's number,
// the text, a point's two numbers and a list's numbers as a blob.

struct Row {
    int32_t no, object, property, type;
    int64_t number = 0;
    std::string bytes;  // a text, or a blob's bytes
};

struct Name {
    std::string name;
    int32_t no;
};

// The rows of the store's records and its identifier table, made from the
// store itself (outside the timing).
void rowsOf(const ddDepotRef& dd, std::vector<Name>& names, std::vector<Row>& rows) {
    for (int32_t i = 1; i <= dd->lastIndex(); ++i) {
        Row r{dd->getN(i), dd->getO(i)->no(), dd->getP(i)->no(), 0, 0, {}};
        const plat::Variant v = dd->getV(i);
        plat::Object* o = v.objectPointer();
        if (auto* id = dynamic_cast<ddID*>(o)) {
            r.type = -1;
            r.number = id->no();
        } else if (auto* t = dynamic_cast<BenchText*>(o)) {
            r.type = 206;
            r.bytes = t->text.str();
        } else if (auto* pt = dynamic_cast<BenchPoint*>(o)) {
            r.type = 202;
            r.bytes.assign(reinterpret_cast<const char*>(&pt->x), 8);
            r.bytes.append(reinterpret_cast<const char*>(&pt->y), 8);
        } else if (auto* list = dynamic_cast<ddArray*>(o)) {
            r.type = 1;
            for (int32_t k = 0; k <= list->uBound(); ++k) {
                const int32_t n = list->get(k);
                r.bytes.append(reinterpret_cast<const char*>(&n), 4);
            }
        }
        rows.push_back(std::move(r));
    }
    std::unordered_set<int32_t> seen;
    for (int32_t i = 1; i <= dd->lastIndex(); ++i)
        for (const ddIDRef* id : {&dd->getO(i), &dd->getP(i)})
            if (seen.insert((*id)->no()).second) names.push_back({(*id)->nm(), (*id)->no()});
}

bool sqliteOk(int rc, sqlite3* db, const char* what) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    std::fprintf(stderr, "sqlite: %s: %s\n", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return false;
}

bool sqliteWrite(const std::filesystem::path& file, const std::vector<Name>& names, const std::vector<Row>& rows) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    bool ok = sqliteOk(sqlite3_open(file.c_str(), &db), db, "open");
    ok = ok && sqliteOk(sqlite3_exec(db,
                                     "CREATE TABLE names(name TEXT, no INTEGER);"
                                     "CREATE TABLE records(no INTEGER PRIMARY KEY, object INTEGER, property INTEGER,"
                                     " type INTEGER, value);"
                                     "BEGIN;",
                                     nullptr, nullptr, nullptr),
                        db, "create");
    sqlite3_stmt* st = nullptr;
    ok = ok && sqliteOk(sqlite3_prepare_v2(db, "INSERT INTO names VALUES(?,?)", -1, &st, nullptr), db, "prepare");
    for (size_t i = 0; ok && i < names.size(); ++i) {
        sqlite3_bind_text(st, 1, names[i].name.data(), int(names[i].name.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 2, names[i].no);
        ok = sqliteOk(sqlite3_step(st), db, "insert name") && sqliteOk(sqlite3_reset(st), db, "reset");
    }
    sqlite3_finalize(st);
    st = nullptr;
    ok = ok && sqliteOk(sqlite3_prepare_v2(db, "INSERT INTO records VALUES(?,?,?,?,?)", -1, &st, nullptr), db, "prepare");
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        const Row& r = rows[i];
        sqlite3_bind_int(st, 1, r.no);
        sqlite3_bind_int(st, 2, r.object);
        sqlite3_bind_int(st, 3, r.property);
        sqlite3_bind_int(st, 4, r.type);
        if (r.type == -1)
            sqlite3_bind_int64(st, 5, r.number);
        else if (r.type == 206)
            sqlite3_bind_text(st, 5, r.bytes.data(), int(r.bytes.size()), SQLITE_STATIC);
        else
            sqlite3_bind_blob(st, 5, r.bytes.data(), int(r.bytes.size()), SQLITE_STATIC);
        ok = sqliteOk(sqlite3_step(st), db, "insert record") && sqliteOk(sqlite3_reset(st), db, "reset");
    }
    sqlite3_finalize(st);
    ok = ok && sqliteOk(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db, "commit");
    ok = sqliteOk(sqlite3_close(db), nullptr, "close") && ok;
    return ok;
}

// Every row back into memory, as the program would hold them to work on.
bool sqliteRead(const std::filesystem::path& file, std::vector<Name>& names, std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    bool ok = sqliteOk(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
    sqlite3_stmt* st = nullptr;
    ok = ok && sqliteOk(sqlite3_prepare_v2(db, "SELECT name, no FROM names", -1, &st, nullptr), db, "prepare");
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW)
        names.push_back({std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                     size_t(sqlite3_column_bytes(st, 0))),
                         sqlite3_column_int(st, 1)});
    ok = ok && sqliteOk(rc, db, "select names");
    sqlite3_finalize(st);
    st = nullptr;
    ok = ok && sqliteOk(sqlite3_prepare_v2(db, "SELECT no, object, property, type, value FROM records ORDER BY no", -1,
                                           &st, nullptr),
                        db, "prepare");
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row r{sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2), sqlite3_column_int(st, 3),
              0, {}};
        if (r.type == -1) {
            r.number = sqlite3_column_int64(st, 4);
        } else {
            const void* b = sqlite3_column_blob(st, 4);
            r.bytes.assign(static_cast<const char*>(b), size_t(sqlite3_column_bytes(st, 4)));
        }
        rows.push_back(std::move(r));
    }
    ok = ok && sqliteOk(rc, db, "select records");
    sqlite3_finalize(st);
    ok = sqliteOk(sqlite3_close(db), nullptr, "close") && ok;
    return ok;
}

// ---- The figures, each run once by a process of its own.

using Clock = std::chrono::steady_clock;

// The process's CPU time (user and system: the page faults count), which a
// busy machine blurs much less than the wall time.
double cpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The CPU time of the last figure run, printed beside its wall time.
double figureCpu = 0;
double cpuStart = 0;

double since(Clock::time_point t0) {
    figureCpu = cpuSeconds() - cpuStart;
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

Clock::time_point startClocks() {
    cpuStart = cpuSeconds();
    return Clock::now();
}

void registerValues() {
    valueFactory::registerFactory(206, [](ddDepot*) { return ddMakeValue<BenchText>(); });
    valueFactory::registerFactory(202, [](ddDepot*) { return ddMakeValue<BenchPoint>(); });
}

// Writes the store file and the database that the read figures read.
int prepareFiles(const std::filesystem::path& dir) {
    ddDepotRef dd = makeStore();
    auto f = ddFile::make(dd);
    f->linkDirect(storeFile(dir), "", ".jux");
    if (f->write() == 0) return 1;
    std::vector<Name> names;
    std::vector<Row> rows;
    rowsOf(dd, names, rows);
    return sqliteWrite(databaseFile(dir), names, rows) ? 0 : 1;
}

// Runs one figure and prints its time in seconds; a negative time for a failure.
// "Prepare" writes the files to read (for profiling one figure by hand:
// --figure Prepare <folder>, then perf record ... --figure StoreRead <folder>).
double runFigure(const std::string& figure, const std::filesystem::path& dir) {
    registerValues();
    if (figure == "Prepare") return prepareFiles(dir) == 0 ? 0 : -1;
    if (figure == "StoreWrite") {
        ddDepotRef dd = makeStore();
        auto f = ddFile::make(dd);
        f->linkDirect(plat::FolderItem(dir / "written.jux"), "", ".jux");
        const auto t0 = startClocks();
        const int32_t count = f->write();
        const double t = since(t0);
        return count == 0 ? -1 : t;
    }
    if (figure == "PlainWrite") {
        const std::string bytes(size_t(storeFile(dir).Length()), 'x');
        plat::FolderItem item(dir / "plain.bin");
        const auto t0 = startClocks();
        auto s = plat::FileBinaryStream::create(item);
        if (!s) return -1;
        s->Write(bytes);
        s->Close();
        return since(t0);
    }
    if (figure == "StoreRead" || figure == "StoreReadAndFree") {
        const auto t0 = startClocks();
        auto g = ddFile::make();
        g->linkDirect(storeFile(dir), "", ".jux");
        const int32_t count = g->read().count;
        if (count == 0 || g->depot->lastIndex() != objectCount() * kProperties) return -1;
        if (figure == "StoreReadAndFree") g.reset();
        return since(t0);
    }
    if (figure == "PlainRead") {
        plat::FolderItem item = storeFile(dir);
        const auto t0 = startClocks();
        const int64_t length = item.Length();
        auto s = plat::FileBinaryStream::openRead(item);
        if (!s) return -1;
        std::string bytes = s->Read(length);
        s->Close();
        const double t = since(t0);
        return int64_t(bytes.size()) == length ? t : -1;
    }
    if (figure == "SqliteWrite") {
        ddDepotRef dd = makeStore();
        std::vector<Name> names;
        std::vector<Row> rows;
        rowsOf(dd, names, rows);
        const auto t0 = startClocks();
        const bool ok = sqliteWrite(dir / "written.sqlite", names, rows);
        const double t = since(t0);
        return ok ? t : -1;
    }
    if (figure == "SqliteRead") {
        std::vector<Name> names;
        std::vector<Row> rows;
        const auto t0 = startClocks();
        const bool ok = sqliteRead(databaseFile(dir), names, rows);
        const double t = since(t0);
        return ok && rows.size() == size_t(objectCount() * kProperties) ? t : -1;
    }
    return -1;
}

// The parent's side. The figures are taken in rounds: each round runs every
// figure once, each in a process of its own started one after the other (our
// write, SQLite's write, our read, SQLite's read, then the others), so the
// two figures of a pair meet the same moment of a shared machine. Each round
// is one repetition of every figure's benchmark, and its ratios (ours over
// SQLite's, ours over the plain one) are counters of it: the median row gives
// the median of the pairs' ratios, not a ratio of two medians taken minutes
// apart.
std::string& selfPath() {
    static std::string path;
    return path;
}

const char* const kFigures[] = {"StoreWrite", "SqliteWrite", "StoreRead",  "SqliteRead",
                                "StoreReadAndFree", "PlainWrite", "PlainRead"};
constexpr size_t kFigureCount = sizeof(kFigures) / sizeof(kFigures[0]);

size_t figureIndex(const std::string& figure) {
    for (size_t f = 0; f < kFigureCount; ++f)
        if (figure == kFigures[f]) return f;
    return kFigureCount;
}

// Fifteen rounds; one for a brief run.
int rounds() { return benchSupport::repetitions(15); }

struct Taken {
    double wall = 0, cpu = 0;
};

bool figureInChild(const std::string& figure, Taken& taken, std::string& error) {
    const std::string command = "'" + selfPath() + "' --figure " + figure + " '" + folder().string() + "'";
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) {
        error = "cannot start " + selfPath();
        return false;
    }
    double seconds = -1, cpu = 0;
    if (std::fscanf(child, "%lf %lf", &seconds, &cpu) != 2) seconds = -1;
    if (::pclose(child) != 0 || seconds < 0) {
        error = figure + " failed in its process";
        return false;
    }
    taken = {seconds, cpu};
    return true;
}

// Every round of every figure, taken once, when the first figure is asked.
struct Rounds {
    std::vector<std::array<Taken, kFigureCount>> taken;
    std::string error;
};

const Rounds& allRounds() {
    static const Rounds all = [] {
        Rounds r;
        if (prepareFiles(folder()) != 0) {
            r.error = "the files to read could not be written";
            return r;
        }
        for (int k = 0; k < rounds() && r.error.empty(); ++k) {
            std::array<Taken, kFigureCount> round{};
            for (size_t f = 0; f < kFigureCount && r.error.empty(); ++f) figureInChild(kFigures[f], round[f], r.error);
            if (r.error.empty()) r.taken.push_back(round);
        }
        return r;
    }();
    return all;
}

// The figure whose time is compared with this one's, in the same round.
struct Against {
    const char* counter;
    const char* figure;
};

std::vector<Against> comparedWith(const std::string& figure) {
    if (figure == "StoreWrite") return {{"per_sqlite", "SqliteWrite"}, {"per_plain", "PlainWrite"}};
    if (figure == "StoreRead") return {{"per_sqlite", "SqliteRead"}, {"per_plain", "PlainRead"}};
    if (figure == "StoreReadAndFree") return {{"per_read", "StoreRead"}};
    return {};
}

void BM_Figure(benchmark::State& state, const std::string& figure) {
    const Rounds& all = allRounds();
    // Each call of a figure's benchmark is its next repetition: the next round.
    static std::array<size_t, kFigureCount> next{};
    const size_t f = figureIndex(figure);
    if (!all.error.empty() || f == kFigureCount || next[f] >= all.taken.size()) {
        state.SkipWithError(all.error.empty() ? "no round left for this repetition" : all.error.c_str());
        for (auto _ : state) {
        }
        return;
    }
    const auto& round = all.taken[next[f]++];
    for (auto _ : state) state.SetIterationTime(round[f].wall);
    // The figure's own CPU time, in milliseconds (the child's, not this process's).
    state.counters["cpu_ms"] = round[f].cpu * 1e3;
    for (const Against& a : comparedWith(figure)) {
        const Taken& other = round[figureIndex(a.figure)];
        state.counters[a.counter] = other.wall > 0 ? round[f].wall / other.wall : 0;
        state.counters[std::string("cpu_") + a.counter] = other.cpu > 0 ? round[f].cpu / other.cpu : 0;
    }
    if (figure == "StoreWrite" || figure == "StoreRead") state.counters["bytes"] = double(storeFile(folder()).Length());
    if (figure == "SqliteWrite" || figure == "SqliteRead")
        state.counters["bytes"] = double(std::filesystem::file_size(databaseFile(folder())));
}

void registerFigures() {
    for (const char* figure : kFigures) {
        auto* b = benchmark::RegisterBenchmark((std::string("BM_") + figure).c_str(), BM_Figure, std::string(figure))
                      ->Unit(benchmark::kMillisecond)
                      ->UseManualTime()
                      ->Iterations(1)
                      ->Repetitions(rounds());
        // The fastest round beside the median: on a busy machine the other
        // programs only ever add time.
        if (rounds() > 1)
            b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
                ->ReportAggregatesOnly(true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--figure") {
        const double seconds = runFigure(argv[2], argv[3]);
        std::printf("%.9f %.9f\n", seconds, figureCpu);
        return seconds < 0 ? 1 : 0;
    }
    selfPath() = std::filesystem::read_symlink("/proc/self/exe").string();
    registerFigures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
