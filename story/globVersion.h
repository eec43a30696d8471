#pragma once
// Version numbers: "major.minor.third" texts, their three numbers and their
// integer form major × 10000 + minor × 100 + third (so 1.100.0 and 2.0.0 are
// one and the same), and the document format version this program writes.
//
// Versions come from outside (a story file, the update service): every
// number is read with saturation, so no text can overflow anything.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace globApp {

using VersionNumbers = std::array<int32_t, 3>;

// The document format version, "01.00.00", and its integer form, 10000.
extern const std::string theDocumentFormatVersion;
extern const int32_t docVersionBigInt;

// The leading decimal digits of each of the first three parts of the text cut
// at "."; 0 for a part without digits or a missing part; parts after the
// third are ignored. A number too large for an Integer reads as its largest
// value. "01.00.00" gives 1, 0, 0; "2.0" gives 2, 0, 0; "1.2beta.x" 1, 2, 0.
VersionNumbers versionNumbers(std::string_view version);

// major × 10000 + minor × 100 + third, computed without overflow and kept
// within an Integer (saturating).
int32_t versionInteger(const VersionNumbers& numbers);

// The integer form, with the trace line "CALC_VERSION_2_INTEGER() = " + it.
int32_t calcVersion2Integer(int32_t major, int32_t minor, int32_t third);
int32_t calcVersion2Integer(std::string_view version);

// The three numbers joined by "." ("1.0.0").
std::string versionText(const VersionNumbers& numbers);

}  // namespace globApp
