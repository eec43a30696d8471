/*
 * Gives GUI tests an X display of their own and lets them question it. An Xvfb server, with
 * openbox if wanted, is started for each round; the running executable is then started again as a
 * child on that display with one test filter, and judged by its exit status and by the GoogleTest
 * lines it printed. The remaining functions serve tests inside such a process: they find menus and
 * dialogs through Qt, and ask the X server about windows over the connection Qt already holds,
 * giving false, zero or empty results when Qt is not running on xcb.
 */
#include "platform/testing/OwnDisplay.h"

#include "platform/gui/ClientMessageMarks_p.h"

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "platform/gui/Window.h"
#include "platform/testing/InputEvents.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace plat::testing {

namespace {

// Put into the child's environment by runTestInChild. Only its presence is tested, so its value
// does not matter.
constexpr const char* kChildMark = "JUX_TEST_CHILD";

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The comparison includes the end so that a trailing colon gives an empty last entry, which is
    // skipped. For "/usr/bin:/bin" the colon is at 8, the next start is 9, and "/bin" is the last
    // entry tried.
    while (start <= rest.size()) {
        size_t colon = rest.find(':', start);
        std::string dir = rest.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return false;
}

// The pointers lead into the given strings, so that vector must outlive the result and stay
// unchanged. The closing null is the end mark that posix_spawn expects of both argument and
// environment lists.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Inherited entries whose name also appears in extra are left out before extra is appended. Whole
// names are compared: DISPLAY=:5 replaces DISPLAY=:0 but leaves a variable named DISPLAY_X alone.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& x : extra) replaced = replaced || x.substr(0, x.find('=')) == key;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Spawns argv with env; the child's output goes to outputFd (-1: /dev/null),
// and keepFd stays open in it.
int spawn(std::vector<std::string> argv, std::vector<std::string> env, int outputFd, int keepFd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        // Standard output and error share one descriptor, so both end up in the same file in the
        // order they were written.
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    (void)keepFd;
    pid_t pid = -1;
    // Both pointer lists refer to the by-value parameters, which live until this function returns,
    // past the spawn call.
    auto a = pointers(argv);
    auto e = pointers(env);
    // The p variant looks the program up in PATH when the name has no slash. It returns an error
    // number, and pid is meaningful only when that is zero.
    const int rc = posix_spawnp(&pid, a[0], &actions, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Asks with SIGTERM, polls up to 50 times 20 ms, about one second, and then kills. Both ways go
// through waitpid, so the ended process does not stay behind as a zombie.
void stop(int pid) {
    // This guard is essential: kill with 0 signals the caller's own process group, and with -1
    // every process it may signal.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// Whether a window manager has taken over the screen of the display `c`
// is connected to: it names itself on the root window
// (_NET_SUPPORTING_WM_CHECK, the desktop's conventions) once it manages the
// screen's windows.
bool windowManagerNamesItself(xcb_connection_t* c) {
    bool named = false;
    if (!xcb_connection_has_error(c)) {
        const char* name = "_NET_SUPPORTING_WM_CHECK";
        // The 1 asks for the atom only if it already exists, so a server on which nobody has used
        // the name answers with no atom and the property is not looked up.
        xcb_intern_atom_reply_t* a =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
        if (a && a->atom != XCB_ATOM_NONE) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            xcb_get_property_reply_t* p =
                xcb_get_property_reply(c, xcb_get_property(c, 0, root, a->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            // One window id is a single 32-bit value, hence format 32 and four bytes. A missing
            // property comes back with format 0.
            named = p && p->format == 32 && xcb_get_property_value_length(p) == 4;
            std::free(p);
        }
        std::free(a);
    }
    return named;
}

}  // namespace

// Each early return leaves its reason in whyNot_, and ready_ is set only at the very end. Since
// the constructor still returns normally, the destructor runs and stops whatever had been started
// by then.
OwnDisplay::OwnDisplay(bool withWindowManager, const std::string& screenSize) {
    if (!onPath("Xvfb")) {
        whyNot_ = "Xvfb is not installed";
        return;
    }
    if (withWindowManager && !onPath("openbox")) {
        whyNot_ = "openbox is not installed";
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        whyNot_ = "no pipe";
        return;
    }
    // Xvfb picks a free display and writes its number on the pipe.
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screenSize + "x24", "-nolisten", "tcp"},
                    environmentWith({}), -1, fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server_ > 0 && std::chrono::steady_clock::now() < until) {
        // Waiting in slices of 100 ms lets the loop look at the ten-second limit again even when
        // nothing arrives.
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        // This process has closed its own write end, so if Xvfb exits the read gives 0 and the
        // wait ends early.
        if (n <= 0) break;
        // The number may arrive in pieces; the newline tells that it is complete.
        number.append(buf, size_t(n));
        if (number.find('\n') != std::string::npos) break;
    }
    ::close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (server_ <= 0 || number.empty()) {
        whyNot_ = "Xvfb did not start";
        return;
    }
    // For "5" read from the pipe the display name is ":5".
    name_ = ":" + number;
    if (withWindowManager) {
        // What it says while it starts, to tell why it ended if it does.
        char said[] = "/tmp/jux-openbox-XXXXXX";
        // mkstemp writes the real name into the array, which is used again below to read and
        // remove the file. If it fails, the -1 sends openbox's output to /dev/null.
        const int saidFd = ::mkstemp(said);
        manager_ = spawn({"openbox", "--sm-disable"}, environmentWith({"DISPLAY=" + name_}), saidFd);
        if (saidFd >= 0) ::close(saidFd);
        // The file is removed when this block is left by any path, which is after the early return
        // below has read it.
        struct Unlink {
            const char* path;
            ~Unlink() { ::unlink(path); }
        } saidGoes{said};
        if (manager_ <= 0) {
            whyNot_ = "openbox did not start";
            return;
        }
        // Until the window manager has taken over the screen, asked on one
        // connection kept for the whole wait: Xvfb resets itself when its
        // last client leaves, and a connection closed before openbox's own
        // is made would have openbox meet a server in the middle of its
        // reset, which refuses it.
        struct Connection {
            xcb_connection_t* c;
            ~Connection() { xcb_disconnect(c); }
        } asking{xcb_connect(name_.c_str(), nullptr)};
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!windowManagerNamesItself(asking.c)) {
            // A match means openbox has ended and has been reaped. Its pid may then be given to
            // another process, so manager_ is reset to keep the destructor from signalling it.
            if (::waitpid(manager_, nullptr, WNOHANG) == manager_) {
                manager_ = -1;
                std::ifstream in(said);
                whyNot_ = "openbox ended at once: " + std::string(std::istreambuf_iterator<char>(in), {});
                return;
            }
            if (std::chrono::steady_clock::now() > bound) {
                whyNot_ = "openbox did not take over the screen within 20 s";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ready_ = true;
}

OwnDisplay::~OwnDisplay() {
    // The window manager goes first, while its server still runs. stop passes over a pid that is
    // not positive, such as the -1 left when openbox ended by itself.
    stop(manager_);
    stop(server_);
}

// Starts this same executable again through /proc/self/exe and polls for its end. The output goes
// to a temporary file instead of a pipe, so a child that prints a lot cannot block on a full pipe
// while nobody reads it.
ChildRun runTestInChild(const std::string& filter, const std::vector<std::string>& environment, int timeoutSeconds) {
    ChildRun run;
    char tmpl[] = "/tmp/jux-child-XXXXXX";
    const int out = ::mkstemp(tmpl);
    if (out < 0) return run;
    std::vector<std::string> env = environment;
    env.push_back(std::string(kChildMark) + "=1");
    // Each test's lines as whyNotRunInChild reads them, whatever GTEST_BRIEF
    // or GTEST_COLOR the environment holds.
    const int pid = spawn({"/proc/self/exe", "--gtest_filter=" + filter, "--gtest_brief=0", "--gtest_color=no"},
                          environmentWith(env), out);
    if (pid > 0) {
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
        bool ended = false;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!ended) {
            // The status is not set on this path, and the message goes in front of whatever the
            // child had printed so far.
            stop(pid);
            run.output = "the child did not end in time\n";
        } else if (WIFEXITED(status)) {
            // Only a normal exit sets the status; a child ended by a signal leaves the value
            // ChildRun started with.
            run.status = WEXITSTATUS(status);
        }
    }
    ::close(out);
    // Opening the file anew starts reading at its beginning, whereas the descriptor shared with
    // the child stands where the child stopped writing.
    std::ifstream in(tmpl, std::ios::binary);
    run.output += std::string(std::istreambuf_iterator<char>(in), {});
    ::unlink(tmpl);
    // A failed child is told with its output by the caller's check of the status.
    const std::string whyNot = whyNotRunInChild(run.output);
    // The exit status alone is not enough, because GoogleTest by default also exits with 0 when a
    // test is skipped. The output is added only for status 0, since otherwise the caller's own
    // check shows it.
    if (!whyNot.empty())
        ADD_FAILURE() << "the child test " << filter << ": " << whyNot << (run.status == 0 ? "\n" + run.output : "");
    return run;
}

// Collects the names from the start lines and the pass lines, then requires a pass for every
// start. A test that crashed, failed or was skipped has a start line without its pass line. An
// empty result means all is well.
std::string whyNotRunInChild(const std::string& output) {
    static const std::string kRun = "[ RUN      ] ", kOk = "[       OK ] ";
    std::vector<std::string> started;
    std::set<std::string> passed;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // The prefix must stand at the beginning of the line. From "[       OK ] Menu.ChildOpens
        // (12 ms)" the name is cut at " (" and gives "Menu.ChildOpens", the same text as in the
        // start line.
        if (line.rfind(kRun, 0) == 0)
            started.push_back(line.substr(kRun.size()));
        else if (line.rfind(kOk, 0) == 0)
            passed.insert(line.substr(kOk.size(), line.find(" (", kOk.size()) - kOk.size()));
    }
    if (started.empty()) return "no test ran (none of that name)";
    for (const std::string& name : started) {
        // The name rule keeps a filter that is too wide from running ordinary tests in the child
        // unnoticed.
        if (name.find(".Child") == std::string::npos) return name + " ran, not named Suite.Child...";
        if (!passed.count(name)) return name + " started but did not pass (skipped, failed or cut short)";
    }
    return "";
}

bool inChildRun() { return std::getenv(kChildMark) != nullptr; }

// Ends the process on the spot, without returning to GoogleTest or running static destructors.
// GoogleTest then cannot print its pass line, so it is printed here in the form whyNotRunInChild
// reads.
void endChildRun() {
    const bool failed = ::testing::Test::HasFailure();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!failed && test) std::printf("[       OK ] %s.%s (ended the child)\n", test->test_suite_name(), test->name());
    // _Exit need not flush stdio, and output to a file is held in a buffer, so without this the
    // lines just printed could be lost.
    std::fflush(nullptr);
    std::_Exit(failed ? 1 : 0);
}


void runOnOwnDisplays(const std::string& childTest, int timeoutSeconds, const std::vector<std::string>& environment,
                      const std::string& screenSize) {
    // The child test runs twice, first on a bare server and then under openbox.
    for (const bool windowManager : {false, true}) {
        SCOPED_TRACE(std::string(windowManager ? "with openbox" : "without a window manager") + " at " + screenSize);
        // The display lasts for one round: its destructor stops the server at the end of the loop
        // body, and also when the skip below returns from the function, in which case no later
        // round is tried.
        OwnDisplay display(windowManager, screenSize);
        // Said as a skip, never as a pass: the test command fails on it.
        if (!display.ready())
            GTEST_SKIP() << "not run " << (windowManager ? "with a window manager" : "without a window manager") << ": "
                         << display.whyNot();
        // The X keyboard library reads past its strings under the sanitizer's
        // strict string checks, and the X libraries keep caches to the end:
        // neither is this program's.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // The sanitizer lets a later option win over an earlier one, so these go behind whatever
        // the environment already sets.
        const std::string sanitizer =
            "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":strict_string_checks=0:detect_leaks=0";
        std::vector<std::string> childEnvironment{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name(), sanitizer};
        childEnvironment.insert(childEnvironment.end(), environment.begin(), environment.end());
        const ChildRun run = runTestInChild(childTest, childEnvironment, timeoutSeconds);
        EXPECT_EQ(run.status, 0) << run.output;
        // A skipped test leaves the exit status at 0, so it is looked for in the output.
        EXPECT_EQ(run.output.find("[  SKIPPED ]"), std::string::npos) << run.output;
        // Passes the child's measurements on to this process's output, each from the word
        // "measured:" to the end of its line. Without a closing newline the count is larger than
        // what is left, and substr stops at the end.
        for (size_t at = run.output.find("measured:"); at != std::string::npos; at = run.output.find("measured:", at + 1))
            std::printf("%s\n", run.output.substr(at, run.output.find('\n', at) - at).c_str());
    }
}

namespace {

// The connection belongs to Qt: callers send requests on it but must not disconnect it. It is null
// on other platforms, such as offscreen, and the callers test for that.
xcb_connection_t* xConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The 0 has the server create the atom if it is new, so no atom comes back only when the request
// itself fails.
xcb_atom_t atomNamed(xcb_connection_t* c, const std::string& name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.c_str()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

std::string atomName(xcb_connection_t* c, xcb_atom_t a) {
    xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
    // The name in the reply has no terminating zero, so its length has to be given.
    std::string name = r ? std::string(xcb_get_atom_name_name(r), size_t(xcb_get_atom_name_name_length(r))) : "";
    std::free(r);
    return name;
}

}  // namespace

namespace {

// Drops the shortcut text behind a tab and the mnemonic marks, so "&Save\tCtrl+S" compares as
// "Save".
QString shownCaption(const QAction* a) {
    QString t = a->text();
    t = t.left(t.indexOf(QLatin1Char('\t')) < 0 ? t.size() : t.indexOf(QLatin1Char('\t')));
    return t.remove(QLatin1Char('&'));
}

}  // namespace

bool menuTitleOnScreen(const Window& window, const std::string& caption, int& x, int& y) {
    auto* bar = static_cast<QWidget*>(window.nativeHandle())->findChild<QMenuBar*>();
    if (!bar) return false;
    for (QAction* a : bar->actions()) {
        if (shownCaption(a) != QString::fromStdString(caption)) continue;
        // The centre of the title is turned into screen coordinates, which is what a pointer event
        // sent from outside the program needs. On failure x and y keep their values.
        const QPoint c = bar->mapToGlobal(bar->actionGeometry(a).center());
        x = c.x();
        y = c.y();
        return true;
    }
    return false;
}

bool openMenuItemOnScreen(const std::string& caption, int& x, int& y) {
    // Only the popup Qt holds as active is searched, so with a submenu open its items are found
    // and its parent's are not.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    for (QAction* a : menu->actions()) {
        if (shownCaption(a) != QString::fromStdString(caption)) continue;
        const QPoint c = menu->mapToGlobal(menu->actionGeometry(a).center());
        x = c.x();
        y = c.y();
        return true;
    }
    return false;
}

namespace {
// A modal widget that is not a QDialog, or a dialog not yet visible, counts as none.
QDialog* dialogUp() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return d && d->isVisible() ? d : nullptr;
}
}  // namespace

bool aDialogIsUp() { return dialogUp() != nullptr; }

bool aDialogHasTheKeyboard() {
    QDialog* d = dialogUp();
    return d && d->isActiveWindow();
}

// Returns at once. Call it before opening the dialog: a modal dialog runs its own event loop, in
// which this timer keeps firing, so fn can act while the opening call is still blocked.
void whenADialogIsUp(std::function<void()> fn, int timeoutMilliseconds) {
    auto* poll = new QTimer(qApp);
    // Shared because a lambda's by-value captures are const. It adds up timer intervals and not
    // clock time, so slow ticks stretch the limit: 100 ms means five ticks of 20.
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, fn = std::move(fn), waited, timeoutMilliseconds] {
        *waited += poll->interval();
        if (!dialogUp() && *waited < timeoutMilliseconds) return;
        // Stopped before fn runs, since fn may run an event loop in which the timer would fire
        // again.
        poll->stop();
        poll->deleteLater();
        // When time ran out without a dialog, fn is not called.
        if (dialogUp()) fn();
    });
    poll->start(20);
}

void cancelTheDialog() {
    if (QDialog* d = dialogUp()) d->reject();
}

// Sends a message through the X server to this program and runs the event loop until it comes
// back. The server delivers events to a client in order, so once the mark is seen, those it had
// sent earlier have been read too. False means no X connection or no mark in time.
bool handledWhatTheServerSent(int timeoutMilliseconds) {
    xcb_connection_t* c = xConnection();
    if (!c) return false;
    // A window of the harness's own, never mapped: a message sent to it
    // with no event mask comes back to this program alone.
    static detail::ClientMessageMarks* marks = nullptr;
    static xcb_window_t target = XCB_WINDOW_NONE;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    static uint32_t serial = 0;
    // The filter, the window and the atom are made on the first call and kept for the life of the
    // process, so later calls only send a new mark.
    if (!marks) {
        atom = atomNamed(c, "_JUX_TEST_HANDLED");
        marks = new detail::ClientMessageMarks(atom);
        QCoreApplication::instance()->installNativeEventFilter(marks);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        target = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, target, screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // A fresh number for each call keeps a late mark from an earlier call that timed out from
    // being taken for this one.
    const uint32_t mark = ++serial;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = target;
    e.type = atom;
    e.data.data32[0] = mark;
    xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    // xcb holds requests in a buffer; without the flush the message might not leave while the loop
    // below waits for it.
    xcb_flush(c);
    const bool back = runEventLoopUntil([&] { return marks->seen == mark; }, timeoutMilliseconds);
    // The window-system events taken before the mark, delivered, and what
    // their handling posted.
    runEventLoopFor(1);
    QCoreApplication::sendPostedEvents();
    return back;
}

unsigned long clipboardOwner() {
    xcb_connection_t* c = xConnection();
    if (!c) return 0;
    xcb_get_selection_owner_reply_t* r =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atomNamed(c, "CLIPBOARD")), nullptr);
    // Zero stands both for a clipboard nobody owns and for a failed request.
    const unsigned long owner = r ? r->owner : 0;
    std::free(r);
    return owner;
}

unsigned long xWindowOf(const Window& window) {
    if (!xConnection()) return 0;
    // winId makes Qt create the native window if there is none yet, so asking can itself bring the
    // window into being.
    return static_cast<QWidget*>(window.nativeHandle())->winId();
}

// The focus may lie on a window nested inside this one, so the search climbs from the focused
// window through its parents until it meets this window or the root.
bool hasTheServersFocus(const Window& window) {
    xcb_connection_t* c = xConnection();
    if (!c) return false;
    const xcb_window_t own = xcb_window_t(xWindowOf(window));
    xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    xcb_window_t w = f ? f->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(f);
    // Up from the focused window to the root.
    while (w != xcb_window_t(XCB_WINDOW_NONE) && w != xcb_window_t(XCB_INPUT_FOCUS_POINTER_ROOT)) {
        if (w == own) return true;
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!t) return false;
        const xcb_window_t parent = t->parent, root = t->root;
        std::free(t);
        // The root has no parent to go on to; reaching it means the focus is in some other window.
        if (w == root) return false;
        w = parent;
    }
    return false;
}

bool frameOnScreen(const Window& window, int& left, int& top, int& right, int& bottom) {
    xcb_connection_t* c = xConnection();
    if (!c) return false;
    xcb_window_t w = xcb_window_t(xWindowOf(window)), root = XCB_WINDOW_NONE;
    // Up to the child of the root: the frame the window manager put the
    // window in, or the window itself without one.
    for (;;) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!t) return false;
        root = t->root;
        const xcb_window_t parent = t->parent;
        std::free(t);
        // A parent equal to the root means w is a top-level window of the server, the one whose
        // geometry is wanted.
        if (parent == root || parent == XCB_WINDOW_NONE) break;
        w = parent;
    }
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    // Both replies are needed; if either is missing, the four results stay as the caller had them.
    const bool known = g && at;
    if (known) {
        left = at->dst_x;
        top = at->dst_y;
        // Right and bottom lie just past the frame: with left 10, width 200 and no border, right
        // is 210.
        right = left + g->width + 2 * g->border_width;
        bottom = top + g->height + 2 * g->border_width;
    }
    std::free(g);
    std::free(at);
    return known;
}

namespace {

// The 32-bit values of a window's property (at most n of them); empty when
// the window has none of that type.
std::vector<uint32_t> property32(xcb_connection_t* c, unsigned long id, xcb_atom_t name, xcb_atom_t type,
                                 uint32_t n) {
    std::vector<uint32_t> values;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(id), name, type, 0, n), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        // The length is in bytes, so eight bytes give two values. They are copied out before the
        // reply that holds them is freed.
        values.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return values;
}

// Sends a client message about the window: to the window itself, or to the
// root window, where a window manager takes the requests of the desktop's
// conventions.
bool sendClientMessage(const Window& window, const char* type, uint32_t first, uint32_t second, bool toRoot) {
    xcb_connection_t* c = xConnection();
    const unsigned long id = xWindowOf(window);
    // True from this function tells only that the message was sent, not that anyone acted on it.
    if (!c || !id) return false;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(id);
    e.type = atomNamed(c, type);
    e.data.data32[0] = first;
    e.data.data32[1] = second;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // On the root the message goes to clients that selected these substructure events, as a window
    // manager does. With no event mask it goes to the client that created the window.
    xcb_send_event(c, 0, toRoot ? root : xcb_window_t(id),
                   toRoot ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                          : XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return true;
}

}  // namespace

bool closeAsTheWindowManagerDoes(const Window& window) {
    xcb_connection_t* c = xConnection();
    if (!c) return false;
    // This asks the program to close the window, so its own close handling runs and may refuse;
    // the connection is not cut.
    return sendClientMessage(window, "WM_PROTOCOLS", atomNamed(c, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME, false);
}

std::vector<std::string> allowedActions(const Window& window) {
    std::vector<std::string> actions;
    xcb_connection_t* c = xConnection();
    const unsigned long id = xWindowOf(window);
    if (!c || !id) return actions;
    const std::string prefix = "_NET_WM_ACTION_";
    for (uint32_t atom : property32(c, id, atomNamed(c, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 64)) {
        std::string name = atomName(c, xcb_atom_t(atom));
        // "_NET_WM_ACTION_MOVE" becomes "MOVE"; a name without the prefix is kept whole.
        if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
        actions.push_back(name);
    }
    return actions;
}

std::vector<uint32_t> motifHints(const Window& window) {
    xcb_connection_t* c = xConnection();
    const unsigned long id = xWindowOf(window);
    if (!c || !id) return {};
    const xcb_atom_t a = atomNamed(c, "_MOTIF_WM_HINTS");
    // This property uses its own name as its type, so the atom is passed twice.
    return property32(c, id, a, a, 5);
}

std::vector<uint32_t> windowIcon(const Window& window) {
    xcb_connection_t* c = xConnection();
    const unsigned long id = xWindowOf(window);
    if (!c || !id) return {};
    // The value holds width, height and pixels for each size in turn. The limit of 1048576 values
    // leaves ample room: a 256 x 256 icon takes 65538.
    return property32(c, id, atomNamed(c, "_NET_WM_ICON"), XCB_ATOM_CARDINAL, 1u << 20);
}

bool minimiseAsTheWindowManagerDoes(const Window& window) {
    // The request of the desktop's conventions (WM_CHANGE_STATE, iconic),
    // which a window manager's minimise button carries out as well.
    return sendClientMessage(window, "WM_CHANGE_STATE", 3 /* IconicState */, 0, true);
}

bool minimised(const Window& window) {
    xcb_connection_t* c = xConnection();
    const unsigned long id = xWindowOf(window);
    if (!c || !id) return false;
    const xcb_atom_t a = atomNamed(c, "WM_STATE");
    // The window manager writes this property, so without one the list is empty and the window
    // counts as not minimised.
    const std::vector<uint32_t> state = property32(c, id, a, a, 2);
    return !state.empty() && state[0] == 3;  // IconicState
}

}  // namespace plat::testing
