#pragma once
// Tests that need a real X server run their checks in a child process of
// the same test executable, on an X server of their own (Xvfb on a free
// display, 1280 x 800), with or without a window manager (openbox). On a
// machine without these programs they are skipped, saying why. The test
// that runs in the child is named Suite.Child... and skips outside it
// (inChildRun): the test command counts no skip of such a name, since its
// parent fails when the child is skipped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {
class Window;
}

namespace plat::testing {

class OwnDisplay {
public:
    // Starts Xvfb with a screen of that size ("WIDTHxHEIGHT") and, when
    // asked, openbox on it; waits until both are up.
    explicit OwnDisplay(bool withWindowManager, const std::string& screenSize = "1280x800");
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    // False when the server (or the window manager) could not be started:
    // whyNot says why.
    bool ready() const { return ready_; }
    const std::string& whyNot() const { return whyNot_; }
    // ":N"
    const std::string& name() const { return name_; }

private:
    bool ready_ = false;
    std::string whyNot_, name_;
    int server_ = -1, manager_ = -1;  // process ids
};

struct ChildRun {
    int status = -1;      // the child's exit status; -1 when it did not end normally
    std::string output;   // what it wrote on both streams
};
// Runs one test of this executable (a gtest filter) in a child process with
// these extra environment variables ("NAME=value") added to the present ones.
// The calling test fails here unless the child's output shows its tests ran
// (whyNotRunInChild): gtest exits 0 when its filter matches no test, and a
// skipped test ends as well as a passed one.
ChildRun runTestInChild(const std::string& filter, const std::vector<std::string>& environment,
                        int timeoutSeconds = 120);
// What a child's output lacks to show that it ran: at least one test
// started ("[ RUN      ] Suite.Child..."), each named Suite.Child... and
// each with its "[       OK ] " line; "" when nothing lacks.
std::string whyNotRunInChild(const std::string& output);

// True in the child that runTestInChild started for the test; the test's
// body is meant only for that child.
bool inChildRun();
// Ends the child at the end of its test, its windows not taken down one by
// one (the program never does either): with gtest's own OK line for the
// test and status 0 when it had no failure, else with status 1.
[[noreturn]] void endChildRun();

// Runs one test of this executable in a child on a display of its own, once
// without and once with a window manager, and expects it to pass, not
// skipped; when a display cannot be started the test is skipped with the
// reason (Xvfb or openbox missing or not starting). The lines
// the child writes starting "measured:" are printed for the log. The child
// has these extra environment variables too ("QT_SCALE_FACTOR=2"); its
// screens are of that size ("WIDTHxHEIGHT").
void runOnOwnDisplays(const std::string& childTest, int timeoutSeconds = 120,
                      const std::vector<std::string>& environment = {}, const std::string& screenSize = "1280x800");

// Where a menu's title lies on the screen in the window's menu bar (its
// caption as shown, without the access key's "&"), and where an item of
// the menu that is open lies (its caption, without the shortcut): the
// centre, in screen pixels, for a real click. False when there is none.
bool menuTitleOnScreen(const Window& window, const std::string& caption, int& x, int& y);
bool openMenuItemOnScreen(const std::string& caption, int& x, int& y);

// Runs fn once, inside the event loop of the next modal dialog of the
// system (a file dialog, a box) that comes up, while it is shown; false
// when none came up within the time.
void whenADialogIsUp(std::function<void()> fn, int timeoutMilliseconds = 10000);
bool aDialogIsUp();
// The dialog that is up is the active window: the keys typed go to it.
bool aDialogHasTheKeyboard();
// Closes the dialog that is up as its Cancel does.
void cancelTheDialog();

// Runs the event loop until the program has handled every event the X
// server sent it before the call (the keys and clicks of an xdotool that
// has ended), and what their handling posted: a message the program sends
// itself through the server comes back after them. False when it did not
// come back within the time, or outside X. What a window manager does in
// answer (mapping, focus) comes later: wait on that state itself.
bool handledWhatTheServerSent(int timeoutMilliseconds = 20000);

// The X window that owns the desktop's clipboard (the CLIPBOARD selection)
// as the X server has it: 0 when none does, or outside X.
unsigned long clipboardOwner();

// The X window of a window of the program (0 outside X).
unsigned long xWindowOf(const Window& window);

// Whether the X server's input focus is in the window (on it or on a window
// inside it): where the server sends the keys xdotool types.
bool hasTheServersFocus(const Window& window);
// Where the window stands on the screen, its window manager's frame
// included, as the X server has it (the window's own top-level ancestor):
// left, top, right, bottom in screen pixels, right and bottom excluded.
// False outside X.
bool frameOnScreen(const Window& window, int& left, int& top, int& right, int& bottom);
// Asks the window to close as a window manager's close button does: the
// X server hands it the close message of the desktop's conventions.
bool closeAsTheWindowManagerDoes(const Window& window);
// Whether the window manager offers these actions on the window (its
// _NET_WM_ALLOWED_ACTIONS, by their names without the prefix, such as
// "MINIMIZE"); empty without a window manager.
std::vector<std::string> allowedActions(const Window& window);
// The window's Motif hints as the program wrote them (_MOTIF_WM_HINTS: flags,
// functions, decorations...); empty when there are none.
std::vector<uint32_t> motifHints(const Window& window);
// The window's icons as the program gave them to the desktop (_NET_WM_ICON:
// for each, its width, its height, then its pixels as ARGB); empty when it
// has none.
std::vector<uint32_t> windowIcon(const Window& window);
// Asks the window manager to minimise the window, as its minimise button
// does; and whether the window manager holds it minimised (iconic).
bool minimiseAsTheWindowManagerDoes(const Window& window);
bool minimised(const Window& window);

}  // namespace plat::testing
