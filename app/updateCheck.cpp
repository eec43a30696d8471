/*
 * Decides whether the program may ask the web for a newer version, starts that request and serves
 * the two Help commands. At start-up, startAutoCheckUpdate weighs the computer's settings, the
 * addresses, the preferences folder, the switch file and the network in turn, then hands over to
 * vChecker, which sends through dlManager. That pass also sets fileFlagNoWebCheck, which the Help
 * switch needs before it can change anything. makeUpdateClient must have run before a request,
 * since the checker gives up without a client.
 */
#include "app/updateCheck.h"

#include <cctype>
#include <fstream>

#include "app/globVersionUp.h"
#include "app/prefsFolder.h"
#include "canvas/ui.h"
#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "platform/net/Network.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelTexts.h"

namespace globApp {

downloadManagerRef dlManager;
versionCheckerRef vChecker;
std::optional<plat::FolderItem> fileFlagNoWebCheck;
int32_t AutoCheckOnce = 0;
std::function<void(bool)> setAutoVerifyCheckMark;

namespace {

std::string trimmed(const std::string& s) {
    // The casts matter because isspace is undefined for a negative char. On an all-blank string b
    // reaches e, and the result is empty.
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string lowered(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWith(const std::string& s, const std::string& end) {
    // The size test comes first, as the subtraction would wrap around for a shorter s.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Reads the file afresh at each call, so an edit counts from the next one. A missing file skips
// the loop, leaves value empty and so answers false.
bool machineAllowsAutoCheck() {
    std::optional<plat::FolderItem> folder = plat::FolderItem::machineSettingsFolder();
    if (!folder) return true;
    std::ifstream in(folder->Child(kMachineUpdateSettingsFileName).path());
    std::string line, value;
    // The last line of the key counts; "#" starts a comment line.
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        // Without the npos test, a bare "automatic-check" would pass as a key, and eq + 1 would
        // wrap to 0 and make the whole line the value.
        if (eq == std::string::npos || lowered(trimmed(line.substr(0, eq))) != "automatic-check") continue;
        value = lowered(trimmed(line.substr(eq + 1)));
    }
    // "Automatic-Check = ON" gives true; "automatic-check = on # note" gives false, since a
    // trailing remark stays in the value.
    return value == "on";
}

bool isPlaceholderAddress(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find_first_of("/?#:", start);
    std::string host = lowered(url.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (const size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    while (!host.empty() && host.back() == '.') host.pop_back();
    if (host.empty()) return true;
    for (const char* domain : {"example.org", "example.com", "example.net"})
        if (host == domain || endsWith(host, std::string(".") + domain)) return true;
    for (const char* tld : {"example", "test", "invalid", "localhost"})
        if (host == tld || endsWith(host, std::string(".") + tld)) return true;
    return false;
}

bool updateAddressesArePlaceholders() {
    // One placeholder of the two is enough to stop the check.
    return isPlaceholderAddress(globDrel::MU("RecentVersionWEB")) || isPlaceholderAddress(globDrel::MU("RecentAppURL"));
}

std::vector<std::string> placeholderMenuItems() {
    std::vector<std::string> names;
    if (isPlaceholderAddress(globDrel::MU("makerURL"))) names.push_back("HelpGoWeb");
    if (isPlaceholderAddress(globDrel::MU("JuxURL"))) names.push_back("HelpGoWebJux");
    if (updateAddressesArePlaceholders()) {
        names.push_back("HelpAutoVerifyUpdate");
        names.push_back("HelpUpdateSoftware");
    }
    return names;
}

void makeUpdateClient() {
    if (!dlManager) dlManager = downloadManager::make();
}

// Replaces an existing checker, and with it the phase and any answer it stood for, so callers here
// test vChecker first.
void makeVersionChecker() { vChecker = versionChecker::make(); }

void releaseUpdateCheck() {
    if (dlManager) dlManager->Disconnect();
    dlManager.reset();
    vChecker.reset();
}

void startAutoCheckUpdate() {
    if (AutoCheckOnce <= 0) return;
    // Only the call that brings the counter to 0 goes on: set to 1, the first call runs and later
    // ones return above.
    if (--AutoCheckOnce > 0) return;
    trace::put("start---AutoCheckOnce");
    const double start = plat::Microseconds();
    std::optional<plat::FolderItem> folder = prefs::myPreferencesFolder();
    if (!machineAllowsAutoCheck()) {
        if (folder) fileFlagNoWebCheck = folder->Child(kNoAutoCheckFileName);
        else fileFlagNoWebCheck.reset();
        trace::put("The computer is set: 'NOT to autoCheck' for Updates, for every account");
        enableAutoCheckUpdate();
    } else if (updateAddressesArePlaceholders()) {
        fileFlagNoWebCheck.reset();
        trace::put("The update addresses are placeholders: no check for updates");
    } else if (!folder) {
        fileFlagNoWebCheck.reset();
        trace::put("Can't get to pref folder...?");
    } else {
        fileFlagNoWebCheck = folder->Child(kNoAutoCheckFileName);
        // The file's existence alone switches the check off; its content is not read.
        if (fileFlagNoWebCheck->Exists()) {
            trace::put("The APP is set: 'NOT to autoCheck' for Updates");
        } else if (plat::Network::IsConnected()) {
            trace::put(".> .> .> start asyncro web check for update available...");
            if (!vChecker) makeVersionChecker();
            vChecker->readVersionFromSite(false);
        } else {
            trace::put("The system.Network Is NOT Connected");
        }
        enableAutoCheckUpdate();
    }
    trace::put("end---AutoCheckOnce LAG: " + plat::Str((plat::Microseconds() - start) / 1e6) + " s");
}

void enableAutoCheckUpdate() {
    // A nil switch file does not count as off; the computer's setting then decides alone.
    bool switchedOff = !machineAllowsAutoCheck() || (fileFlagNoWebCheck && fileFlagNoWebCheck->Exists());
    if (!setAutoVerifyCheckMark) return;
    setAutoVerifyCheckMark(!switchedOff);
}

bool HelpAutoVerifyUpdate_Action() {
    if (!machineAllowsAutoCheck()) {
        trace::put("The computer is set: 'NOT to autoCheck' for Updates, for every account");
    } else if (!fileFlagNoWebCheck) {
        trace::put("oups! fileFlagNoWebCheck = NIL!!!!!");
    } else if (fileFlagNoWebCheck->Exists()) {
        fileFlagNoWebCheck->Delete();
    } else if (auto stream = fileFlagNoWebCheck->CreateTextFile()) {
        stream->Write("no");
        stream->Close();
    }
    // The mark is worked out again from the disk, so it stays right when creating or deleting the
    // file failed.
    enableAutoCheckUpdate();
    return true;
}

bool HelpUpdateSoftware_Action() {
    if (!vChecker) makeVersionChecker();
    // This second reference keeps the checker alive through the calls below, even if vChecker is
    // reset meanwhile.
    versionCheckerRef checker = vChecker;
    switch (checker->currentPhase()) {
    case versionChecker::kPhaseWaiting:
        ui::beepError();
        trace::put("We are still waiting for a web answer!");
        break;
    // The answer already received is shown again, without a new request.
    case versionChecker::kPhaseAnswered:
        globVersionUp::askForUpgrade(true);
        break;
    default:
        // Never asked yet, or the last request failed: ask (again).
        trace::put("we must first make a quick Peek if there is a useful update...");
        checker->readVersionFromSite(true);
        break;
    }
    return true;
}

}  // namespace globApp
