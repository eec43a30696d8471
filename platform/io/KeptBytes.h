#pragma once
// Bytes kept aside for later, such as the encoded form of a picture. They
// never change once kept and never move: small ones are held in memory,
// large ones in one unnamed temporary file that the whole program shares
// (the system's page cache, not the program's memory), each at a place of
// its own that is given back when they go. However many are kept, the file
// holds one descriptor, and it closes with the last of them. Nothing kept
// depends on the file it came from: a story's photos are put aside while the
// story is read, so the story file can be closed, changed or taken away.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

class BinaryStream;
struct AsideFile;

class KeptBytes {
public:
    // Bytes from this size on go to the file aside.
    static constexpr size_t kSpillFrom = 256 * 1024;

    class Writer;

    static std::shared_ptr<const KeptBytes> keep(std::vector<uint8_t> bytes);
    ~KeptBytes();
    KeptBytes(const KeptBytes&) = delete;
    KeptBytes& operator=(const KeptBytes&) = delete;

    size_t size() const { return size_; }
    // The bytes; false (out emptied) when they cannot be read back (the
    // temporary folder's disk failed).
    bool read(std::vector<uint8_t>& out) const;
    // size() bytes into the caller's memory.
    bool readInto(uint8_t* into) const;
    // n bytes from that place of them on.
    bool readAt(size_t at, uint8_t* into, size_t n) const;
    // True while they are held in the file aside rather than in memory.
    bool inFile() const { return aside_ != nullptr; }

    // Appends them to the stream at its position: for a file stream, from
    // the file aside to it inside the system (no copy through the program),
    // else in blocks. On a failure (the disk full) the stream's writeError
    // is set and false answered.
    bool writeTo(BinaryStream& out) const;

    // How many files aside are open (0 or 1), for the tests.
    static int asideFilesOpen();

private:
    KeptBytes() = default;
    std::vector<uint8_t> memory_;
    std::shared_ptr<AsideFile> aside_;
    int64_t at_ = 0;
    size_t size_ = 0;
};

using KeptBytesRef = std::shared_ptr<const KeptBytes>;

// Bytes kept as they come, a block at a time, in the order they are given
// (a photo's PNG read from a story file): a large whole goes straight to the
// file aside, never whole into memory. Each writer is used by one thread.
class KeptBytes::Writer {
public:
    // The whole will be that many bytes.
    explicit Writer(size_t total);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The next n bytes; false once more than the total was given, or the
    // bytes given so far could not be kept (the file aside failed and could
    // not be read back into memory).
    bool append(const uint8_t* data, size_t n);
    // The bytes kept, once all the total was given; null otherwise.
    KeptBytesRef finish();

private:
    std::shared_ptr<KeptBytes> kept_;
    size_t done_ = 0;
    bool failed_ = false;
};

}  // namespace plat
