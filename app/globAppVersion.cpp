#include "app/globAppVersion.h"

#include <optional>

#include "platform/Strings.h"

// The build's version numbers come from app/CMakeLists.txt.
#ifndef JUX_VERSION_MAJOR
#error "JUX_VERSION_MAJOR, JUX_VERSION_MINOR and JUX_VERSION_BUG are set by the build"
#endif

namespace globApp {

namespace {
constexpr VersionNumbers kBuildVersion = {JUX_VERSION_MAJOR, JUX_VERSION_MINOR, JUX_VERSION_BUG};
std::optional<VersionNumbers> gPretended;

}  // namespace

VersionNumbers runningVersion() { return gPretended ? *gPretended : kBuildVersion; }
void setRunningVersionForTesting(const VersionNumbers& numbers) { gPretended = numbers; }
void resetRunningVersion() { gPretended.reset(); }

std::string shortVersion() { return versionText(runningVersion()); }

}  // namespace globApp
