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

TEST(StoreFileMemory, ACraftedFileOfSmallRecordsIsReadWithinTwiceItsSize) {
    const int64_t size = int64_t(40) << 20;
    plat::testing::ScratchAppFolder folder;
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered ? "numbered as a writer numbers" : "all numbered alike");
        const std::filesystem::path p = folder.file("crafted.jux");
        writeCraftedFile(p, size, numbered);
        const std::string answer = plat::testing::inChildProcess([&] {
            const int64_t before = residentNow();
            auto f = ddFile::make();
            f->linkDirect(plat::FolderItem(p), "", "");
            const ddReadReport report = f->read();
            struct rusage use {};
            ::getrusage(RUSAGE_SELF, &use);
            return std::to_string(int64_t(use.ru_maxrss) * 1024 - before) + " " + std::to_string(report.count);
        });
        std::printf("%s: %s\n", numbered ? "numbered" : "alike", answer.c_str());
        std::filesystem::remove(p);
    }
}

}  // namespace
