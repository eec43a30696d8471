#include "platform/gui/PointerPosition_p.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace plat::detail {

namespace {

// The last mouse event a window of the program heard, as it heard it: in the
// window's own logical coordinates, with the fractions of the device.
struct WindowMouseEvent {
    QPointer<QWindow> window;
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    Qt::MouseButtons buttons;
    QPointF position;
};
WindowMouseEvent gLast;

// Heard on the application before the window hands the event on to the
// widget under it (within the window's handling of that very event).
class WindowMouseWatch : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (auto* window = qobject_cast<QWindow*>(o)) {
                const auto* m = static_cast<const QMouseEvent*>(e);
                gLast = {window, e->type(), m->timestamp(), m->buttons(), m->position()};
            }
            break;
        default: break;
        }
        return false;
    }
};

// Qt's own mapping of the window's point to the widget: rounded.
QPoint roundedInWidget(const QWidget& widget, const QWidget& top, QPointF inWindow) {
    return widget.mapFrom(&top, inWindow.toPoint());
}

}  // namespace

void trackPointerPositions() {
    static WindowMouseWatch* watch = nullptr;
    if (watch || !QCoreApplication::instance()) return;
    watch = new WindowMouseWatch;
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

QPoint pointerPixel(const QWidget& widget, const QMouseEvent& event) {
    const QPoint rounded = event.position().toPoint();
    const QWidget* top = widget.window();
    if (!top || !gLast.window || top->windowHandle() != gLast.window || gLast.type != event.type() ||
        gLast.timestamp != event.timestamp() || gLast.buttons != event.buttons())
        return rounded;
    // The same event as the window heard it, only when Qt's rounding of it
    // gives the widget's own position.
    if (roundedInWidget(widget, *top, gLast.position) != rounded) return rounded;
    const QPointF inWidget = gLast.position - QPointF(widget.mapTo(top, QPoint(0, 0)));
    // A point on a pixel's edge, reached through a division by the ratio,
    // may fall a hair short of it.
    constexpr double kHair = 1e-6;
    return QPoint(int(std::floor(inWidget.x() + kHair)), int(std::floor(inWidget.y() + kHair)));
}

}  // namespace plat::detail
