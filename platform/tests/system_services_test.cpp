// The system services behind the update check: the network test, the user's
// folders, the browser double and the message box's plain-text display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/io/FolderItem.h"
#include "platform/gui/MessageBox.h"
#include "platform/net/Network.h"
#include "platform/io/OpenFile.h"
#include "platform/net/ShowURL.h"
#include "testkit/TestSupport.h"

namespace plat::testing {
int answerBox(const MessageBoxRequest& r);  // the test main's double
}

namespace {

namespace net = plat::Network;

TEST(Network, OnlyAKnownOutageCountsAsNotConnected) {
    struct Case {
        net::Reachability r;
        bool connected;
    } cases[] = {
        {net::Reachability::Unknown, true},  {net::Reachability::Disconnected, false},
        {net::Reachability::Local, true},    {net::Reachability::Site, true},
        {net::Reachability::Online, true},
    };
    for (const Case& c : cases) EXPECT_EQ(net::countsAsConnected(c.r), c.connected) << int(c.r);
}

TEST(Network, AskingNeverWaitsForTheSystem) {
    // The ask itself loads nothing: the event loop does, afterwards.
    const bool loadedBefore = net::informationLoaded();
    net::Reachability first = net::reachability();
    if (!loadedBefore) {
        EXPECT_FALSE(net::informationLoaded());
        EXPECT_EQ(first, net::Reachability::Unknown);
    }
    EXPECT_TRUE(plat::testing::runEventLoopUntil([] { return net::informationLoaded(); }));
    net::reachability();  // answered from what was loaded
}

TEST(Network, TestsAnswerInTheSystemsPlace) {
    net::setIsConnectedHandler([] { return false; });
    EXPECT_FALSE(net::IsConnected());
    net::setIsConnectedHandler([] { return true; });
    EXPECT_TRUE(net::IsConnected());
    net::setIsConnectedHandler({});
    EXPECT_EQ(net::IsConnected(), net::countsAsConnected(net::reachability()));
}

// Sets an environment variable for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserFolders, ThePreferencesFolderFollowsTheXdgRule) {
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/jux-config-home");
        ASSERT_TRUE(plat::FolderItem::preferencesFolder());
        EXPECT_EQ(plat::FolderItem::preferencesFolder()->NativePath(), "/tmp/jux-config-home");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative/ignored");
        ScopedEnv home("HOME", "/tmp/jux-home");
        EXPECT_EQ(plat::FolderItem::preferencesFolder()->NativePath(), "/tmp/jux-home/.config");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_FALSE(plat::FolderItem::preferencesFolder());
    }
}

// The administrator's settings of an installed program lie under its
// prefix's etc, /etc for /usr; a program that is not installed has none.
TEST(UserFolders, TheMachineSettingsFolderFollowsTheInstalledPrefix) {
    const struct {
        const char* appFolder;
        const char* settings;  // "": none
    } cases[] = {
        {"/usr/lib/juxzerore-fr", "/etc/juxzerore"},
        {"/usr/lib/juxzerore-en/", "/etc/juxzerore"},
        {"/tmp/root/usr/lib/juxzerore-fr", "/tmp/root/etc/juxzerore"},
        {"/usr/local/lib/juxzerore-fr", "/usr/local/etc/juxzerore"},
        {"/home/ann/.local/lib/juxzerore-en", "/home/ann/.local/etc/juxzerore"},
        {"/home/ann/juxzerore/build/release/bin", ""},
        {"/usr/lib/juxzerore", ""},
        {"/usr/share/juxzerore-fr", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appFolder);
        plat::FolderItem::overrideApplicationFolder(c.appFolder);
        std::optional<plat::FolderItem> folder = plat::FolderItem::machineSettingsFolder();
        EXPECT_EQ(folder ? folder->NativePath() : "", c.settings);
        EXPECT_EQ(plat::FolderItem::isInstalledFolder(c.appFolder), *c.settings != 0);
    }
    plat::FolderItem::overrideApplicationFolder({});
    plat::FolderItem::overrideMachineSettingsFolder(std::nullopt);
    EXPECT_FALSE(plat::FolderItem::machineSettingsFolder());
    plat::FolderItem::overrideMachineSettingsFolder("/tmp/jux-etc");
    EXPECT_EQ(plat::FolderItem::machineSettingsFolder()->NativePath(), "/tmp/jux-etc");
    plat::FolderItem::restoreMachineSettingsFolder();
}

TEST(UserFolders, ScratchFoldersStandInWhileTheyLive) {
    std::optional<plat::FolderItem> realDesktop = plat::FolderItem::desktopFolder();
    std::filesystem::path prefs;
    {
        plat::testing::ScratchUserFolders scratch;
        prefs = scratch.preferences();
        EXPECT_EQ(plat::FolderItem::preferencesFolder()->path(), scratch.preferences());
        EXPECT_EQ(plat::FolderItem::desktopFolder()->path(), scratch.desktop());
        EXPECT_TRUE(plat::FolderItem::desktopFolder()->isFolder());
    }
    EXPECT_FALSE(std::filesystem::exists(prefs));
    EXPECT_NE(plat::FolderItem::preferencesFolder()->path(), prefs);
    ASSERT_EQ(bool(plat::FolderItem::desktopFolder()), bool(realDesktop));
    if (realDesktop) {
        EXPECT_EQ(plat::FolderItem::desktopFolder()->path(), realDesktop->path());
    }
}

TEST(ShowURL, OnlyWebAddressesReachTheBrowser) {
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(plat::ShowURL("https://www.example.org/majZIBA.php?REQ=MAJ-JuxZerore-v123.OSX.sit"));
    EXPECT_TRUE(plat::ShowURL("http://127.0.0.1:8080/x"));
    for (const char* refused : {"file:///usr/bin/xterm", "/usr/bin/xterm", "javascript:alert(1)", "", "https://"})
        EXPECT_FALSE(plat::ShowURL(refused)) << refused;
    ASSERT_EQ(plat::testing::shownURLs().size(), 2u);
    EXPECT_EQ(plat::testing::shownURLs()[1], "http://127.0.0.1:8080/x");
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(plat::testing::shownURLs().empty());
}

// The folder reaches the file browser as it was given (the test main
// answers in the browser's place); without that double, a plain file or a
// missing path is refused before the system is asked.
TEST(OpenFolder, AFolderReachesTheBrowserAndNothingElseDoes) {
    plat::testing::clearMessageBoxes();
    plat::testing::ScratchAppFolder scratch;
    const plat::FolderItem folder(scratch.path());
    EXPECT_TRUE(plat::openFolderInFileBrowser(folder));
    ASSERT_EQ(plat::testing::openedFolders().size(), 1u);
    EXPECT_EQ(plat::testing::openedFolders()[0].folder.path(), scratch.path());

    scratch.touch("story; rm -rf ~.txt");
    plat::setOpenFolderHandler({});
    for (const auto& refused : {scratch.file("story; rm -rf ~.txt"), scratch.file("missing")})
        EXPECT_FALSE(plat::openFolderInFileBrowser(plat::FolderItem(refused))) << refused;
    plat::setOpenFolderHandler(&plat::testing::answerOpenFolder);
    EXPECT_EQ(plat::testing::openedFolders().size(), 1u);
    plat::testing::clearMessageBoxes();
    EXPECT_TRUE(plat::testing::openedFolders().empty());
}

// Shows a real box (the double set aside), reads it while it is open, then
// presses its second button.
struct SeenBox {
    QString title, text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool everyLabelPlain = true;
    int labelsWithText = 0;
    int answer = -1;
};

SeenBox showRealBox(const plat::MessageBoxRequest& request) {
    SeenBox seen;
    plat::setMessageBoxHandler({});
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.informative = box->informativeText();
        seen.icon = box->icon();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            ++seen.labelsWithText;
            seen.everyLabelPlain &= label->textFormat() == Qt::PlainText;
        }
        box->buttons().size() > 1 ? box->buttons()[1]->click() : box->buttons()[0]->click();
    });
    seen.answer = plat::ShowMessageBox(request);
    plat::setMessageBoxHandler(&plat::testing::answerBox);
    return seen;
}

TEST(MessageBox, ShowsTitleIconAndMarkupAsPlainText) {
    plat::MessageBoxRequest r;
    r.title = "Software update to <b>9.9</b>";
    r.text = "<h1>Big</h1> & <a href=\"file:///x\">run me</a>";
    r.explanation = "<img src=\"x\">\n   <i>line</i>\n";
    r.icon = plat::MessageBoxIcon::Caution;
    r.buttons = {"Oui", "Pas maintenant"};
    r.cancelButton = 1;
    SeenBox seen = showRealBox(r);
    EXPECT_EQ(seen.title.toStdString(), r.title);
    EXPECT_EQ(seen.text.toStdString(), r.text);
    EXPECT_EQ(seen.informative.toStdString(), r.explanation);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_GE(seen.labelsWithText, 2);
    EXPECT_TRUE(seen.everyLabelPlain);
    EXPECT_EQ(seen.answer, 1);

    // A box without a title: its title is blank, since an empty one would
    // make the window show the application's name.
    plat::MessageBoxRequest untitled;
    untitled.untitled = true;
    untitled.title = "ignored";
    untitled.text = "Turn the sheets over.";
    const SeenBox blank = showRealBox(untitled);
    EXPECT_FALSE(blank.title.isEmpty());
    EXPECT_TRUE(blank.title.trimmed().isEmpty()) << blank.title.toStdString();

    struct Case {
        plat::MessageBoxIcon icon;
        QMessageBox::Icon qt;
    } icons[] = {{plat::MessageBoxIcon::Note, QMessageBox::Information},
                 {plat::MessageBoxIcon::Stop, QMessageBox::Critical},
                 {plat::MessageBoxIcon::None, QMessageBox::NoIcon}};
    for (const Case& c : icons) {
        plat::MessageBoxRequest one;
        one.text = "t";
        one.icon = c.icon;
        EXPECT_EQ(showRealBox(one).icon, c.qt);
    }
}

// A box that names no title takes the program's name for a person, the real
// box and the tests' double alike; a box's own title stays.
TEST(MessageBox, ABoxWithoutATitleTakesTheDefaultTitle) {
    plat::setDefaultMessageBoxTitle("Jux! Writing");
    plat::MessageBoxRequest untitled;
    untitled.text = "Nothing to see.";
    EXPECT_EQ(showRealBox(untitled).title.toStdString(), "Jux! Writing");
    // One that asks for no title shows none, not even the default one.
    plat::MessageBoxRequest none = untitled;
    none.untitled = true;
    EXPECT_TRUE(showRealBox(none).title.trimmed().isEmpty());
    plat::testing::clearMessageBoxes();
    plat::MsgBox("Plain");
    plat::MsgBox("Titled", "Its own", plat::MessageBoxIcon::Note);
    plat::setDefaultMessageBoxTitle("");
    plat::MsgBox("Without a default");
    ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 3u);
    EXPECT_EQ(plat::testing::shownMessageBoxes()[0].title, "Jux! Writing");
    EXPECT_EQ(plat::testing::shownMessageBoxes()[1].title, "Its own");
    EXPECT_EQ(plat::testing::shownMessageBoxes()[2].title, "");
    plat::testing::clearMessageBoxes();
}

// The real opener: the desktop's xdg-open found on PATH (here a stand-in
// that notes its arguments and ends with the exit code it is given), started
// with the file's path as its one argument; a failure is told once the
// opener has ended, and no opener at all is told at once. When the desktop's
// xdg-mime (a stand-in too) names no application for a PDF, the opener is
// not started: the desktop's own would fall back on a browser that shows
// nothing and ends well.
TEST(OpenWithDefaultApplication, StartsTheDesktopsOpenerAndTellsItsFailure) {
    plat::testing::ScratchAppFolder folder;
    const std::filesystem::path bin = folder.file("bin"), noted = folder.file("arguments");
    std::filesystem::create_directories(bin);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    const plat::FolderItem pdf(folder.file("Jux User's guide; $(x).pdf"));
    folder.touch(pdf.Name());
    const std::filesystem::path asked = folder.file("asked");
    struct Case {
        const char* name;
        int exitCode;            // -1: no opener on PATH
        const char* mimeAnswer;  // nullptr: no xdg-mime on PATH
        bool started, failedLater;
    };
    for (const Case& c : {Case{"opens", 0, nullptr, true, false}, Case{"no application for PDF", 3, nullptr, true, true},
                          Case{"no opener", -1, nullptr, false, false},
                          Case{"the desktop names a viewer", 0, "viewer.desktop", true, false},
                          Case{"the desktop names no viewer", 0, "", false, false}}) {
        SCOPED_TRACE(c.name);
        for (const char* tool : {"xdg-open", "xdg-mime"}) std::filesystem::remove(bin / tool);
        std::filesystem::remove(noted);
        std::filesystem::remove(asked);
        if (c.exitCode >= 0) {
            std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << noted.string() << "'\nexit "
                                            << c.exitCode << "\n";
            ::chmod((bin / "xdg-open").c_str(), 0755);
        }
        if (c.mimeAnswer) {
            std::ofstream(bin / "xdg-mime") << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << asked.string() << "'\n"
                                            << "[ -z '" << c.mimeAnswer << "' ] || echo '" << c.mimeAnswer << "'\n";
            ::chmod((bin / "xdg-mime").c_str(), 0755);
        }
        ::setenv("PATH", bin.c_str(), 1);
        bool failed = false;
        const bool started = plat::openWithDefaultApplication(pdf, [&] { failed = true; });
        ::setenv("PATH", savedPath.c_str(), 1);
        EXPECT_EQ(started, c.started);
        const double until = plat::Microseconds() + 10e6;
        auto ended = [&] {
            std::ifstream in(noted);
            return in.good() && (failed || !c.failedLater);
        };
        // The program's event loop, where no handler runs.
        while (c.started && !ended() && plat::Microseconds() < until) plat::testing::runEventLoopFor(50);
        // The poll that reaps the opener runs too.
        for (int i = 0; i < 10 && c.started; ++i) plat::testing::runEventLoopFor(50);
        EXPECT_EQ(failed, c.failedLater);
        if (c.mimeAnswer) {
            std::ifstream in(asked);
            std::stringstream got;
            got << in.rdbuf();
            EXPECT_EQ(got.str(), "query|default|application/pdf|");
        }
        EXPECT_EQ(std::filesystem::exists(noted), c.started);
        if (c.started) {
            std::ifstream in(noted);
            std::stringstream got;
            got << in.rdbuf();
            EXPECT_EQ(got.str(), pdf.NativePath() + "|");
        }
    }
}

// A failure the opener tells while a handler runs (a long loop's yield, a
// box) waits until no handler runs: the program's box never comes up in the
// middle of a book layout or a save. What the failure's code raises is
// reported, not swallowed.
TEST(OpenWithDefaultApplication, AFailureIsToldOnlyOnceNoHandlerRuns) {
    plat::testing::ScratchAppFolder folder;
    const std::filesystem::path bin = folder.file("bin"), ran = folder.file("ran");
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\n: > '" << ran.string() << "'\nexit 3\n";
    ::chmod((bin / "xdg-open").c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    std::vector<std::string> reported;
    plat::setUnhandledExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            reported.push_back(x.what());
        }
    });
    int told = 0;
    bool toldInsideTheHandler = false;
    auto spin = [](const std::function<bool()>& done, const std::function<void()>& wait) {
        const double until = plat::Microseconds() + 10e6;
        while (!done() && plat::Microseconds() < until) wait();
    };
    // Inside a handler the loop runs as a long loop's yield runs it.
    auto waitInside = [] { plat::waitForEvents(50); };
    auto waitOutside = [] { plat::testing::runEventLoopFor(50); };
    plat::runHandler([&] {
        ::setenv("PATH", bin.c_str(), 1);
        const bool started = plat::openWithDefaultApplication(plat::FolderItem(folder.file("guide.pdf")), [&] {
            ++told;
            toldInsideTheHandler = plat::handlerDepth() > 1;
            throw std::runtime_error("the box could not be shown");
        });
        ::setenv("PATH", savedPath.c_str(), 1);
        ASSERT_TRUE(started);
        // The opener ends and is reaped while this handler still runs.
        spin([&] { return std::filesystem::exists(ran); }, waitInside);
        for (int i = 0; i < 20; ++i) waitInside();
        EXPECT_EQ(told, 0);
    });
    spin([&] { return told > 0; }, waitOutside);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(toldInsideTheHandler);
    EXPECT_EQ(reported, std::vector<std::string>{"the box could not be shown"});
    plat::setUnhandledExceptionHandler(nullptr);
}

}  // namespace
