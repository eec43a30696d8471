#pragma once
// A store written to bytes in memory and read back from them, for the fuzz
// targets of the store file reader.
#include <memory>
#include <optional>
#include <string>

#include "platform/io/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"

namespace fuzzSupport {

// The bytes of the store's file; nothing when the writer refused it.
inline std::optional<std::string> writeStore(const ddDepotRef& dd) {
    auto mem = std::make_shared<plat::MemoryBinaryStream>();
    auto file = BinaryFile::make();
    file->openStream(mem, BinaryFile::kWriting);
    dd->fileWriteBin(file);
    if (file->failed()) return std::nullopt;
    return mem->data();
}

// Reads the bytes into the store; false when the reader refused them.
inline bool readStore(const ddDepotRef& dd, const std::string& bytes) {
    auto file = BinaryFile::make();
    file->openStream(std::make_shared<plat::MemoryBinaryStream>(bytes), BinaryFile::kReading);
    dd->fileReadBin(file);
    return !file->failed();
}

}  // namespace fuzzSupport
