#pragma once
// The open binary file under the store's reader and writer: counted reads and
// writes of length-prefixed tokens and of 1-, 2- or 4-byte numbers, and a
// close that cuts a rewritten file to what was written.
//
// A prefix or number kind is 1 (one byte, read unsigned), 2 (16 bits, read
// signed) or anything else (32 bits). Every number is big-endian.
//
// Failures are kept rather than thrown: a token whose length does not fit its
// prefix is not written and marks the file failed; a read that would run past
// the end reads nothing and marks the file failed. The store file checks
// failed() and refuses the whole read or write.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/BinaryStream.h"
#include "platform/io/FolderItem.h"
#include "platform/io/SafeSave.h"
#include "store/ddFileStream.h"
#include "store/ddReadReport.h"
#include "store/fileBox.h"

class BinaryFile;
using BinaryFileRef = std::shared_ptr<BinaryFile>;

class BinaryFile {
public:
    static constexpr int32_t kClosed = 0;
    static constexpr int32_t kReading = 1;
    static constexpr int32_t kWriting = 2;

    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;
    static BinaryFileRef make() { return std::make_shared<BinaryFile>(); }

    // Whether the stream is at its end; NilObjectException when closed.
    bool EOF_();
    // Opens the file for reading; on failure answers false, openFailure
    // holding the read-error box (with the reason of the failing open).
    bool openRead(const plat::FolderItem& file);
    // Opens the save's temporary file beside its target for writing
    // (plat::SafeSave::begin); the file made, or nothing when none could be
    // made: openFailure then holds the write-error box, naming shownAs.
    std::optional<plat::FolderItem> openWriteBeside(plat::SafeSave& save, const plat::FolderItem& shownAs);
    // The box that tells why the last open failed; empty after one that did not.
    FileBox openFailure;
    // A stream opened elsewhere (memory, or a test's stream), in the given state.
    void openStream(std::shared_ptr<plat::BinaryStream> stream, int32_t state);

    // Only when open for reading (else ""): a length of the prefix kind, then
    // that many bytes, as they are.
    std::string readToken(int32_t prefixKind);
    // Only when open for writing: the byte length in the prefix kind, then the bytes.
    void writeToken(const std::string& text, int32_t prefixKind);
    int32_t readNumber(int32_t kind);
    void writeNumber(int32_t value, int32_t kind);
    // Flushes, cuts a file open for writing at the position when it is
    // shorter than the file, closes. Always leaves the file closed.
    void close();

    // The store file's view of the open stream (position, length, direct
    // numbers and value bodies). NilObjectException when closed.
    ddStream& stream();
    // The same, as the buffered file stream it is, for the store file's own loops.
    ddFileStream& fileStream();
    // Whether anything went wrong since the file was opened (kept after close).
    bool failed() const { return !failure_.empty(); }
    // The reason for the trace.
    const std::string& failure() const { return failure_; }
    // What the boxes say of it: a reason of the text table ("" when the
    // failure gave none) and the errno value of the failing system call (0
    // when no system call failed).
    const std::string& failureKey() const { return failureKey_; }
    int failureCode() const { return failureCode_; }
    // Marks the file failed with a reason for the trace, the key of the reason
    // the boxes show and the errno value of the failing call (the first
    // failure is kept unless replace is set).
    void fail(const std::string& reason, bool replace = false, const std::string& shownKey = "", int code = 0);

    std::shared_ptr<plat::BinaryStream> bs;
    int32_t opened = kClosed;
    int32_t writes = 0;
    int32_t reads = 0;
    // What the values' readers noted while the file was last read (kept
    // after close).
    ddReadReport met;
    std::string fileType;

    // Tests put a stream of their own between the file and the writer (to make
    // a write fail after some bytes); none in the program.
    static std::function<std::shared_ptr<plat::BinaryStream>(std::shared_ptr<plat::BinaryStream>)> streamFilter;

private:
    std::unique_ptr<ddFileStream> stream_;
    std::string failure_;
    std::string failureKey_;
    int failureCode_ = 0;
    plat::FolderItem file_;
};
