#include "platform/gui/Window.h"
#include "platform/gui/Window_p.h"
#include "platform/gui/ModalDialogs.h"
#include "platform/gui/Keyboard_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

#include <algorithm>

#include "platform/loop/AfterHandlers.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/EventLoop_p.h"
#include "platform/gui/KeyString_p.h"
#include "platform/gui/MenuView_p.h"
#include "platform/gui/PointerPosition_p.h"

namespace plat {

namespace {

// The windows, frontmost first.
std::vector<Window*>& order() {
    static std::vector<Window*> windows;
    return windows;
}

void bringToFront(Window* w) {
    auto& o = order();
    auto it = std::find(o.begin(), o.end(), w);
    if (it == o.begin()) return;
    if (it != o.end()) o.erase(it);
    o.insert(o.begin(), w);
}

// Qt shows the modified mark where the title holds "[*]"; a literal "[*]"
// of the title itself is written twice.
QString titleWithMark(const std::string& title) {
    QString t = QString::fromStdString(title);
    t.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return t + QStringLiteral("[*]");
}

constexpr const char* kSmallWindow = "juxSmallWindow";
constexpr const char* kOverStory = "juxOverStoryWindow";
constexpr const char* kNeverMinimised = "juxNeverMinimised";

// The story window a window stands over: transient for it, so that a window
// manager keeps it above; without one, raising does.
void standOver(QWidget* w, QWidget* story) {
    if (!story || story == w) return;
    w->winId();
    story->winId();
    if (w->windowHandle() && story->windowHandle() && w->windowHandle()->transientParent() != story->windowHandle())
        w->windowHandle()->setTransientParent(story->windowHandle());
    if (w->isVisible()) detail::markTransientFor(w, story);
}

class JuxWindow : public QWidget {
public:
    Window* owner = nullptr;
    // Events of this widget running now: a window that its own event lets go
    // is deleted once the event is over.
    int inEvent = 0;
    struct InEvent {
        explicit InEvent(JuxWindow* w) : w(w) { ++w->inEvent; }
        ~InEvent() { --w->inEvent; }
        JuxWindow* w;
    };
    std::function<bool()> closeRequest;
    std::function<bool(const std::string&)> keyDown;
    std::function<bool(int, int)> mouseDown;
    std::function<void(int, int)> mouseUp;
    bool pressTaken = false;
    int contentTop = 0;  // the menu bar's height: content pixels start below it
    std::vector<std::function<void()>> closed, activated, deactivated, moved, resized;
    bool activeTold = false;
    bool movePending = false;
    bool resizePending = false;
    // The program is told of an activation, a move or a resize never
    // inside a running handler: once they are done.
    AfterHandlers activeSync{[this] { syncActiveNow(); }};
    AfterHandlers geometrySync{[this] { syncGeometryNow(); }};

    // On a copy: a handler may let the window go, which empties the lists
    // (the widget itself stays until the event is over); none runs after that.
    void runAll(const std::vector<std::function<void()>>& fns) {
        std::vector<std::function<void()>> copy = fns;
        for (const auto& fn : copy) {
            if (!owner) return;
            runHandler(fn);
        }
    }

    // Tells the program of an activation change, never inside a running
    // handler.
    void syncActive() {
        if (owner) activeSync.ask();
    }
    void syncActiveNow() {
        if (!owner) return;
        InEvent scope(this);
        bool now = isActiveWindow();
        if (now == activeTold) return;
        activeTold = now;
        if (now) {
            bringToFront(owner);
            runAll(activated);
        } else {
            runAll(deactivated);
        }
    }

    void syncGeometry() {
        if (owner) geometrySync.ask();
    }
    void syncGeometryNow() {
        if (!owner) return;
        InEvent scope(this);
        if (movePending) {
            movePending = false;
            runAll(moved);
        }
        if (resizePending) {
            resizePending = false;
            runAll(resized);
        }
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        InEvent scope(this);
        if (!owner) return;
        // A close from the window manager during a modal box or a long loop
        // would pull the window from under the running handler.
        if (e->spontaneous() && handlerDepth() > 0) {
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
        closeWindowsOverThis();
        runAll(closed);
    }
    // The small windows shown over this window (the word count, the find
    // window) close with it, before anything else is shown: none is left
    // standing over no story, where a modal one would keep the keyboard from
    // every other window.
    void closeWindowsOverThis();
    // The keyboard goes to the window that stays in front before this one is
    // unmapped, in the same stream of requests: a key typed while the window
    // goes (a letter right after Ctrl+W) finds a window to go to, where an
    // unmapped focus window would leave it to the root, outside the program.
    // What the server sent this window before the keyboard left it is taken
    // in while Qt still knows the window: an event of a window it has let go
    // is dropped.
    void setVisible(bool visible) override {
        if (!visible && isVisible() && handKeyboardOn() && !QCoreApplication::closingDown())
            detail::takeInWhatTheDisplaySent([] { waitForEvents(5); });
        QWidget::setVisible(visible);
    }

public:
    bool handKeyboardOn();

protected:
    void keyPressEvent(QKeyEvent* e) override {
        InEvent scope(this);
        std::string key = keyString(e);
        if (!owner || !keyDown || key.empty() || handlerDepth() > 0) {
            e->ignore();
            return;
        }
        bool taken = false;
        auto fn = keyDown;  // the handler may let the window go
        runHandler([&] { taken = fn(key); });
        e->setAccepted(taken);
    }
    void mousePressEvent(QMouseEvent* e) override {
        InEvent scope(this);
        pressTaken = false;
        if (!owner || !mouseDown || handlerDepth() > 0) {
            e->ignore();
            return;
        }
        QPoint at = detail::pointerPixel(*this, *e) - QPoint(0, contentTop);
        bool taken = false;
        auto fn = mouseDown;
        runHandler([&] { taken = fn(at.x(), at.y()); });
        pressTaken = taken && owner;
        e->setAccepted(taken);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        InEvent scope(this);
        if (!pressTaken || e->buttons() != Qt::NoButton) return;
        pressTaken = false;
        // A release that falls while a handler runs is dropped with the press.
        if (!owner || !mouseUp || handlerDepth() > 0) return;
        QPoint at = detail::pointerPixel(*this, *e) - QPoint(0, contentTop);
        auto fn = mouseUp;
        runHandler([&] { fn(at.x(), at.y()); });
    }
public:
    // A window that stands over a story window keeps above the one it was
    // shown over, and gives it the keyboard back when it goes while active.
    QPointer<QWidget> storyWindow;

protected:
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        if (!property(kOverStory).toBool()) return;
        storyWindow = detail::frontStoryWindow();
        standOver(this, storyWindow);
    }
    void hideEvent(QHideEvent* e) override {
        const bool wasActive = isActiveWindow() || QApplication::activeWindow() == nullptr;
        QWidget::hideEvent(e);
        if (property(kOverStory).toBool() && wasActive && storyWindow && storyWindow->isVisible())
            detail::giveKeyboardBack(storyWindow);
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::ActivationChange) syncActive();
        if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
            property(kNeverMinimised).toBool()) {
            // Shown again once the window manager is done minimising it
            // (and the story window it stands over, which went with it).
            QPointer<QWidget> self = this;
            QTimer::singleShot(0, this, [self] {
                if (!self || !(self->windowState() & Qt::WindowMinimized)) return;
                self->setWindowState(self->windowState() & ~Qt::WindowMinimized);
                self->show();
                self->raise();
                self->activateWindow();
            });
        }
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        movePending = true;
        syncGeometry();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        resizePending = true;
        syncGeometry();
    }
};
}  // namespace

struct Window::Impl {
    JuxWindow* w = new JuxWindow;
    JuxWindow& widget = *w;
    std::string title;
    Window::Frame frame = Window::Frame::Document;
    MenuBarRef bar;
    detail::MenuBarView* barView = nullptr;
    MenuHandlers handlers;
    std::function<void()> enableMenuItems;
    int minW = -1, minH = -1, maxW = -1, maxH = -1;
    int barHeight() const { return detail::menuBarHeight(barView); }
    // Qt's limits are on the whole widget, the bar included.
    void applyLimits() {
        int b = barHeight();
        widget.contentTop = b;
        widget.setMinimumSize(minW < 0 ? 0 : minW, minH < 0 ? 0 : minH + b);
        widget.setMaximumSize(maxW < 0 ? QWIDGETSIZE_MAX : maxW, maxH < 0 ? QWIDGETSIZE_MAX : std::min(maxH + b, QWIDGETSIZE_MAX));
    }
};

namespace {
QObject* keyTargetInFront();

// A key of the display that reaches a window no longer shown (closed while
// the key was on its way) goes to the control with the keyboard in the
// window in front.
class KeysOfHiddenWindows : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        // Only the display's own keys: a key a control is handed in code
        // reaches it, shown or not.
        if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || !e->spontaneous()) return false;
        QWidget* top = nullptr;
        if (auto* w = qobject_cast<QWidget*>(obj)) top = w->window();
        else if (auto* qw = qobject_cast<QWindow*>(obj)) {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->windowHandle() == qw) top = t;
        }
        if (!top || top->isVisible()) return false;
        QObject* front = keyTargetInFront();
        auto* frontWidget = qobject_cast<QWidget*>(front);
        if (!front || (frontWidget && frontWidget->window() == top)) return false;
        std::unique_ptr<QEvent> copy(e->clone());
        QCoreApplication::sendEvent(front, copy.get());
        return true;
    }
};

// The control with the keyboard in the window in front (the last shown,
// raised or activated, visible): where a key held while the program was
// busy goes when the control it was typed into has gone or lies behind.
QObject* keyTargetInFront() {
    for (Window* w : order()) {
        auto* widget = static_cast<QWidget*>(w->nativeHandle());
        if (!widget || !widget->isVisible()) continue;
        QWidget* focus = widget->focusWidget();
        return focus ? focus : widget;
    }
    return nullptr;
}
}  // namespace

Window::Window(const std::string& title, int width, int height) : d_(std::make_unique<Impl>()) {
    d_->widget.owner = this;
    detail::trackPointerPositions();
    detail::setHeldKeyTarget(&keyTargetInFront);
    static KeysOfHiddenWindows* hiddenKeys = nullptr;
    if (!hiddenKeys && QCoreApplication::instance()) {
        hiddenKeys = new KeysOfHiddenWindows;
        hiddenKeys->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(hiddenKeys);
    }
    setTitle(title);
    d_->widget.resize(width, height);
    order().push_back(this);
}

Window::~Window() {
    // The keys the display already sent to this window are taken in before
    // its X window goes (an event of a window Qt no longer knows is dropped):
    // held as during a yield, they go to the window in front once no handler
    // runs (a letter typed right after Ctrl+W).
    // The keyboard is handed on first: every key the server sends this window
    // from then on was typed before, and comes in ahead of the mark.
    if (d_->widget.testAttribute(Qt::WA_WState_Created) && QCoreApplication::instance() &&
        !QCoreApplication::closingDown()) {
        if (d_->widget.isVisible()) d_->w->handKeyboardOn();
        detail::takeInWhatTheDisplaySent([] { waitForEvents(5); });
    }
    detail::deleteMenuBarView(d_->barView);
    d_->barView = nullptr;
    auto& o = order();
    o.erase(std::remove(o.begin(), o.end(), this), o.end());
    // No event of a window being destroyed reaches the program.
    JuxWindow* w = d_->w;
    w->owner = nullptr;
    w->closeRequest = nullptr;
    w->keyDown = nullptr;
    w->mouseDown = nullptr;
    w->mouseUp = nullptr;
    w->closed.clear();
    w->activated.clear();
    w->deactivated.clear();
    w->moved.clear();
    w->resized.clear();
    if (w->inEvent > 0) {
        // Let go from inside one of its own events: Qt still uses the widget
        // until that event returns.
        w->hide();
        w->deleteLater();
    } else {
        delete w;
    }
}

void Window::setTitle(const std::string& title) {
    // The same title again leaves the window's frame as it is (the window
    // manager would draw it anew).
    const QString shown = titleWithMark(title);
    d_->title = title;
    if (d_->widget.windowTitle() != shown) d_->widget.setWindowTitle(shown);
}
std::string Window::title() const { return d_->title; }
void Window::setFilePath(const std::string& path) { d_->widget.setWindowFilePath(QString::fromStdString(path)); }
std::string Window::filePath() const { return d_->widget.windowFilePath().toStdString(); }
void Window::setModified(bool modified) {
    // Each change of a story marks it: only the first touches the title.
    if (d_->widget.isWindowModified() != modified) d_->widget.setWindowModified(modified);
}
bool Window::isModified() const { return d_->widget.isWindowModified(); }
void Window::show() {
    bringToFront(this);
    QWidget& w = d_->widget;
    if (w.property(kOverStory).toBool()) {
        // Transient before it is mapped, and on the X window once it is:
        // Qt's own show clears what was set before.
        QWidget* story = detail::frontStoryWindow();
        standOver(&w, story);
        w.show();
        standOver(&w, story);
        w.raise();
        return;
    }
    w.show();
}
void Window::showMaximized() {
    bringToFront(this);
    d_->widget.showMaximized();
    // With no window manager the request goes unanswered: the window takes
    // the screen's free area itself.
    if (!detail::windowManagerRuns())
        if (QScreen* screen = d_->widget.screen()) d_->widget.setGeometry(screen->availableGeometry());
}
void Window::hide() { d_->widget.hide(); }
void Window::close() { d_->widget.close(); }
bool Window::isVisible() const { return d_->widget.isVisible(); }
int Window::left() const { return d_->widget.geometry().x(); }
int Window::top() const { return d_->widget.geometry().y() + d_->barHeight(); }
int Window::width() const { return d_->widget.width(); }
int Window::height() const { return d_->widget.height() - d_->barHeight(); }
void Window::move(int left, int top) {
    QRect g = d_->widget.geometry();
    d_->widget.setGeometry(left, top - d_->barHeight(), g.width(), g.height());
}
void Window::resize(int width, int height) {
    // A size given in code holds: a maximised window leaves that state first.
    if (d_->widget.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        d_->widget.setWindowState(d_->widget.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    d_->widget.resize(width, height + d_->barHeight());
}
void Window::setMinimumSize(int width, int height) {
    d_->minW = width;
    d_->minH = height;
    d_->applyLimits();
}
void Window::setMaximumSize(int width, int height) {
    d_->maxW = width;
    d_->maxH = height;
    d_->applyLimits();
}
int Window::minimumWidth() const { return d_->minW; }
int Window::minimumHeight() const { return d_->minH; }
int Window::maximumWidth() const { return d_->maxW; }
int Window::maximumHeight() const { return d_->maxH; }

void Window::setMenuBar(MenuBarRef bar) {
    if (bar == d_->bar) return;
    int w = width(), h = height();
    detail::deleteMenuBarView(d_->barView);
    d_->barView = nullptr;
    d_->bar = std::move(bar);
    if (d_->bar) d_->barView = detail::makeMenuBarView(this, &d_->widget, d_->bar);
    // The content keeps its size; the window grows by the bar.
    resize(w, h);
    d_->applyLimits();
}
MenuBarRef Window::menuBar() const { return d_->bar; }
MenuHandlers& Window::menuHandlers() { return d_->handlers; }
void Window::addMenuHandler(const std::string& name, MenuHandler handler) {
    d_->handlers.add(name, std::move(handler));
}
void Window::onEnableMenuItems(std::function<void()> fn) { d_->enableMenuItems = std::move(fn); }
void Window::runEnableMenuItems() {
    if (d_->enableMenuItems) {
        auto fn = d_->enableMenuItems;
        fn();
    }
}
void Window::activate() {
    bringToFront(this);
    d_->widget.raise();
    d_->widget.activateWindow();
    detail::moveInputFocusTo(&d_->widget);
}
bool Window::isActive() const { return d_->widget.isActiveWindow(); }
void Window::takeFocus() { d_->widget.setFocus(Qt::OtherFocusReason); }
void Window::updateNow() {
    if (detail::painting())
        d_->widget.update();
    else
        d_->widget.repaint();
}
void Window::onCloseRequest(std::function<bool()> fn) { d_->widget.closeRequest = std::move(fn); }
void Window::onClosed(std::function<void()> fn) { d_->widget.closed.push_back(std::move(fn)); }
void Window::onActivate(std::function<void()> fn) { d_->widget.activated.push_back(std::move(fn)); }
void Window::onDeactivate(std::function<void()> fn) { d_->widget.deactivated.push_back(std::move(fn)); }
void Window::onMoved(std::function<void()> fn) { d_->widget.moved.push_back(std::move(fn)); }
void Window::onResized(std::function<void()> fn) { d_->widget.resized.push_back(std::move(fn)); }
void Window::setFrame(Frame frame) {
    d_->frame = frame;
    if (frame == Frame::Fixed || frame == Frame::FixedMinimisable) {
        detail::setFixedFrameFlags(*this, detail::titledFrameFlags(Qt::Window, frame == Frame::FixedMinimisable
                                                                                    ? Qt::WindowMinimizeButtonHint
                                                                                    : Qt::WindowFlags()));
        return;
    }
    QWidget& w = d_->widget;
    const bool visible = w.isVisible();
    if (frame == Frame::Document) {
        w.setWindowFlags(Qt::Window);
        setMinimumSize(-1, -1);
        setMaximumSize(-1, -1);
    } else {
        w.setWindowFlags(detail::titledFrameFlags(
            Qt::Window, Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint));
    }
    // Changing the flags hides a shown widget.
    if (visible) w.show();
}
Window::Frame Window::frame() const { return d_->frame; }
void Window::placeOnMainScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect free = screen->availableGeometry();
    QWidget& w = d_->widget;
    move(free.x() + (free.width() - w.width()) / 2, free.y() + (free.height() - w.height()) / 2);
}
void Window::placeOverStoryWindow() {
    QWidget& w = d_->widget;
    QWidget* story = detail::frontStoryWindow();
    if (!story || story == &w) {
        placeOnMainScreen();
        return;
    }
    QScreen* screen = story->screen() ? story->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : story->geometry();
    const QRect over = story->geometry();
    // Below the story window's menu bar.
    int barBottom = over.y();
    for (Window* x : order())
        if (static_cast<QWidget*>(x->nativeHandle()) == story) barBottom = x->top();
    const QSize size = w.frameGeometry().size();
    int left = over.x() + (over.width() - size.width()) / 2;
    int top = std::max(barBottom, over.y() + (over.height() - size.height()) / 2);
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    top = std::clamp(top, std::max(area.top(), barBottom), std::max({area.top(), barBottom, area.bottom() + 1 - size.height()}));
    w.move(left, top);
}

void Window::standOverStoryWindow() { d_->widget.setProperty(kOverStory, true); }

void Window::onKeyDown(std::function<bool(const std::string&)> fn) { d_->widget.keyDown = std::move(fn); }
void Window::onMouseDown(std::function<bool(int, int)> fn) { d_->widget.mouseDown = std::move(fn); }
void Window::onMouseUp(std::function<void(int, int)> fn) { d_->widget.mouseUp = std::move(fn); }
void* Window::nativeHandle() const { return &d_->widget; }

std::vector<Window*> Window::frontToBack() { return order(); }

void JuxWindow::closeWindowsOverThis() {
    const std::vector<Window*> all = order();
    for (Window* w : all) {
        if (std::find(order().begin(), order().end(), w) == order().end()) continue;
        auto* over = static_cast<JuxWindow*>(w->nativeHandle());
        if (over == this || !over->property(kOverStory).toBool() || over->storyWindow != this) continue;
        // Gone, it gives the keyboard to no window: the one that comes in
        // front after this one takes it.
        over->storyWindow = nullptr;
        if (over->isVisible()) over->close();
    }
}

bool JuxWindow::handKeyboardOn() {
    // A modal window keeps every other from the keyboard until it is gone:
    // the server's focus given to one of them now would bring it back.
    if (!testAttribute(Qt::WA_WState_Created) || windowModality() != Qt::NonModal) return false;
    for (Window* w : order()) {
        auto* next = static_cast<QWidget*>(w->nativeHandle());
        if (next == this || !next->isVisible()) continue;
        return detail::moveInputFocusTo(next, this);
    }
    return false;
}

namespace detail {

QWidget* frontStoryWindow() {
    for (Window* w : order()) {
        auto* widget = static_cast<QWidget*>(w->nativeHandle());
        if (!widget->isVisible() || widget->property(kSmallWindow).toBool()) continue;
        if (w->frame() != Window::Frame::Document && w->frame() != Window::Frame::DocumentNoMaximise) continue;
        return widget;
    }
    return nullptr;
}

QPoint contentOrigin(QWidget* window) {
    if (!window) return {};
    auto* jux = dynamic_cast<JuxWindow*>(window);
    return window->mapToGlobal(QPoint(0, jux ? jux->contentTop : 0));
}

Window* commandWindowOf(Window* window) {
    if (!window || !static_cast<QWidget*>(window->nativeHandle())->property(kSmallWindow).toBool()) return window;
    QWidget* story = frontStoryWindow();
    for (Window* w : order())
        if (static_cast<QWidget*>(w->nativeHandle()) == story) return w;
    return nullptr;
}

void setFixedFrameFlags(Window& window, Qt::WindowFlags flags, void (*mark)(QWidget*)) {
    QWidget* w = static_cast<QWidget*>(window.nativeHandle());
    const bool visible = w->isVisible();
    const int width = window.width(), height = window.height();
    w->setWindowFlags(flags);
    if (mark) mark(w);
    window.setMinimumSize(width, height);
    window.setMaximumSize(width, height);
    if (visible) w->show();
}

void markAsSmallWindow(QWidget* window) {
    if (!window) return;
    window->setProperty(kSmallWindow, true);
    window->setProperty(kOverStory, true);
}

void markAsNeverMinimised(QWidget* window) {
    if (window) window->setProperty(kNeverMinimised, true);
}

void giveKeyboardBack(QWidget* window, QWidget* focus) {
    if (!window || !window->isVisible()) return;
    window->raise();
    // The windows that stand over it stay above it.
    for (Window* w : order()) {
        auto* over = static_cast<JuxWindow*>(w->nativeHandle());
        if (over != window && over->isVisible() && over->property(kOverStory).toBool() && over->storyWindow == window)
            over->raise();
    }
    window->activateWindow();
    if (!focus || !window->isAncestorOf(focus) || !focus->isVisible()) focus = window->focusWidget();
    if (!focus) {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::ClickFocus)) {
                focus = child;
                break;
            }
        }
    }
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {
int gModalDialogs = 0;
unsigned long gModalDialogsShown = 0;
}  // namespace

void countModalDialogShown() { ++gModalDialogsShown; }

ModalDialogScope::ModalDialogScope() : parent_(frontStoryWindow()) {
    ++gModalDialogs;
    countModalDialogShown();
    // The dialog waits for the writer: no busy pointer over it or over the
    // story behind (a yield of the command made before it put one up).
    hideBusyCursor();
    // The keys held for the dialog's shortcut lend no tool while it is up.
    modifierKeysReleased(true);
    if (!parent_) return;
    focus_ = QApplication::focusWidget();
    if (focus_ && focus_->window() != parent_) focus_ = nullptr;
    if (!focus_) focus_ = parent_->focusWidget();
}

ModalDialogScope::~ModalDialogScope() {
    --gModalDialogs;
    if (parent_) giveKeyboardBack(parent_, focus_);
}

}  // namespace detail

bool modalDialogIsUp() { return detail::gModalDialogs > 0; }
unsigned long modalDialogsShown() { return detail::gModalDialogsShown; }

}  // namespace plat
