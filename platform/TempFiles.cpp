#include "platform/TempFiles.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace plat {

FolderItem uniqueSiblingFile(const FolderItem& target) {
    static std::atomic<unsigned> counter{0};
    FolderItem folder = target.Parent();
    std::string base(1, '.');
    base.append(target.Name()).append(1, '.').append(std::to_string(long(::getpid()))).append(1, '-');
    for (;;) {
        FolderItem candidate = folder.Child(base + std::to_string(++counter) + ".tmp");
        if (!candidate.Exists()) return candidate;
    }
}

bool replaceFile(const FolderItem& from, FolderItem& to) {
    // The new file takes the old one's permissions.
    std::error_code ec;
    auto old = std::filesystem::status(to.path(), ec);
    if (!ec && std::filesystem::exists(old)) std::filesystem::permissions(from.path(), old.permissions(), ec);
    if (std::rename(from.path().c_str(), to.path().c_str()) != 0) {
        to.setLastErrorCode(errno);
        return false;
    }
    to.setLastErrorCode(0);
    return true;
}

std::string writeWholeFile(FolderItem& target, const std::string& bytes) {
    FolderItem temp = uniqueSiblingFile(target);
    std::FILE* f = std::fopen(temp.path().c_str(), "wb");
    if (!f) return std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    std::string reason;
    if (!written || !closed)
        reason = std::strerror(written ? errno : writeErrno);
    else if (!replaceFile(temp, target))
        reason = std::strerror(target.LastErrorCode());
    if (!reason.empty()) temp.Delete();
    return reason;
}

}  // namespace plat
