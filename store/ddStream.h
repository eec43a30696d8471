#pragma once
// The byte stream a stored value writes its body to and reads it from.
// Numbers are big-endian. A read that would run past the end of the data
// throws ddStreamError, so a damaged body is refused instead of read as garbage.
// The store file wraps its open binary file in an implementation of this
// interface; ddMemoryStream keeps the bytes in memory.
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/io/KeptBytes.h"
#include "store/ddReadReport.h"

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

    // Appends bytes kept elsewhere at the position (a stream over a file
    // copies them from file to file). Bytes that cannot be read throw
    // ddStreamError; a stream over a file marks its write failed instead.
    virtual void writeKept(const plat::KeptBytesRef& bytes);

    // The report of the read this stream serves, where a value's reader
    // notes what it left out (a damaged picture); null when nobody asked
    // (a value read from memory). A value body's stream gives its file's.
    ddReadReport* report() const { return report_; }
    void setReport(ddReadReport* report) { report_ = report; }

    int64_t bytesLeft() const;
    bool atEnd() const { return bytesLeft() <= 0; }
    // Whether at least n bytes are left: answered without a call while the
    // read window holds them.
    bool hasBytes(int64_t n) const { return re_ - rp_ >= n || bytesLeft() >= n; }

    // Inline while the stream's buffer window has room (no call at all: the
    // store file writes and reads millions of numbers), else through the
    // stream's own slow path.
    void writeInt32(int32_t v) {
        if (we_ - wp_ >= 4) {
            // One store (bytes stored one by one through the member pointer
            // would make the compiler reload it after each of them).
            const uint32_t be = toBigEndian(uint32_t(v));
            std::memcpy(wp_, &be, 4);
            wp_ += 4;
            return;
        }
        writeInt32Slow(v);
    }
    // n numbers one after the other: in place, with the window's pointer
    // moved once, while the window has room for all of them.
    void writeInt32s(const int32_t* values, size_t n) {
        if (size_t(we_ - wp_) >= 4 * n) {
            uint8_t* p = wp_;
            for (size_t i = 0; i < n; ++i, p += 4) {
                const uint32_t be = toBigEndian(uint32_t(values[i]));
                std::memcpy(p, &be, 4);
            }
            wp_ = p;
            return;
        }
        for (size_t i = 0; i < n; ++i) writeInt32(values[i]);
    }
    // Throws ddStreamError when fewer than four bytes are left.
    int32_t readInt32() {
        if (re_ - rp_ >= 4) {
            uint32_t be;
            std::memcpy(&be, rp_, 4);
            rp_ += 4;
            return int32_t(toBigEndian(be));
        }
        return readInt32Slow();
    }

    // n numbers into values: in place while the window holds all of them,
    // else one by one (ddStreamError when the data ends first; the numbers
    // read until then are in values).
    void readInt32s(int32_t* values, size_t n) {
        if (size_t(re_ - rp_) >= 4 * n) {
            const uint8_t* p = rp_;
            for (size_t i = 0; i < n; ++i, p += 4) {
                uint32_t be;
                std::memcpy(&be, p, 4);
                values[i] = int32_t(toBigEndian(be));
            }
            rp_ = p;
            return;
        }
        for (size_t i = 0; i < n; ++i) values[i] = readInt32();
    }

    // The four bytes of a number in file order, as the machine reads them (and back).
    static uint32_t toBigEndian(uint32_t u) {
        if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(u);
        return u;
    }

protected:
    // The store file reads a value body in place over the file's window.
    friend class ddBodyStream;

    virtual void writeInt32Slow(int32_t v);
    virtual int32_t readInt32Slow();
    // A buffered stream may open a window on its buffer: bytes from wp_ up to
    // we_ may be written in place (appending at the position), bytes from rp_
    // up to re_ read in place (from the position). The position then moves
    // with wp_ or rp_; the stream folds them back before any other operation.
    // Both windows are empty unless the stream opens them.
    uint8_t* wp_ = nullptr;
    uint8_t* we_ = nullptr;
    const uint8_t* rp_ = nullptr;
    const uint8_t* re_ = nullptr;
    ddReadReport* report_ = nullptr;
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
