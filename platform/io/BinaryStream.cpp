/*
 * Builds big-endian numbers on two virtual calls, Read and Write, which a memory buffer and a C
 * library FILE each implement. File streams come from the static open functions, which leave an
 * errno value in the FolderItem when they return null. A flush that fails inside the const Length
 * is parked in seekFlushError_ until a later call can report it. Written bytes may wait in the C
 * library's buffer, so writeError is final only after Close.
 */
#include "platform/io/BinaryStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/FileFaults.h"
#include "platform/io/SafeSave.h"
#include "platform/io/TempFiles.h"

namespace plat {

uint8_t BinaryStream::ReadUInt8() {
    // A short read gives 0, which is also a valid value; readError tells the two apart.
    std::string b = Read(1);
    return b.size() == 1 ? uint8_t(b[0]) : 0;
}

int16_t BinaryStream::ReadInt16() {
    std::string b = Read(2);
    if (b.size() != 2) return 0;
    // Going through uint8_t keeps a byte of 0x80 or more from sign-extending over the other one:
    // FF FE gives 0xFFFE, which is -2.
    return int16_t((uint16_t(uint8_t(b[0])) << 8) | uint16_t(uint8_t(b[1])));
}

int32_t BinaryStream::ReadInt32() {
    std::string b = Read(4);
    if (b.size() != 4) return 0;
    uint32_t v = 0;
    for (char c : b) v = (v << 8) | uint8_t(c);
    return int32_t(v);
}

double BinaryStream::ReadDouble() {
    std::string b = Read(8);
    if (b.size() != 8) return 0.0;
    uint64_t v = 0;
    for (char c : b) v = (v << 8) | uint8_t(c);
    double d;
    // The shifts already made v a native integer, so copying its bits works whatever the byte
    // order of the machine.
    std::memcpy(&d, &v, sizeof d);
    return d;
}

void BinaryStream::WriteUInt8(uint8_t v) { Write(std::string(1, char(v))); }

void BinaryStream::WriteInt16(int16_t v) {
    uint16_t u = uint16_t(v);
    char b[2] = {char(u >> 8), char(u & 0xFF)};
    Write(std::string(b, 2));
}

void BinaryStream::WriteInt32(int32_t v) {
    uint32_t u = uint32_t(v);
    char b[4] = {char(u >> 24), char((u >> 16) & 0xFF), char((u >> 8) & 0xFF), char(u & 0xFF)};
    Write(std::string(b, 4));
}

void BinaryStream::WriteDouble(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    char b[8];
    // Filled from the end, the lowest byte goes last: 1.0 is written as 3F F0 and six zero bytes.
    for (int i = 7; i >= 0; --i) {
        b[i] = char(u & 0xFF);
        u >>= 8;
    }
    Write(std::string(b, 8));
}

// ---- memory

void MemoryBinaryStream::setLength(int64_t n) {
    data_.resize(size_t(n < 0 ? 0 : n), '\0');
    // Cutting 10 bytes to 4 with the position at 8 moves it to 4; growing leaves it alone.
    if (pos_ > Length()) pos_ = Length();
}

// The fallback by way of Read, with one extra copy; memory streams use it, file streams override
// it.
size_t BinaryStream::ReadInto(void* data, size_t n) {
    const std::string bytes = Read(int64_t(n));
    if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    return bytes.size();
}

std::string MemoryBinaryStream::Read(int64_t n) {
    if (n <= 0) return {};
    int64_t left = BytesLeft();
    int64_t take = n < left ? n : left;
    if (take < n) readError = true;
    // substr throws for a start beyond the size, and setPosition allows one, hence the clamp: at
    // position 12 of 10 bytes the result is empty and the position stays 12.
    std::string out = data_.substr(size_t(pos_ < Length() ? pos_ : Length()), size_t(take));
    pos_ += take;
    return out;
}

void MemoryBinaryStream::Write(const std::string& bytes) {
    if (pos_ > Length()) data_.resize(size_t(pos_), '\0');
    // Overwrites what overlaps and appends the rest, any gap before it filled with zeros above: 5
    // bytes written at 8 of 10 replace 2 and make the length 13.
    data_.replace(size_t(pos_), std::min(bytes.size(), data_.size() - size_t(pos_)), bytes);
    pos_ += int64_t(bytes.size());
}

// ---- file

FileBinaryStream::~FileBinaryStream() { Close(); }

// Reads errno, so call it straight after the failing call. A parked flush error goes first,
// because errno may have changed since.
void FileBinaryStream::failed() {
    writeError = true;
    if (errorCode == 0) errorCode = seekFlushError_ != 0 ? seekFlushError_ : errno != 0 ? errno : EIO;
}

// Const because Length needs it. The parked error is not cleared again, so later flushes and the
// close report failure too.
void FileBinaryStream::flushBeforeSeek() const {
    if (!f_ || !writable_) return;
    if (std::fflush(f_) != 0 && seekFlushError_ == 0) seekFlushError_ = errno != 0 ? errno : EIO;
}

namespace {
int notRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EINVAL; }
}  // namespace

int openRegularFileForReading(const FolderItem& file, int& error) {
    struct stat st;
    // Checked before the open because opening a pipe or a device can itself have effects. When
    // stat fails, the open below supplies the errno value.
    if (::stat(file.path().c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = notRegularError(st.st_mode);
        return -1;
    }
    // Not waiting even should the file have become a pipe meanwhile.
    const int fd = ::open(file.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno != 0 ? errno : EIO;
        return -1;
    }
    // Asks the descriptor, which stays with the opened file even if the path now names another.
    if (::fstat(fd, &st) != 0) {
        error = errno != 0 ? errno : EIO;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = notRegularError(st.st_mode);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Non-blocking mode served the open alone; later reads are ordinary ones.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    error = 0;
    return fd;
}

std::shared_ptr<FileBinaryStream> FileBinaryStream::openRead(FolderItem& file) {
    int error = 0;
    const int fd = openRegularFileForReading(file, error);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (fd >= 0 && !f) {
        // Until fdopen succeeds the descriptor is still ours to close, and errno is taken before
        // close can change it.
        error = errno != 0 ? errno : EIO;
        ::close(fd);
    }
    file.setLastErrorCode(f ? 0 : error);
    if (!f) return nullptr;
    return std::shared_ptr<FileBinaryStream>(new FileBinaryStream(f, false));
}

std::shared_ptr<FileBinaryStream> FileBinaryStream::openReadWrite(FolderItem& file) {
    std::FILE* f = std::fopen(file.path().c_str(), "r+b");
    file.setLastErrorCode(f ? 0 : errno);
    if (!f) return nullptr;
    return std::shared_ptr<FileBinaryStream>(new FileBinaryStream(f, true, file));
}

std::shared_ptr<FileBinaryStream> FileBinaryStream::createBeside(const FolderItem& target, FolderItem& made) {
    const TempFile sibling = createSiblingFile(target);
    FolderItem file = sibling.file;
    const int fd = sibling.descriptor;
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "w+b") : nullptr;
    // Taken before the close and the Delete below, either of which can change errno.
    const int error = f ? 0 : errno != 0 ? errno : EIO;
    if (fd >= 0 && !f) {
        ::close(fd);
        file.Delete();
    }
    made = f ? file : target;
    made.setLastErrorCode(error);
    if (!f) return nullptr;
    return std::shared_ptr<FileBinaryStream>(new FileBinaryStream(f, true, made));
}

std::shared_ptr<FileBinaryStream> FileBinaryStream::create(FolderItem& file) {
    std::FILE* f = std::fopen(file.path().c_str(), "w+b");
    file.setLastErrorCode(f ? 0 : errno);
    if (!f) return nullptr;
    return std::shared_ptr<FileBinaryStream>(new FileBinaryStream(f, true, file));
}

int64_t FileBinaryStream::Position() const { return f_ ? int64_t(std::ftell(f_)) : 0; }

void FileBinaryStream::setPosition(int64_t pos) {
    if (!f_) return;
    // Flushed separately so that a failure is caught here and its errno value kept, not lost in
    // the seek.
    flushBeforeSeek();
    if (seekFlushError_ != 0) failed();
    std::fseek(f_, long(pos < 0 ? 0 : pos), SEEK_SET);
}

// Measures by seeking to the end and back, with buffered bytes flushed first so that they count.
// Read and ReadInto get here through BytesLeft, which also provides the repositioning C requires
// between writing and reading on one FILE.
int64_t FileBinaryStream::Length() const {
    if (!f_) return 0;
    flushBeforeSeek();
    long here = std::ftell(f_);
    std::fseek(f_, 0, SEEK_END);
    long end = std::ftell(f_);
    std::fseek(f_, here, SEEK_SET);
    return int64_t(end);
}

void FileBinaryStream::setLength(int64_t n) {
    if (!f_ || !writable_) return;
    // Bytes still buffered would otherwise land after the cut and lengthen the file again. The
    // position is not moved.
    flushBeforeSeek();
    if (seekFlushError_ != 0) failed();
    if (::ftruncate(fileno(f_), off_t(n < 0 ? 0 : n)) != 0) failed();
}

size_t FileBinaryStream::ReadInto(void* data, size_t n) {
    if (!f_ || n == 0) return 0;
    const int64_t left = BytesLeft();
    // Past the end (the file was cut short meanwhile) nothing is left.
    const size_t take = left <= 0 ? 0 : int64_t(n) < left ? n : size_t(left);
    if (take > 0 && fileFault(FileCall::Read) != 0) {
        readError = true;
        return 0;
    }
    const size_t got = take > 0 ? std::fread(data, 1, take, f_) : 0;
    // Asking for 100 bytes with 40 left takes 40 and sets readError, but is no device failure;
    // only fewer than those 40 lead to readFailed.
    if (got < n) readError = true;
    if (got < take) readFailed();
    return got;
}

std::string FileBinaryStream::Read(int64_t n) {
    if (!f_ || n <= 0) return {};
    int64_t left = BytesLeft();
    int64_t take = n < left ? n : left;
    if (take > 0 && fileFault(FileCall::Read) != 0) {
        readError = true;
        return {};
    }
    std::string out(size_t(take), '\0');
    size_t got = take > 0 ? std::fread(out.data(), 1, size_t(take), f_) : 0;
    out.resize(got);
    if (int64_t(got) < n) readError = true;
    if (int64_t(got) < take) readFailed();
    return out;
}

void FileBinaryStream::Write(const std::string& bytes) {
    if (!f_ || !writable_) {
        writeError = true;
        return;
    }
    if (const int fault = bytes.empty() ? 0 : fileFault(FileCall::Write); fault != 0) {
        // failed() takes its code from errno, so the fault is put there first.
        errno = fault;
        failed();
        return;
    }
    paceFileWrite(bytes.size());
    // Success here may mean only that the C library holds the bytes; a full disk can show up as
    // late as the flush or Close.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) failed();
}

void FileBinaryStream::readFailed() {
    if (errorCode == 0 && f_ && std::ferror(f_)) errorCode = errno != 0 ? errno : EIO;
}

int FileBinaryStream::flushedDescriptor() {
    if (!f_) return -1;
    // An earlier failed flush counts as well, since bytes before this point may be lacking.
    // KeptBytes::writeTo notes the position before this call and sets it past its own bytes
    // afterwards.
    if (std::fflush(f_) != 0 || seekFlushError_ != 0) {
        failed();
        return -1;
    }
    return fileno(f_);
}

// The order matters: the flush hands bytes to the system, the sync needs the descriptor still
// open, and fclose ends both. Clearing f_ makes a second Close, such as the destructor's, do
// nothing. Call it explicitly when writeError matters, as the destructor leaves no stream to ask.
void FileBinaryStream::Close() {
    if (!f_) return;
    if (writable_) {
        if (std::fflush(f_) != 0 || seekFlushError_ != 0) failed();
        if (const int e = syncFile(fileno(f_), file_); e != 0) {
            errno = e;
            failed();
        }
    }
    if (std::fclose(f_) != 0 && writable_) failed();
    f_ = nullptr;
}

}  // namespace plat
