// A store file's read takes memory in step with what the file can hold: a
// crafted file of many small records (each naming the same object) is read,
// or refused, within twice its size of memory beyond the program's own.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "StoreTestSupport.h"
#include "testkit/ChildProcess.h"
#include "testkit/ScratchFolders.h"
#include "store/ddFile.h"
#include "store/ddUtils.h"

namespace {

void put32(std::string& out, int32_t v) {
    const uint32_t u = uint32_t(v);
    out += char(u >> 24);
    out += char(u >> 16);
    out += char(u >> 8);
    out += char(u);
}

// A well-formed store file of about `bytes` bytes: two identifiers, then
// records of 20 bytes, each giving the object "page" an identifier value.
// The records are numbered from first on: 1 gives each its place in the
// store, as a new store's writer numbers them; any other, numbers a lookup
// must map to places.
void writeCraftedFile(const std::filesystem::path& p, int64_t bytes, int32_t first) {
    std::string head;
    const std::string token = "TOLVEKddFile 0.3";
    head += char(token.size());
    head += token;
    put32(head, 2);
    for (const auto& [name, no] : {std::pair{std::string("page"), 1}, std::pair{std::string("next"), 2}}) {
        head += char(name.size());
        head += name;
        put32(head, no);
    }
    std::ofstream out(p, std::ios::binary);
    out << head;
    const int64_t records = (bytes - int64_t(head.size())) / 20;
    constexpr int64_t kChunk = 1 << 16;
    std::vector<unsigned char> chunk(size_t(kChunk) * 20);
    auto at = [](unsigned char* b, int32_t v) {
        const uint32_t u = uint32_t(v);
        b[0] = uint8_t(u >> 24), b[1] = uint8_t(u >> 16), b[2] = uint8_t(u >> 8), b[3] = uint8_t(u);
    };
    for (int64_t done = 0; done < records; done += kChunk) {
        const int64_t n = std::min(kChunk, records - done);
        for (int64_t i = 0; i < n; ++i) {
            unsigned char* r = chunk.data() + i * 20;
            at(r, first + int32_t(done + i));
            at(r + 4, 1);
            at(r + 8, 2);
            at(r + 12, -1);
            at(r + 16, 1);
        }
        out.write(reinterpret_cast<const char*>(chunk.data()), std::streamsize(n * 20));
    }
}

// The resident memory of this process now, in bytes.
int64_t residentNow() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return int64_t(resident) * ::sysconf(_SC_PAGESIZE);
}

// The peak of resident memory a read of the file takes, in a child of its
// own (the parent's peak is no measure): bytes above what the child held
// before, and the read's count.
std::pair<int64_t, int32_t> peakOfRead(const std::filesystem::path& p, std::vector<std::string> mustName) {
    const std::string answer = plat::testing::inChildProcess([&] {
        const int64_t before = residentNow();
        auto f = ddFile::make();
        f->linkDirect(plat::FolderItem(p), "", "");
        f->depot->namesOneMustHold = mustName;
        const ddReadReport report = readShown(*f);
        struct rusage use {};
        ::getrusage(RUSAGE_SELF, &use);
        return std::to_string(int64_t(use.ru_maxrss) * 1024 - before) + " " + std::to_string(report.count);
    });
    int64_t peak = -1;
    int32_t count = -1;
    std::sscanf(answer.c_str(), "%ld %d", &peak, &count);
    return {peak, count};
}

// A file of more small records than a story has (about 5 million of 20
// bytes): its columns are made for all it can hold at once, never grown (a
// growing column holds its old and new room together), and the lookup of
// records by number is made only when a number is looked up, not while the
// file is read, so the read stays within twice the file's size, however the
// records are numbered; a file whose identifier table names nothing a story
// holds is refused before its records take any memory.
TEST(StoreFileMemory, ACraftedFileOfSmallRecordsTakesAtMostTwiceItsSize) {
    const int64_t size = int64_t(96) << 20;
    // The program's own beside the records: the reader's buffers and tables.
    const int64_t own = int64_t(24) << 20;
    plat::testing::ScratchAppFolder folder;
    struct Case {
        const char* what;
        int32_t firstNumber;
        std::vector<std::string> mustName;
        int64_t most;
        bool read;
    };
    const Case cases[] = {
        {"any store file, numbered by place", 1, {}, 2 * size + own, true},
        {"a story's file", 1, {"APP_VERSION", "PERM_DATA"}, own, false},
        {"any store file, numbered apart from place", 1000, {}, 2 * size + own, true},
    };
    int32_t written = 0;
    const std::filesystem::path p = folder.file("crafted.jux");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (written != c.firstNumber) writeCraftedFile(p, size, written = c.firstNumber);
        const auto [peak, count] = peakOfRead(p, c.mustName);
        ASSERT_GE(peak, 0);
        EXPECT_LE(peak, c.most) << "peak " << (peak >> 20) << " MB for a file of " << (size >> 20) << " MB";
        EXPECT_EQ(count > 100, c.read) << count;
    }
}

}  // namespace
