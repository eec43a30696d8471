#pragma once
// The stored values' byte stream (ddStream) over an open platform binary
// stream, with a buffer of its own: the store file writes and reads millions
// of four-byte numbers, and the back-patch of a body length usually lands in
// the buffer. Position and length are kept here, so no call asks the disk.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/BinaryStream.h"
#include "store/ddStream.h"

class ddFileStream : public ddStream {
public:
    // The platform stream is required; its position and length are taken now.
    explicit ddFileStream(std::shared_ptr<plat::BinaryStream> bs);
    ~ddFileStream() override;
    ddFileStream(const ddFileStream&) = delete;
    ddFileStream& operator=(const ddFileStream&) = delete;

    int64_t position() const override { return pos_; }
    void setPosition(int64_t pos) override;
    int64_t length() const override { return len_; }
    void writeBytes(const void* data, size_t n) override;
    size_t readBytes(void* data, size_t n) override;

    // Hands the buffered writes to the platform stream and moves it to the
    // position, so that it can be cut or closed there.
    void flush();
    // Whether a write or read of the platform stream failed.
    bool failed() const { return bs_->writeError || bs_->readError; }

private:
    static constexpr size_t kBuffer = 64 * 1024;
    std::shared_ptr<plat::BinaryStream> bs_;
    // The bytes of the file from bufStart_ on; dirty_ when they are writes
    // that the platform stream has not had yet, else a read-ahead copy.
    std::vector<uint8_t> buf_;
    int64_t bufStart_ = 0;
    bool dirty_ = false;
    int64_t pos_ = 0;
    int64_t len_ = 0;
};
