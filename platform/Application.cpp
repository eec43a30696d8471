/*
 * Wraps QApplication behind a private struct, which keeps Qt out of the header; the static calls
 * reach the application through Qt's own instance.
 */
#include "platform/Application.h"

#include <QApplication>
#include <QTimer>

namespace plat {

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    // QApplication keeps a reference to argc, so the caller's argc and argv must outlive it.
    QApplication app;
};

Application::Application(int& argc, char** argv) : d_(std::make_unique<Impl>(argc, argv)) {
    QCoreApplication::setApplicationName("juxzerore");
}

Application::~Application() = default;

void Application::whenStarted(std::function<void()> fn) { QTimer::singleShot(0, std::move(fn)); }

int Application::exec() { return QApplication::exec(); }

void Application::quit() { QCoreApplication::quit(); }

bool Application::exists() { return QCoreApplication::instance() != nullptr; }

}  // namespace plat
