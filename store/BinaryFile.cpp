/*
 * Carries numbers and length-prefixed texts between the store and a binary stream, one open file
 * at a time. Both ways of opening a file end in openStream, which wraps the raw stream in a
 * ddFileStream and sets the state that the read and write calls test before they act. Trouble on
 * the way is recorded through fail, so callers go on and ask failed() afterwards. Closing can
 * still add a failure, so the final answer comes only after close.
 */
#include "store/BinaryFile.h"

#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "store/valueFactory.h"
#include "store/fileMessages.h"

std::function<std::shared_ptr<plat::BinaryStream>(std::shared_ptr<plat::BinaryStream>)> BinaryFile::streamFilter;

BinaryFile::~BinaryFile() { close(); }

void BinaryFile::fail(const std::string& reason, bool replace, const std::string& shownKey, int code) {
    if (!failure_.empty() && !replace) return;
    // failed() tests this text for emptiness, so a failure without a reason still needs some word
    // here.
    failure_ = reason.empty() ? "failed" : reason;
    failureKey_ = shownKey;
    failureCode_ = code;
}

void BinaryFile::openStream(std::shared_ptr<plat::BinaryStream> stream, int32_t state) {
    // Comes before the clearing, because closing the former stream may record a failure that must
    // not count against the new one.
    close();
    failure_.clear();
    failureKey_.clear();
    failureCode_ = 0;
    if (streamFilter && stream) stream = streamFilter(stream);
    bs = std::move(stream);
    if (!bs) return;
    stream_ = std::make_unique<ddFileStream>(bs);
    opened = state;
    if (state == kReading) {
        reads = 0;
        met = {};
        stream_->setReport(&met);
    }
    if (state == kWriting) writes = 0;
}

bool BinaryFile::openRead(const plat::FolderItem& file) {
    reads = 0;
    close();
    openFailure = {};
    file_ = file;
    auto s = plat::FileBinaryStream::openRead(file_);
    if (!s) {
        opened = kClosed;
        openFailure = fileMessages::readErrorBox(file_);
        return false;
    }
    openStream(s, kReading);
    return true;
}

std::optional<plat::FolderItem> BinaryFile::openWriteBeside(plat::SafeSave& save, const plat::FolderItem& shownAs) {
    writes = 0;
    close();
    openFailure = {};
    if (fileType.empty()) fileType = "application/ddFile";
    auto s = save.begin();
    // Taken before s is tested, since the failure branch reads the error code from it.
    file_ = save.made();
    const plat::FolderItem& target = save.target().file;
    if (!s) {
        opened = kClosed;
        // The file could not be made in the folder: the folder, or its disk,
        // is the cause.
        openFailure =
            fileMessages::writeErrorBox(shownAs, fileMessages::reasonOfNewFileIn(target.Parent(), file_.LastErrorCode()));
        return std::nullopt;
    }
    openStream(s, kWriting);
    return file_;
}

bool BinaryFile::EOF_() {
    plat::require(stream_.get(), "BinaryFile.EOF: the file is closed");
    return stream_->atEnd();
}

ddStream& BinaryFile::stream() { return fileStream(); }

ddFileStream& BinaryFile::fileStream() {
    plat::require(stream_.get(), "BinaryFile.stream: the file is closed");
    return *stream_;
}

namespace {

int64_t widthOf(int32_t kind) { return kind == 1 ? 1 : kind == 2 ? 2 : 4; }

// Kind 2 stops at 0x7FFF because it is read back signed: a length of 0x8000 would return as -32768
// and be refused by readToken.
int64_t maxOf(int32_t kind) { return kind == 1 ? 0xFF : kind == 2 ? 0x7FFF : 0x7FFFFFFF; }

}  // namespace

int32_t BinaryFile::readNumber(int32_t kind) {
    if (opened != kReading) return 0;
    ++reads;
    uint8_t b[4] = {0, 0, 0, 0};
    int64_t w = widthOf(kind);
    // The 0 given on failure is also a valid number; only failed() tells them apart.
    if (stream_->bytesLeft() < w || stream_->readBytes(b, size_t(w)) != size_t(w)) {
        fail("a number runs past the end of the file");
        return 0;
    }
    if (w == 1) return b[0];
    // The cast to 16 signed bits restores the sign: bytes FF FE give -2, not 65534.
    if (w == 2) return int16_t(uint16_t((b[0] << 8) | b[1]));
    return int32_t((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]));
}

// Keeps only the low bits that fit the kind, without a failure: 300 in kind 1 writes 44. That is
// why writeToken checks the length first.
void BinaryFile::writeNumber(int32_t value, int32_t kind) {
    if (opened != kWriting) return;
    ++writes;
    uint32_t u = uint32_t(value);
    if (kind == 1) {
        uint8_t b = uint8_t(u);
        stream_->writeBytes(&b, 1);
    } else if (kind == 2) {
        uint8_t b[2] = {uint8_t(u >> 8), uint8_t(u)};
        stream_->writeBytes(b, 2);
    } else {
        stream_->writeInt32(value);
    }
}

std::string BinaryFile::readToken(int32_t prefixKind) {
    if (opened != kReading) return {};
    int32_t n = readNumber(prefixKind);
    // An earlier failure also stops here, even when this prefix was read well.
    if (failed()) return {};
    // Checked before the string is made, so a damaged length cannot ask for a huge allocation.
    if (n < 0 || n > stream_->bytesLeft()) {
        fail("a text of " + plat::Str(int64_t(n)) + " bytes does not fit in the " +
             plat::Str(stream_->bytesLeft()) + " bytes left");
        return {};
    }
    std::string out(size_t(n), '\0');
    if (n > 0 && stream_->readBytes(out.data(), size_t(n)) != size_t(n)) fail("a text runs past the end of the file");
    return out;
}

void BinaryFile::writeToken(const std::string& text, int32_t prefixKind) {
    if (opened != kWriting) return;
    if (int64_t(text.size()) > maxOf(prefixKind)) {
        // A longer text would wrap its length and leave the file unreadable.
        ++writes;
        fail("a text of " + plat::Str(int64_t(text.size())) + " bytes is too long for its length field", false,
             "fileWhyTextTooLong");
        return;
    }
    // writeNumber does the counting, so a token adds one to writes, as a refused one does.
    writeNumber(int32_t(text.size()), prefixKind);
    if (!text.empty()) stream_->writeBytes(text.data(), text.size());
}

void BinaryFile::close() {
    if (bs) {
        if (stream_) {
            stream_->flush();
            // Must follow the flush and precede Close: a 100-byte file rewritten with 60 bytes is
            // cut to 60 while still open.
            if (opened == kWriting && stream_->position() < stream_->length()) bs->setLength(stream_->position());
        }
        bs->Close();
        // Asked after Close, so that errors from the flush, the cut or the closing itself are seen
        // too.
        if (bs->writeError) fail("the file could not be written", false, "", bs->errorCode);
        // A read the system failed (a disk that went) is told as such, not
        // as the damage it left the read to find.
        if (opened == kReading && bs->readError && bs->errorCode != 0)
            fail("the file could not be read", true, "", bs->errorCode);
    }
    stream_.reset();
    bs.reset();
    opened = kClosed;
}
