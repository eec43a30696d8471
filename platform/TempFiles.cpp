#include "platform/TempFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace plat {

namespace {

// The kernel's own limit of links followed in one path.
constexpr int kMostLinks = 40;

// The errno value of a call that just failed (EIO should the call have set none).
int lastFailure() { return errno != 0 ? errno : EIO; }

}  // namespace

SaveTarget checkSaveTarget(const FolderItem& target) {
    SaveTarget out;
    fs::path p = target.path();
    for (int links = 0;; ++links) {
        std::error_code ec;
        fs::file_status s = fs::symlink_status(p, ec);
        if (ec || !fs::is_symlink(s)) break;
        if (links == kMostLinks) {
            out.file = FolderItem(p);
            out.error = ELOOP;
            return out;
        }
        fs::path to = fs::read_symlink(p, ec);
        if (ec) {
            out.file = FolderItem(p);
            out.error = ec.value();
            return out;
        }
        // Kept as it is, ".." and all: the system reads ".." from the real
        // folder a link lies in, which the words alone cannot tell.
        p = to.is_absolute() || p.parent_path().empty() ? to : p.parent_path() / to;
    }
    out.file = FolderItem(p);

    struct stat st;
    const bool exists = ::stat(p.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        out.notRegular = true;
        out.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return out;
    }
    // The temporary file is made in the same folder: a read-only disk refuses
    // a new file as well as the old one, whoever asks.
    struct statvfs disk;
    const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    if (::statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY)) {
        out.error = EROFS;
        return out;
    }
    if (!exists) return out;
    if (::faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) != 0) {
        out.error = errno;
        out.readOnly = out.error == EACCES || out.error == EPERM;
        return out;
    }
    // Root passes every permission test; the bits still say what the owner meant.
    if (::geteuid() == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        out.error = EACCES;
        out.readOnly = true;
    }
    return out;
}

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
    auto old = fs::status(to.path(), ec);
    if (!ec && fs::exists(old)) fs::permissions(from.path(), old.permissions(), ec);
    if (std::rename(from.path().c_str(), to.path().c_str()) != 0) {
        to.setLastErrorCode(errno);
        return false;
    }
    to.setLastErrorCode(0);
    return true;
}

std::string writeWholeFile(FolderItem& target, const std::string& bytes) {
    SaveTarget check = checkSaveTarget(target);
    if (check.error != 0) {
        target.setLastErrorCode(check.error);
        return std::strerror(check.error);
    }
    FolderItem temp = uniqueSiblingFile(check.file);
    std::FILE* f = std::fopen(temp.path().c_str(), "wb");
    if (!f) {
        target.setLastErrorCode(errno);
        return std::strerror(target.LastErrorCode());
    }
    int failure = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) failure = lastFailure();
    if (std::fflush(f) != 0 && failure == 0) failure = lastFailure();
    if (std::fclose(f) != 0 && failure == 0) failure = lastFailure();
    if (failure == 0 && !replaceFile(temp, check.file)) failure = check.file.LastErrorCode();
    target.setLastErrorCode(failure);
    if (failure == 0) return {};
    temp.Delete();
    return std::strerror(failure);
}

}  // namespace plat
