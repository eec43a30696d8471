/*
 * Shows a picture the program paints and turns Qt's events on one widget into the control's
 * callbacks. Control and widget point at each other: the constructor links them, and the
 * destructor clears the widget's link, so a widget that outlives its control calls nothing.
 * Painting goes through render(), which redraw() calls at once and paintEvent() calls when the
 * picture is missing or has the wrong size. Mouse input that arrives during a handler is lost,
 * whereas a focus change waits and is reported afterwards.
 */
#include "platform/gui/PaintedCanvas.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWidget>

#include "platform/loop/AfterHandlers.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/PointerPosition_p.h"

namespace plat {

namespace {

class PaintWidget : public QWidget {
public:
    PaintedCanvas* owner = nullptr;
    PictureRef picture;
    std::vector<QString> dropTypes;
    bool drops = false;
    bool pressTaken = false;

    // Paints the program's picture at the widget's present size.
    void render() {
        if (!owner || width() <= 0 || height() <= 0) return;
        // At an unchanged size the same picture is painted over, so whatever the painter leaves
        // untouched stays from the last time. After a resize, say from 100 to 120 pixels wide,
        // painting starts on a new picture.
        if (!picture || picture->Width() != width() || picture->Height() != height())
            picture = Picture::NewPicture(width(), height(), 32);
        if (!picture || !owner->onPaint) return;
        auto fn = owner->onPaint;  // the painter may let the control go
        // A nested render at another size replaces the member; this second reference keeps the
        // picture being painted alive until the painter returns.
        PictureRef keep = picture;
        fn(keep->Graphics());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // A paint asked by the system paints afresh, unless a handler runs:
        // then the last picture is shown as it is.
        const bool stale = !picture || picture->Width() != width() || picture->Height() != height();
        // A picture that already has the widget's size is not painted again here, so a change in
        // what the program wants shown needs redraw().
        if (stale && handlerDepth() == 0) runHandler([this] { render(); });
        QPainter p(this);
        if (picture) p.drawImage(0, 0, *static_cast<const QImage*>(picture->nativeImage()));
        if (hasFocus() && focusPolicy() != Qt::NoFocus) {
            // Qt allows one active painter on a widget at a time, so the first must end before the
            // style painter begins.
            p.end();
            QStylePainter sp(this);
            QStyleOptionFocusRect ring;
            ring.initFrom(this);
            ring.rect = rect();
            sp.drawPrimitive(QStyle::PE_FrameFocusRect, ring);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!owner || handlerDepth() > 0 || !owner->onMouseMove) return;
        const QPoint at = detail::pointerPixel(*this, *e);
        // The callback runs from a copy, so it may replace onMouseMove while it is running.
        auto fn = owner->onMouseMove;
        runHandler([&] { fn(at.x(), at.y()); });
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Cleared before the checks: a press that is dropped or refused must not let its release
        // through on the strength of an earlier one.
        pressTaken = false;
        if (!owner || handlerDepth() > 0 || !owner->onMouseDown) {
            e->ignore();
            return;
        }
        const QPoint at = detail::pointerPixel(*this, *e);
        bool taken = false;
        auto fn = owner->onMouseDown;
        runHandler([&] { taken = fn(at.x(), at.y()); });
        pressTaken = taken;
        e->setAccepted(taken);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // buttons() holds what is still down after this release, so with two buttons held the
        // first release is passed over and the last one counts.
        if (!pressTaken || e->buttons() != Qt::NoButton) return;
        // Cleared before the next test, so a release that falls during a handler is dropped for
        // good, not reported later.
        pressTaken = false;
        if (!owner || handlerDepth() > 0 || !owner->onMouseUp) return;
        const QPoint at = detail::pointerPixel(*this, *e);
        auto fn = owner->onMouseUp;
        runHandler([&] { fn(at.x(), at.y()); });
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        update();  // the focus ring
        focusSync.ask();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        update();
        focusSync.ask();
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (!drops) return e->ignore();
        const QMimeData* data = e->mimeData();
        bool wanted = data->hasImage();
        for (const QString& t : dropTypes) wanted = wanted || data->hasFormat(t);
        if (wanted) e->acceptProposedAction();
        else e->ignore();
    }
    void dropEvent(QDropEvent* e) override { e->ignore(); }

private:
    // Focus changes reach the program once no handler runs: the focus as it
    // is then, when it is not what the program was last told.
    bool focusTold = false;
    AfterHandlers focusSync{[this] { tellFocus(); }};
    void tellFocus() {
        if (!owner) return;
        const bool now = hasFocus();
        if (now == focusTold) return;
        // Recorded before the callback runs, so a focus change the callback causes is compared
        // with the new state. Focus gained and lost again within one handler leaves both values
        // false, and neither callback runs.
        focusTold = now;
        auto fn = now ? owner->onGotFocus : owner->onLostFocus;
        if (fn) runHandler(fn);
    }
};

}  // namespace

struct PaintedCanvas::CanvasImpl {
    PaintWidget* widget = nullptr;
};

PaintedCanvas::PaintedCanvas(Window& window, int left, int top, int width, int height)
    : Control(window, new PaintWidget, left, top, width, height), d_(std::make_unique<CanvasImpl>()) {
    d_->widget = static_cast<PaintWidget*>(nativeHandle());
    d_->widget->owner = this;
    // Without tracking, Qt sends moves only while a button is held.
    d_->widget->setMouseTracking(true);
    d_->widget->setFocusPolicy(Qt::NoFocus);
    // Qt then does not erase the background before a paint event; the picture has to cover the
    // widget itself.
    d_->widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

PaintedCanvas::~PaintedCanvas() {
    // The handle is tested first because the widget may already be gone, and d_->widget would then
    // dangle.
    if (nativeHandle()) d_->widget->owner = nullptr;
}

void PaintedCanvas::setTakesFocus(bool on) { d_->widget->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }
bool PaintedCanvas::takesFocus() const { return d_->widget->focusPolicy() != Qt::NoFocus; }
bool PaintedCanvas::hasFocus() const { return d_->widget->hasFocus(); }

// Each call replaces the earlier list of types. Dragged images are accepted even when the list is
// empty.
void PaintedCanvas::acceptDrops(const std::vector<std::string>& fileTypes) {
    d_->widget->drops = true;
    d_->widget->dropTypes.clear();
    for (const auto& t : fileTypes) d_->widget->dropTypes.push_back(QString::fromStdString(t));
    d_->widget->setAcceptDrops(true);
}

bool PaintedCanvas::acceptsDrops() const { return d_->widget->drops; }

void PaintedCanvas::redraw() {
    // The painter is called directly, without the handlerDepth() test of paintEvent(), so a
    // running handler can redraw and see the result before it goes on.
    d_->widget->render();
    d_->widget->repaint();
}

PictureRef PaintedCanvas::picture() const { return d_->widget->picture; }

bool PaintedCanvas::pixelAt(int x, int y, Color& colour) const {
    const PictureRef& p = d_->widget->picture;
    // A picture 100 pixels wide answers for x from 0 to 99; otherwise colour is left as it was.
    if (!p || x < 0 || y < 0 || x >= p->Width() || y >= p->Height()) return false;
    const QRgb c = static_cast<const QImage*>(p->nativeImage())->pixel(x, y);
    colour = Color(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
    return true;
}

Color PaintedCanvas::windowBackground() const {
    const QColor c = d_->widget->palette().color(QPalette::Window);
    return Color(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
}

// Negative, or beyond the control's size, when the pointer is outside it.
int PaintedCanvas::mouseX() const { return d_->widget->mapFromGlobal(QCursor::pos()).x(); }
int PaintedCanvas::mouseY() const { return d_->widget->mapFromGlobal(QCursor::pos()).y(); }

void PaintedCanvas::moveMouse(int x, int y) {
    QWidget* w = d_->widget;
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Delivered synchronously: onMouseMove has run on return, unless a handler was already
    // running, in which case the move is dropped. The real pointer stays put.
    QApplication::sendEvent(w, &move);
}

void PaintedCanvas::click(int x, int y) {
    // The press callback may destroy the widget; the guarded pointer then turns null and no
    // release is sent.
    QPointer<QWidget> w = d_->widget;
    const QPointF at(x, y), global = w->mapToGlobal(at);
    if (takesFocus()) w->setFocus(Qt::MouseFocusReason);  // what a click on the control does first
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    if (!w) return;
    // The held buttons are given as none, the state after the release, which mouseReleaseEvent()
    // requires.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void PaintedCanvas::takeFocus() {
    if (takesFocus()) d_->widget->setFocus(Qt::TabFocusReason);
}

bool screenPixelUnderMouse(Color& colour) {
    // Only an X11 display lets an ordinary program read the screen.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    const QPoint at = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    // The grab counts from the screen's own corner: with a screen starting at (1920, 0), a pointer
    // at (2000, 50) becomes (80, 50).
    const QPoint local = at - screen->geometry().topLeft();
    const QPixmap shot = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (shot.isNull()) return false;
    const QImage img = shot.toImage();
    if (img.isNull() || img.width() < 1 || img.height() < 1) return false;
    const QRgb c = img.pixel(0, 0);
    colour = Color(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
    return true;
}

}  // namespace plat
