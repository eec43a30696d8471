/*
 * Runs the update check against a local server while the global state it touches is saved,
 * replaced and put back. The texts are loaded once for the suite; each test then saves the address
 * rows, redirects two of them and catches the trace before the client and the checker are made. A
 * test sets the server's answer, starts the check through globApp, waits with settle and reads the
 * outcome from the server's count, the trace rows, the boxes and the check mark. TearDown releases
 * the checker first, while the things it reports to are still in place.
 */
#pragma once
// The update check's test bench: the shipped text table with its address rows
// pointed at a server of the test's own on the loopback address, scratch
// preferences and desktop folders, a network double, a recorded quit and
// check mark, and the trace lines caught. Every test runs in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/globAppQuit.h"
#include "app/globAppVersion.h"
#include "app/globVersionUp.h"
#include "app/updateCheck.h"
#include "app/wiring.h"
#include "foundation/trace.h"
#include "platform/io/FolderItem.h"
#include "platform/net/Network.h"
#include "platform/testing/StubHttpServer.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"
#include "fileboxes/helpPdfs.h"

namespace updateTest {

class TraceLines : public trace::ListSink {
public:
    void AddRow(const std::string& text) override { rows.push_back(text); }
    int ListCount() const override { return int(rows.size()); }
    void setScrollPosition(int) override {}
    int Height() const override { return 400; }
    // The lines that begin with one of the prefixes, in order.
    std::vector<std::string> starting(const std::vector<std::string>& prefixes) const {
        // A row counts only if a prefix stands at its very start. The inner break lists a row once
        // even when two prefixes fit it, so the size of the result is a number of rows.
        std::vector<std::string> out;
        for (const std::string& r : rows)
            for (const std::string& p : prefixes)
                if (r.rfind(p, 0) == 0) {
                    out.push_back(r);
                    break;
                }
        return out;
    }
    // Compares the whole line, unlike starting, which is meant for lines that end in a changing
    // value.
    bool has(const std::string& line) const { return std::find(rows.begin(), rows.end(), line) != rows.end(); }
    std::vector<std::string> rows;
};

inline std::string readFile(const std::filesystem::path& p) {
    // A missing file reads as an empty string; check that it exists where the difference matters.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class UpdateCheckBench : public ::testing::TestWithParam<int32_t> {
protected:
    static void SetUpTestSuite() {
        std::string why;
        // The outcome is only kept here. SetUp asserts it, so that each test fails with the reason
        // instead of running without texts.
        loaded = juxStartup::loadTexts(&why);
        loadError = why;
    }

    void SetUp() override {
        ASSERT_TRUE(loaded) << loadError;
        globDrel::theApplicationLanguage = GetParam();
        // Follows the language, because MU gives the text in the current one and this name becomes
        // part of the preferences folder's name.
        globDrel::theApplicationName = globDrel::MU("appName");
        // Both languages' columns are saved, before the lines below overwrite two of the rows. The
        // other two are saved as well because a test may redefine them.
        for (const char* key : {"RecentVersionWEB", "RecentAppURL", "makerURL", "JuxURL"})
            savedRows.push_back({key, globDrel::MU(key, 0), globDrel::MU(key, 1)});
        // The two languages get different paths on the same server, so the path asked for shows
        // which column was used.
        globDrel::def("RecentVersionWEB", server.address("/recentversionEN.php"), server.address("/recentversion.php"));
        globDrel::def("RecentAppURL", server.address("/majZIBB.php"), server.address("/majZIBA.php"));

        previousSink = trace::putplace;
        previousOff = trace::PUTTRACEOFF;
        trace::putplace = &traces;
        trace::PUTTRACEOFF = false;

        // The handler reads connected at each call, so a test can cut the network after SetUp.
        plat::Network::setIsConnectedHandler([this] { return connected; });
        globApp::quitRoutine = [this] { ++quits; };
        globApp::setAutoVerifyCheckMark = [this](bool on) { checkMark = on; };
        globApp::setRunningVersionForTesting({1, 0, 0});
        globVersionUp::hasFolderPDF = false;
        globVersionUp::reset();
        globApp::releaseUpdateCheck();
        globApp::fileFlagNoWebCheck.reset();
        // Zero means no automatic check is due; a test sets 1 just before it calls
        // startAutoCheckUpdate.
        globApp::AutoCheckOnce = 0;
        globApp::makeUpdateClient();
        globApp::makeVersionChecker();
        plat::testing::clearMessageBoxes();
    }

    void TearDown() override {
        globApp::releaseUpdateCheck();
        globApp::fileFlagNoWebCheck.reset();
        globApp::AutoCheckOnce = 0;
        globVersionUp::reset();
        globApp::resetRunningVersion();
        // This hook and the next hold a pointer to the bench and must be gone before it is
        // destroyed.
        globApp::quitRoutine = nullptr;
        globApp::setAutoVerifyCheckMark = nullptr;
        plat::Network::setIsConnectedHandler({});
        globVersionUp::hasFolderPDF = false;
        // traces is a member of the bench, so the global pointer to it has to be replaced before
        // the bench goes.
        trace::putplace = previousSink;
        trace::PUTTRACEOFF = previousOff;
        for (const auto& row : savedRows) globDrel::def(row[0], row[1], row[2]);
        // Undoes the override made by the test of the computer's setting.
        plat::FolderItem::restoreMachineSettingsFolder();
        globDrel::theApplicationLanguage = 0;
        plat::testing::clearMessageBoxes();
    }

    bool english() const { return GetParam() == 0; }
    const char* inLanguage(const char* en, const char* fr) const { return english() ? en : fr; }

    int32_t phase() const { return globApp::vChecker->currentPhase(); }
    // Runs the event loop until the request under way has ended.
    bool settle(int timeoutMs = 5000) {
        // The wait ends in any phase but waiting. An idle checker therefore ends it at once, and
        // the result alone does not prove that a request was sent.
        return plat::testing::runEventLoopUntil([this] { return phase() != versionChecker::kPhaseWaiting; },
                                                timeoutMs);
    }
    std::vector<plat::MessageBoxRequest>& boxes() { return plat::testing::shownMessageBoxes(); }
    std::vector<std::string>& urls() { return plat::testing::shownURLs(); }
    std::filesystem::path prefsFolder() const {
        return folders.preferences() / (globDrel::MU("appName") + " prefs");
    }
    std::string pagePath() const { return inLanguage("/recentversionEN.php", "/recentversion.php"); }

    static inline bool loaded = false;
    static inline std::string loadError;

    plat::testing::StubHttpServer server;
    plat::testing::ScratchUserFolders folders;
    TraceLines traces;
    bool connected = true;
    int quits = 0;
    // Empty until the program sets the mark, which keeps "never set" apart from "set to off".
    std::optional<bool> checkMark;

private:
    std::vector<std::array<std::string, 3>> savedRows;
    trace::ListSink* previousSink = nullptr;
    bool previousOff = false;
};

}  // namespace updateTest
