/*
 * Answers which version is running: the numbers set for a test when there are some, else the
 * build's own, read anew at each call. The short text goes through the same choice, so it follows
 * a pretended version too.
 */
#include "app/globAppVersion.h"

#include <optional>

#include "platform/gui/Application.h"
#include "platform/base/Strings.h"

namespace globApp {

namespace {
// The build's version numbers (the project version).
VersionNumbers buildVersion() {
    return {plat::Application::MajorVersion(), plat::Application::MinorVersion(), plat::Application::BugVersion()};
}
std::optional<VersionNumbers> gPretended;

}  // namespace

VersionNumbers runningVersion() { return gPretended ? *gPretended : buildVersion(); }
void setRunningVersionForTesting(const VersionNumbers& numbers) { gPretended = numbers; }
void resetRunningVersion() { gPretended.reset(); }

std::string shortVersion() { return versionText(runningVersion()); }

}  // namespace globApp
