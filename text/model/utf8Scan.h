#pragma once
// Counting the characters of UTF-8 text eight bytes at a time: a run's
// positions are characters, and typing in a long run counts and finds them
// at every key. Same answers as plat::Len and plat::ByteOffset.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace utf8Scan {

// Continuation bytes (10xxxxxx) among the eight bytes of w: a bit per such
// byte, then the bytes summed by one multiplication.
inline int continuations(uint64_t w) {
    const uint64_t ones = (w & ~(w << 1) & 0x8080808080808080ull) >> 7;
    return int((ones * 0x0101010101010101ull) >> 56);
}

// Characters of s: the bytes that are no continuation bytes.
inline int32_t chars(std::string_view s) {
    int32_t n = 0;
    size_t b = 0;
    for (; b + 8 <= s.size(); b += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + b, 8);
        n += 8 - continuations(w);
    }
    for (; b < s.size(); ++b) n += (static_cast<unsigned char>(s[b]) & 0xC0) != 0x80;
    return n;
}

// Byte offset of the character at 0-based index i (s.size() when i is past
// the last one; 0 for i <= 0).
inline size_t byteOffset(std::string_view s, int32_t i) {
    if (i <= 0) return 0;
    int32_t n = 0;  // characters that begin before byte b
    size_t b = 0;
    // Whole words while the character sought begins past them; a word ending
    // in the middle of a character only delays the count of that character.
    for (; b + 8 <= s.size(); b += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + b, 8);
        const int leads = 8 - continuations(w);
        if (n + leads > i) break;
        n += leads;
    }
    for (; b < s.size(); ++b) {
        if ((static_cast<unsigned char>(s[b]) & 0xC0) == 0x80) continue;
        if (n == i) return b;
        ++n;
    }
    return s.size();
}

}  // namespace utf8Scan
