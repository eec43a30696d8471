// The update check against a server that the test starts on the loopback
// address: the request, the three dialogs, the download address, failures,
// the time-out, the limits on what a server can put on screen, and the
// phases of the Help item.
#include "UpdateCheckFixture.h"

#include "platform/gui/Beep.h"
#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/HTTPSocket.h"
#include "platform/base/Strings.h"

namespace updateTest {
namespace {

// Each case gives the stub server an answer, starts a check through the Help item or
// readVersionFromSite(false), then lets settle() run the event loop, since the phase is still
// waiting when the call returns. The answer ends up in globVersionUp's static fields and in the
// checker's phase, both shared by later steps, and what the program did is read back from recorded
// boxes, addresses, traces and a count of quits. Replies to dialogs must be queued before the
// dialog can appear. Where only parsing or comparing matters, the cases call globVersionUp or
// downloadComplete directly, with no request.
class UpdateCheck : public UpdateCheckBench {};

INSTANTIATE_TEST_SUITE_P(BothLanguages, UpdateCheck, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

// The size test comes first because the subtraction is unsigned and would wrap around when the
// text is shorter than the ending.
bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST_P(UpdateCheck, ANewerVersionIsOfferedAndYesOpensItsPageAndQuits) {
    server.setAnswer(200, "1.2.3\r\nFix\r\n");
    globApp::HelpUpdateSoftware_Action();
    // The action only sends the request; the answer can't be handled before the event loop runs,
    // so nothing about the dialog may be checked until settle() has returned.
    EXPECT_EQ(phase(), versionChecker::kPhaseWaiting);
    ASSERT_TRUE(settle());
    ASSERT_EQ(server.targets().size(), 1u);
    EXPECT_EQ(server.targets()[0], pagePath() + "?P=Linux&V=1.0.0");
    EXPECT_EQ(phase(), versionChecker::kPhaseAnswered);

    ASSERT_EQ(boxes().size(), 1u);
    const plat::MessageBoxRequest& offer = boxes()[0];
    EXPECT_EQ(offer.title, inLanguage("Software update to 1.2.3", "Mise à jour du logiciel vers 1.2.3"));
    EXPECT_EQ(offer.text, inLanguage("Do you want to download the new version 1.2.3?",
                                     "Voulez-vous télécharger la mise à jour 1.2.3 ?"));
    // The body ends with a line end, so its description is "Fix" and an empty line; each is shown
    // with three spaces before it and a line feed after, hence the last line of spaces alone.
    EXPECT_EQ(offer.explanation,
              inLanguage("You currently have version 1.0.0\nThe new version brings the following fixes and features: \n"
                         "   Fix\n   \n",
                         "Vous avez présentement la version 1.0.0\nCette version offre les nouveautés suivantes : \n"
                         "   Fix\n   \n"));
    EXPECT_EQ(offer.icon, plat::MessageBoxIcon::Caution);
    EXPECT_EQ(offer.buttons, (std::vector<std::string>{inLanguage("Yes", "Oui"),
                                                       inLanguage("Another time", "Pas maintenant")}));
    // Buttons count from 0, so cancelling is the same as "Another time".
    EXPECT_EQ(offer.cancelButton, 1);

    // The double pressed Yes: the page opens in the browser and the quit routine runs.
    ASSERT_EQ(urls().size(), 1u);
    // The three numbers are joined without dots, 1.2.3 giving 123, after a page and a prefix that
    // depend on the language.
    EXPECT_EQ(urls()[0], server.address(inLanguage("/majZIBB.php", "/majZIBA.php")) + "?REQ=" +
                             inLanguage("MAJ-JuxWriting-v", "MAJ-JuxZerore-v") + "123&P=Linux");
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(traces.has("The recent version that was found on web site : 1.2.3"));
    EXPECT_FALSE(globApp::vChecker->sorryWindowDisplay);
}

TEST_P(UpdateCheck, AnotherTimeDoesNothingAndTheHelpItemShowsTheAnswerAgain) {
    server.setAnswer(200, "1.2.3\nFix");
    // Reply 1 is the second button, "Another time". It is queued before the check starts because
    // the dialog takes its reply as soon as it shows; with none queued the double presses Yes.
    plat::testing::answerNextMessageBoxes({1});
    globApp::HelpUpdateSoftware_Action();
    ASSERT_TRUE(settle());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(urls().empty());
    EXPECT_EQ(quits, 0);
    // Phase 2: the stored answer again, without a new request.
    plat::testing::answerNextMessageBoxes({1});
    globApp::HelpUpdateSoftware_Action();
    // No settle() is needed here: the stored answer is shown within the call itself.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].explanation, boxes()[0].explanation);
    EXPECT_EQ(server.requestCount(), 1);
}

// The integer form is 10000 times the first number plus 100 times the second plus the third.
// Running 1.2.3 is 10203, so 1.2.10 at 10210 is newer and 1.1.99 at 10199 is not, though a
// comparison of the texts would put 1.2.10 first.
TEST_P(UpdateCheck, VersionsCompareByTheirIntegerForm) {
    struct Case {
        globApp::VersionNumbers running;
        const char* answer;
        // True when the answer's integer form is not above the running one, so equal versions
        // count as recent.
        bool recent;
        const char* digits;  // of the download address, when newer
    } cases[] = {
        {{1, 2, 3}, "1.2.10", false, "1210"},
        {{1, 2, 3}, "1.1.99", true, nullptr},
        {{1, 2, 3}, "1.2.3", true, nullptr},
        {{1, 5, 0}, "2.0", false, "200"},
        {{2, 0, 0}, "1.100.0", true, nullptr},  // the same integer form as 2.0.0
        {{1, 0, 0}, "", true, nullptr},
        {{1, 0, 0}, "99999999999", false, "214748364700"},
        {{1, 0, 0}, "1.0.0.9", true, nullptr},
        {{1, 0, 0}, "1.0.1beta", false, "101"},
        {{1, 0, 0}, "v9.0.0", true, nullptr},  // a part without leading digits counts 0
    };
    for (const Case& c : cases) {
        // The running version and the stored answer are static and outlive a case, so both are set
        // anew before each comparison.
        globApp::setRunningVersionForTesting(c.running);
        globVersionUp::reset();
        EXPECT_EQ(globVersionUp::isVersionRecent(c.answer), c.recent) << c.answer;
        if (c.digits) {
            // The "v" is part of the expected ending so that extra digits in front fail: "v1210"
            // does not match an address ending in "v11210".
            EXPECT_TRUE(endsWith(globVersionUp::downloadAddress(), std::string("v") + c.digits + "&P=Linux"))
                << c.answer << ": " << globVersionUp::downloadAddress();
        }
    }
    // The cases above left their own traces, and the check below compares the whole list, in
    // order, the blank row included.
    traces.rows.clear();
    globApp::setRunningVersionForTesting({1, 2, 3});
    globVersionUp::isVersionRecent("1.2.10");
    EXPECT_EQ(traces.rows, (std::vector<std::string>{"---is recent version no------??",
                                                     "REMOTE available version: 1.2.10",
                                                     "here:                   : 1.2.3", "",
                                                     "...nous avons donc une TROP vieille version ?!?!"}));
}

TEST_P(UpdateCheck, TheAnswerIsCutAtItsKindOfLineEnd) {
    globApp::setRunningVersionForTesting({9, 9, 9});  // every answer recent: no dialog
    struct Case {
        std::string body;
        std::string version;
        // What follows the version line. A line end that closes the body adds an empty last entry,
        // and a body without any line end is all version, with no description.
        std::vector<std::string> description;
    } cases[] = {
        {"1.2.3\r\nA\r\nB", "1.2.3", {"A", "B"}},
        {"1.2.3\nA\n", "1.2.3", {"A", ""}},
        {"1.2.3\rA\rB", "1.2.3", {"A", "B"}},
        {"1.2.3\nA\r\nB\nC", "1.2.3\nA", {"B\nC"}},  // one CR LF: cut there only
        {"1.2.3", "1.2.3", {}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        // The body is handed over as if a request had just succeeded with status 200, so no server
        // or event loop takes part.
        globApp::vChecker->downloadComplete(server.address("/x"), c.body, 200);
        EXPECT_EQ(globVersionUp::recentVersionNo, c.version) << c.body;
        EXPECT_EQ(globVersionUp::recentVersionDescr, c.description) << c.body;
        EXPECT_EQ(phase(), versionChecker::kPhaseAnswered);
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_P(UpdateCheck, TheUpToDateDialogShowsOnlyWhenAsked) {
    server.setAnswer(200, "1.0.0\r\n");
    // False means that the user did not ask, so finding nothing newer leaves only a trace.
    globApp::vChecker->readVersionFromSite(false);  // the automatic path
    ASSERT_TRUE(settle());
    EXPECT_EQ(phase(), versionChecker::kPhaseAnswered);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(traces.has("No need of update the application"));

    // The phase is already answered, so this shows the stored result at once, and the request
    // count below stays at 1.
    globApp::HelpUpdateSoftware_Action();
    ASSERT_EQ(boxes().size(), 1u);
    const plat::MessageBoxRequest& box = boxes()[0];
    EXPECT_EQ(box.icon, plat::MessageBoxIcon::Note);
    EXPECT_EQ(box.title, inLanguage("Software update to 1.0.0", "Mise à jour du logiciel vers 1.0.0"));
    EXPECT_EQ(box.text, inLanguage("You currently have version 1.0.0", "Vous avez présentement la version 1.0.0"));
    EXPECT_EQ(box.explanation,
              inLanguage("No need to update: you already have the most current version available.",
                         "Pas besoin de mettre à jour : vous avez déjà la version la plus récente."));
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(quits, 0);

    // An empty body is no newer version: the title ends with the prefix.
    server.setAnswer(200, "");
    // A new checker is needed to reach the server again: the present one has its answer and would
    // only show it once more.
    globApp::makeVersionChecker();
    globApp::HelpUpdateSoftware_Action();
    ASSERT_TRUE(settle());
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].title, inLanguage("Software update to ", "Mise à jour du logiciel vers "));
}

TEST_P(UpdateCheck, WithTheHelpPdfsTheInstallerDialogShowsAndNothingIsOpened) {
    plat::testing::ScratchAppFolder app;
    std::filesystem::create_directories(app.file("pdf"));
    app.touch("pdf/guide.pdf");
    // The flag is a stored value, so it has to be worked out after the PDF is in place; creating
    // the file does not change it.
    globVersionUp::hasFolderPDF = fileUtils::checkFolderPDF();
    ASSERT_TRUE(globVersionUp::hasFolderPDF);
    server.setAnswer(200, "1.2.3\r\nFix\r\n");
    // A newer version brings up its dialog even on the automatic path; only the up-to-date message
    // waits to be asked for.
    globApp::vChecker->readVersionFromSite(false);
    ASSERT_TRUE(settle());
    ASSERT_EQ(boxes().size(), 1u);
    const plat::MessageBoxRequest& box = boxes()[0];
    EXPECT_EQ(box.icon, plat::MessageBoxIcon::Caution);
    EXPECT_EQ(box.title, inLanguage("Software update to 1.2.3", "Mise à jour du logiciel vers 1.2.3"));
    EXPECT_EQ(box.text, inLanguage("There is a new version of Jux! Writing available: 1.2.3",
                                   "Une nouvelle version de Jux! Durizi est disponible : 1.2.3"));
    // The address is the bare page, without the version query that the Yes button's address
    // carries.
    EXPECT_EQ(box.explanation, std::string(inLanguage("Ask your technician to download the installer.",
                                                      "Demandez à votre technicien de télécharger l'installeur.")) +
                                   "\n" + server.address(inLanguage("/majZIBB.php", "/majZIBA.php")));
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(urls().empty());
    EXPECT_EQ(quits, 0);
}

TEST_P(UpdateCheck, AFailedAnswerIsSilentAndTheHelpItemAsksAgain) {
    struct Case {
        const char* what;
        int status;  // 0: a refused connection
        const char* trace;
    } cases[] = {
        {"404", 404, "ERREUR DE TRANSFERT: http status code = 404"},
        {"301", 301, "ERREUR DE TRANSFERT: http status code = 301"},
        {"refused", 0, "Http Error code:1"},
    };
    for (const Case& c : cases) {
        // A server for each case makes its request count start at 0. In the refused case it is
        // never contacted, which the counts of 0 below confirm.
        plat::testing::StubHttpServer own;
        std::string page = inLanguage("/recentversionEN.php", "/recentversion.php");
        std::string address = c.status ? own.address(page) : plat::testing::StubHttpServer::refusingAddress(page);
        // The page is already chosen for the language, so the same address is passed twice.
        globDrel::def("RecentVersionWEB", address, address);
        own.setAnswer(c.status, "<html>gone</html>");
        // Made after the address is redefined, so that the case starts with a checker that has
        // asked nothing yet.
        globApp::makeVersionChecker();
        plat::testing::clearMessageBoxes();
        traces.rows.clear();

        // Even a check that the user asked for ends without a dialog on these failures; the trace
        // is the only sign of them.
        globApp::HelpUpdateSoftware_Action();
        ASSERT_TRUE(settle()) << c.what;
        EXPECT_EQ(phase(), versionChecker::kPhaseFailed) << c.what;
        EXPECT_TRUE(boxes().empty()) << c.what;
        EXPECT_TRUE(traces.has(c.trace)) << c.what;
        EXPECT_EQ(own.requestCount(), c.status ? 1 : 0) << c.what;  // a redirect is not followed

        // The next use of the Help item asks again, as if never asked.
        globApp::HelpUpdateSoftware_Action();
        // A failed phase does not block the Help item as a waiting one does, nor show a stored
        // result as an answered one does: it starts a new request.
        EXPECT_EQ(phase(), versionChecker::kPhaseWaiting) << c.what;
        ASSERT_TRUE(settle()) << c.what;
        EXPECT_EQ(own.requestCount(), c.status ? 2 : 0) << c.what;
        EXPECT_TRUE(boxes().empty()) << c.what;
    }
}

TEST_P(UpdateCheck, ANeverAnsweringServerEndsByTheTimeOutAndTheHelpItemBeepsOnlyMeanwhile) {
    plat::testing::StubHttpServer::Answer silent;
    silent.silent = true;
    server.setAnswer(silent);
    // Set before the request starts, and far below the 3000 given to settle() further down, so the
    // check ends by its own time-out and not by the test's patience.
    globApp::dlManager->setTimeoutMilliseconds(250);
    globApp::HelpUpdateSoftware_Action();
    // Waits until the request has reached the server, so the second use of the Help item falls
    // while an answer is really pending.
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return server.requestCount() == 1; }));
    // The beep counter runs on through the test, so it is read just before each use and only the
    // difference counts.
    int beeps = plat::beepCount();
    globApp::HelpUpdateSoftware_Action();
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    EXPECT_TRUE(traces.has("We are still waiting for a web answer!"));
    EXPECT_EQ(phase(), versionChecker::kPhaseWaiting);

    ASSERT_TRUE(settle(3000));
    EXPECT_EQ(phase(), versionChecker::kPhaseFailed);
    EXPECT_TRUE(traces.has("Http Error code:" + std::to_string(plat::HTTPSocket::kErrorTimeout)));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(server.requestCount(), 1);

    beeps = plat::beepCount();
    globApp::HelpUpdateSoftware_Action();
    EXPECT_EQ(plat::beepCount(), beeps);
    // The second request shows that the time-out freed the Help item, which asks again instead of
    // beeping.
    EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return server.requestCount() == 2; }));
}

TEST_P(UpdateCheck, AnOversizedBodyIsAnErrorReportedOnlyWhenAsked) {
    // 1,048,582 bytes in all, opening with a version that would be newer than the running one if
    // it were read.
    server.setAnswer(200, "9.9.9\n" + std::string(1 << 20, 'x'));
    globApp::vChecker->readVersionFromSite(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(phase(), versionChecker::kPhaseFailed);
    EXPECT_TRUE(boxes().empty());

    // The automatic check failed without a word; the Help item sends a second request, and this
    // time the same failure is shown.
    globApp::HelpUpdateSoftware_Action();
    ASSERT_TRUE(settle());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, globDrel::MU("badNetwork") + " (#399)");
    // The 9.9.9 at the head is not kept: a body over the limit is refused whole, not read up to
    // the limit.
    EXPECT_TRUE(globVersionUp::recentVersionNo.empty());
    EXPECT_FALSE(globApp::vChecker->sorryWindowDisplay);
}

TEST_P(UpdateCheck, AServerCannotFillTheScreenNorReachTheAddress) {
    // 10,000 description lines, one of them long and accented, and markup.
    std::string body = "2.0 <b>bold</b>?REQ=../../evil&x=1\n" + std::string(300, 'w') + "\n";
    std::string accented;
    // Each of these letters takes two bytes in UTF-8, so the line is 300 letters but 600 bytes,
    // and a limit in letters ends it elsewhere than a limit in bytes.
    for (int i = 0; i < 300; ++i) accented += "é";
    body += accented + "\n<a href=\"file:///bin/sh\">run</a>\n";
    for (int i = 0; i < 10000; ++i) body += "line\n";
    // The body must stay under the size limit; above it the answer would be refused as a whole and
    // the limits on lines would not be reached.
    ASSERT_LT(body.size(), size_t(plat::HTTPSocket::kDefaultMaximumBodyBytes));
    server.setAnswer(200, body);
    plat::testing::answerNextMessageBoxes({1});
    globApp::vChecker->readVersionFromSite(false);
    ASSERT_TRUE(settle());
    ASSERT_EQ(boxes().size(), 1u);
    const auto& descr = globVersionUp::recentVersionDescr;
    ASSERT_EQ(descr.size(), size_t(globVersionUp::kMaxDescriptionLines));
    EXPECT_EQ(descr[0], std::string(200, 'w'));
    EXPECT_EQ(plat::Len(descr[1]), 200);
    EXPECT_EQ(descr[2], "<a href=\"file:///bin/sh\">run</a>");  // kept as text; the box shows it plainly
    EXPECT_EQ(descr[39], "line");
    // The title carries the version line as written; the address only its three numbers.
    EXPECT_EQ(boxes()[0].title, std::string(inLanguage("Software update to ", "Mise à jour du logiciel vers ")) +
                                    "2.0 <b>bold</b>?REQ=../../evil&x=1");
    // The version line splits at its dots into "2", "0" followed by markup, and an empty third
    // part, so the numbers are 2, 0 and 0 and the address gets 200.
    EXPECT_EQ(globVersionUp::downloadAddress(), server.address(inLanguage("/majZIBB.php", "/majZIBA.php")) + "?REQ=" +
                                                    inLanguage("MAJ-JuxWriting-v", "MAJ-JuxZerore-v") + "200&P=Linux");
    int lines = 0;
    for (char ch : boxes()[0].explanation) lines += ch == '\n';
    // Two fixed lines, the current version and the heading, then one line feed for each
    // description line kept.
    EXPECT_EQ(lines, 2 + globVersionUp::kMaxDescriptionLines);
    EXPECT_TRUE(urls().empty());  // "Another time"
}

TEST_P(UpdateCheck, AnAnswerArrivingDuringALongLoopIsShownAfterIt) {
    server.setAnswer(200, "1.2.3\n");
    plat::testing::answerNextMessageBoxes({1});
    globApp::vChecker->readVersionFromSite(false);
    // Keeps the highest count seen at any turn of the loop, so a dialog that showed even once
    // while the handler ran is caught.
    size_t shownDuringLoop = 0;
    plat::runHandler([&] {
        // The clock counts in microseconds, so the handler stays busy for 0.4 seconds, yielding at
        // each turn to let the request go out.
        double until = plat::Microseconds() + 400000;
        while (plat::Microseconds() < until) {
            plat::yieldToEventLoop();
            shownDuringLoop = std::max(shownDuringLoop, boxes().size());
        }
        EXPECT_EQ(server.requestCount(), 1);
        // The request has reached the server, yet the phase has not moved: the answer is held back
        // until the handler returns, and settle() then delivers it.
        EXPECT_EQ(phase(), versionChecker::kPhaseWaiting);
    });
    EXPECT_EQ(shownDuringLoop, 0u);
    ASSERT_TRUE(settle());
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_P(UpdateCheck, WithoutANetworkTheUserIsToldAndThePhaseStays) {
    connected = false;
    globApp::HelpUpdateSoftware_Action();
    // The phase stays idle, so no answer is awaited and the Help item is not blocked for a later
    // try.
    EXPECT_EQ(phase(), versionChecker::kPhaseIdle);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, inLanguage("The Internet connection is not available right now. Please try again later.",
                                          "La connexion à l'Internet n'est pas disponible pour le moment. Veuillez "
                                          "réessayer plus tard."));
    // The loop gets a moment to run, since a request sent by mistake would reach the server only
    // then and a count of 0 read at once would prove nothing.
    plat::testing::runEventLoopFor(30);
    EXPECT_EQ(server.requestCount(), 0);
}

}  // namespace
}  // namespace updateTest
