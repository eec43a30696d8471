#pragma once
// Seekable binary streams over a file or over memory. Every number is
// big-endian (most significant byte first); doubles are IEEE 754 binary64 in
// the same order. Reading past the end gives 0 / empty bytes and sets the
// sticky readError flag, so a reader can check once after a run of reads.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/io/FolderItem.h"

namespace plat {


class BinaryStream {
public:
    virtual ~BinaryStream() = default;

    virtual int64_t Position() const = 0;
    virtual void setPosition(int64_t pos) = 0;
    virtual int64_t Length() const = 0;
    // Cuts (or extends with zero bytes) the stream to n bytes.
    virtual void setLength(int64_t n) = 0;
    bool EOF_() const { return Position() >= Length(); }
    int64_t BytesLeft() const { return Length() > Position() ? Length() - Position() : 0; }
    virtual void Close() {}
    // A read went past the end or the device failed.
    bool readError = false;
    // A write failed (disk full, device error).
    bool writeError = false;
    // The errno value of the first system call of a file stream that failed
    // to write, cut, close or read (ENOSPC for a full disk, EIO for a disk
    // that failed or went); 0 when none failed (a read past the end is none).
    int errorCode = 0;

    // Exactly n bytes, or fewer at the end (readError then set).
    virtual std::string Read(int64_t n) = 0;
    // The same into the caller's memory (data holds n bytes): the number of
    // bytes read. A reader with a buffer of its own refills it with no copy.
    virtual size_t ReadInto(void* data, size_t n);
    virtual void Write(const std::string& bytes) = 0;

    uint8_t ReadUInt8();
    int8_t ReadInt8() { return int8_t(ReadUInt8()); }
    int16_t ReadInt16();
    uint16_t ReadUInt16() { return uint16_t(ReadInt16()); }
    int32_t ReadInt32();
    double ReadDouble();
    bool ReadBoolean() { return ReadUInt8() != 0; }

    void WriteUInt8(uint8_t v);
    void WriteInt8(int8_t v) { WriteUInt8(uint8_t(v)); }
    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v) { WriteInt16(int16_t(v)); }
    void WriteInt32(int32_t v);
    void WriteDouble(double v);
    void WriteBoolean(bool v) { WriteUInt8(v ? 1 : 0); }
};

// A stream over bytes held in memory.
class MemoryBinaryStream : public BinaryStream {
public:
    MemoryBinaryStream() = default;
    explicit MemoryBinaryStream(std::string bytes) : data_(std::move(bytes)) {}

    int64_t Position() const override { return pos_; }
    void setPosition(int64_t pos) override { pos_ = pos < 0 ? 0 : pos; }
    int64_t Length() const override { return int64_t(data_.size()); }
    void setLength(int64_t n) override;
    std::string Read(int64_t n) override;
    void Write(const std::string& bytes) override;
    const std::string& data() const { return data_; }

private:
    std::string data_;
    int64_t pos_ = 0;
};

// Opens a file for reading, only when it is a regular file, and without ever
// waiting: a pipe, a device or a socket is refused before and after the open
// (EINVAL; a folder EISDIR), so that nothing blocks on one. The descriptor,
// or -1 with the errno value in error.
int openRegularFileForReading(const FolderItem& file, int& error);

// A stream over a disk file.
class FileBinaryStream : public BinaryStream {
public:
    ~FileBinaryStream() override;
    // Nil when the file cannot be opened or is not a regular file
    // (openRegularFileForReading); the item's LastErrorCode says why.
    static std::shared_ptr<FileBinaryStream> openRead(FolderItem& file);
    // An existing file opened for reading and writing, at position 0.
    static std::shared_ptr<FileBinaryStream> openReadWrite(FolderItem& file);
    // A new empty file (an existing one is emptied).
    static std::shared_ptr<FileBinaryStream> create(FolderItem& file);
    // A new temporary file beside the target (createSiblingFile), made
    // names it; nil when none could be made, made is then the target with
    // the errno value as its LastErrorCode.
    static std::shared_ptr<FileBinaryStream> createBeside(const FolderItem& target, FolderItem& made);

    int64_t Position() const override;
    void setPosition(int64_t pos) override;
    int64_t Length() const override;
    void setLength(int64_t n) override;
    std::string Read(int64_t n) override;
    size_t ReadInto(void* data, size_t n) override;
    void Write(const std::string& bytes) override;
    // Flushes and closes; writeError tells whether everything reached the disk.
    void Close() override;
    bool isOpen() const { return f_ != nullptr; }
    // The descriptor under the stream with everything written so far handed
    // to the system, for a write that goes around the stream's buffer (the
    // caller then moves the position past it); -1 when closed or the hand-over
    // failed (writeError is then set).
    int flushedDescriptor();

private:
    explicit FileBinaryStream(std::FILE* f, bool writable, FolderItem file = {})
        : f_(f), writable_(writable), file_(std::move(file)) {}
    // Marks a write that failed, keeping the first errno value.
    void failed();
    // Keeps the errno value of a read that the system failed (not one that
    // met the end of the file).
    void readFailed();
    // Writes out what the C library holds before a seek, which would drop
    // it; a failure is kept for the next write or the close to report.
    void flushBeforeSeek() const;
    std::FILE* f_;
    bool writable_;
    FolderItem file_;  // the file written, for the flush's observer
    mutable int seekFlushError_ = 0;
};

}  // namespace plat
