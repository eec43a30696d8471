#pragma once
// Private to platform/: bytes kept aside for later, such as the encoded form
// of a picture. Large ones live in an unlinked temporary file of their own
// (the system's page cache, not the program's memory), small ones, or any
// that the disk cannot take, in memory. They never change once kept.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <QByteArray>

namespace plat::detail {

class KeptBytes {
public:
    // Bytes from this size on go to a temporary file.
    static constexpr size_t kSpillFrom = 256 * 1024;

    static std::shared_ptr<const KeptBytes> keep(std::vector<uint8_t> bytes);
    ~KeptBytes();
    KeptBytes(const KeptBytes&) = delete;
    KeptBytes& operator=(const KeptBytes&) = delete;

    size_t size() const { return size_; }
    // The bytes; false (out emptied) when the temporary file can no longer
    // be read whole.
    bool read(std::vector<uint8_t>& out) const;
    bool read(QByteArray& out) const;
    // True while they are held in a file rather than in memory.
    bool inFile() const { return fd_ >= 0; }

private:
    KeptBytes() = default;
    bool readInto(uint8_t* into) const;
    std::vector<uint8_t> memory_;
    int fd_ = -1;
    size_t size_ = 0;
};

using KeptBytesRef = std::shared_ptr<const KeptBytes>;

}  // namespace plat::detail
