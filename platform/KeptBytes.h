#pragma once
// Bytes kept aside for later, such as the encoded form of a picture. They
// never change once kept, but where they live may: small ones in memory,
// large ones in an unnamed temporary file of their own (the system's page
// cache, not the program's memory), or as a part of an open file they were
// read from or written to (a story file), which costs neither a copy nor
// memory. A part of a file holds the file's descriptor: the file stays
// readable after a save's rename puts another file in its place. A part of
// a file is also copied aside, into a temporary file of its own, a few
// megabytes at a time while the program waits for the user: once that copy
// is whole, the bytes outlive their file being changed by another program
// or failing to read (a removed USB key); until then they are read from
// the file itself, which costs nothing more.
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

class KeptBytes : public std::enable_shared_from_this<KeptBytes> {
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
    // True once they are held whole where no other program writes: in
    // memory, or in a temporary file of their own (a part of a file once
    // its copy aside is done).
    bool copiedAside() const;

    // True while some parts of files still wait for their copy aside. The
    // copy runs from the event loop in steps of kAsideStep bytes, only while
    // no handler runs (a step waits for the end of a read, a save or a box);
    // each step is trusted only when the file was as it was stamped before
    // and after it. A file changed before its copy was whole loses the copy.
    static bool copyingAside();
    static constexpr size_t kAsideStep = 4 << 20;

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
    friend struct AsideCopier;
    // Copies up to most bytes more of a part of a file aside; answers how
    // many were copied (0 once there is nothing left to copy or it failed).
    size_t copyAsideSome(size_t most) const;
    bool asideWaiting() const;

    // Where they are; guarded, as a worker thread may read them.
    mutable std::mutex lock_;
    mutable std::vector<uint8_t> memory_;
    // A temporary file of their own, from offset 0, holding asideDone_ of
    // them: all of them, or for a part of a file the copy so far.
    mutable int fd_ = -1;
    mutable size_t asideDone_ = 0;
    // The copy aside cannot be made: the file changed before it was whole,
    // or the temporary folder refused it.
    mutable bool asideStopped_ = false;
    mutable OpenedFileRef file_;
    mutable int64_t at_ = 0;
    size_t size_ = 0;
};

using KeptBytesRef = std::shared_ptr<const KeptBytes>;

}  // namespace plat
