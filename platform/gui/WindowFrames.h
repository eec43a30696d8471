#pragma once
// Frames of the small windows beside Window::Frame, all of a fixed size:
// one with a close box only (no minimise or maximise button), a movable
// modal window with a close box, modal to the whole application while it is
// shown (showing it returns at once, nothing waits for it to close), and a
// dialog of its own. Each tells the window manager it is a dialog, which
// gives it no minimise or maximise button; whether the buttons really go is
// the window manager's matter (openbox 3.6 keeps minimise on every dialog
// whatever its hints say): a window of these frames minimised all the same
// is shown again at once.
namespace plat {

class Window;

void setClosableFixedFrame(Window& window);
void setMovableModalFrame(Window& window);
// A fixed size with a close box (or none), told to the window manager as a
// dialog, for a window of its own (not one over the story window).
void setFixedDialogFrame(Window& window, bool closeBox = true);
// Whether a window manager frames, places and activates the windows; without
// one the program does it itself.
bool windowManagerRuns();
// Whether the window keeps the input from every other window while shown.
bool isApplicationModal(const Window& window);
bool hasCloseBox(const Window& window);
// Whether the user cannot change the window's size.
bool hasFixedSize(const Window& window);

}  // namespace plat
