/*
 * Wraps a Qt widget as the framework's window and decides what happens when it is asked to close.
 * The close event first turns away a user's close that arrives while a handler runs, then asks the
 * close request, and only after a yes runs the closed callbacks.
 */
#include "platform/Window.h"

#include <QCloseEvent>
#include <QWidget>

#include <vector>

#include "platform/EventLoop.h"

namespace plat {

namespace {
class JuxWindow : public QWidget {
public:
    std::function<bool()> closeRequest;
    std::vector<std::function<void()>> closed;

protected:
    void closeEvent(QCloseEvent* e) override {
        // A close from the window manager during a modal box or a long loop
        // would pull the window from under the running handler.
        if (e->spontaneous() && handlerDepth() > 0) {
            // Only closes from outside the program are stopped here; Window::close() goes on to
            // the request even from inside a handler.
            e->ignore();
            return;
        }
        bool ok = !closeRequest;  // a request that throws keeps the window open
        if (closeRequest) runHandler([&] { ok = closeRequest(); });
        if (!ok) {
            e->ignore();
            return;
        }
        e->accept();
        for (auto& fn : closed) runHandler(fn);
    }
};
}  // namespace

struct Window::Impl {
    JuxWindow widget;
};

Window::Window(const std::string& title, int width, int height) : d_(std::make_unique<Impl>()) {
    d_->widget.setWindowTitle(QString::fromStdString(title));
    d_->widget.resize(width, height);
}

// Defined here because destroying the unique_ptr needs the complete Impl.
Window::~Window() = default;

void Window::setTitle(const std::string& title) { d_->widget.setWindowTitle(QString::fromStdString(title)); }
std::string Window::title() const { return d_->widget.windowTitle().toStdString(); }
void Window::show() { d_->widget.show(); }
void Window::showMaximized() { d_->widget.showMaximized(); }
void Window::close() { d_->widget.close(); }
bool Window::isVisible() const { return d_->widget.isVisible(); }
int Window::width() const { return d_->widget.width(); }
int Window::height() const { return d_->widget.height(); }
void Window::updateNow() { d_->widget.repaint(); }
// A new request replaces the earlier one, whereas closed callbacks add up.
void Window::onCloseRequest(std::function<bool()> fn) { d_->widget.closeRequest = std::move(fn); }
void Window::onClosed(std::function<void()> fn) { d_->widget.closed.push_back(std::move(fn)); }
// The widget still belongs to this window, so the pointer is good only as long as the window
// lives.
void* Window::nativeHandle() const { return &d_->widget; }

}  // namespace plat
