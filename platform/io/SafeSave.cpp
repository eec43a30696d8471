#include "platform/io/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/FileFaults.h"
#include "platform/io/BinaryStream.h"
#include "platform/io/TempFiles.h"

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

// The rule of the system's protected links (fs.protected_symlinks) for the
// link at p: outside a sticky folder that others may write in, or made by
// the saver, or by the folder's owner. The system asks this only of a folder
// every user may write in; a class's folder is often its group's alone
// (sticky and setgid, 3770), where a classmate's link is the same trap.
bool mayFollowLink(const fs::path& p) {
    struct stat link, folder;
    const fs::path parent = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    if (::lstat(p.c_str(), &link) != 0 || ::stat(parent.c_str(), &folder) != 0) return true;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & (S_IWOTH | S_IWGRP));
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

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
        // Followed only where the system itself would follow it: in a
        // sticky folder anyone may write in (a class's shared folder, /tmp),
        // a link made by another user than the saver or the folder's owner
        // is a trap laid for the saver's own files.
        if (!mayFollowLink(p)) {
            out.file = FolderItem(p);
            out.error = EACCES;
            out.foreignLink = true;
            out.linkTarget = to.string();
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
    // A sticky folder lets no one but the file's owner, the folder's owner
    // and root rename over a file: the save's rename would be refused after
    // the whole file was written.
    struct stat folderSt;
    if (::geteuid() != 0 && ::stat(folder.c_str(), &folderSt) == 0 && (folderSt.st_mode & S_ISVTX) &&
        st.st_uid != ::geteuid() && folderSt.st_uid != ::geteuid()) {
        out.error = EPERM;
        out.othersInSharedFolder = true;
        return out;
    }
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

namespace {

// A write lock of the whole file, held by the open file description (not the
// process): only a descriptor open for writing may take it, so a program
// that may only read the story can never stand in a save's way.
struct flock wholeFile(short type) {
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    return l;
}

// What holds the file's lock against a save: F_WRLCK for another save,
// F_RDLCK for a reader's lock (which says nothing of a save), F_UNLCK for
// nothing.
short lockHolder(int fd) {
    struct flock asked = wholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_GETLK, &asked) != 0) return F_UNLCK;
    return asked.l_type;
}

}  // namespace

SaveLock lockForSave(const FolderItem& file) {
    SaveLock out;
    // A save that renamed its file over this one between the open and the
    // lock leaves the lock on a file no one sees: lock the new one.
    for (int tries = 0; tries < 8; ++tries) {
        const int fd = ::open(file.path().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return out;
        struct flock lock = wholeFile(F_WRLCK);
        if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
            const bool refused = errno == EAGAIN || errno == EACCES;
            // Only another save's write lock makes this one wait; a reader's
            // lock (a read lock of a program reading the story) is no save:
            // the save goes on, its stamps still telling a change.
            if (!refused || lockHolder(fd) != F_RDLCK) {
                out.busy_ = refused;
                ::close(fd);
                return out;
            }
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

bool saveHoldsLock(const FolderItem& file) {
    const int fd = ::open(file.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = lockHolder(fd) == F_WRLCK;
    ::close(fd);
    return held;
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

bool replaceFile(const FolderItem& from, FolderItem& to) {
    // The file put in place already has the target's group, owner (root) and
    // mode, given through its descriptor when it was made (createSiblingFile):
    // nothing is changed by its name, which another user could have swapped.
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

SafeSave::SafeSave(const FolderItem& target) : target_(checkSaveTarget(target)) {}

SafeSave::~SafeSave() { removeMade(); }

bool SafeSave::lock() {
    lock_ = lockForSave(target_.file);
    found_ = fileStamp(target_.file);
    return !lock_.busy();
}

std::shared_ptr<FileBinaryStream> SafeSave::begin() {
    std::shared_ptr<FileBinaryStream> stream = FileBinaryStream::createBeside(target_.file, made_);
    if (!stream) return nullptr;
    begun_ = true;
    // The file written is locked too: once renamed it is the target, and a
    // save that opens it during this one's flush of the folder meets this
    // lock rather than a file nobody holds. Its folder is held: should the
    // folder be moved or removed meanwhile, the save says so and still
    // removes its file from it.
    madeLock_ = lockForSave(made_);
    madeFolder_ = std::make_unique<SaveFolder>(made_, madeLock_);
    return stream;
}

bool SafeSave::folderMoved() const { return madeFolder_ && madeFolder_->held() && !madeFolder_->inPlace(); }

SafeSave::Outcome SafeSave::finish() {
    if (folderMoved()) return Outcome::FolderMoved;
    if (fileStamp(target_.file) != found_) return Outcome::ChangedMeanwhile;
    written_ = madeLock_.held() ? madeLock_.stamp() : fileStamp(made_);
    if (!replaceFile(made_, target_.file)) return Outcome::RenameFailed;
    placed_ = true;
    return Outcome::Replaced;
}

void SafeSave::removeMade() {
    if (!begun_ || placed_) return;
    begun_ = false;
    if (madeFolder_ && madeFolder_->held())
        madeFolder_->removeFile();
    else
        made_.Delete();
}

std::string writeWholeFile(FolderItem& target, const std::string& bytes) {
    SafeSave save(target);
    if (save.refused()) {
        target.setLastErrorCode(save.target().error);
        return std::strerror(save.target().error);
    }
    if (!save.lock()) {
        target.setLastErrorCode(EWOULDBLOCK);
        return "another save holds the file";
    }
    std::shared_ptr<FileBinaryStream> stream = save.begin();
    if (!stream) {
        const int code = save.made().LastErrorCode() != 0 ? save.made().LastErrorCode() : EIO;
        target.setLastErrorCode(code);
        return std::strerror(code);
    }
    stream->Write(bytes);
    // Flushed to the disk before the rename: a power cut then finds the old
    // file or the whole new one, never an empty one.
    stream->Close();
    int failure = stream->writeError ? (stream->errorCode != 0 ? stream->errorCode : EIO) : 0;
    if (failure == 0) {
        switch (save.finish()) {
            case SafeSave::Outcome::Replaced: break;
            case SafeSave::Outcome::FolderMoved: failure = ENOENT; break;
            case SafeSave::Outcome::ChangedMeanwhile: failure = EBUSY; break;
            case SafeSave::Outcome::RenameFailed: failure = save.target().file.LastErrorCode(); break;
        }
    }
    target.setLastErrorCode(failure);
    return failure == 0 ? std::string() : std::strerror(failure);
}

}  // namespace plat
