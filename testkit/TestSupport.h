#pragma once
// Helpers for tests: the message boxes they caused, and a scratch folder that
// stands in for the application's folder.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Menus.h"

namespace plat::testing {

// Every message box shown since the last clear, answered with its default button.
std::vector<MessageBoxRequest>& shownMessageBoxes();
void clearMessageBoxes();
// The next boxes are answered with these button indices, in order.
void answerNextMessageBoxes(std::vector<int> answers);

// File dialogs shown since the last clear; each is answered with the next
// queued answer (nothing = cancelled) or, when none is queued, cancelled.
std::vector<FileDialogRequest>& shownFileDialogs();
void answerNextFileDialogs(std::vector<std::optional<FolderItem>> answers);
// The same for the folder chooser.
std::vector<FolderDialogRequest>& shownFolderDialogs();
void answerNextFolderDialogs(std::vector<std::optional<FolderItem>> answers);

// Runs the event loop for that long (timers fire, paints happen).
void runEventLoopFor(int milliseconds);
// Runs the event loop until done() is true or the time is up; answers done().
bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMilliseconds = 5000);

// Addresses opened with plat::ShowURL since the last clear (the test main
// answers them in the browser's place).
std::vector<std::string>& shownURLs();
// Folders opened with plat::openFolderInFileBrowser since the last clear
// (the test main answers them in the file browser's place), with the
// monotonic clock's time of each (plat::Microseconds).
struct OpenedFolder {
    FolderItem folder;
    double at = 0;
};
std::vector<OpenedFolder>& openedFolders();
// The test main's answer to a folder opened: recorded, reported opened.
bool answerOpenFolder(const FolderItem& folder);
// Posts an Escape key press, as the writer typing it: the next yield or wait
// that processes events takes it as a cancel.
void postCancelKey();

// Text committed by the input method (a dead key and its letter, a compose
// sequence, an input-method window) to the canvas control, as the platform
// delivers it.
void commitInputMethodText(Canvas& canvas, const std::string& text);

// A letter or digit typed on the canvas control as the platform delivers it,
// made with these modifier keys held, whatever keyboard state the test set
// (setInputStateForTesting): Ctrl+S typed and released before the program
// handled it.
struct HeldModifiers {
    bool command = false, shift = false, option = false;
};
void typeKeyOnCanvas(Canvas& canvas, char key, HeldModifiers held);
// A key that types no text, by its name ("Home", "End", "Left", "Right",
// "Up", "Down", "PgUp", "PgDown"), pressed and released on the canvas
// control as the platform delivers it with these modifiers: through the
// application's filters (the menu bar's shortcuts) to the control.
void pressKeyOnCanvas(Canvas& canvas, const std::string& keyName, HeldModifiers held);

// A click (press and release) on the canvas control at that place, as the
// platform delivers it: a press the canvas declines goes on to its window.
void clickCanvas(Canvas& canvas, int x, int y);

// The writer picking a menu item: the item of that name (and index, when
// one is given) in the bar of window (nil: the frontmost window, else the
// application alone), after the menus were prepared as for opening a menu.
// Answers false when there is no such item, when it is disabled, and when
// no handler handled it. The handler runs as the platform runs it
// (runHandler: an exception goes to the unhandled-exception handler).
bool pickMenuItem(const std::string& name, int index = -1, Window* window = nullptr);
// The writer typing a shortcut ("Cmd+S") in window (nil: the frontmost).
bool typeShortcut(const std::string& shortcut, Window* window = nullptr);
// Whether the item is enabled once the menus are prepared for window (nil:
// the frontmost); false when there is no such item.
bool menuItemEnabled(const std::string& name, int index = -1, Window* window = nullptr);

// A fresh empty folder, removed when the object goes; while it lives it is
// the application's folder.
class ScratchAppFolder {
public:
    ScratchAppFolder();
    ~ScratchAppFolder();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    void touch(const std::string& name) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// Fresh empty folders that stand in for the user's configuration folder and
// desktop folder while the object lives, removed when it goes.
class ScratchUserFolders {
public:
    ScratchUserFolders();
    ~ScratchUserFolders();
    const std::filesystem::path& preferences() const { return preferences_; }
    const std::filesystem::path& desktop() const { return desktop_; }

private:
    std::filesystem::path root_, preferences_, desktop_;
};

}  // namespace plat::testing
