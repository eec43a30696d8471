#include "platform/io/TempFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/FileFaults.h"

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

// This computer's name as a temporary file's name carries it: letters,
// digits, '-' and '_' kept, anything else (a dot of a full name) as '_'.
std::string hostTag() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) name[0] = '\0';
    std::string out;
    for (const char* c = name; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        out += std::isalnum(u) || u == '-' || u == '_' ? char(u) : '_';
    }
    return out.empty() ? std::string("host") : out;
}

// Who made a temporary file, read from its name ".<name>.<host>.<process>-<part>.tmp".
struct SiblingMaker {
    std::string host;
    long process = 0;  // 0: the name is not one of the target's temporary files
};

SiblingMaker makerOfSiblingName(const std::string& fileName, const std::string& targetName) {
    const std::string head = "." + targetName + ".", tail = ".tmp";
    if (fileName.size() <= head.size() + tail.size() || fileName.compare(0, head.size(), head) != 0 ||
        fileName.compare(fileName.size() - tail.size(), tail.size(), tail) != 0)
        return {};
    const std::string middle = fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
    const size_t dot = middle.rfind('.');
    if (dot == 0 || dot == std::string::npos) return {};
    const std::string numbers = middle.substr(dot + 1);
    const size_t dash = numbers.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == numbers.size() || dash > 9) return {};
    // The process's number in decimal, then the name's own part in hex
    // digits (decimal in the names of earlier versions).
    for (size_t i = 0; i < numbers.size(); ++i) {
        const char c = numbers[i];
        const bool digit = c >= '0' && c <= '9', hex = digit || (c >= 'a' && c <= 'f');
        if (i != dash && !(i < dash ? digit : hex)) return {};
    }
    return {middle.substr(0, dot), std::stol(numbers.substr(0, dash))};
}

std::function<std::string()>& namePartSource() {
    static std::function<std::string()> source;
    return source;
}

// Sixteen hex digits from the system's random bytes: the names of the next
// temporary files cannot be foreseen by another user of the folder, who
// could otherwise take them all beforehand. Should the system give none, a
// mix of the clock and a counter stands in.
std::string unpredictablePart() {
    if (namePartSource()) return namePartSource()();
    uint64_t v = 0;
    if (::getrandom(&v, sizeof v, GRND_NONBLOCK) != ssize_t(sizeof v)) {
        static std::atomic<uint64_t> mixed{0};
        v = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^ (++mixed * 0x9E3779B97F4A7C15ull);
        v ^= v >> 31;
        v *= 0xBF58476D1CE4E5B9ull;
        v ^= v >> 27;
    }
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) out[size_t(i)] = digits[v & 15];
    return out;
}

bool processRuns(long pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// How many names createSiblingFile tries before it gives up.
constexpr int kMostSiblingNames = 10000;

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

std::string thisHostTag() { return hostTag(); }

void setTemporaryNamePartSource(std::function<std::string()> source) { namePartSource() = std::move(source); }

int createSiblingFile(const FolderItem& target, FolderItem& made) {
    const FolderItem folder = target.Parent();
    std::string base(1, '.');
    base.append(target.Name()).append(1, '.').append(hostTag()).append(1, '.');
    base.append(std::to_string(long(::getpid()))).append(1, '-');
    for (int tries = 0; tries < kMostSiblingNames; ++tries) {
        FolderItem candidate = folder.Child(base + unpredictablePart() + ".tmp");
        // Made here and now, or not at all: a name that exists, a link
        // planted there included, is never opened.
        const int fd = ::open(candidate.path().c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            made = std::move(candidate);
            return fd;
        }
        if (errno != EEXIST && errno != ELOOP) return -1;
    }
    errno = EEXIST;
    return -1;
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

SaveLock::SaveLock(SaveLock&& other) noexcept : fd_(other.fd_), busy_(other.busy_) { other.fd_ = -1; }

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        busy_ = other.busy_;
        other.fd_ = -1;
    }
    return *this;
}

SaveLock lockForSave(const FolderItem& file) {
    SaveLock out;
    // A save that renamed its file over this one between the open and the
    // lock leaves the lock on a file no one sees: lock the new one.
    for (int tries = 0; tries < 8; ++tries) {
        const int fd = ::open(file.path().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return out;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            out.busy_ = errno == EWOULDBLOCK;
            ::close(fd);
            return out;
        }
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && ::stat(file.path().c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            out.fd_ = fd;
            return out;
        }
        ::close(fd);
    }
    return out;
}

namespace {
FileStamp stampOf(const struct stat& st) {
    FileStamp out;
    out.exists = true;
    out.device = uint64_t(st.st_dev);
    out.inode = uint64_t(st.st_ino);
    out.size = int64_t(st.st_size);
    out.modifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + int64_t(st.st_mtim.tv_nsec);
    return out;
}
}  // namespace

FileStamp fileStamp(const FolderItem& file) {
    struct stat st;
    if (file.path().empty() || ::stat(file.path().c_str(), &st) != 0) return {};
    return stampOf(st);
}

bool ownerChangesOnReplace(const FolderItem& file) {
    struct stat st;
    if (file.path().empty() || ::stat(file.path().c_str(), &st) != 0) return false;
    return ::geteuid() != 0 && st.st_uid != ::geteuid();
}

FileStamp SaveLock::stamp() const {
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
    return stampOf(st);
}

int syncFile(int descriptor, const FolderItem& file) {
    int failure = fileFault(FileCall::Sync);
    if (failure == 0 && ::fsync(descriptor) != 0) failure = lastFailure();
    if (failure == 0 && syncObserver()) syncObserver()(file);
    return failure;
}

void syncFolder(const FolderItem& folder) {
    const fs::path p = folder.path().empty() ? fs::path(".") : folder.path();
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (fileFault(FileCall::Sync) == 0 && ::fsync(fd) == 0 && syncObserver()) syncObserver()(FolderItem(p));
    ::close(fd);
}

void setSyncObserver(SyncObserver observer) { syncObserver() = std::move(observer); }

int removeLeftoverSiblingFiles(const FolderItem& target) {
    const std::string name = target.Name();
    if (name.empty()) return 0;
    const fs::path folder = target.path().parent_path().empty() ? fs::path(".") : target.path().parent_path();
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const std::string here = hostTag();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const SiblingMaker maker = makerOfSiblingName(it->path().filename().string(), name);
        if (maker.process <= 0) continue;
        std::error_code kind;
        if (!fs::is_regular_file(it->symlink_status(kind)) || kind) continue;
        // Another computer's save (a shared folder) may be under way: its
        // process is not one of this computer's.
        if (maker.host != here) continue;
        // This process's own may belong to a save still under way in
        // another window (a save yields to the event loop).
        if (maker.process == long(::getpid()) || processRuns(maker.process)) continue;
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
    // The new file takes the old one's group (a story shared by a class's
    // group stays the group's), its owner where this process may give it
    // (root), then its permissions: a change of owner clears the set-id bits.
    struct stat old;
    if (::stat(to.path().c_str(), &old) == 0) {
        const uid_t owner = ::geteuid() == 0 ? old.st_uid : uid_t(-1);
        if (::fchownat(AT_FDCWD, from.path().c_str(), owner, old.st_gid, AT_SYMLINK_NOFOLLOW) != 0)
            (void)::fchownat(AT_FDCWD, from.path().c_str(), uid_t(-1), old.st_gid, AT_SYMLINK_NOFOLLOW);
        std::error_code ec;
        fs::permissions(from.path(), fs::perms(old.st_mode & 07777), ec);
    }
    if (const int fault = fileFault(FileCall::Rename); fault != 0) {
        to.setLastErrorCode(fault);
        return false;
    }
    if (std::rename(from.path().c_str(), to.path().c_str()) != 0) {
        to.setLastErrorCode(errno);
        return false;
    }
    to.setLastErrorCode(0);
    syncFolder(to.Parent());
    return true;
}

SaveFolder::SaveFolder(const FolderItem& made, const SaveLock& madeLock)
    : name_(made.Name()), folder_(made.Parent()), made_(madeLock.stamp()) {
    if (!made_.exists || name_.empty()) return;
    const fs::path p = folder_.path().empty() ? fs::path(".") : folder_.path();
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Only the folder that holds the file made: not one put in its place
    // between the file's open and this one.
    struct stat st;
    if (::fstatat(fd, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || uint64_t(st.st_dev) != made_.device ||
        uint64_t(st.st_ino) != made_.inode) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

SaveFolder::~SaveFolder() {
    if (fd_ >= 0) ::close(fd_);
}

bool SaveFolder::inPlace() const {
    if (fd_ < 0) return false;
    struct stat held, named;
    const fs::path p = folder_.path().empty() ? fs::path(".") : folder_.path();
    if (::fstat(fd_, &held) != 0 || held.st_nlink == 0 || ::stat(p.c_str(), &named) != 0) return false;
    if (held.st_dev != named.st_dev || held.st_ino != named.st_ino) return false;
    struct stat file;
    return ::fstatat(fd_, name_.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 && uint64_t(file.st_ino) == made_.inode &&
           uint64_t(file.st_dev) == made_.device;
}

void SaveFolder::removeFile() const {
    if (fd_ < 0) return;
    // Only the file made, never a file of that name put there since.
    struct stat file;
    if (::fstatat(fd_, name_.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 && uint64_t(file.st_ino) == made_.inode &&
        uint64_t(file.st_dev) == made_.device)
        ::unlinkat(fd_, name_.c_str(), 0);
}

std::string writeWholeFile(FolderItem& target, const std::string& bytes) {
    SaveTarget check = checkSaveTarget(target);
    if (check.error != 0) {
        target.setLastErrorCode(check.error);
        return std::strerror(check.error);
    }
    FolderItem temp;
    const int fd = createSiblingFile(check.file, temp);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        target.setLastErrorCode(lastFailure());
        if (fd >= 0) {
            ::close(fd);
            temp.Delete();
        }
        return std::strerror(target.LastErrorCode());
    }
    int failure = 0;
    failure = bytes.empty() ? 0 : fileFault(FileCall::Write);
    if (failure == 0) paceFileWrite(bytes.size());
    if (failure == 0 && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) failure = lastFailure();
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
