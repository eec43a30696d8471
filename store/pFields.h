#pragma once
// The fields the stored value bodies are made of, over a ddStream: bytes,
// Booleans (one byte, 1 or 0), big-endian IEEE 754 doubles and the UTF-8
// string field (an Int32 byte count, then the bytes). Every read throws
// ddStreamError when the stream holds fewer bytes than the field needs.
#include <cstdint>
#include <string>

#include "store/ddStream.h"

namespace pFields {

void writeByte(ddStream& s, uint8_t v);
uint8_t readByte(ddStream& s);
void writeBool(ddStream& s, bool v);
bool readBool(ddStream& s);
void writeDouble(ddStream& s, double v);
double readDouble(ddStream& s);

// n bytes exactly (the count is checked against the bytes left first).
std::string readBytes(ddStream& s, int64_t n);
void writeBytes(ddStream& s, const std::string& bytes);

// Texts: fileUtils::readUTF8 / writeUTF8.

// The stream a body is read from; ddStreamError when there is none.
ddStream& bodyStream(ddStream* s, const char* what);

}  // namespace pFields
