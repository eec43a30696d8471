#pragma once
// A top-level window of the framework. The canvas control lives inside one.
//
// Window events (close request, closed, activate, deactivate, moved,
// resized) run as program handlers (EventLoop.h). Activation, moves and
// resizes that happen while another handler runs are told once no handler
// runs any more, and only when the state still differs from what the
// program was last told.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Menus.h"

namespace plat {

class Window {
public:
    // The frame around the content: an ordinary resizable window, or a fixed
    // size without close, minimise or maximise button (FixedMinimisable keeps
    // the minimise button). Whether the buttons really go is the window
    // manager's matter; the size stays fixed in every case.
    // DocumentNoMaximise is resizable within its limits, with close and
    // minimise buttons only.
    enum class Frame { Document, Fixed, FixedMinimisable, DocumentNoMaximise };

    Window(const std::string& title, int width, int height);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setTitle(const std::string& title);
    // The title as set, without the modified mark.
    std::string title() const;
    // The file the window shows (empty: none); the file dialogs open in its
    // folder while the window is the front story window.
    void setFilePath(const std::string& path);
    std::string filePath() const;
    // The operating system's mark of unsaved changes (an asterisk after the
    // title on this platform).
    void setModified(bool modified);
    bool isModified() const;
    // Showing a window brings it to the front of the window list.
    void show();
    void showMaximized();
    void hide();
    void close();
    bool isVisible() const;
    // The content area (below the window's menu bar): its position on the
    // screen and its size.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void move(int left, int top);
    void resize(int width, int height);
    // The least and largest size of the content area the user may give the
    // window (a negative value: no limit).
    void setMinimumSize(int width, int height);
    void setMaximumSize(int width, int height);
    int minimumWidth() const;
    int minimumHeight() const;
    int maximumWidth() const;
    int maximumHeight() const;

    // The menu bar the window shows at its top (Menus.h); several windows
    // may show the same bar. Nil: none.
    void setMenuBar(MenuBarRef bar);
    MenuBarRef menuBar() const;
    // The window's handlers of menu commands, by item name (case-blind);
    // they come before the application's.
    MenuHandlers& menuHandlers();
    void addMenuHandler(const std::string& name, MenuHandler handler);
    // The window's enabling event, run after the application's whenever the
    // menus are prepared while the window is in front (Menus.h).
    void onEnableMenuItems(std::function<void()> fn);
    void runEnableMenuItems();
    // Brings the window to the front and asks the system to activate it.
    void activate();
    bool isActive() const;
    // The window itself takes the keyboard focus: no control holds it.
    void takeFocus();
    // Paints the window's content at once, outside the event loop (a canvas
    // then shows its last finished picture).
    void updateNow();
    // Asked when the user closes the window; answer false to keep it open.
    // A close asked by the user while a program handler runs is refused.
    void onCloseRequest(std::function<bool()> fn);
    // Called after the window has closed, in the order given.
    void onClosed(std::function<void()> fn);
    // Called when the window becomes the active window, and when it stops
    // being it.
    void onActivate(std::function<void()> fn);
    void onDeactivate(std::function<void()> fn);
    // Called after the window has been moved, or resized (once for a run of
    // moves or resizes that fell together).
    void onMoved(std::function<void()> fn);
    void onResized(std::function<void()> fn);
    // Sets the frame; a fixed frame keeps the window at its present size.
    void setFrame(Frame frame);
    Frame frame() const;
    // Places the window centred on the main screen's available area.
    void placeOnMainScreen();
    // Places the window centred on the front story window (on the main
    // screen without one), below that window's menu bar and within the
    // screen's available area.
    void placeOverStoryWindow();
    // Shown, the window stands over the front story window (it is transient
    // for it, raised above it, and raised again whenever that window is
    // given the keyboard back), and hidden while active it gives that window
    // the keyboard back. The small windows of WindowFrames.h do so too.
    void standOverStoryWindow();
    // Input that reaches the window itself: a key that no control took (the
    // key strings of Canvas::KeyDown; answer true when taken), a press that no
    // control took (answer true to have its release) and that release, in
    // content pixels. Input that falls while a handler runs is dropped.
    void onKeyDown(std::function<bool(const std::string&)> fn);
    void onMouseDown(std::function<bool(int, int)> fn);
    void onMouseUp(std::function<void(int, int)> fn);
    // The framework's handle, for the other platform classes only.
    void* nativeHandle() const;

    // Every window that exists, the frontmost first: the most recently
    // activated or shown first, then the windows never shown, oldest first.
    static std::vector<Window*> frontToBack();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
