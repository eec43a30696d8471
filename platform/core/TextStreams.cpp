/*
 * Writes text to a C file handle that the stream owns and closes just once; after Close, or with a
 * null handle, its calls do nothing.
 */
#include "platform/core/TextStreams.h"

namespace plat {

TextOutputStream::~TextOutputStream() { Close(); }

void TextOutputStream::Write(const std::string& text) {
    if (f_) std::fwrite(text.data(), 1, text.size(), f_);
}

void TextOutputStream::WriteLine(const std::string& text) {
    Write(text);
    Write(EndOfLine);
}

void TextOutputStream::Flush() {
    if (f_) std::fflush(f_);
}

void TextOutputStream::Close() {
    if (f_) {
        std::fclose(f_);
        f_ = nullptr;
    }
}

}  // namespace plat
