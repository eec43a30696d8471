#include "platform/KeptBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "platform/BinaryStream.h"
#include "platform/EventLoop.h"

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

// n bytes from one descriptor to another, each at its own place: inside the
// system where it can, else through the program in blocks.
bool copyBetween(int source, off_t from, int target, off_t to, size_t n) {
    size_t done = 0;
    off_t in = from, out = to;
    while (done < n) {
        const ssize_t c = ::copy_file_range(source, &in, target, &out, n - done, 0);
        if (c < 0 && errno == EINTR) continue;
        if (c <= 0) break;
        done += size_t(c);
    }
    if (done == n) return true;
    std::vector<uint8_t> block(std::min(kBlock, n - done));
    while (done < n) {
        const size_t k = std::min(block.size(), n - done);
        if (!readAllAt(source, block.data(), k, from + off_t(done))) return false;
        if (!writeAllAt(target, block.data(), k, to + off_t(done))) return false;
        done += k;
    }
    return true;
}

// How long a step waits while a handler runs (a read, a save, a box).
constexpr int kAsideBusyRetryMs = 50;

}  // namespace

// The parts of files that wait for their copy aside, in the order they were
// read, and the one timer step that works through them.
struct AsideCopier {
    static std::deque<std::weak_ptr<const KeptBytes>>& waiting() {
        static std::deque<std::weak_ptr<const KeptBytes>> w;
        return w;
    }
    static bool& scheduled() {
        static bool s = false;
        return s;
    }
    static void schedule(int ms) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || scheduled()) return;
        scheduled() = true;
        QTimer::singleShot(ms, app, &AsideCopier::step);
    }
    static void add(const std::shared_ptr<const KeptBytes>& bytes) {
        waiting().push_back(bytes);
        schedule(0);
    }
    static void step() {
        scheduled() = false;
        if (handlerDepth() > 0) {
            schedule(kAsideBusyRetryMs);
            return;
        }
        size_t budget = KeptBytes::kAsideStep;
        auto& w = waiting();
        while (budget > 0 && !w.empty()) {
            const std::shared_ptr<const KeptBytes> bytes = w.front().lock();
            const size_t copied = bytes ? bytes->copyAsideSome(budget) : 0;
            if (!bytes || !bytes->asideWaiting()) {
                w.pop_front();
                continue;
            }
            if (copied == 0) break;
            budget -= std::min(budget, copied);
        }
        if (!w.empty()) schedule(0);
    }
};

bool KeptBytes::copyingAside() {
    for (const auto& w : AsideCopier::waiting())
        if (const auto bytes = w.lock(); bytes && bytes->asideWaiting()) return true;
    return false;
}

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
            kept->asideDone_ = bytes.size();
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
    if (n >= kSpillFrom) AsideCopier::add(kept);
    return kept;
}

bool KeptBytes::asideWaiting() const {
    std::lock_guard<std::mutex> hold(lock_);
    return file_ && asideDone_ < size_ && !asideStopped_;
}

bool KeptBytes::copiedAside() const {
    std::lock_guard<std::mutex> hold(lock_);
    return !file_ || (fd_ >= 0 && asideDone_ == size_);
}

size_t KeptBytes::copyAsideSome(size_t most) const {
    OpenedFileRef file;
    int64_t from = 0;
    size_t done = 0;
    int fd = -1;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!file_ || asideDone_ >= size_ || asideStopped_) return 0;
        file = file_;
        from = at_;
        done = asideDone_;
        fd = fd_;
    }
    auto stop = [this] {
        std::lock_guard<std::mutex> hold(lock_);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        asideDone_ = 0;
        asideStopped_ = true;
        return size_t(0);
    };
    // The file as it was read, before the step and after it: bytes another
    // program wrote meanwhile are never taken for these.
    if (!file->unchanged()) return stop();
    if (fd < 0) {
        fd = unnamedTemporaryFile();
        if (fd < 0) return stop();
        std::lock_guard<std::mutex> hold(lock_);
        fd_ = fd;
    }
    const size_t n = std::min(most, size_ - done);
    if (!copyBetween(file->descriptor(), off_t(from + int64_t(done)), fd, off_t(done), n) || !file->unchanged())
        return stop();
    std::lock_guard<std::mutex> hold(lock_);
    asideDone_ = done + n;
    return n;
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
    return !file_ || file_->unchanged() || (fd_ >= 0 && asideDone_ == size_);
}

bool KeptBytes::readAt(size_t at, uint8_t* into, size_t n) const {
    if (at > size_ || n > size_ - at) return false;
    std::lock_guard<std::mutex> hold(lock_);
    // The file itself while it is as it was; its copy aside once it changed
    // or fails to read.
    if (file_ && file_->unchanged() && file_->readAt(at_ + int64_t(at), into, n)) return true;
    const bool asideWhole = fd_ >= 0 && asideDone_ == size_;
    if (file_ && !asideWhole) return false;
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
        OpenedFileRef source;
        int aside = -1;
        off_t from = 0;
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (fd_ >= 0 && asideDone_ == size_) aside = fd_;
            if (file_ && file_->unchanged()) {
                source = file_;
                from = off_t(at_);
            }
            if (!source && aside < 0) return fail(EIO);
        }
        const int64_t start = file->Position();
        const int target = file->flushedDescriptor();
        if (target < 0) return fail(out.errorCode);
        // From the file they lie in while it is as it was (and still is once
        // copied), else from their own copy.
        bool copied = source && copyBetween(source->descriptor(), from, target, off_t(start), size_) &&
                      source->unchanged();
        if (!copied && aside >= 0) copied = copyBetween(aside, 0, target, off_t(start), size_);
        if (!copied) return fail(errno != 0 ? errno : EIO);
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
    bool waits = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        std::vector<uint8_t>().swap(memory_);
        // Their own copy stays (the saved file may go away as the read one
        // could); a copy not yet whole goes on from the saved file, which
        // holds the same bytes at their new place.
        if (asideStopped_ || fd_ < 0) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = -1;
            asideDone_ = 0;
        }
        asideStopped_ = false;
        file_ = std::move(file);
        at_ = at;
        waits = asideDone_ < size_;
    }
    if (waits) AsideCopier::add(shared_from_this());
}

}  // namespace plat
