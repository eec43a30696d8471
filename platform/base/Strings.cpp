/*
 * Works on the UTF-8 bytes directly and goes through QString only for case mapping and case-blind
 * search of text with non-ASCII characters. The slicing functions turn character positions into
 * byte offsets with ByteOffset. ToCodepoints decodes and Chr encodes, and FromCodepoints,
 * ValidUtf8 and Asc build on them. ByteOffset and Len scan from the start of the text, so a loop
 * that fetches characters by position takes quadratic time; decode once with ToCodepoints instead.
 */
#include "platform/base/Strings.h"

#include <QList>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plat {
namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx. A character has exactly one byte that is
// not of this form, its first, so counting those bytes counts characters.
bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

QString toQ(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string fromQ(const QString& q) {
    QByteArray b = q.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

}  // namespace

int Len(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isCont(c)) ++n;
    return n;
}

// Stops at the first byte of character i, so a cut there never splits a character. In "aéb", index
// 2 gives byte 3, because "é" fills bytes 1 and 2.
size_t ByteOffset(std::string_view s, int i) {
    if (i <= 0) return 0;
    int n = 0;
    for (size_t b = 0; b < s.size(); ++b) {
        if (!isCont(static_cast<unsigned char>(s[b]))) {
            if (n == i) return b;
            ++n;
        }
    }
    return s.size();
}

std::string Left(std::string_view s, int n) { return std::string(s.substr(0, ByteOffset(s, n))); }

std::string Right(std::string_view s, int n) {
    if (n <= 0) return {};
    int len = Len(s);
    if (n >= len) return std::string(s);
    // For "héllo" and n = 2, the length 5 gives index 3, which is byte 4, and the result is "lo".
    return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, int start) {
    if (start < 1) start = 1;
    return std::string(s.substr(ByteOffset(s, start - 1)));
}

std::string Mid(std::string_view s, int start, int n) {
    if (start < 1) start = 1;
    if (n <= 0) return {};
    size_t b = ByteOffset(s, start - 1);
    std::string_view rest = s.substr(b);
    // The n characters are counted from the start of the rest, so start and n are never added and
    // a huge n can't overflow; it simply gives the whole rest.
    return std::string(rest.substr(0, ByteOffset(rest, n)));
}

int InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

int InStr(int start, std::string_view s, std::string_view find) {
    if (start < 1) start = 1;
    // In pure ASCII a byte is a character and folding keeps the length, so the byte index found is
    // already the character position less one.
    if (isAscii(s) && isAscii(find)) {
        std::string hs = CaseFold(s), nd = CaseFold(find);
        if (size_t(start - 1) > hs.size()) return 0;
        size_t p = hs.find(nd, size_t(start - 1));
        return p == std::string::npos ? 0 : int(p) + 1;
    }
    QString hs = toQ(s).toCaseFolded();
    QString nd = toQ(find).toCaseFolded();
    // Work in code points so positions stay character counts.
    auto hcp = hs.toUcs4(), ncp = nd.toUcs4();
    // This test comes before the one for an empty find, so an empty find past the end gives 0 and
    // not start.
    if (size_t(start - 1) > size_t(hcp.size())) return 0;
    if (ncp.isEmpty()) return start;
    // The bound keeps i + j inside the text, and a find longer than the text never enters the
    // loop.
    for (qsizetype i = start - 1; i + ncp.size() <= hcp.size(); ++i) {
        bool ok = true;
        for (qsizetype j = 0; j < ncp.size() && ok; ++j) ok = hcp[i + j] == ncp[j];
        if (ok) return int(i) + 1;
    }
    return 0;
}

int InStrExact(int start, std::string_view s, std::string_view find) {
    if (start < 1) start = 1;
    size_t b = ByteOffset(s, start - 1);
    // ByteOffset stops at the end of the text, so an offset there may mean just behind the last
    // character or further out. The length tells them apart: in "abc", start 4 is accepted and an
    // empty find gives 4, while start 5 gives 0.
    if (b > s.size() || (b == s.size() && Len(s) < start - 1)) return 0;
    size_t p = s.find(find, b);
    if (p == std::string::npos) return 0;
    // Turns the byte index of the hit into a character position: "a" in "éa" is found at byte 2,
    // and one character lies before it, so the result is 2.
    return Len(s.substr(0, p)) + 1;
}

std::string CaseFold(std::string_view s) {
    if (isAscii(s)) {
        std::string r(s);
        for (char& c : r)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return r;
    }
    return fromQ(toQ(s).toCaseFolded());
}

std::string Lowercase(std::string_view s) {
    // For ASCII, folding and lowercasing give the same result.
    if (isAscii(s)) return CaseFold(s);
    return fromQ(toQ(s).toLower());
}

std::string Uppercase(std::string_view s) {
    if (isAscii(s)) {
        std::string r(s);
        for (char& c : r)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return r;
    }
    return fromQ(toQ(s).toUpper());
}

int CompareText(std::string_view a, std::string_view b) {
    std::string fa = CaseFold(a), fb = CaseFold(b);
    // Compares the bytes of the folded UTF-8, which is code point order and not the alphabet of a
    // language: "z" comes before "é".
    int c = fa.compare(fb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool EqualsText(std::string_view a, std::string_view b) {
    if (a.size() == b.size() && a == b) return true;
    return CaseFold(a) == CaseFold(b);
}

std::string Str(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    // Below 1e15 a whole double is exact and fits int64_t, so it prints as plain digits. From
    // there on the shortest form is used, and 1e15 gives "1e+15".
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        if (v == 0) return "0";  // also for -0.0
        return Str(int64_t(v));
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the end comes from res.ptr. The shortest form of a
    // double takes at most 24 characters, well within the buffer.
    return std::string(buf, res.ptr);
}

std::string Str(int64_t v) { return std::to_string(v); }

double Val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::string_view t = s.substr(i);
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'h' || t[1] == 'H')) {
        uint64_t v = 0;
        // Reads up to the first character that is not a hexadecimal digit, so "&hFFz" gives 255.
        // No digit at all, or a value beyond 64 bits, gives 0.
        auto res = std::from_chars(t.data() + 2, t.data() + t.size(), v, 16);
        return res.ec == std::errc() ? double(v) : 0.0;
    }
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!t.empty() && t[0] == '+') t = t.substr(1);
    double v = 0;
    // The parse ignores the locale, so the decimal sign is a point, and it stops at the first
    // character that doesn't fit: "12abc" gives 12. A value out of range, such as "1e999", gives
    // 0.
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec != std::errc()) return 0.0;
    return v;
}

std::string Chr(uint32_t cp) {
    std::string out;
    // Surrogates and values above 0x10FFFF have no UTF-8 form. Replacing them here keeps the
    // output valid for any input.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

std::vector<uint32_t> ToCodepoints(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        int extra;
        // The high bits of the first byte give the number of continuation bytes, and the mask
        // keeps its payload bits. A byte that can't begin a character yields one U+FFFD.
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The bounds test must come first, as it stops a sequence cut off by the end of the
            // text from reading past it.
            if (i + size_t(k) >= s.size() || !isCont(static_cast<unsigned char>(s[i + size_t(k)]))) { ok = false; break; }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        }
        // Skips only the first byte of a broken sequence, so a good character behind it survives:
        // C3 41 gives U+FFFD and then "A".
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

std::string FromCodepoints(const std::vector<uint32_t>& cps) {
    std::string out;
    out.reserve(cps.size());
    for (uint32_t cp : cps) out += Chr(cp);
    return out;
}

uint32_t Asc(std::string_view s) {
    if (s.empty()) return 0;
    size_t n = ByteOffset(s, 1);
    // Decodes just the bytes of the first character and not the whole text.
    auto cps = ToCodepoints(s.substr(0, n));
    return cps.empty() ? 0 : cps[0];
}

// Decoding turns broken sequences into U+FFFD, and Chr does the same for surrogate values that the
// decoder lets through.
std::string ValidUtf8(std::string_view s) { return FromCodepoints(ToCodepoints(s)); }

std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view repl) {
    // An empty find would match at every position without moving pos on, and the loop would never
    // end.
    if (find.empty()) return std::string(s);
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t p = s.find(find, pos);
        if (p == std::string::npos) break;
        out.append(s.substr(pos, p - pos));
        out.append(repl);
        // Searching resumes behind the match in the source, so inserted text is not searched
        // again: replacing "a" with "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba".
        pos = p + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view sep) {
    std::vector<std::string> out;
    if (sep.empty()) {
        out.emplace_back(s);
        return out;
    }
    size_t pos = 0;
    while (true) {
        size_t p = s.find(sep, pos);
        if (p == std::string::npos) break;
        out.emplace_back(s.substr(pos, p - pos));
        pos = p + sep.size();
    }
    // The piece after the last separator is added even when empty, so there is one piece more than
    // separators: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    out.emplace_back(s.substr(pos));
    return out;
}

std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    // Only these four ASCII characters count as blank. They never occur inside a multi-byte
    // character, so trimming bytes can't split one; a no-break space stays.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (a < b && blank(s[a])) ++a;
    while (b > a && blank(s[b - 1])) --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace plat
