#pragma once
// The scratch folder of a benchmark, made once and removed at exit:
// $JUX_BENCH_DIR when set, else /dev/shm (so disk speed does not blur the
// figures), else the system's temporary folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace benchSupport {

struct ScratchFolder {
    std::filesystem::path path;
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// `name` names the folder; one benchmark program uses one name.
inline std::filesystem::path scratchFolder(const std::string& name) {
    static ScratchFolder f{[&name] {
        const char* chosen = std::getenv("JUX_BENCH_DIR");
        std::filesystem::path base = chosen                                 ? std::filesystem::path(chosen)
                                     : std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                            : std::filesystem::temp_directory_path();
        auto dir = base / (name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }()};
    return f.path;
}

}  // namespace benchSupport
