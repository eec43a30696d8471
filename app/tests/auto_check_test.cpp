// The automatic update check at start-up, its switch file in the preferences
// folder and the Help item that toggles it.
#include "UpdateCheckFixture.h"

#include "app/drelMenubar.h"
#include "app/prefsFolder.h"
#include "platform/base/Strings.h"

namespace updateTest {
namespace {

// Adds nothing to the bench; it gives these tests a suite name of their own for the instantiation
// that follows.
class AutoCheck : public UpdateCheckBench {};

// The generator replaces the index at the end of a test's name, so a failure reads /English or
// /French instead of /0 or /1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AutoCheck, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

// The beginnings of the lines that matter here; other trace lines are passed over. A run of the
// check gives three of them: the start, one line for what was decided, and the end with its lag.
// Finding exactly three therefore shows that a single decision was traced.
const std::vector<std::string> kAutoCheckLines = {"start---AutoCheckOnce", "Can't get to pref folder",
                                                  "fileFlagNoWebCheck",    "The APP is set",
                                                  ".> .> .>",              "The system.Network",
                                                  "The computer is set",   "The update addresses",
                                                  "end---AutoCheckOnce LAG: "};

// Reads the seconds out of the closing line: "end---AutoCheckOnce LAG: 0.01 s" gives 0.01. The
// prefix and the unit are checked with EXPECT because the function returns a value, so a wrong
// line is reported and the test goes on.
double lagSeconds(const std::string& line) {
    const std::string prefix = "end---AutoCheckOnce LAG: ";
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 2), " s") << line;
    return plat::Val(line.substr(prefix.size()));
}

// The first call uses up AutoCheckOnce, going from 1 to 0, and sends one request. The three later
// calls must do nothing at all, not even trace their start.
TEST_P(AutoCheck, TheAutomaticCheckRunsOncePerRun) {
    // The bench runs as version 1.0.0, so this answer means up to date. The line end after the
    // number must not make it look like another version.
    server.setAnswer(200, "1.0.0\r\n");
    // Checked beforehand, so that finding the folder later proves that the call made it.
    EXPECT_FALSE(std::filesystem::exists(prefsFolder()));
    globApp::AutoCheckOnce = 1;
    globApp::startAutoCheckUpdate();
    // The call returns while the request is still under way; the start-up does not wait for the
    // server.
    EXPECT_EQ(phase(), versionChecker::kPhaseWaiting);
    std::vector<std::string> lines = traces.starting(kAutoCheckLines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "start---AutoCheckOnce");
    EXPECT_EQ(lines[1], ".> .> .> start asyncro web check for update available...");
    // The lag is the time spent inside the call and not the time to the answer, hence the tight
    // limit.
    EXPECT_LT(lagSeconds(lines[2]), 0.05);
    // The first call made the preferences folder, named for the language's application name.
    EXPECT_TRUE(std::filesystem::is_directory(prefsFolder()));
    EXPECT_EQ(prefsFolder().filename(), inLanguage("Jux! Writing prefs", "Jux! Durizi prefs"));
    ASSERT_TRUE(globApp::fileFlagNoWebCheck);
    // The item is set even though no such file exists yet: it names the place where the switch
    // file would be, and only the file's existence turns the check off.
    EXPECT_EQ(globApp::fileFlagNoWebCheck->path(), prefsFolder() / "autoupdate.not");
    EXPECT_EQ(checkMark, std::optional<bool>(true));

    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(boxes().empty());  // up to date, not asked: nothing shown
    traces.rows.clear();
    for (int i = 0; i < 3; ++i) globApp::startAutoCheckUpdate();
    // Gives a request sent by mistake the time to reach the server before the count is compared.
    plat::testing::runEventLoopFor(30);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(traces.rows.empty());
    EXPECT_EQ(globApp::AutoCheckOnce, 0);
}

// Either reason must stop the check before a request is made. The empty file counts as much as the
// one holding "no", since its existence decides. The check mark shows the account's switch and not
// the network, so it stays on in the last case.
TEST_P(AutoCheck, TheSwitchFileOrNoNetworkKeepsTheAutomaticCheckQuiet) {
    struct Case {
        const char* flagContent;  // nullptr: no switch file
        bool network;
        const char* line;
        bool checkMark;
    } cases[] = {
        {"no", true, "The APP is set: 'NOT to autoCheck' for Updates", false},
        {"", true, "The APP is set: 'NOT to autoCheck' for Updates", false},
        {nullptr, false, "The system.Network Is NOT Connected", true},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directories(prefsFolder());
        // Each case starts without the switch file, and remove does not mind when there is none.
        // The trace rows, the check mark and AutoCheckOnce are also set afresh below, because all
        // cases share one bench.
        std::filesystem::remove(prefsFolder() / "autoupdate.not");
        if (c.flagContent) std::ofstream(prefsFolder() / "autoupdate.not") << c.flagContent;
        connected = c.network;
        traces.rows.clear();
        checkMark.reset();
        globApp::AutoCheckOnce = 1;
        globApp::startAutoCheckUpdate();
        std::vector<std::string> lines = traces.starting(kAutoCheckLines);
        ASSERT_EQ(lines.size(), 3u) << c.line;
        EXPECT_EQ(lines[0], "start---AutoCheckOnce");
        EXPECT_EQ(lines[1], c.line);
        EXPECT_LT(lagSeconds(lines[2]), 0.05);
        // Idle, and not merely finished: no request was begun. This also lets the next case use
        // the same checker.
        EXPECT_EQ(phase(), versionChecker::kPhaseIdle) << c.line;
        EXPECT_EQ(checkMark, std::optional<bool>(c.checkMark)) << c.line;
        plat::testing::runEventLoopFor(20);
        EXPECT_EQ(server.requestCount(), 0) << c.line;
        EXPECT_TRUE(boxes().empty()) << c.line;
    }
}

// With no preferences folder there is no place for the switch file, so the account's choice cannot
// be known and the check stays quiet instead of asking.
TEST_P(AutoCheck, WithoutAPreferencesFolderNoRequestIsSentAndTheToggleOnlyTraces) {
    // A plain file where the configuration folder should be: nothing can be made in it.
    std::filesystem::path blocker = folders.preferences() / "not a folder";
    std::ofstream(blocker) << "x";
    // The preferences now lead to a plain file, and a folder cannot be made inside a file. The
    // lookup therefore fails whatever rights the user running the tests has.
    plat::FolderItem::overridePreferencesFolder(blocker);
    EXPECT_FALSE(prefs::myPreferencesFolder());
    globApp::AutoCheckOnce = 1;
    globApp::startAutoCheckUpdate();
    std::vector<std::string> lines = traces.starting(kAutoCheckLines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Can't get to pref folder...?");
    EXPECT_FALSE(globApp::fileFlagNoWebCheck);
    EXPECT_FALSE(checkMark);  // left as the menu bar made it
    EXPECT_EQ(phase(), versionChecker::kPhaseIdle);

    // The command still counts as handled. With nowhere to write the switch, it leaves a trace
    // line and sets the mark to on.
    EXPECT_TRUE(globApp::HelpAutoVerifyUpdate_Action());
    EXPECT_TRUE(traces.has("oups! fileFlagNoWebCheck = NIL!!!!!"));
    EXPECT_EQ(checkMark, std::optional<bool>(true));
    // Leads the preferences back to the bench's scratch folder.
    plat::FolderItem::overridePreferencesFolder(folders.preferences());
}

// The toggle works on the file alone: the first use writes it and turns the mark off, the second
// deletes it and turns the mark on. The check already made in this run keeps its result.
TEST_P(AutoCheck, TheToggleWritesAndDeletesTheSwitchFileAndTheRunGoesOn) {
    server.setAnswer(200, "1.0.0");
    globApp::AutoCheckOnce = 1;
    globApp::startAutoCheckUpdate();
    // The first check has to be over, so that the count and the phase at the end can only change
    // through the toggles.
    ASSERT_TRUE(settle());
    ASSERT_EQ(checkMark, std::optional<bool>(true));
    const std::filesystem::path flag = prefsFolder() / "autoupdate.not";

    EXPECT_TRUE(globApp::HelpAutoVerifyUpdate_Action());
    EXPECT_EQ(readFile(flag), "no");
    // Two bytes on disk: just the word, with no line end after it.
    EXPECT_EQ(std::filesystem::file_size(flag), 2u);
    EXPECT_EQ(checkMark, std::optional<bool>(false));

    EXPECT_TRUE(globApp::HelpAutoVerifyUpdate_Action());
    EXPECT_FALSE(std::filesystem::exists(flag));
    EXPECT_EQ(checkMark, std::optional<bool>(true));

    // Neither toggle started or stopped anything in this run.
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(server.requestCount(), 1);
    // Still the answer of the first check; the toggles did not put the checker back to idle.
    EXPECT_EQ(phase(), versionChecker::kPhaseAnswered);
    EXPECT_TRUE(boxes().empty());
}

// An installed program asks by itself only when its computer's
// administrator says "on" in the machine settings; then the account's own
// switch decides. Any other setting, or none, keeps every account quiet, and
// the account's toggle changes nothing.
TEST_P(AutoCheck, TheComputersSettingKeepsEveryAccountQuietUnlessItSaysOn) {
    // The same version as the running one, so a case that asks gets a plain "up to date" answer.
    server.setAnswer(200, "1.0.0");
    const std::filesystem::path etc = folders.preferences().parent_path() / "etc-juxzerore";
    // Only the value on, in any case and with spaces around the equals sign, allows the check:
    // "automatic-check = ON" asks, while "yes" or a line without the equals sign does not. A line
    // with on followed by one with off stays quiet. The fifth row has the computer saying on and
    // the account's own switch saying no, and the account wins.
    struct Case {
        const char* machine;  // nullptr: no file; "-": not installed (no settings folder)
        bool userSwitchOff;
        bool asks;
    } cases[] = {
        {"-", false, true},
        {nullptr, false, false},
        {"# the packages' own\nautomatic-check=off\n", false, false},
        {"automatic-check = ON\n", false, true},
        {"automatic-check=on\n", true, false},
        {"automatic-check=on\nautomatic-check=off\n", false, false},
        {"automatic-check=yes\n", false, false},
        {"automatic-check on\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine ? c.machine : "no file");
        // Emptied for each case, so that the settings file of the one before cannot answer for a
        // case that has none.
        std::filesystem::remove_all(etc);
        std::filesystem::create_directories(etc);
        // The null test comes first here and in the lines below, because a std::string may not be
        // made from a null pointer.
        if (c.machine && std::string(c.machine) == "-") plat::FolderItem::overrideMachineSettingsFolder(std::nullopt);
        else plat::FolderItem::overrideMachineSettingsFolder(etc);
        if (c.machine && std::string(c.machine) != "-") std::ofstream(etc / "updates.conf") << c.machine;
        std::filesystem::create_directories(prefsFolder());
        std::filesystem::remove(prefsFolder() / "autoupdate.not");
        if (c.userSwitchOff) std::ofstream(prefsFolder() / "autoupdate.not") << "no";
        // A new checker for each case: one that had already answered would make settle return at
        // once, before the new request was over.
        globApp::releaseUpdateCheck();
        globApp::makeUpdateClient();
        globApp::makeVersionChecker();
        // The server counts over the whole test, so each case compares with the count at its own
        // start.
        const int before = server.requestCount();
        traces.rows.clear();
        checkMark.reset();
        globApp::AutoCheckOnce = 1;
        globApp::startAutoCheckUpdate();
        if (c.asks) {
            ASSERT_TRUE(settle());
        }
        plat::testing::runEventLoopFor(20);
        EXPECT_EQ(server.requestCount() - before, c.asks ? 1 : 0);
        EXPECT_EQ(checkMark, std::optional<bool>(c.asks));
        // The account's switch hides the computer's answer from asks, so a case with that switch
        // is counted as allowed. This holds because the only such row has the computer saying on;
        // a row with both off would need a column of its own.
        EXPECT_EQ(globApp::machineAllowsAutoCheck(), c.asks || c.userSwitchOff);
        if (!globApp::machineAllowsAutoCheck()) {
            EXPECT_TRUE(traces.has("The computer is set: 'NOT to autoCheck' for Updates, for every account"));
            // The account's toggle cannot turn it on.
            EXPECT_TRUE(globApp::HelpAutoVerifyUpdate_Action());
            // The account had no switch file in these cases, so a working toggle would have
            // written one. Here it must write nothing and leave the mark off.
            EXPECT_FALSE(std::filesystem::exists(prefsFolder() / "autoupdate.not"));
            EXPECT_EQ(checkMark, std::optional<bool>(false));
        }
    }
}

// The text table's own addresses are placeholders: the program asks none
// of them, and its Help menu offers neither the visits nor the update items
// (nor a separator left at its end); real addresses keep them all.
TEST_P(AutoCheck, PlaceholderAddressesAreNeverAskedNorOffered) {
    // The two visits and the two update items, looked up by name, so the check is the same in both
    // languages.
    const char* helpItems[] = {"HelpGoWeb", "HelpGoWebJux", "HelpAutoVerifyUpdate", "HelpUpdateSoftware"};
    // The bench points only the two Recent rows at its server. These two get ordinary addresses as
    // well, so that the first half has no placeholder among the four.
    for (const char* key : {"makerURL", "JuxURL"}) globDrel::def(key, "https://www.juxzerore.fr/", "https://www.juxzerore.fr/");
    EXPECT_FALSE(globApp::updateAddressesArePlaceholders());
    {
        // A bar built for this test alone, so that dropping items leaves the application's own bar
        // as it was.
        plat::MenuBarRef bar = drelMenubar::build();
        drelMenubar::dropHelpItems(bar, globApp::placeholderMenuItems());
        for (const char* name : helpItems) EXPECT_TRUE(bar->find(name)) << name;
    }
    // All four rows become placeholders, with a different host for each language. They are the
    // keys the bench saved, so TearDown puts them back.
    for (const char* key : {"RecentVersionWEB", "RecentAppURL", "makerURL", "JuxURL"})
        globDrel::def(key, "https://www.example.org/" + std::string(key), "https://durizi.example.org/" + std::string(key));
    EXPECT_TRUE(globApp::updateAddressesArePlaceholders());
    plat::MenuBarRef bar = drelMenubar::build();
    drelMenubar::dropHelpItems(bar, globApp::placeholderMenuItems());
    for (const char* name : helpItems) EXPECT_FALSE(bar->find(name)) << name;
    plat::MenuItemRef help = bar->child("HelpMenu");
    ASSERT_TRUE(help);
    // With the update items gone, the last item must be a command and not the separator that stood
    // before them.
    EXPECT_EQ(help->item(help->count() - 1)->name(), "AppleAboutMe");
    // Starts at 1 to compare each item with the one before it. Dropping everything between two
    // separators would leave them side by side.
    for (int i = 1; i < help->count(); ++i) {
        EXPECT_FALSE(help->item(i)->isSeparator() && help->item(i - 1)->isSeparator()) << i;
    }

    globApp::AutoCheckOnce = 1;
    globApp::startAutoCheckUpdate();
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(traces.has("The update addresses are placeholders: no check for updates"));
}

TEST(PlaceholderAddresses, ReservedExampleDomainsArePlaceholders) {
    const struct {
        const char* url;
        bool placeholder;
    } cases[] = {
        {"https://www.example.org/recentversion.php", true},
        {"https://durizi.example.org/", true},
        {"http://EXAMPLE.com:8080/x", true},
        {"https://example.net", true},
        {"https://jux.test/", true},
        {"https://user@host.invalid/", true},
        {"https://www.example./", true},
        {"", true},
        {"http://127.0.0.1:4000/recentversion.php", false},
        {"https://www.juxzerore.fr/recentversion.php", false},
        {"https://notexample.org/", false},
        {"https://example.org.jux.fr/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(globApp::isPlaceholderAddress(c.url), c.placeholder) << c.url;
}

// The mark's function may be absent when the check or the toggle runs, so both have to do without
// it, and the switch must still be saved.
TEST_P(AutoCheck, TheCheckMarkNeedsAHelpMenu) {
    globApp::setAutoVerifyCheckMark = nullptr;  // no Help menu yet
    globApp::AutoCheckOnce = 1;
    // Runs before the toggle because it also finds the preferences folder and sets the switch
    // file's item, without which the toggle only traces.
    globApp::startAutoCheckUpdate();
    EXPECT_TRUE(globApp::HelpAutoVerifyUpdate_Action());
    EXPECT_TRUE(std::filesystem::exists(prefsFolder() / "autoupdate.not"));
    // Still empty, and not off: nothing reached the bench's own mark.
    EXPECT_FALSE(checkMark);
}

}  // namespace
}  // namespace updateTest
