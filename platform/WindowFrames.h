#pragma once
// Two frames of the small windows beside Window::Frame, both of a fixed
// size: one with a close box only (no minimise or maximise button), and a
// movable modal window with a close box, modal to the whole application
// while it is shown; showing it returns at once, nothing waits for it to
// close. Whether the buttons really go is the window manager's matter.
namespace plat {

class Window;

void setClosableFixedFrame(Window& window);
void setMovableModalFrame(Window& window);
// Whether the window keeps the input from every other window while shown.
bool isApplicationModal(const Window& window);
bool hasCloseBox(const Window& window);
// Whether the user cannot change the window's size.
bool hasFixedSize(const Window& window);

}  // namespace plat
