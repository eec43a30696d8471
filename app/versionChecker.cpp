/*
 * Sends the version request and turns the client's callbacks into a phase that the Help command
 * reads to choose between waiting, showing the answer and asking again. readVersionFromSite passes
 * the checker itself as the receiver, so the instance must be owned by a shared_ptr, as make()
 * provides. The sorry flag is kept from the request until its outcome, where it decides what the
 * user is told.
 */
#include "app/versionChecker.h"

#include "app/globAppVersion.h"
#include "app/globVersionUp.h"
#include "app/updateCheck.h"
#include "foundation/trace.h"
#include "platform/gui/MessageBox.h"
#include "platform/net/Network.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"

using globDrel::MU;

void versionChecker::readVersionFromSite(bool sorry) {
    if (!plat::Network::IsConnected()) {
        plat::MsgBox(MU("noNetwork"));
        return;
    }
    if (!globApp::dlManager) {
        trace::put("no download manager: the update check cannot ask");
        return;
    }
    // The running version is three numbers: nothing in it needs escaping.
    std::string address = MU("RecentVersionWEB") + "?P=" + globApp::kPlatformName + "&V=" + globApp::shortVersion();
    // Stored before the request goes out, because the callbacks read it.
    sorryWindowDisplay = sorry;
    globApp::dlManager->Yield = true;
    globApp::dlManager->downloadThis(shared_from_this(), address);
    inProcess_0not_1progress_2finish = kPhaseWaiting;
}

void versionChecker::downloadComplete(const std::string&, const std::string& content, int32_t httpStatus) {
    if (httpStatus >= 300) {
        inProcess_0not_1progress_2finish = kPhaseFailed;
        trace::put("ERREUR DE TRANSFERT: http status code = " + plat::Str(int64_t(httpStatus)));
        return;
    }
    globVersionUp::takeAnswer(content);
    trace::put("The recent version that was found on web site : " + globVersionUp::recentVersionNo);
    // Set before the dialog opens, so currentPhase already says answered while it shows.
    inProcess_0not_1progress_2finish = kPhaseAnswered;
    // Held for the dialog: the flag is cleared once it is closed.
    auto self = shared_from_this();
    globVersionUp::askForUpgrade(sorryWindowDisplay);
    sorryWindowDisplay = false;
}

void versionChecker::downloadProgress(int32_t, int32_t, const std::string&) {}

void versionChecker::error(int32_t code) {
    // A 404 on a user's request shows "(#404)" after the text; codes below 300 and automatic
    // checks fail without a message.
    if (code >= 300 && sorryWindowDisplay) {
        plat::MsgBox(MU("badNetwork") + " (#" + plat::Str(int64_t(code)) + ")");
        sorryWindowDisplay = false;
    }
    inProcess_0not_1progress_2finish = kPhaseFailed;
}
