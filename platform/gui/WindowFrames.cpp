#include "platform/gui/WindowFrames.h"

#include <QWidget>

#include "platform/gui/Window.h"
#include "platform/gui/Window_p.h"

namespace plat {

namespace {

QWidget* widgetOf(const Window& window) { return static_cast<QWidget*>(window.nativeHandle()); }

// The content keeps its present size (the menu bar, when there is one, adds
// to it); changing the flags hides a shown widget, so it is shown again.
void fixWith(Window& window, Qt::WindowFlags flags, Qt::WindowModality modality, bool small = true) {
    QWidget* w = widgetOf(window);
    const bool visible = w->isVisible();
    const int width = window.width(), height = window.height();
    w->setWindowModality(modality);
    w->setWindowFlags(flags);
    if (small) detail::markAsSmallWindow(w);
    detail::markAsNeverMinimised(w);
    window.setMinimumSize(width, height);
    window.setMaximumSize(width, height);
    if (visible) w->show();
}

}  // namespace

void setClosableFixedFrame(Window& window) {
    fixWith(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
            Qt::NonModal);
}

void setMovableModalFrame(Window& window) {
    fixWith(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
            Qt::ApplicationModal);
}

void setFixedDialogFrame(Window& window, bool closeBox) {
    // A fixed frame: never taken for a story window.
    window.setFrame(Window::Frame::Fixed);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    fixWith(window, flags, Qt::NonModal, false);
}

bool windowManagerRuns() { return detail::windowManagerRuns(); }

bool isApplicationModal(const Window& window) { return widgetOf(window)->windowModality() == Qt::ApplicationModal; }

bool hasCloseBox(const Window& window) {
    const Qt::WindowFlags f = widgetOf(window)->windowFlags();
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowCloseButtonHint);
}

bool hasFixedSize(const Window& window) {
    const QWidget* w = widgetOf(window);
    return w->minimumSize() == w->maximumSize();
}

}  // namespace plat
