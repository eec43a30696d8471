#pragma once
// A top-level window of the framework. The canvas control lives inside one.
#include <functional>
#include <memory>
#include <string>

namespace plat {

class Window {
public:
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setTitle(const std::string& title);
    std::string title() const;
    void show();
    void showMaximized();
    void close();
    bool isVisible() const;
    int width() const;
    int height() const;
    // Paints the window's content at once, outside the event loop (a canvas
    // then shows its last finished picture).
    void updateNow();
    // Asked when the user closes the window; answer false to keep it open.
    // A close asked by the user while a program handler runs is refused.
    void onCloseRequest(std::function<bool()> fn);
    // Called after the window has closed, in the order given.
    void onClosed(std::function<void()> fn);
    // The framework's handle, for the other platform classes only.
    void* nativeHandle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
