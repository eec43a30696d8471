#include "platform/gui/Canvas.h"

#include <QCursor>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/loop/AfterHandlers.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/PaintSurface_p.h"
#include "platform/loop/EventLoop_p.h"
#include "platform/gui/KeyString_p.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/Keyboard_p.h"
#include "platform/gui/PointerPosition_p.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/Window.h"
#include "platform/gui/Window_p.h"

namespace plat {

namespace {

Qt::CursorShape qtShape(MouseCursor::Shape s) {
    switch (s) {
    case MouseCursor::Shape::Arrow: return Qt::ArrowCursor;
    case MouseCursor::Shape::PointingHand: return Qt::PointingHandCursor;
    case MouseCursor::Shape::OpenHand: return Qt::OpenHandCursor;
    case MouseCursor::Shape::ClosedHand: return Qt::ClosedHandCursor;
    case MouseCursor::Shape::IBeam: return Qt::IBeamCursor;
    case MouseCursor::Shape::Cross: return Qt::CrossCursor;
    case MouseCursor::Shape::Wait: return Qt::WaitCursor;
    case MouseCursor::Shape::Picture: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

class CanvasWidget;

namespace {
// Every canvas alive, for the news that concerns them all. Never destroyed:
// a canvas may go after the end of main.
std::vector<Canvas::Impl*>& liveCanvases() {
    static auto* all = new std::vector<Canvas::Impl*>;
    return *all;
}
}  // namespace

struct Canvas::Impl {
    Canvas* owner = nullptr;
    Window* window = nullptr;
    QPointer<CanvasWidget> widget;
    PictureRef screen;
    MouseCursorRef cursor;
    double ownRatio = 0;        // set by setPixelRatio; 0: the screen's
    double cursorRatio = 0;     // the ratio the cursor was last made at
    bool opened = false;
    bool inPaint = false;
    bool paintOwed = false;   // a paint skipped while a handler ran, asked again after it
    bool pressTaken = false;
    bool releasePending = false;    // a release seen while a handler ran, not yet delivered
    QPoint pendingReleaseAt;
    // While the program decides on a press: a release given back at the end
    // of the press's own handler (held by a yield inside it) waits for the
    // decision, and comes right after the press when it was taken.
    bool pressDeciding = false;
    bool releaseWhileDeciding = false;
    QPoint releaseWhileDecidingAt;
    QPoint lastDrag;
    QTimer dragRepeat;
    int wheelX = 0, wheelY = 0;     // eighths of a degree not yet given as steps
    bool focusDelivered = false;    // the focus state the program was last told
    AfterHandlers focusSync{[this] { syncFocusNow(); }};
    // What the window shows of the screen picture: the pixels last painted
    // there, device pixel for device pixel (null until the first paint, or
    // after a change of size or ratio). A push sends only what differs.
    QImage shown;
    bool pushOwed = false;          // a comparison with the shown pixels is asked
    // The push asked covers only these control pixels (their drawing said
    // nothing else changed); empty while the whole picture is to be compared.
    QRect pushOnly;
    bool pushWhole = false;         // a drawing of the whole picture asked the push
    // What the drawings since the last drawingDone asked to push (the whole
    // picture, or that rectangle): asked again at its end when a push ran
    // meanwhile.
    bool drawnWhole = false;
    QRect drawnOnly;
    // Control rectangles the drawing may have changed: compared inside only.
    std::vector<QRect> pushWithin;
    // The next paint only sends pixels a push found changed: the screen
    // picture holds them already, the program is not asked to paint.
    bool paintForPush = false;
    uint64_t pixelsSent = 0;        // control pixels painted on the window so far
    // Where the pointer was at the last mouse event over the control (on
    // the screen), while it has not left it: MouseX and MouseY need not
    // ask the window system.
    QPoint pointerGlobal;
    bool pointerSeen = false;

    void ensureScreen();
    // How far the picture's device pixels stand from the control's origin on
    // the window's device pixels: at a fractional ratio the control may
    // start inside a device pixel; the picture is then put on the whole
    // device pixel nearest, the same for every paint, so that a paint of
    // part of it shows what a paint of all of it shows.
    QPointF deviceShift() const;
    // Compares the screen picture with what the window shows, soon (once the
    // drawing under way is done), and asks a paint of the rectangles that
    // differ only.
    void askPush();
    // The same for a drawing that changed only that rectangle of control
    // pixels: it alone is painted, without comparing the rest.
    void askPushOf(const QRect& area);
    // The same for a drawing that changed nothing outside those rectangles:
    // they alone are compared.
    void askPushWithin(const std::vector<QRect>& areas);
    void schedulePush();
    void pushChanges();
    // After an input handler: lets the program show at once what it changed.
    void inputHandled();
    double ratio() const;
    void applyCursor();
    void syncFocus() { focusSync.ask(); }
    void syncFocusNow();
    void deliverPendingRelease();
};

class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(Canvas::Impl* impl, QWidget* parent) : QWidget(parent), d(impl) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        // Composed text (dead keys, compose sequences, input methods) comes
        // as input-method events.
        setAttribute(Qt::WA_InputMethodEnabled);
    }

    Canvas::Impl* d;

    // An input handler has ended: what it changed is drawn now.
    static void afterInput(const QPointer<CanvasWidget>& self) {
        if (self && self->d) self->d->inputHandled();
    }

protected:
    bool focusNextPrevChild(bool) override { return false; }  // Tab is a key of the canvas

    bool event(QEvent* e) override {
        // Never claim a key before the shortcuts: the menu shortcuts keep
        // working while the canvas has the focus.
        if (e->type() == QEvent::ShortcutOverride) {
            e->ignore();
            return false;
        }
        // Moved to a screen of another pixel ratio: painted again at the new
        // one, its cursor made again.
        if (e->type() == QEvent::ScreenChangeInternal && d) {
            update();
            if (d->cursorRatio != d->ratio()) d->applyCursor();
        }
        return QWidget::event(e);
    }

    void paintEvent(QPaintEvent* e) override {
        detail::PaintScope painting;
        d->owner->open();
        const PictureRef before = d->screen;
        d->ensureScreen();
        bool programPainted = false;
        const bool forPush = d->paintForPush && d->screen == before;
        d->paintForPush = false;
        if (forPush && d->screen) {
            // What a push found changed: the picture is as the program left it.
        } else if (handlerDepth() == 0 && d->screen) {
            d->inPaint = true;
            GraphicsRef g = d->screen->Graphics();
            runHandler([&] { d->owner->Paint(g); });
            d->inPaint = false;
            programPainted = true;
        } else if (d->screen && !d->paintOwed) {
            // Painted while a handler runs (a yield of the start-up, a modal
            // box): the last finished picture shows now, and the program
            // paints once the handlers are done, or the window could stay
            // blank until the next input.
            d->paintOwed = true;
            QPointer<CanvasWidget> self = this;
            whenHandlersDone([self] {
                if (!self || !self->d) return;
                self->d->paintOwed = false;
                self->update();
            });
        }
        QPainter p(this);
        if (!d->screen) {
            p.fillRect(rect(), Qt::white);
            d->shown = QImage();
            return;
        }
        // The picture's device pixels, one for one on a screen of its ratio;
        // only the asked rectangles, each recorded as shown.
        const QImage& img = *static_cast<const QImage*>(d->screen->nativeImage());
        const double r = d->screen->PixelRatio();
        const bool wasShown = d->shown.size() == img.size() && d->shown.format() == img.format();
        if (!wasShown) d->shown = QImage(img.size(), img.format());
        bool wholeArea = false;
        const QPointF shift = d->deviceShift();
        for (const QRect& area : e->region()) {
            const QRect logical = area.intersected(rect());
            if (logical.isEmpty()) continue;
            // Drawn one for one on the window's device pixels; recorded as
            // shown only where the area covers a device pixel whole (the
            // rest is compared again at the next push).
            const QRect device = devicePixels(logical, r, shift, false).intersected(img.rect());
            if (device.isEmpty()) continue;
            p.drawImage(QRectF((device.x() + shift.x()) / r, (device.y() + shift.y()) / r, device.width() / r,
                               device.height() / r),
                        img, QRectF(device));
            copyPixels(img, d->shown, devicePixels(logical, r, shift, true).intersected(img.rect()));
            d->pixelsSent += uint64_t(logical.width()) * uint64_t(logical.height());
            if (logical == rect()) wholeArea = true;
        }
        // A first paint of part of the control: the rest is not shown yet.
        if (!wasShown && !wholeArea) update();
        // The program's paint may have changed pixels outside the asked area.
        if (programPainted) d->askPush();
    }

    // The picture's device pixels that meet a rectangle of control pixels
    // (or, `whole`, that lie in it whole), the picture standing `shift`
    // device pixels from the control's origin.
    static QRect devicePixels(const QRect& logical, double r, QPointF shift, bool whole) {
        const double l = logical.left() * r - shift.x(), t = logical.top() * r - shift.y();
        const double rt = (logical.right() + 1) * r - shift.x(), b = (logical.bottom() + 1) * r - shift.y();
        // A hair of tolerance: 0.1 * 10 is not always 1.
        constexpr double e = 1e-6;
        const int x0 = int(whole ? std::ceil(l - e) : std::floor(l + e));
        const int y0 = int(whole ? std::ceil(t - e) : std::floor(t + e));
        const int x1 = int(whole ? std::floor(rt + e) : std::ceil(rt - e));
        const int y1 = int(whole ? std::floor(b + e) : std::ceil(b - e));
        return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
    static void copyPixels(const QImage& from, QImage& to, const QRect& area) {
        const int bpp = from.depth() / 8;
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(to.scanLine(y) + area.left() * bpp, from.constScanLine(y) + area.left() * bpp,
                        size_t(area.width()) * size_t(bpp));
    }

    void notePointer(const QMouseEvent& e) {
        d->pointerGlobal = e.globalPosition().toPoint();
        d->pointerSeen = true;
    }

    void mousePressEvent(QMouseEvent* e) override {
        notePointer(*e);
        if (handlerDepth() > 0) return;
        // Another button while a taken press is held: part of that press.
        if (d->pressTaken && (e->buttons() & ~e->button())) return;
        QPointer<CanvasWidget> self = this;
        d->deliverPendingRelease();
        if (!self || !d) return;
        // A press on a control without the keyboard (its window in the
        // background, or no window manager to activate it on a click) gives
        // it the keyboard first, and the program hears of the focus before
        // the press: the first click reaches what lies under it.
        if (d->window && !d->focusDelivered && e->type() == QEvent::MouseButtonPress) {
            // Its window comes in front too (without a window manager nobody
            // else raises it)
            // (the windows that stand over it stay above it).
            if (!window()->isActiveWindow()) detail::giveKeyboardBack(window(), this);
            // In an active window the focus arrives at once, and the
            // program hears of it there (syncFocus): only once.
            setFocus(Qt::MouseFocusReason);
            if (!self || !d) return;
            if (!d->focusDelivered) {
                d->focusDelivered = true;
                runHandler([&] { d->owner->GotFocus(); });
                if (!self || !d) return;
            }
        }
        // A press whose release never reached the control: forget it; the
        // program ends it itself.
        d->pressTaken = false;
        d->dragRepeat.stop();
        QPoint at = detail::pointerPixel(*this, *e);
        bool taken = false;
        d->pressDeciding = true;
        d->releaseWhileDeciding = false;
        runHandler([&] { taken = d->owner->MouseDown(at.x(), at.y()); });
        if (!self || !d) return;
        d->pressDeciding = false;
        const bool released = std::exchange(d->releaseWhileDeciding, false);
        if (!taken) {
            // A press the canvas declines goes on to its window.
            e->ignore();
            afterInput(self);
            return;
        }
        d->lastDrag = at;
        if (released) {
            const QPoint releasedAt = d->releaseWhileDecidingAt;
            runHandler([&] { d->owner->MouseUp(releasedAt.x(), releasedAt.y()); });
            afterInput(self);
            return;
        }
        d->pressTaken = true;
        d->dragRepeat.start(Canvas::kDragRepeatMs);
        afterInput(self);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }

    void mouseMoveEvent(QMouseEvent* e) override {
        notePointer(*e);
        if (handlerDepth() > 0) return;
        QPoint at = detail::pointerPixel(*this, *e);
        if (d->pressTaken && e->buttons() == Qt::NoButton) {
            // The button is up, but its release never reached the control
            // (it fell outside the program's windows, or the system kept it).
            // The press ends where the button was last seen down, before this
            // move; taken for a drag, the move would scroll a view as if
            // dragging out.
            d->pressTaken = false;
            d->dragRepeat.stop();
            QPointer<CanvasWidget> self = this;
            const QPoint releasedAt = d->lastDrag;
            runHandler([&] { d->owner->MouseUp(releasedAt.x(), releasedAt.y()); });
            if (!self || !d) return;
        }
        if (d->pressTaken) {
            d->lastDrag = at;
            d->dragRepeat.start(Canvas::kDragRepeatMs);
            QPointer<CanvasWidget> self = this;
            runHandler([&] { d->owner->MouseDrag(at.x(), at.y()); });
            afterInput(self);
        } else if (e->buttons() == Qt::NoButton) {
            runHandler([&] { d->owner->MouseMove(at.x(), at.y()); });
        }
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        notePointer(*e);
        if (d->pressDeciding && e->buttons() == Qt::NoButton) {
            d->releaseWhileDeciding = true;
            d->releaseWhileDecidingAt = detail::pointerPixel(*this, *e);
            return;
        }
        if (!d->pressTaken) {
            // The release of a press the canvas declined is its window's.
            e->ignore();
            return;
        }
        if (e->buttons() != Qt::NoButton) return;
        d->pressTaken = false;
        d->dragRepeat.stop();
        QPoint at = detail::pointerPixel(*this, *e);
        if (handlerDepth() > 0) {
            // Delivered where it happened once the running handler is done
            // (or just before the next press, whichever comes first).
            d->releasePending = true;
            d->pendingReleaseAt = at;
            QPointer<CanvasWidget> w = this;
            whenHandlersDone([w] {
                if (w && w->d) w->d->deliverPendingRelease();
            });
            return;
        }
        QPointer<CanvasWidget> self = this;
        runHandler([&] { d->owner->MouseUp(at.x(), at.y()); });
        afterInput(self);
    }

    void enterEvent(QEnterEvent* e) override {
        d->pointerGlobal = e->globalPosition().toPoint();
        d->pointerSeen = true;
        if (handlerDepth() == 0) runHandler([&] { d->owner->MouseEnter(); });
    }
    void leaveEvent(QEvent*) override {
        d->pointerSeen = false;
        if (handlerDepth() == 0) runHandler([&] { d->owner->MouseExit(); });
    }

    void wheelEvent(QWheelEvent* e) override {
        if (handlerDepth() > 0) return;
        d->wheelX += e->angleDelta().x();
        d->wheelY += e->angleDelta().y();
        int stepsX = d->wheelX / 120, stepsY = d->wheelY / 120;
        d->wheelX -= stepsX * 120;
        d->wheelY -= stepsY * 120;
        if (stepsX == 0 && stepsY == 0) return;
        QPoint at = e->position().toPoint();
        bool taken = false;
        QPointer<CanvasWidget> self = this;
        // Qt counts turns away from the user as positive: that scrolls up.
        runHandler([&] { taken = d->owner->MouseWheel(at.x(), at.y(), -stepsX, -stepsY); });
        e->setAccepted(taken);
        afterInput(self);
    }

    void inputMethodEvent(QInputMethodEvent* e) override {
        const QString text = e->commitString();
        e->accept();
        if (handlerDepth() > 0 || text.isEmpty()) return;
        for (QChar ch : text)
            if (ch.unicode() < 32 || ch.unicode() == 127) return;
        const std::string key = text.toStdString();
        QPointer<CanvasWidget> self = this;
        runHandler([&] { d->owner->KeyDown(key); });
        afterInput(self);
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery q) const override {
        switch (q) {
        case Qt::ImEnabled: return true;
        case Qt::ImCursorRectangle: {
            // The input method's window opens beside the mouse.
            QPoint m = mapFromGlobal(QCursor::pos());
            return QRect(m.x(), m.y(), 1, 16);
        }
        case Qt::ImSurroundingText:
        case Qt::ImCurrentSelection:
        case Qt::ImTextBeforeCursor:
        case Qt::ImTextAfterCursor: return QString();
        case Qt::ImCursorPosition:
        case Qt::ImAnchorPosition: return 0;
        case Qt::ImHints: return int(Qt::ImhNone);
        default: return QWidget::inputMethodQuery(q);
        }
    }

    void keyPressEvent(QKeyEvent* e) override {
        if (handlerDepth() > 0) return;
        std::string key = keyString(e);
        if (key.empty()) {
            e->ignore();
            return;
        }
        bool taken = false;
        const bool page = e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown;
        QPointer<CanvasWidget> self = this;
        runHandler([&] { taken = page ? d->owner->PageKeyDown(key) : d->owner->KeyDown(key); });
        e->setAccepted(taken);
        afterInput(self);
    }

    void focusInEvent(QFocusEvent*) override { d->syncFocus(); }
    void focusOutEvent(QFocusEvent*) override { d->syncFocus(); }
};

void Canvas::Impl::deliverPendingRelease() {
    if (!releasePending || handlerDepth() > 0) return;
    releasePending = false;
    const QPoint at = pendingReleaseAt;
    QPointer<CanvasWidget> self = widget;
    runHandler([this, at] { owner->MouseUp(at.x(), at.y()); });
    CanvasWidget::afterInput(self);
}

void Canvas::Impl::inputHandled() {
    if (handlerDepth() > 0) return;
    runHandler([this] { owner->InputHandled(); });
}

void Canvas::Impl::schedulePush() {
    if (pushOwed || !widget) return;
    pushOwed = true;
    QPointer<CanvasWidget> w = widget;
    QMetaObject::invokeMethod(
        widget.data(),
        [w] {
            if (!w || !w->d) return;
            w->d->pushOwed = false;
            w->d->pushChanges();
        },
        Qt::QueuedConnection);
}

void Canvas::Impl::askPushOf(const QRect& area) {
    if (!widget) return;
    if (!pushWhole) pushOnly = pushOnly.isNull() ? area : pushOnly.united(area);
    schedulePush();
}

void Canvas::Impl::askPushWithin(const std::vector<QRect>& areas) {
    if (!widget) return;
    if (!pushWhole)
        for (const QRect& a : areas)
            if (!a.isEmpty()) pushWithin.push_back(a);
    schedulePush();
}

void Canvas::Impl::askPush() {
    pushWhole = true;
    pushOnly = QRect();
    pushWithin.clear();
    schedulePush();
}

namespace {
// The rows from..to (inclusive) where two images of one size and format
// differ, each with the span of its differing pixels; rows that do not
// differ end a band.
// Only within area (device pixels, inside both images).
std::vector<QRect> differingBands(const QImage& a, const QImage& b, const QRect& area) {
    std::vector<QRect> bands;
    const int left = area.left(), right = area.right();
    const size_t rowBytes = size_t(area.width()) * 4;
    QRect band;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        if (std::memcmp(ra + left, rb + left, rowBytes) == 0) {
            if (!band.isNull()) bands.push_back(band);
            band = QRect();
            continue;
        }
        int x0 = left, x1 = right;
        while (ra[x0] == rb[x0]) ++x0;
        while (ra[x1] == rb[x1]) --x1;
        const QRect row(x0, y, x1 - x0 + 1, 1);
        band = band.isNull() ? row : band.united(row);
    }
    if (!band.isNull()) bands.push_back(band);
    return bands;
}
}  // namespace

void Canvas::Impl::pushChanges() {
    if (!widget || !screen) return;
    // Drawing that a yield interrupted goes on after this push: compared
    // again once the handlers are done.
    if (handlerDepth() > 0) {
        QPointer<CanvasWidget> w = widget;
        whenHandlersDone([w] {
            if (w && w->d) w->d->askPush();
        });
    }
    const QRect only = pushWhole ? QRect() : pushOnly;
    std::vector<QRect> within;
    if (!pushWhole) within.swap(pushWithin);
    pushWithin.clear();
    const bool whole = pushWhole || (only.isNull() && within.empty());
    pushWhole = false;
    pushOnly = QRect();
    const QImage& img = *static_cast<const QImage*>(screen->nativeImage());
    if (shown.size() != img.size() || shown.format() != img.format() || img.depth() != 32) {
        widget->update();
        return;
    }
    const double r = screen->PixelRatio();
    const QPointF shift = deviceShift();
    const bool fractional = r != std::floor(r);
    if (!only.isNull()) {
        // Only that rectangle was drawn: it is painted as it stands (at a
        // fractional ratio a control pixel wider each side, as below).
        const int more = fractional ? 1 : 0;
        paintForPush = true;
        widget->update(only.adjusted(-more, -more, more, more).intersected(widget->rect()));
        if (within.empty()) return;
    }
    // The device pixels to compare: all, or those of the drawn rectangles.
    std::vector<QRect> areas;
    if (whole) {
        areas.push_back(img.rect());
    } else {
        for (const QRect& a : within) {
            const QRect device =
                QRect(QPoint(int(std::floor(a.left() * r - shift.x())), int(std::floor(a.top() * r - shift.y()))),
                      QPoint(int(std::ceil((a.right() + 1) * r - shift.x())) - 1,
                             int(std::ceil((a.bottom() + 1) * r - shift.y())) - 1))
                    .intersected(img.rect());
            if (!device.isEmpty()) areas.push_back(device);
        }
    }
    std::vector<QRect> bands;
    for (const QRect& area : areas)
        for (const QRect& band : differingBands(img, shown, area)) bands.push_back(band);
    for (const QRect& band : bands) {
        // Control pixels that cover the band's device pixels whole; at a
        // fractional ratio one more each side: the window clips a paint to
        // its area rounded to device pixels, which may leave out a pixel the
        // area only touches.
        const int more = fractional ? 1 : 0;
        const int x0 = int(std::floor((band.left() + shift.x()) / r)) - more;
        const int y0 = int(std::floor((band.top() + shift.y()) / r)) - more;
        const int x1 = int(std::ceil((band.right() + 1 + shift.x()) / r)) + more;
        const int y1 = int(std::ceil((band.bottom() + 1 + shift.y()) / r)) + more;
        paintForPush = true;
        widget->update(QRect(x0, y0, x1 - x0, y1 - y0).intersected(widget->rect()));
    }
}

QPointF Canvas::Impl::deviceShift() const {
    if (!widget || !screen) return {};
    const double r = screen->PixelRatio();
    if (r == std::floor(r)) return {};
    const QPointF origin = QPointF(widget->mapTo(widget->window(), QPoint(0, 0))) * r;
    return {std::floor(origin.x() + 0.5) - origin.x(), std::floor(origin.y() + 0.5) - origin.y()};
}

double Canvas::Impl::ratio() const {
    if (ownRatio > 0) return ownRatio;
    const double r = widget ? widget->devicePixelRatioF() : 1.0;
    return std::clamp(r, Picture::kMinPixelRatio, Picture::kMaxPixelRatio);
}

void Canvas::Impl::ensureScreen() {
    if (!widget) return;
    int w = widget->width(), h = widget->height();
    const double r = ratio();
    if (screen && screen->Width() == w && screen->Height() == h && screen->PixelRatio() == r) return;
    screen = Picture::NewPicture(w, h, 32, r);
}

// A picture cursor from its drawing at the screen's ratio when it has one,
// so that it is as sharp as the system's own; the hot spot stays in pixels.
void Canvas::Impl::applyCursor() {
    if (!widget) return;
    cursorRatio = ratio();
    if (cursor && cursor->picture()) {
        double imageRatio = 1.0;
        QImage img = cursor->picture()->impl().imageAt(cursorRatio, imageRatio);
        if (QGuiApplication::platformName() == QLatin1String("xcb") && imageRatio != 1.0) {
            // The X server takes the cursor's picture in its device pixels
            // as it is and its hot spot as given: both in device pixels, so
            // that the hot spot stands where the picture shows it.
            img.setDevicePixelRatio(1.0);
            widget->setCursor(QCursor(QPixmap::fromImage(img), int(std::lround(cursor->hotX() * imageRatio)),
                                      int(std::lround(cursor->hotY() * imageRatio))));
        } else {
            img.setDevicePixelRatio(imageRatio);
            widget->setCursor(QCursor(QPixmap::fromImage(img), cursor->hotX(), cursor->hotY()));
        }
    } else if (cursor) {
        widget->setCursor(QCursor(qtShape(cursor->shape())));
    } else widget->unsetCursor();
}

// Tells the program of a focus change, but never inside a running handler:
// then once the handlers are done (syncFocus).
void Canvas::Impl::syncFocusNow() {
    if (!widget) return;
    bool now = widget->hasFocus();
    if (now == focusDelivered) return;
    focusDelivered = now;
    if (now) runHandler([this] { owner->GotFocus(); });
    else runHandler([this] { owner->LostFocus(); });
}

Canvas::Canvas(Window* window) : d_(std::make_unique<Impl>()) {
    d_->owner = this;
    d_->window = window;
    QWidget* parent = window ? static_cast<QWidget*>(window->nativeHandle()) : nullptr;
    d_->widget = new CanvasWidget(d_.get(), parent);
    if (parent) {
        auto* layout = parent->layout();
        if (!layout) {
            layout = new QVBoxLayout(parent);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        layout->addWidget(d_->widget);
        window->onClosed([w = QPointer<CanvasWidget>(d_->widget)] {
            if (w) w->d->owner->close();
        });
    }
    d_->dragRepeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&d_->dragRepeat, &QTimer::timeout, [impl = d_.get()] {
        if (!impl->pressTaken || handlerDepth() > 0) return;
        if (!MouseButtonDown()) return;  // the release will come
        QPointer<CanvasWidget> self = impl->widget;
        runHandler([impl] { impl->owner->MouseDrag(impl->lastDrag.x(), impl->lastDrag.y()); });
        CanvasWidget::afterInput(self);
    });
    detail::trackSpaceBar();
    detail::trackPointerPositions();
    liveCanvases().push_back(d_.get());
}

Canvas::~Canvas() {
    std::erase(liveCanvases(), d_.get());
    d_->dragRepeat.stop();
    if (d_->widget) {
        d_->widget->d = nullptr;
        delete d_->widget.data();
    }
}

namespace detail {

void modifierKeysReleased(bool atOnce) {
    if (!atOnce) {
        whenHandlersDone([] { modifierKeysReleased(true); });
        return;
    }
    // A canvas may go while another is told: each is looked up again.
    const std::vector<Canvas::Impl*> all = liveCanvases();
    for (Canvas::Impl* impl : all) {
        if (std::find(liveCanvases().begin(), liveCanvases().end(), impl) == liveCanvases().end()) continue;
        if (impl->opened) runHandler([impl] { impl->owner->ModifierKeysReleased(); });
    }
}

}  // namespace detail

void Canvas::open() {
    if (d_->opened) return;
    d_->opened = true;
    runHandler([this] { Open(); });
}

void Canvas::close() {
    if (!d_->opened) return;
    d_->opened = false;
    runHandler([this] { Close(); });
}

bool Canvas::isOpen() const { return d_->opened; }

void Canvas::Refresh(bool) {
    if (d_->widget) d_->widget->update();
}
void Canvas::RefreshRect(int32_t x, int32_t y, int32_t w, int32_t h, bool) {
    if (d_->widget) d_->widget->update(x, y, w, h);
}

int32_t Canvas::Width() const { return d_->widget ? d_->widget->width() : 0; }
int32_t Canvas::Height() const { return d_->widget ? d_->widget->height() : 0; }
int32_t Canvas::Left() const { return d_->widget ? d_->widget->x() : 0; }
int32_t Canvas::Top() const { return d_->widget ? d_->widget->y() : 0; }
void Canvas::setSize(int32_t width, int32_t height) {
    if (d_->widget) d_->widget->resize(width < 0 ? 0 : width, height < 0 ? 0 : height);
}

double Canvas::PixelRatio() const { return d_->ratio(); }

void Canvas::setPixelRatio(double ratio) {
    d_->ownRatio = std::isfinite(ratio) && ratio > 0 ? std::clamp(ratio, Picture::kMinPixelRatio, Picture::kMaxPixelRatio) : 0;
    if (d_->widget) d_->widget->update();
}

GraphicsRef Canvas::Graphics() {
    d_->ensureScreen();
    if (!d_->screen) return nullptr;
    if (!d_->inPaint) {
        d_->askPush();
        d_->drawnWhole = true;
    }
    return d_->screen->Graphics();
}

void Canvas::drawingDone() {
    const bool whole = d_->drawnWhole;
    const QRect only = d_->drawnOnly;
    d_->drawnWhole = false;
    d_->drawnOnly = QRect();
    // A push still to come compares the finished drawing.
    if (!d_->screen || d_->inPaint || d_->pushOwed) return;
    if (whole) d_->askPush();
    else if (!only.isNull()) d_->askPushOf(only);
}

GraphicsRef Canvas::GraphicsFor(int32_t x, int32_t y, int32_t w, int32_t h) {
    d_->ensureScreen();
    if (!d_->screen) return nullptr;
    if (!d_->inPaint && w > 0 && h > 0) {
        d_->askPushOf(QRect(x, y, w, h));
        d_->drawnOnly = d_->drawnOnly.united(QRect(x, y, w, h));
    }
    return d_->screen->Graphics();
}

GraphicsRef Canvas::GraphicsWithin(const std::vector<Graphics::ClipRect>& areas) {
    d_->ensureScreen();
    if (!d_->screen) return nullptr;
    if (!d_->inPaint) {
        std::vector<QRect> rects;
        for (const Graphics::ClipRect& a : areas)
            if (a.w > 0 && a.h > 0) rects.emplace_back(a.x, a.y, a.w, a.h);
        d_->askPushWithin(rects);
    }
    return d_->screen->Graphics();
}

uint64_t Canvas::pixelsSentToScreen() const { return d_->pixelsSent; }

void Canvas::SetFocus() {
    if (!d_->widget) return;
    d_->widget->setFocus(Qt::OtherFocusReason);
}
bool Canvas::hasFocus() const { return d_->widget && d_->widget->hasFocus(); }

MouseCursorRef Canvas::MouseCursor() const { return d_->cursor; }
void Canvas::setMouseCursor(const MouseCursorRef& cursor) {
    d_->cursor = cursor;
    d_->applyCursor();
}

Window* Canvas::window() const { return d_->window; }
void* Canvas::nativeHandle() const { return d_->widget.data(); }

namespace {
// The pointer's place on the screen, asked of the window system (a round
// trip to the X server) at most once in a few milliseconds: a frame tick
// asks for its two coordinates in turn.
QPoint pointerNow() {
    using clock = std::chrono::steady_clock;
    static clock::time_point asked;
    static QPoint at;
    const clock::time_point now = clock::now();
    if (asked == clock::time_point() || now - asked > std::chrono::milliseconds(5)) {
        at = QCursor::pos();
        asked = now;
    }
    return at;
}
}  // namespace

// Over the control, the place of the last mouse event; elsewhere the
// window system is asked.
int32_t Canvas::MouseX() const {
    if (!d_->widget) return 0;
    return d_->widget->mapFromGlobal(d_->pointerSeen && d_->widget->underMouse() ? d_->pointerGlobal : pointerNow()).x();
}
int32_t Canvas::MouseY() const {
    if (!d_->widget) return 0;
    return d_->widget->mapFromGlobal(d_->pointerSeen && d_->widget->underMouse() ? d_->pointerGlobal : pointerNow()).y();
}

}  // namespace plat
