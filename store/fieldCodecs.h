#pragma once
// The field codecs of the binary formats. They work on a stored value's byte
// stream (ddStream) at its position; numbers are big-endian. A count that
// does not fit in the bytes left is refused with ddStreamError before
// anything is allocated.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "store/ddStream.h"
#include "store/ddText.h"

namespace fileUtils {

// Count (Int32) then that many bytes, taken as UTF-8 as they are.
std::string readUTF8(ddStream& stream);
// The same into a pooled text, its bytes read straight into their place.
void readUTF8(ddStream& stream, ddText& into);
void writeUTF8(ddStream& stream, const std::string& text);
void writeUTF8(ddStream& stream, const ddText& text);
// Red, green, blue: one byte each.
plat::Color readColor(ddStream& stream);
void writeColor(ddStream& stream, const plat::Color& colour);
// Count (Int32, the upper bound + 1) then the elements in width 1, 2 or 4
// bytes. A negative count reads as 0; for another width only the count is
// read and the list gets that many zeros.
void readIntegerArray(ddStream& stream, std::vector<int32_t>& list, int32_t width);
void writeIntegerArray(ddStream& stream, const std::vector<int32_t>& list, int32_t width);
void copyIntegerArray(std::vector<int32_t>& destination, const std::vector<int32_t>& source);

}  // namespace fileUtils
