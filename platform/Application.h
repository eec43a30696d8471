#pragma once
// The framework's application object: owns the event loop.
#include <functional>
#include <memory>

namespace plat {

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs fn once the event loop has started (the framework's Open event).
    static void whenStarted(std::function<void()> fn);
    static int exec();
    static void quit();
    // True while a QApplication-like object exists (tests create one too).
    static bool exists();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
