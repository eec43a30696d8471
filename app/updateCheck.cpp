#include "app/updateCheck.h"

#include "app/globVersionUp.h"
#include "app/prefsFolder.h"
#include "canvas/ui.h"
#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "platform/net/Network.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"

namespace globApp {

downloadManagerRef dlManager;
versionCheckerRef vChecker;
std::optional<plat::FolderItem> fileFlagNoWebCheck;
int32_t AutoCheckOnce = 0;
std::function<void(bool)> setAutoVerifyCheckMark;

void makeUpdateClient() {
    if (!dlManager) dlManager = downloadManager::make();
}

void makeVersionChecker() { vChecker = versionChecker::make(); }

void releaseUpdateCheck() {
    if (dlManager) dlManager->Disconnect();
    dlManager.reset();
    vChecker.reset();
}

void startAutoCheckUpdate() {
    if (AutoCheckOnce <= 0) return;
    if (--AutoCheckOnce > 0) return;
    trace::put("start---AutoCheckOnce");
    const double start = plat::Microseconds();
    std::optional<plat::FolderItem> folder = prefs::myPreferencesFolder();
    if (!folder) {
        fileFlagNoWebCheck.reset();
        trace::put("Can't get to pref folder...?");
    } else {
        fileFlagNoWebCheck = folder->Child(kNoAutoCheckFileName);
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
    bool switchedOff = fileFlagNoWebCheck && fileFlagNoWebCheck->Exists();
    if (!setAutoVerifyCheckMark) return;
    setAutoVerifyCheckMark(!switchedOff);
}

bool HelpAutoVerifyUpdate_Action() {
    if (!fileFlagNoWebCheck) {
        trace::put("oups! fileFlagNoWebCheck = NIL!!!!!");
    } else if (fileFlagNoWebCheck->Exists()) {
        fileFlagNoWebCheck->Delete();
    } else if (auto stream = fileFlagNoWebCheck->CreateTextFile()) {
        stream->Write("no");
        stream->Close();
    }
    enableAutoCheckUpdate();
    return true;
}

bool HelpUpdateSoftware_Action() {
    if (!vChecker) makeVersionChecker();
    versionCheckerRef checker = vChecker;
    switch (checker->currentPhase()) {
    case versionChecker::kPhaseWaiting:
        ui::beepError();
        trace::put("We are still waiting for a web answer!");
        break;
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
