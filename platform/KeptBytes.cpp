#include "platform/KeptBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include <QDir>
#include <QFile>

#include "platform/BinaryStream.h"

namespace plat {

namespace {

// A file of the temporary folder that has no name, so that nothing else can
// open it and it goes with the last descriptor.
int unnamedTemporaryFile() {
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    return ::open(folder.constData(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
}

bool writeAllAt(int fd, const uint8_t* data, size_t n, off_t at) {
    size_t done = 0;
    while (done < n) {
        const ssize_t w = ::pwrite(fd, data + done, n - done, at + off_t(done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w == 0) errno = EIO;
            return false;
        }
        done += size_t(w);
    }
    return true;
}

bool readAllAt(int fd, uint8_t* into, size_t n, off_t at) {
    size_t done = 0;
    while (done < n) {
        const ssize_t r = ::pread(fd, into + done, n - done, at + off_t(done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            if (r == 0) errno = EIO;
            return false;
        }
        done += size_t(r);
    }
    return true;
}

// The blocks in which bytes go through the program when the system cannot
// copy them from file to file itself.
constexpr size_t kBlock = 1 << 20;

}  // namespace

// ---- OpenedFile

std::shared_ptr<OpenedFile> OpenedFile::duplicate(int fd) {
    if (fd < 0) return nullptr;
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return nullptr;
    std::shared_ptr<OpenedFile> f(new OpenedFile(own));
    f->restamp();
    return f;
}

OpenedFile::~OpenedFile() { ::close(fd_); }

void OpenedFile::restamp() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return;
    size_ = int64_t(st.st_size);
    modifiedNs_ = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

bool OpenedFile::unchanged() const {
    // Only the content counts: a rename or a change of permissions (which
    // move the change time) leave the bytes where they were.
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    return int64_t(st.st_size) == size_ &&
           int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec == modifiedNs_;
}

bool OpenedFile::readAt(int64_t at, uint8_t* into, size_t n) const {
    if (at < 0 || at + int64_t(n) > size_) return false;
    return readAllAt(fd_, into, n, off_t(at));
}

// ---- KeptBytes

std::shared_ptr<const KeptBytes> KeptBytes::keep(std::vector<uint8_t> bytes) {
    std::shared_ptr<KeptBytes> kept(new KeptBytes());
    kept->size_ = bytes.size();
    if (bytes.size() >= kSpillFrom) {
        const int fd = unnamedTemporaryFile();
        if (fd >= 0 && writeAllAt(fd, bytes.data(), bytes.size(), 0)) {
            kept->fd_ = fd;
            return kept;
        }
        if (fd >= 0) ::close(fd);
    }
    kept->memory_ = std::move(bytes);
    return kept;
}

std::shared_ptr<const KeptBytes> KeptBytes::inFile(OpenedFileRef file, int64_t at, size_t n) {
    if (!file) return nullptr;
    std::shared_ptr<KeptBytes> kept(new KeptBytes());
    kept->size_ = n;
    kept->file_ = std::move(file);
    kept->at_ = at;
    return kept;
}

KeptBytes::~KeptBytes() {
    if (fd_ >= 0) ::close(fd_);
}

bool KeptBytes::inFile() const {
    std::lock_guard<std::mutex> hold(lock_);
    return fd_ >= 0 || file_ != nullptr;
}

bool KeptBytes::readable() const {
    std::lock_guard<std::mutex> hold(lock_);
    return !file_ || file_->unchanged();
}

bool KeptBytes::readAt(size_t at, uint8_t* into, size_t n) const {
    if (at > size_ || n > size_ - at) return false;
    std::lock_guard<std::mutex> hold(lock_);
    if (file_) return file_->unchanged() && file_->readAt(at_ + int64_t(at), into, n);
    if (fd_ >= 0) return readAllAt(fd_, into, n, off_t(at));
    std::copy(memory_.begin() + ptrdiff_t(at), memory_.begin() + ptrdiff_t(at + n), into);
    return true;
}

bool KeptBytes::readInto(uint8_t* into) const { return readAt(0, into, size_); }

bool KeptBytes::read(std::vector<uint8_t>& out) const {
    out.resize(size_);
    if (readInto(out.data())) return true;
    out.clear();
    return false;
}

bool KeptBytes::writeTo(BinaryStream& out) const {
    auto fail = [&out](int code) {
        out.writeError = true;
        if (out.errorCode == 0) out.errorCode = code != 0 ? code : EIO;
        return false;
    };
    size_t done = 0;
    auto* file = dynamic_cast<FileBinaryStream*>(&out);
    if (file && inFile()) {
        int source = -1;
        off_t from = 0;
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (file_ && !file_->unchanged()) return fail(EIO);
            source = file_ ? file_->descriptor() : fd_;
            from = file_ ? off_t(at_) : 0;
        }
        const int64_t start = file->Position();
        const int target = file->flushedDescriptor();
        if (target < 0) return fail(out.errorCode);
        // From file to file in the kernel; where it cannot (another file
        // system, an old kernel), through the program in blocks below.
        off_t in = from, to = off_t(start);
        while (done < size_) {
            const ssize_t c = ::copy_file_range(source, &in, target, &to, size_ - done, 0);
            if (c < 0 && errno == EINTR) continue;
            if (c <= 0) break;
            done += size_t(c);
        }
        if (done < size_) {
            std::vector<uint8_t> block(std::min(kBlock, size_ - done));
            while (done < size_) {
                const size_t n = std::min(block.size(), size_ - done);
                if (!readAt(done, block.data(), n)) return fail(errno);
                if (!writeAllAt(target, block.data(), n, off_t(start) + off_t(done))) return fail(errno);
                done += n;
            }
        }
        file->setPosition(start + int64_t(size_));
        return true;
    }
    std::string block;
    while (done < size_) {
        const size_t n = std::min(kBlock, size_ - done);
        block.resize(n);
        if (!readAt(done, reinterpret_cast<uint8_t*>(block.data()), n)) return fail(errno);
        out.Write(block);
        if (out.writeError) return false;
        done += n;
    }
    return true;
}

void KeptBytes::movedTo(OpenedFileRef file, int64_t at) const {
    if (!file || size_ < kSpillFrom) return;
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<uint8_t>().swap(memory_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    file_ = std::move(file);
    at_ = at;
}

}  // namespace plat
