#pragma once
// The version of the running application (the build's MajorVersion,
// MinorVersion and BugVersion); the version numbers themselves are
// story/globVersion.h.
#include "story/globVersion.h"

namespace globApp {

// The running application's version: MajorVersion, MinorVersion, BugVersion
// of the build; tests may pretend another.
VersionNumbers runningVersion();
void setRunningVersionForTesting(const VersionNumbers& numbers);
void resetRunningVersion();
// The three numbers joined by "." ("1.0.0"): the application's ShortVersion.
std::string shortVersion();

}  // namespace globApp
