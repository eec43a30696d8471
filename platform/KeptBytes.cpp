#include "platform/KeptBytes_p.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFile>

namespace plat::detail {

namespace {

// A file of the temporary folder that has no name, so that nothing else can
// open it and it goes with the last descriptor.
int unnamedTemporaryFile() {
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    return ::open(folder.constData(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
}

bool writeAll(int fd, const uint8_t* data, size_t n) {
    size_t done = 0;
    while (done < n) {
        const ssize_t w = ::pwrite(fd, data + done, n - done, off_t(done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += size_t(w);
    }
    return true;
}

}  // namespace

std::shared_ptr<const KeptBytes> KeptBytes::keep(std::vector<uint8_t> bytes) {
    std::shared_ptr<KeptBytes> kept(new KeptBytes());
    kept->size_ = bytes.size();
    if (bytes.size() >= kSpillFrom) {
        const int fd = unnamedTemporaryFile();
        if (fd >= 0 && writeAll(fd, bytes.data(), bytes.size())) {
            kept->fd_ = fd;
            return kept;
        }
        if (fd >= 0) ::close(fd);
    }
    kept->memory_ = std::move(bytes);
    return kept;
}

KeptBytes::~KeptBytes() {
    if (fd_ >= 0) ::close(fd_);
}

bool KeptBytes::readInto(uint8_t* into) const {
    if (fd_ < 0) {
        std::copy(memory_.begin(), memory_.end(), into);
        return true;
    }
    size_t done = 0;
    while (done < size_) {
        const ssize_t r = ::pread(fd_, into + done, size_ - done, off_t(done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += size_t(r);
    }
    return true;
}

bool KeptBytes::read(std::vector<uint8_t>& out) const {
    out.resize(size_);
    if (readInto(out.data())) return true;
    out.clear();
    return false;
}

bool KeptBytes::read(QByteArray& out) const {
    out.resize(qsizetype(size_));
    if (readInto(reinterpret_cast<uint8_t*>(out.data()))) return true;
    out.clear();
    return false;
}

}  // namespace plat::detail
