#pragma once
// Text helpers on UTF-8 std::string. Lengths and positions count Unicode
// characters (code points), never bytes; positions are 1-based as in the
// framework. Comparisons "Text" ignore case (Unicode case folding, so "É" = "é").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Number of characters.
int Len(std::string_view s);
// Byte offset of the character at 0-based index i (s.size() when i >= Len).
size_t ByteOffset(std::string_view s, int i);

std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// From 1-based character position start to the end / n characters long.
// A start below 1 counts as 1.
std::string Mid(std::string_view s, int start);
std::string Mid(std::string_view s, int start, int n);

// 1-based character position of the first occurrence of find at or after
// start, ignoring case; 0 when absent. An empty find gives start (or 0 past the end).
int InStr(std::string_view s, std::string_view find);
int InStr(int start, std::string_view s, std::string_view find);
// The same, case and accents significant (exact bytes).
int InStrExact(int start, std::string_view s, std::string_view find);

std::string CaseFold(std::string_view s);
std::string Lowercase(std::string_view s);
std::string Uppercase(std::string_view s);

// -1, 0 or 1, ignoring case.
int CompareText(std::string_view a, std::string_view b);
bool EqualsText(std::string_view a, std::string_view b);

// The framework's number-to-text form: whole values without a fraction
// ("3", "-2"), others in the shortest form that reads back to the same double.
std::string Str(double v);
std::string Str(int64_t v);
inline std::string Str(int v) { return Str(int64_t(v)); }
inline std::string Str(long long v) { return Str(int64_t(v)); }
inline std::string Str(unsigned v) { return Str(int64_t(v)); }
// Leading number of a text (leading blanks skipped, "&h" hexadecimal accepted);
// 0 when there is none.
double Val(std::string_view s);

// One character from a code point / the code point of the first character (0 for "").
std::string Chr(uint32_t codepoint);
uint32_t Asc(std::string_view s);
std::vector<uint32_t> ToCodepoints(std::string_view s);
std::string FromCodepoints(const std::vector<uint32_t>& cps);
// Replaces invalid UTF-8 sequences with U+FFFD.
std::string ValidUtf8(std::string_view s);

std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view repl);
std::vector<std::string> Split(std::string_view s, std::string_view sep);
std::string Trim(std::string_view s);

}  // namespace plat
