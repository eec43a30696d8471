#include "store/ddFileStream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Exceptions.h"

ddFileStream::ddFileStream(std::shared_ptr<plat::BinaryStream> bs) : bs_(std::move(bs)) {
    plat::require(bs_, "ddFileStream: no stream");
    pos_ = bs_->Position();
    len_ = bs_->Length();
    buf_.reserve(kBuffer);
}

ddFileStream::~ddFileStream() = default;

void ddFileStream::setPosition(int64_t pos) { pos_ = std::clamp<int64_t>(pos, 0, len_); }

void ddFileStream::flush() {
    if (dirty_ && !buf_.empty()) {
        bs_->setPosition(bufStart_);
        bs_->Write(std::string(reinterpret_cast<const char*>(buf_.data()), buf_.size()));
    }
    buf_.clear();
    dirty_ = false;
    bufStart_ = pos_;
    bs_->setPosition(pos_);
}

void ddFileStream::writeBytes(const void* data, size_t n) {
    if (n == 0) return;
    int64_t end = bufStart_ + int64_t(buf_.size());
    bool inBuffer = dirty_ && pos_ >= bufStart_ && pos_ <= end && size_t(pos_ - bufStart_) + n <= kBuffer;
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
    size_t at = size_t(pos_ - bufStart_);
    if (at + n > buf_.size()) buf_.resize(at + n);
    std::memcpy(buf_.data() + at, data, n);
    pos_ += int64_t(n);
    len_ = std::max(len_, pos_);
}

size_t ddFileStream::readBytes(void* data, size_t n) {
    n = size_t(std::min<int64_t>(int64_t(n), len_ - pos_));
    if (n == 0) return 0;
    if (dirty_) flush();
    auto* out = static_cast<uint8_t*>(data);
    size_t done = 0;
    while (done < n) {
        int64_t end = bufStart_ + int64_t(buf_.size());
        if (pos_ >= bufStart_ && pos_ < end) {
            size_t k = std::min(n - done, size_t(end - pos_));
            std::memcpy(out + done, buf_.data() + (pos_ - bufStart_), k);
            done += k;
            pos_ += int64_t(k);
            continue;
        }
        bs_->setPosition(pos_);
        if (n - done >= kBuffer) {
            std::string direct = bs_->Read(int64_t(n - done));
            std::memcpy(out + done, direct.data(), direct.size());
            done += direct.size();
            pos_ += int64_t(direct.size());
            buf_.clear();
            bufStart_ = pos_;
            break;
        }
        std::string chunk = bs_->Read(std::min<int64_t>(int64_t(kBuffer), len_ - pos_));
        if (chunk.empty()) break;
        buf_.assign(chunk.begin(), chunk.end());
        bufStart_ = pos_;
    }
    return done;
}
