#include "platform/Window.h"

#include <QCloseEvent>
#include <QWidget>

namespace plat {

namespace {
class JuxWindow : public QWidget {
public:
    std::function<bool()> closeRequest;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (closeRequest && !closeRequest()) e->ignore();
        else e->accept();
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

Window::~Window() = default;

void Window::setTitle(const std::string& title) { d_->widget.setWindowTitle(QString::fromStdString(title)); }
std::string Window::title() const { return d_->widget.windowTitle().toStdString(); }
void Window::show() { d_->widget.show(); }
void Window::showMaximized() { d_->widget.showMaximized(); }
void Window::close() { d_->widget.close(); }
bool Window::isVisible() const { return d_->widget.isVisible(); }
int Window::width() const { return d_->widget.width(); }
int Window::height() const { return d_->widget.height(); }
void Window::onCloseRequest(std::function<bool()> fn) { d_->widget.closeRequest = std::move(fn); }
void* Window::nativeHandle() const { return &d_->widget; }

}  // namespace plat
