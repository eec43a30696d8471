#pragma once
// The stored values' byte stream (ddStream) over an open platform binary
// stream, with a buffer of its own: the store file writes and reads millions
// of four-byte numbers, and the back-patch of a body length usually lands in
// the buffer. Position and length are kept here, so no call asks the disk.
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/BinaryStream.h"
#include "store/ddStream.h"

class ddFileStream final : public ddStream {
public:
    // The platform stream is required; its position and length are taken now.
    explicit ddFileStream(std::shared_ptr<plat::BinaryStream> bs);
    ~ddFileStream() override;
    ddFileStream(const ddFileStream&) = delete;
    ddFileStream& operator=(const ddFileStream&) = delete;

    int64_t position() const override { return pos_; }
    void setPosition(int64_t pos) override;
    int64_t length() const override { return len_; }
    void writeBytes(const void* data, size_t n) override {
        // The common case: appending to the buffered writes.
        if (dirty_ && pos_ == bufStart_ + int64_t(used_) && used_ + n <= kBuffer) {
            std::memcpy(buf_.get() + used_, data, n);
            used_ += n;
            pos_ += int64_t(n);
            if (pos_ > len_) len_ = pos_;
            return;
        }
        writeSlow(data, n);
    }
    size_t readBytes(void* data, size_t n) override {
        if (!dirty_ && pos_ >= bufStart_ && pos_ + int64_t(n) <= bufStart_ + int64_t(used_)) {
            std::memcpy(data, buf_.get() + (pos_ - bufStart_), n);
            pos_ += int64_t(n);
            return n;
        }
        return readSlow(data, n);
    }
    void writeInt32(int32_t v) override {
        uint32_t u = uint32_t(v);
        uint8_t b[4] = {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
        writeBytes(b, 4);
    }
    int32_t readInt32() override {
        uint8_t b[4];
        if (pos_ + 4 > len_ || readBytes(b, 4) != 4) throw ddStreamError("damaged data: a number runs past the end");
        return int32_t((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]));
    }

    // Hands the buffered writes to the platform stream and moves it to the
    // position, so that it can be cut or closed there.
    void flush();
    // Whether a write or read of the platform stream failed.
    bool failed() const { return bs_->writeError || bs_->readError; }

private:
    static constexpr size_t kBuffer = 64 * 1024;
    void writeSlow(const void* data, size_t n);
    size_t readSlow(void* data, size_t n);

    std::shared_ptr<plat::BinaryStream> bs_;
    // used_ bytes of the file from bufStart_ on; dirty_ when they are writes
    // that the platform stream has not had yet, else a read-ahead copy.
    std::unique_ptr<uint8_t[]> buf_;
    size_t used_ = 0;
    int64_t bufStart_ = 0;
    bool dirty_ = false;
    int64_t pos_ = 0;
    int64_t len_ = 0;
};
