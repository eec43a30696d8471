// A store file's read takes memory in step with what the file can hold: a
// crafted file of many small records (each naming the same object) is read,
// or refused, within twice its size of memory beyond the program's own.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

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
// numbered says how the records are numbered: 1, 2, 3... as a writer
// numbers them, or all alike.
void writeCraftedFile(const std::filesystem::path& p, int64_t bytes, bool numbered) {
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
    std::string chunk;
    const int64_t records = (bytes - int64_t(head.size())) / 20;
    for (int64_t i = 0; i < records; ++i) {
        put32(chunk, numbered ? int32_t(i + 1) : 7);
        put32(chunk, 1);
        put32(chunk, 2);
        put32(chunk, -1);
        put32(chunk, 1);
        if (chunk.size() >= (1u << 20)) {
            out << chunk;
            chunk.clear();
        }
    }
    out << chunk;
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
        const ddReadReport report = f->read();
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
// growing column holds its old and new room together), so the read stays
// within twice the file's size; a file whose identifier table names nothing
// a story holds is refused before its records take any memory.
TEST(StoreFileMemory, ACraftedFileOfSmallRecordsTakesAtMostTwiceItsSize) {
    const int64_t size = int64_t(96) << 20;
    // The program's own beside the records: the reader's buffers and tables.
    const int64_t own = int64_t(24) << 20;
    plat::testing::ScratchAppFolder folder;
    const std::filesystem::path p = folder.file("crafted.jux");
    writeCraftedFile(p, size, true);
    struct Case {
        const char* what;
        std::vector<std::string> mustName;
        int64_t most;
        bool read;
    };
    const Case cases[] = {
        {"any store file", {}, 2 * size + own, true},
        {"a story's file", {"APP_VERSION", "PERM_DATA"}, own, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [peak, count] = peakOfRead(p, c.mustName);
        ASSERT_GE(peak, 0);
        EXPECT_LE(peak, c.most) << "peak " << (peak >> 20) << " MB for a file of " << (size >> 20) << " MB";
        EXPECT_EQ(count > 100, c.read) << count;
    }
}

}  // namespace
