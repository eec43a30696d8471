#pragma once
// Bytes kept aside for later, such as the encoded form of a picture. They
// never change once kept, but where they live may: small ones in memory,
// large ones in an unnamed temporary file of their own (the system's page
// cache, not the program's memory), or as a part of an open file they were
// read from or written to (a story file), which costs neither a copy nor
// memory. A part of a file holds the file's descriptor: the file stays
// readable after a save's rename puts another file in its place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

class BinaryStream;

// A file open for reading by position, shared by every part kept of it, and
// the file's size and modification time when its content was last known:
// another program that writes into the same file (not beside it and then a
// rename, as this program's saves do) makes its parts unreadable rather
// than read as other bytes.
class OpenedFile {
public:
    // A second descriptor of an open file (the caller keeps its own); null
    // when the system gives none.
    static std::shared_ptr<OpenedFile> duplicate(int fd);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    // The file as it is now is the one known (after the writes that made it).
    void restamp();
    // True while the file is as it was when last stamped.
    bool unchanged() const;
    // Reads n bytes at that place; false when fewer could be read.
    bool readAt(int64_t at, uint8_t* into, size_t n) const;
    int descriptor() const { return fd_; }

private:
    explicit OpenedFile(int fd) : fd_(fd) {}
    int fd_;
    int64_t size_ = -1, modifiedNs_ = -1, changedNs_ = -1;
};
using OpenedFileRef = std::shared_ptr<OpenedFile>;

class KeptBytes {
public:
    // Bytes from this size on go to a temporary file, or stay in the file
    // they were read from.
    static constexpr size_t kSpillFrom = 256 * 1024;

    static std::shared_ptr<const KeptBytes> keep(std::vector<uint8_t> bytes);
    // n bytes of an open file from that place on, left where they are.
    static std::shared_ptr<const KeptBytes> inFile(OpenedFileRef file, int64_t at, size_t n);
    ~KeptBytes();
    KeptBytes(const KeptBytes&) = delete;
    KeptBytes& operator=(const KeptBytes&) = delete;

    size_t size() const { return size_; }
    // The bytes; false (out emptied) when they can no longer be read whole
    // (their file changed or failed).
    bool read(std::vector<uint8_t>& out) const;
    // size() bytes into the caller's memory.
    bool readInto(uint8_t* into) const;
    // n bytes from that place of them on.
    bool readAt(size_t at, uint8_t* into, size_t n) const;
    // False once the file they lie in was changed by another program.
    bool readable() const;
    // True while they are held in a file rather than in memory.
    bool inFile() const;

    // Appends them to the stream at its position: for a file stream, from
    // file to file inside the system (no copy through the program), else in
    // blocks. On a failure (the bytes unreadable, the disk full) the stream's
    // writeError is set and false answered.
    bool writeTo(BinaryStream& out) const;
    // From now on they are read from that place of that file, which holds
    // the same bytes (the file a save just wrote them to): what held them
    // until now (memory, a temporary file, an older file) is let go. Small
    // ones stay in memory.
    void movedTo(OpenedFileRef file, int64_t at) const;

private:
    KeptBytes() = default;
    // Where they are; guarded, as a worker thread may read them.
    mutable std::mutex lock_;
    mutable std::vector<uint8_t> memory_;
    mutable int fd_ = -1;  // a temporary file of their own, from offset 0
    mutable OpenedFileRef file_;
    mutable int64_t at_ = 0;
    size_t size_ = 0;
};

using KeptBytesRef = std::shared_ptr<const KeptBytes>;

}  // namespace plat
