#include "platform/io/KeptBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/io/BinaryStream.h"
#include "platform/core/FileFaults.h"
#include "platform/io/TempFiles.h"

namespace plat {

namespace {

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

}  // namespace

// The one unnamed temporary file that holds every large kept bytes of the
// program, each at a place of its own. Places are whole pages, so that the
// pages of bytes that go are given back to the system (a hole punched).
// Places are taken from any thread (a worker's encoding keeps its PNG).
struct AsideFile {
    explicit AsideFile(int d) : fd(d) { opened().fetch_add(1); }
    ~AsideFile() {
        ::close(fd);
        opened().fetch_sub(1);
    }
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;

    static std::atomic<int>& opened() {
        static std::atomic<int> n{0};
        return n;
    }
    // The file while anything is kept in it, else a new one; null when the
    // temporary folder gives none.
    static std::shared_ptr<AsideFile> shared() {
        static std::mutex lock;
        static std::weak_ptr<AsideFile> current;
        std::lock_guard<std::mutex> hold(lock);
        if (auto f = current.lock()) return f;
        // Nothing else can open it, and it goes with its last descriptor.
        const int fd = createUnnamedFile();
        if (fd < 0) return nullptr;
        auto f = std::make_shared<AsideFile>(fd);
        current = f;
        return f;
    }
    static size_t pages(size_t n) { return (n + kPage - 1) / kPage * kPage; }
    int64_t reserve(size_t n) { return end.fetch_add(int64_t(pages(n))); }
    // Gives the pages of a place that holds nothing any more back to the
    // system (a hole punched), asked again when a signal cut the call short.
    // Where the punch is refused (a file system that punches no holes,
    // EOPNOTSUPP: ramfs, some network disks; a disk that failed) the place
    // keeps its blocks until the file closes with its last kept bytes: nothing
    // reads or writes a freed place again, so the bytes still kept stay as
    // they are. A file system that punches no holes is not asked again. It
    // runs where kept bytes go (a destructor): errno is left as it was.
    void release(int64_t at, size_t n) {
        if (n == 0 || !punches.load(std::memory_order_relaxed)) return;
        const int before = errno;
        int punched;
        do {
            punched = ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, off_t(at), off_t(pages(n)));
        } while (punched != 0 && errno == EINTR);
        if (punched != 0 && (errno == EOPNOTSUPP || errno == ENOSYS)) punches.store(false, std::memory_order_relaxed);
        errno = before;
    }

    static constexpr size_t kPage = 4096;
    const int fd;
    std::atomic<int64_t> end{0};
    // False once the file system refused a punch.
    std::atomic<bool> punches{true};
};

int KeptBytes::asideFilesOpen() { return AsideFile::opened().load(); }

// ---- KeptBytes

KeptBytes::~KeptBytes() {
    if (aside_) aside_->release(at_, size_);
}

std::shared_ptr<const KeptBytes> KeptBytes::keep(std::vector<uint8_t> bytes) {
    if (bytes.size() >= kSpillFrom) {
        Writer w(bytes.size());
        if (w.append(bytes.data(), bytes.size()))
            if (KeptBytesRef kept = w.finish()) return kept;
    }
    std::shared_ptr<KeptBytes> kept(new KeptBytes());
    kept->size_ = bytes.size();
    kept->memory_ = std::move(bytes);
    return kept;
}

bool KeptBytes::readAt(size_t at, uint8_t* into, size_t n) const {
    if (at > size_ || n > size_ - at) return false;
    if (aside_) return readAllAt(aside_->fd, into, n, off_t(at_ + int64_t(at)));
    std::memcpy(into, memory_.data() + at, n);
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
    auto* file = dynamic_cast<FileBinaryStream*>(&out);
    if (file && aside_) {
        const int64_t start = file->Position();
        const int target = file->flushedDescriptor();
        if (target < 0) return fail(out.errorCode);
        paceFileWrite(size_);
        errno = 0;
        if (!copyBetween(aside_->fd, off_t(at_), target, off_t(start), size_)) return fail(errno);
        file->setPosition(start + int64_t(size_));
        return true;
    }
    std::string block;
    for (size_t done = 0; done < size_;) {
        const size_t n = std::min(kBlock, size_ - done);
        block.resize(n);
        if (!readAt(done, reinterpret_cast<uint8_t*>(block.data()), n)) return fail(errno);
        out.Write(block);
        if (out.writeError) return false;
        done += n;
    }
    return true;
}

// ---- Writer

KeptBytes::Writer::Writer(size_t total) : kept_(new KeptBytes()) {
    kept_->size_ = total;
    if (total >= kSpillFrom) {
        if ((kept_->aside_ = AsideFile::shared())) kept_->at_ = kept_->aside_->reserve(total);
    }
    if (!kept_->aside_) kept_->memory_.reserve(total);
}

KeptBytes::Writer::~Writer() = default;

bool KeptBytes::Writer::append(const uint8_t* data, size_t n) {
    if (failed_ || !kept_ || n > kept_->size_ - done_) {
        failed_ = true;
        return false;
    }
    KeptBytes& k = *kept_;
    if (k.aside_ && !writeAllAt(k.aside_->fd, data, n, off_t(k.at_ + int64_t(done_)))) {
        // The temporary folder refused them (its disk full): they are held
        // in memory instead, what was written already read back.
        try {
            k.memory_.resize(done_);
        } catch (const std::bad_alloc&) {
            failed_ = true;
            return false;
        }
        if (done_ > 0 && !readAllAt(k.aside_->fd, k.memory_.data(), done_, off_t(k.at_))) {
            failed_ = true;
            return false;
        }
        k.aside_->release(k.at_, k.size_);
        k.aside_.reset();
        k.at_ = 0;
    }
    if (!k.aside_) {
        try {
            k.memory_.insert(k.memory_.end(), data, data + n);
        } catch (const std::bad_alloc&) {
            failed_ = true;
            return false;
        }
    }
    done_ += n;
    return true;
}

KeptBytesRef KeptBytes::Writer::finish() {
    if (failed_ || !kept_ || done_ != kept_->size_) return nullptr;
    failed_ = true;
    return std::move(kept_);
}

}  // namespace plat
