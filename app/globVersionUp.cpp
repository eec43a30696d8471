/*
 * Keeps the update service's answer in globals and turns it into one of three dialogs. takeAnswer
 * comes first, filling the version and its description; askForUpgrade then compares that version
 * with the running one. The comparison also stores the three numbers from which the offer's "Yes"
 * builds the download address. Cutting the answer and listing the description both yield to the
 * event loop, so other work can run between two lines.
 */
#include "app/globVersionUp.h"

#include "app/globAppQuit.h"
#include "app/globAppVersion.h"
#include "app/updateCheck.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/MessageBox.h"
#include "platform/net/ShowURL.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelTexts.h"

using globDrel::MU;

namespace globVersionUp {

bool hasFolderPDF = false;
std::string recentVersionNo;
std::vector<std::string> recentVersionDescr;
int32_t newMajorVersion = 0;
int32_t newMinorVersion = 0;
int32_t newBugVersion = 0;

namespace {

// The byte count is a cheap first test: a line of at most 200 bytes cannot exceed 200 characters.
// Only a longer one is cut by plat::Left.
std::string kept(std::string_view line) {
    if (line.size() <= size_t(kMaxLineCharacters)) return std::string(line);  // bytes >= characters
    return plat::Left(line, kMaxLineCharacters);
}

std::string numberText(int32_t n) { return plat::Str(int64_t(n)); }

plat::MessageBoxRequest dialog(const std::string& title, plat::MessageBoxIcon icon) {
    plat::MessageBoxRequest r;
    r.title = title;
    r.icon = icon;
    r.buttons = {MU("OK")};
    return r;
}

void showUpToDate(const std::string& running) {
    plat::MessageBoxRequest r = dialog(MU("wantToUpApp1") + recentVersionNo, plat::MessageBoxIcon::Note);
    r.text = MU("wantToUpApp3") + running;
    r.explanation = MU("wantToUpApp5");
    plat::ShowMessageBox(r);
}

void showInstaller() {
    plat::MessageBoxRequest r = dialog(MU("scolwantToUpApp1") + recentVersionNo, plat::MessageBoxIcon::Caution);
    r.text = MU("scolwantToUpApp2") + recentVersionNo;
    r.explanation = MU("scolwantToUpApp3") + plat::EndOfLine + MU("RecentAppURL");
    plat::ShowMessageBox(r);
}

void showOffer(const std::string& running) {
    plat::MessageBoxRequest r = dialog(MU("wantToUpApp1") + recentVersionNo, plat::MessageBoxIcon::Caution);
    r.buttons = {MU("bYes"), MU("bNotNow")};
    r.defaultButton = 0;
    r.cancelButton = 1;
    r.text = MU("wantToUpApp2") + recentVersionNo + MU("wantToUpApp2b");
    r.explanation = MU("wantToUpApp3") + running + plat::EndOfLine + MU("wantToUpApp4") + plat::EndOfLine;
    for (const std::string& line : recentVersionDescr) {
        r.explanation += "   " + line + plat::EndOfLine;
        plat::yieldToEventLoop();
    }
    // Button 0 is "Yes"; any other answer leaves before the page opens and the application quits.
    if (plat::ShowMessageBox(r) != 0) return;
    // Only a page opens in the browser: nothing is downloaded or run here.
    plat::ShowURL(downloadAddress());
    globApp::Quit();
}

}  // namespace

void takeAnswer(const std::string& content) {
    const std::string text = plat::ValidUtf8(content);
    std::string_view end = text.find("\r\n") != std::string::npos ? "\r\n"
                           : text.find('\n') != std::string::npos ? "\n"
                                                                  : "\r";
    // The old answer goes first, so a shorter description leaves no lines of the previous one
    // behind.
    recentVersionNo.clear();
    recentVersionDescr.clear();
    size_t start = 0;
    for (int index = 0;; ++index) {
        size_t at = text.find(end, start);
        std::string_view line = std::string_view(text).substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (index == 0) recentVersionNo = kept(line);
        else recentVersionDescr.push_back(kept(line));
        plat::yieldToEventLoop();
        // The limit is tested after the line is kept, so the version and at most 40 description
        // lines are read. A final line end still yields an empty line: "1.2.0\nFaster\n" gives the
        // version "1.2.0" and the description lines "Faster" and "".
        if (at == std::string::npos || int(recentVersionDescr.size()) >= kMaxDescriptionLines) break;
        start = at + end.size();
    }
}

bool isVersionRecent(const std::string& version) {
    // Without an answer there is nothing to compare; the three numbers keep their earlier values.
    if (version.empty()) return true;
    globApp::VersionNumbers remote = globApp::versionNumbers(version);
    newMajorVersion = remote[0];
    newMinorVersion = remote[1];
    newBugVersion = remote[2];
    globApp::VersionNumbers local = globApp::runningVersion();
    trace::put("---is recent version no------??");
    trace::put("REMOTE available version: " + version);
    trace::put("here:                   : " + globApp::versionText(local));
    trace::put("");
    // Only a strictly smaller integer counts as too old, so an equal version is recent.
    if (globApp::versionInteger(local) < globApp::versionInteger(remote)) {
        trace::put("...nous avons donc une TROP vieille version ?!?!");
        return false;
    }
    return true;
}

void askForUpgrade(bool sorryWindowDisplay) {
    const std::string running = globApp::shortVersion();
    // This call does more than compare: it sets the numbers that downloadAddress reads, so it has
    // to run before showOffer. sorryWindowDisplay silences only the up-to-date dialog; a newer
    // version is shown either way.
    if (isVersionRecent(recentVersionNo)) {
        trace::put("No need of update the application");
        if (sorryWindowDisplay) showUpToDate(running);
    } else if (hasFolderPDF) {
        showInstaller();
    } else {
        showOffer(running);
    }
}

std::string downloadAddress() {
    // The numbers are joined without a separator: 1, 2 and 0 are written "120".
    return MU("RecentAppURL") + "?REQ=" + MU("PreAppName") + numberText(newMajorVersion) +
           numberText(newMinorVersion) + numberText(newBugVersion) + "&P=" + globApp::kPlatformName;
}

void reset() {
    recentVersionNo.clear();
    recentVersionDescr.clear();
    newMajorVersion = newMinorVersion = newBugVersion = 0;
}

}  // namespace globVersionUp
