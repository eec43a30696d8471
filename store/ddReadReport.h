#pragma once
// What one read of a store file met, given back by the read (ddFile::read):
// how many values it read, why it did not give the file's content, and what
// it had to leave out while the rest was read. The values' readers fill the
// last part through the stream they read from (ddStream::report).
#include <cstdint>
#include <string>

#include "store/fileBox.h"

struct ddReadReport {
    // The reader's count of what it read.
    int32_t count = 0;
    // Why the read did not give the file's content ("not a store file", or
    // the damage the trace names); empty for a good read.
    std::string failure;
    // Pictures whose bytes were damaged: read as no picture, the story
    // opened without them.
    int32_t picturesLeftOut = 0;
    // The box the reader shows: why the file could not be read, or that the
    // story opened without the pictures left out. Empty when there is
    // nothing to tell (a good read, or a file that is no store file).
    FileBox box;

    bool failed() const { return !failure.empty(); }
};
