#pragma once
#include <functional>
// Inside platform/ only: the story window that dialogs and the small
// windows belong to.
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace plat {
class Window;
}

namespace plat::detail {

// The front story window: the frontmost visible window with an ordinary
// frame (not one of the small windows, whose frames WindowFrames.h sets);
// null when none is shown.
QWidget* frontStoryWindow();

// The screen position of a story window's content area (its canvas, below
// its menu bar).
QPoint contentOrigin(QWidget* window);

// Whether a window manager runs on the display (always on a system whose
// windows the system itself places); without one on X11, nobody maximises a
// window but the program.
bool windowManagerRuns();
// Makes window transient for story on the display's own terms (X11), so a
// window manager keeps it above that window.
void markTransientFor(QWidget* window, QWidget* story);

// Marks a window as one of the small windows (find, statistics): shown, it
// is kept above the front story window, and hidden while it was active it
// gives that window the keyboard back.
void markAsSmallWindow(QWidget* window);
// Marks a window of a fixed frame as one that is never left minimised: a
// window manager that offers minimise on it anyway (openbox offers it on
// every dialog, whatever the window asks) sees it shown again at once. A
// small window minimised would take the story window it stands over with
// it, and a desktop without a task bar gives neither back.
void markAsNeverMinimised(QWidget* window);

// The flags of a frame of that kind (Qt::Window, or Qt::Dialog: a dialog to
// the window manager) with a title bar and only the buttons given.
inline Qt::WindowFlags titledFrameFlags(Qt::WindowFlags kind, Qt::WindowFlags buttons) {
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons;
}
// Gives a window the flags of a fixed frame and keeps its content at its
// present size (the menu bar, when there is one, adds to it). Changing the
// flags hides a shown widget: it is shown again, once mark (when given) has
// marked it.
void setFixedFrameFlags(Window& window, Qt::WindowFlags flags, void (*mark)(QWidget*) = nullptr);

// The window whose commands and enabling serve the menus of a window: the
// front story window for a small window (its commands act on the story
// behind it; null when no story window is shown), else the window itself.
Window* commandWindowOf(Window* window);

// Makes window active again and gives the keyboard to focus (a control of
// it), or else to its last focused control, or else to its first control
// that takes the focus (the canvas of a story window).
void giveKeyboardBack(QWidget* window, QWidget* focus = nullptr);

// Every event the X server sent before this call reaches the program: a
// message the program sends itself through the server comes back after them,
// and process (a turn of the event loop) runs until it is back, at most
// 250 ms; nothing elsewhere than on X11.
void takeInWhatTheDisplaySent(const std::function<void()>& process);

// Gives the X server's input focus to a shown window at once, when a window
// of the program holds it: the keys typed next go there, not into the gap
// while a window manager would move it (the window that had it closing).
// With `from`, only when that window holds it. True when it was moved.
bool moveInputFocusTo(QWidget* window, QWidget* from = nullptr);

// Counts a modal dialog that came up (modalDialogsShown): every one shown in
// a ModalDialogScope, and one a test's handler answers in its place.
void countModalDialogShown();

// For the length of a modal dialog of the program: the dialog's parent is
// the front story window; when the dialog is over, that window is active
// again and the control that had the keyboard has it again.
class ModalDialogScope {
public:
    ModalDialogScope();
    ~ModalDialogScope();
    ModalDialogScope(const ModalDialogScope&) = delete;
    ModalDialogScope& operator=(const ModalDialogScope&) = delete;
    QWidget* parent() const { return parent_; }

private:
    QPointer<QWidget> parent_;
    QPointer<QWidget> focus_;
};

}  // namespace plat::detail
