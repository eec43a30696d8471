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
    // Asked when the user closes the window; answer false to keep it open.
    void onCloseRequest(std::function<bool()> fn);
    // The framework's handle, for the other platform classes only.
    void* nativeHandle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
