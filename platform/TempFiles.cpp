#include "platform/TempFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace plat {

namespace {

// The kernel's own limit of links followed in one path.
constexpr int kMostLinks = 40;

// The errno value of a call that just failed (EIO should the call have set none).
int lastFailure() { return errno != 0 ? errno : EIO; }

SyncObserver& syncObserver() {
    static SyncObserver o;
    return o;
}

// The process of a temporary file's name ".<name>.<process>-<count>.tmp", 0
// when the name is not one of the target's temporary files.
long processOfSiblingName(const std::string& fileName, const std::string& targetName) {
    const std::string head = "." + targetName + ".", tail = ".tmp";
    if (fileName.size() <= head.size() + tail.size() || fileName.compare(0, head.size(), head) != 0 ||
        fileName.compare(fileName.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    const std::string middle = fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
    const size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size()) return 0;
    for (size_t i = 0; i < middle.size(); ++i)
        if (i != dash && (middle[i] < '0' || middle[i] > '9')) return 0;
    if (dash > 9) return 0;
    return std::stol(middle.substr(0, dash));
}

bool processRuns(long pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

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

FileStamp fileStamp(const FolderItem& file) {
    FileStamp out;
    struct stat st;
    if (file.path().empty() || ::stat(file.path().c_str(), &st) != 0) return out;
    out.exists = true;
    out.device = uint64_t(st.st_dev);
    out.inode = uint64_t(st.st_ino);
    out.size = int64_t(st.st_size);
    out.modifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + int64_t(st.st_mtim.tv_nsec);
    return out;
}

int syncFile(int descriptor, const FolderItem& file) {
    const int failure = ::fsync(descriptor) == 0 ? 0 : lastFailure();
    if (failure == 0 && syncObserver()) syncObserver()(file);
    return failure;
}

void syncFolder(const FolderItem& folder) {
    const fs::path p = folder.path().empty() ? fs::path(".") : folder.path();
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) == 0 && syncObserver()) syncObserver()(FolderItem(p));
    ::close(fd);
}

void setSyncObserver(SyncObserver observer) { syncObserver() = std::move(observer); }

int removeLeftoverSiblingFiles(const FolderItem& target) {
    const std::string name = target.Name();
    if (name.empty()) return 0;
    const fs::path folder = target.path().parent_path().empty() ? fs::path(".") : target.path().parent_path();
    std::error_code ec;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long pid = processOfSiblingName(it->path().filename().string(), name);
        if (pid <= 0) continue;
        std::error_code kind;
        if (!fs::is_regular_file(it->symlink_status(kind)) || kind) continue;
        // This process's own may belong to a save still under way in
        // another window (a save yields to the event loop).
        if (pid == long(::getpid()) || processRuns(pid)) continue;
        leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& p : leftovers) {
        std::error_code gone;
        if (fs::remove(p, gone)) ++removed;
    }
    return removed;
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
    syncFolder(to.Parent());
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
    // On the disk before the rename: a power cut then finds the old file or
    // the whole new one, never an empty one.
    if (failure == 0) failure = syncFile(fileno(f), temp);
    if (std::fclose(f) != 0 && failure == 0) failure = lastFailure();
    if (failure == 0 && !replaceFile(temp, check.file)) failure = check.file.LastErrorCode();
    target.setLastErrorCode(failure);
    if (failure == 0) return {};
    temp.Delete();
    return std::strerror(failure);
}

}  // namespace plat
