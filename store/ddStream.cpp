/*
 * Gives the base stream its slow paths for numbers, built on writeBytes and readBytes, and the
 * memory stream its bytes. The memory stream opens no window, so its numbers all take these paths.
 */
#include "store/ddStream.h"

#include <algorithm>
#include <cstring>
#include <vector>

int64_t ddStream::bytesLeft() const { return std::max<int64_t>(0, length() - position()); }

void ddStream::writeKept(const plat::KeptBytesRef& bytes) {
    std::vector<uint8_t> data;
    // Everything is read before the first write, so a failed read leaves the stream untouched.
    if (!bytes->read(data)) throw ddStreamError("kept bytes can no longer be read");
    writeBytes(data.data(), data.size());
}

void ddStream::writeInt32Slow(int32_t v) {
    uint32_t u = uint32_t(v);
    uint8_t b[4] = {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
    writeBytes(b, 4);
}

int32_t ddStream::readInt32Slow() {
    uint8_t b[4];
    // Checked before reading: with three bytes left it throws and the position stays.
    if (bytesLeft() < 4 || readBytes(b, 4) != 4) throw ddStreamError("damaged data: a number runs past the end");
    return int32_t((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]));
}

void ddMemoryStream::setPosition(int64_t pos) {
    pos_ = size_t(std::clamp<int64_t>(pos, 0, int64_t(bytes_.size())));
}

void ddMemoryStream::writeBytes(const void* data, size_t n) {
    if (n == 0) return;
    if (pos_ + n > bytes_.size()) bytes_.resize(pos_ + n);
    std::memcpy(bytes_.data() + pos_, data, n);
    pos_ += n;
}

size_t ddMemoryStream::readBytes(void* data, size_t n) {
    // pos_ never passes the size, so the subtraction cannot wrap.
    size_t k = std::min(n, bytes_.size() - pos_);
    if (k) std::memcpy(data, bytes_.data() + pos_, k);
    pos_ += k;
    return k;
}
