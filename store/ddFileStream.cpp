/*
 * Buffers reads and writes over a binary stream in one shared buffer, which holds either bytes
 * read ahead or, while dirty_ is set, bytes not yet written out. pos_ and len_ are the logical
 * position and length; used_ counts the valid buffer bytes, the first of which lies at bufStart_
 * in the stream. The window pointers can run ahead of pos_, so fold brings them back into it and
 * openWindow sets them up again.
 */
#include "store/ddFileStream.h"

#include <algorithm>
#include <string>

#include "platform/core/Exceptions.h"

ddFileStream::ddFileStream(std::shared_ptr<plat::BinaryStream> bs)
    : bs_(std::move(bs)), buf_(kBuffer, '\0') {
    plat::require(bs_, "ddFileStream: no stream");
    pos_ = bs_->Position();
    len_ = bs_->Length();
    bufStart_ = pos_;
}

// Writes nothing out: pending bytes reach the stream only through flush, which must come before.
ddFileStream::~ddFileStream() = default;

void ddFileStream::fold() {
    if (wp_) {
        used_ = size_t(wp_ - base());
        pos_ = bufStart_ + int64_t(used_);
        len_ = std::max(len_, pos_);
    } else if (rp_) {
        pos_ = bufStart_ + (rp_ - base());
    }
    wp_ = we_ = nullptr;
    rp_ = re_ = nullptr;
}

// With bytes pending, a window opens only at their end, so fold can take used_ straight from wp_.
// After a step back to patch earlier bytes, no window is open.
void ddFileStream::openWindow() {
    if (dirty_) {
        if (pos_ == bufStart_ + int64_t(used_)) {
            wp_ = base() + used_;
            we_ = base() + kBuffer;
        }
    } else if (used_ > 0 && pos_ >= bufStart_ && pos_ < bufStart_ + int64_t(used_)) {
        rp_ = base() + (pos_ - bufStart_);
        re_ = base() + used_;
    }
}

void ddFileStream::setPosition(int64_t pos) {
    fold();
    pos_ = std::clamp<int64_t>(pos, 0, len_);
    openWindow();
}

void ddFileStream::writeInt32Slow(int32_t v) {
    uint32_t u = uint32_t(v);
    uint8_t b[4] = {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
    writeBytes(b, 4);
}

int32_t ddFileStream::readInt32Slow() {
    fold();
    uint8_t b[4];
    // The length is tested first, so a number cut off by the end throws with the position unmoved.
    if (pos_ + 4 > len_ || readSlow(b, 4) != 4) {
        openWindow();
        throw ddStreamError("damaged data: a number runs past the end");
    }
    openWindow();
    return int32_t((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]));
}

void ddFileStream::flush() {
    fold();
    if (dirty_ && used_ > 0) {
        // Starts at bufStart_, since after a back-patch pos_ can stand inside the pending bytes.
        bs_->setPosition(bufStart_);
        if (used_ == buf_.size()) {
            bs_->Write(buf_);
        } else {
            bs_->Write(buf_.substr(0, used_));
        }
    }
    used_ = 0;
    dirty_ = false;
    bufStart_ = pos_;
    bs_->setPosition(pos_);
}

void ddFileStream::writeKept(const plat::KeptBytesRef& bytes) {
    // Pending bytes must go out first, as the kept ones bypass the buffer and are written at the
    // stream's own position.
    flush();
    const int64_t at = pos_;
    if (!bytes->writeTo(*bs_)) return;
    pos_ = at + int64_t(bytes->size());
    len_ = std::max(len_, pos_);
    bufStart_ = pos_;
}

void ddFileStream::writeSlow(const void* data, size_t n) {
    if (n == 0) return;
    int64_t end = bufStart_ + int64_t(used_);
    // Over bytes already in the buffer (a back-patch), or appending past a full buffer.
    bool inBuffer = dirty_ && pos_ >= bufStart_ && pos_ <= end && size_t(pos_ - bufStart_) + n <= kBuffer;
    // With room for 3 bytes and n = 10, 3 fill the buffer, it is flushed, and the other 7 start
    // the next one.
    if (!inBuffer && dirty_ && pos_ == end && used_ < kBuffer && n <= kBuffer) {
        // Appending past the end of the buffer: the part that fits goes in
        // first, so that the buffer goes out full.
        const size_t room = kBuffer - used_;
        std::memcpy(base() + used_, data, room);
        used_ = kBuffer;
        pos_ += int64_t(room);
        len_ = std::max(len_, pos_);
        data = static_cast<const char*>(data) + room;
        n -= room;
        flush();
        if (n == 0) return;
        dirty_ = true;
        inBuffer = true;
    }
    if (!inBuffer) {
        flush();
        if (n > kBuffer) {
            bs_->Write(std::string(static_cast<const char*>(data), n));
            pos_ += int64_t(n);
            len_ = std::max(len_, pos_);
            bufStart_ = pos_;
            return;
        }
        dirty_ = true;
    }
    // A read may have left the buffer at its read-ahead size.
    if (buf_.size() != kBuffer) buf_.resize(kBuffer);
    size_t at = size_t(pos_ - bufStart_);
    std::memcpy(base() + at, data, n);
    // A patch inside the pending bytes must not shorten them, hence the maximum.
    used_ = std::max(used_, at + n);
    pos_ += int64_t(n);
    len_ = std::max(len_, pos_);
}

size_t ddFileStream::readSlow(void* data, size_t n) {
    n = size_t(std::clamp<int64_t>(int64_t(n), 0, len_ - pos_));
    if (n == 0) return 0;
    if (dirty_) flush();
    auto* out = static_cast<uint8_t*>(data);
    size_t done = 0;
    while (done < n) {
        int64_t end = bufStart_ + int64_t(used_);
        if (pos_ >= bufStart_ && pos_ < end) {
            size_t k = std::min(n - done, size_t(end - pos_));
            std::memcpy(out + done, base() + (pos_ - bufStart_), k);
            done += k;
            pos_ += int64_t(k);
            continue;
        }
        bs_->setPosition(pos_);
        // A large remainder goes straight to the caller's memory, and the buffer is marked empty.
        if (n - done >= kBuffer) {
            const size_t got = bs_->ReadInto(out + done, n - done);
            done += got;
            pos_ += int64_t(got);
            used_ = 0;
            bufStart_ = pos_;
            break;
        }
        // The read-ahead buffer is made once and refilled in place: the whole
        // file passes through the same pages (each page first touched costs a
        // fault, far more than reading into it).
        if (buf_.size() < kReadAhead) buf_.resize(kReadAhead);
        bufStart_ = pos_;
        // The next pass copies from the refilled buffer; a refill of nothing ends the loop with a
        // short count.
        used_ = bs_->ReadInto(base(), size_t(std::min<int64_t>(int64_t(kReadAhead), len_ - pos_)));
        if (used_ == 0) break;
    }
    return done;
}
