#pragma once
// Version numbers: "major.minor.third" texts, their three numbers and their
// integer form major × 10000 + minor × 100 + third (so 1.100.0 and 2.0.0 are
// one and the same), and the version of the running application.
//
// Versions come from outside (a story file, the update service): every
// number is read with saturation, so no text can overflow anything.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace globApp {

using VersionNumbers = std::array<int32_t, 3>;

// The leading decimal digits of each of the first three parts of the text cut
// at "."; 0 for a part without digits or a missing part; parts after the
// third are ignored. A number too large for an Integer reads as its largest
// value. "01.00.00" gives 1, 0, 0; "2.0" gives 2, 0, 0; "1.2beta.x" 1, 2, 0.
VersionNumbers versionNumbers(std::string_view version);

// major × 10000 + minor × 100 + third, computed without overflow and kept
// within an Integer (saturating).
int32_t versionInteger(const VersionNumbers& numbers);

// The running application's version: MajorVersion, MinorVersion, BugVersion
// of the build; tests may pretend another.
VersionNumbers runningVersion();
void setRunningVersionForTesting(const VersionNumbers& numbers);
void resetRunningVersion();
// The three numbers joined by "." ("1.0.0"): the application's ShortVersion.
std::string shortVersion();
std::string versionText(const VersionNumbers& numbers);

}  // namespace globApp
