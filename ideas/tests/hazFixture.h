#pragma once
// A scratch idea folder for the bank readers, and a catcher of trace lines.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/trace.h"
#include "ideas/globDrelHazard.h"
#include "testkit/TestSupport.h"

namespace hazTest {

class TraceLines : public trace::ListSink {
public:
    TraceLines() : previous_(trace::putplace) { trace::putplace = this; }
    ~TraceLines() override { trace::putplace = previous_; }
    void AddRow(const std::string& text) override { lines.push_back(text); }
    int ListCount() const override { return int(lines.size()); }
    void setScrollPosition(int) override {}
    int Height() const override { return 0; }
    // The lines that begin with the prefix.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    std::vector<std::string> lines;

private:
    trace::ListSink* previous_;
};

// A folder "haz" in a scratch application folder, made the idea folder
// while the fixture lives.
class IdeaFolder {
public:
    IdeaFolder() : dir_(app_.path() / "haz") {
        std::filesystem::create_directories(dir_);
        previous_ = globDrel::hazardFolder;
        globDrel::hazardFolder = plat::FolderItem(dir_);
    }
    ~IdeaFolder() { globDrel::hazardFolder = previous_; }
    const std::filesystem::path& dir() const { return dir_; }
    void file(const std::string& base, const std::string& bytes) const {
        std::ofstream out(dir_ / (base + ".u8"), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    void pictureFolder(const std::string& base) const { std::filesystem::create_directories(dir_ / base); }

private:
    plat::testing::ScratchAppFolder app_;
    std::filesystem::path dir_;
    std::optional<plat::FolderItem> previous_;
};

}  // namespace hazTest
