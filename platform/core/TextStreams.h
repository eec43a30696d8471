#pragma once
// Text output to a file, UTF-8, lines ended by EndOfLine.
#include <cstdio>
#include <string>

namespace plat {

// The platform's end of line.
inline constexpr const char* EndOfLine = "\n";

class TextOutputStream {
public:
    explicit TextOutputStream(std::FILE* f) : f_(f) {}
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    void Write(const std::string& text);
    void WriteLine(const std::string& text);
    void Flush();
    void Close();
    bool isOpen() const { return f_ != nullptr; }

private:
    std::FILE* f_;
};

}  // namespace plat
