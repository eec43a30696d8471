#pragma once
// The stored values' byte stream (ddStream) over an open platform binary
// stream, with a buffer of its own: the store file writes and reads millions
// of four-byte numbers, and the back-patch of a body length usually lands in
// the buffer. Position and length are kept here, so no call asks the disk.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/BinaryStream.h"
#include "store/ddStream.h"

class ddFileStream final : public ddStream {
public:
    // The platform stream is required; its position and length are taken now.
    explicit ddFileStream(std::shared_ptr<plat::BinaryStream> bs);
    ~ddFileStream() override;
    ddFileStream(const ddFileStream&) = delete;
    ddFileStream& operator=(const ddFileStream&) = delete;

    int64_t position() const override {
        if (wp_) return bufStart_ + (wp_ - base());
        if (rp_) return bufStart_ + (rp_ - base());
        return pos_;
    }
    void setPosition(int64_t pos) override;
    int64_t length() const override { return wp_ ? std::max(len_, position()) : len_; }
    void writeBytes(const void* data, size_t n) override {
        // The common case: appending to the buffered writes.
        if (wp_ && size_t(we_ - wp_) >= n) {
            std::memcpy(wp_, data, n);
            wp_ += n;
            return;
        }
        fold();
        writeSlow(data, n);
        openWindow();
    }
    size_t readBytes(void* data, size_t n) override {
        if (rp_ && size_t(re_ - rp_) >= n) {
            std::memcpy(data, rp_, n);
            rp_ += n;
            return n;
        }
        fold();
        size_t done = readSlow(data, n);
        openWindow();
        return done;
    }

    // Writes the number over the four bytes at that place (already written)
    // and comes back to the position: in the buffer when they still are there.
    void patchInt32(int64_t at, int32_t v) {
        if (wp_ && at >= bufStart_ && at + 4 <= bufStart_ + (wp_ - base())) {
            const uint32_t be = toBigEndian(uint32_t(v));
            std::memcpy(base() + (at - bufStart_), &be, 4);
            return;
        }
        const int64_t back = position();
        setPosition(at);
        writeInt32(v);
        setPosition(back);
    }

    // Hands the buffered writes to the platform stream and moves it to the
    // position, so that it can be cut or closed there.
    void flush();

    // Copied from their file into this one by the system when both are
    // files; a failure marks the platform stream's write failed.
    void writeKept(const plat::KeptBytesRef& bytes) override;
    // Whether a write or read of the platform stream failed.
    bool failed() const { return bs_->writeError || bs_->readError; }

protected:
    void writeInt32Slow(int32_t v) override;
    int32_t readInt32Slow() override;

private:
    static constexpr size_t kBuffer = 64 * 1024;
    // A read takes this much at once (a store file is read from start to end),
    // into one buffer kept for the whole read: few calls, and a few pages
    // touched again and again rather than a fresh page for every 4 KB read.
    // 64 KB: measured on this kind of machine, a 7.4 MB file came through
    // 64 KB reads in 2.8 ms and through 128 KB or 256 KB reads in 7-8 ms
    // (the system's copy is slower once a read no longer fits its caches).
    static constexpr size_t kReadAhead = 64 * 1024;
    uint8_t* base() { return reinterpret_cast<uint8_t*>(buf_.data()); }
    const uint8_t* base() const { return reinterpret_cast<const uint8_t*>(buf_.data()); }
    void writeSlow(const void* data, size_t n);
    size_t readSlow(void* data, size_t n);
    // Brings pos_, used_ and len_ up to date with the window and closes it.
    void fold();
    // Opens the write window when appending to the buffered writes, the read
    // window when the position lies in the read-ahead copy.
    void openWindow();

    std::shared_ptr<plat::BinaryStream> bs_;
    // used_ bytes of the file from bufStart_ on; dirty_ when they are writes
    // that the platform stream has not had yet, else a read-ahead copy.
    // A string, so that a full buffer goes to the platform stream as it is and
    // a chunk read from it becomes the buffer, neither copied again.
    std::string buf_;
    size_t used_ = 0;
    int64_t bufStart_ = 0;
    bool dirty_ = false;
    int64_t pos_ = 0;
    int64_t len_ = 0;
};
