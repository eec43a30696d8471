#pragma once
// The byte stream a stored value writes its body to and reads it from.
// Numbers are big-endian. A read that would run past the end of the data
// throws ddStreamError, so a damaged body is refused instead of read as garbage.
// The store file wraps its open binary file in an implementation of this
// interface; ddMemoryStream keeps the bytes in memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

class ddStreamError : public plat::IOException {
public:
    explicit ddStreamError(const std::string& what) : plat::IOException(what) {}
};

class ddStream;
using ddStreamRef = std::shared_ptr<ddStream>;

class ddStream {
public:
    virtual ~ddStream() = default;

    virtual int64_t position() const = 0;
    // Moves to pos, clamped to 0 .. length.
    virtual void setPosition(int64_t pos) = 0;
    virtual int64_t length() const = 0;
    virtual void writeBytes(const void* data, size_t n) = 0;
    // Reads up to n bytes; answers how many were read.
    virtual size_t readBytes(void* data, size_t n) = 0;

    int64_t bytesLeft() const;
    bool atEnd() const { return bytesLeft() <= 0; }

    // Virtual so that a buffered stream can take its fast path.
    virtual void writeInt32(int32_t v);
    // Throws ddStreamError when fewer than four bytes are left.
    virtual int32_t readInt32();
};

class ddMemoryStream;
using ddMemoryStreamRef = std::shared_ptr<ddMemoryStream>;

class ddMemoryStream : public ddStream {
public:
    ddMemoryStream() = default;
    explicit ddMemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    static ddMemoryStreamRef make(std::vector<uint8_t> bytes = {}) {
        return std::make_shared<ddMemoryStream>(std::move(bytes));
    }

    int64_t position() const override { return int64_t(pos_); }
    void setPosition(int64_t pos) override;
    int64_t length() const override { return int64_t(bytes_.size()); }
    // Writes over the bytes at the position and grows the data past its end.
    void writeBytes(const void* data, size_t n) override;
    size_t readBytes(void* data, size_t n) override;

    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
};
