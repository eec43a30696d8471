#include "platform/gui/WindowFrames.h"

#include <QWidget>

#include "platform/gui/Window.h"
#include "platform/gui/Window_p.h"

namespace plat {

namespace {

QWidget* widgetOf(const Window& window) { return static_cast<QWidget*>(window.nativeHandle()); }

void markSmallAndNeverMinimised(QWidget* w) {
    detail::markAsSmallWindow(w);
    detail::markAsNeverMinimised(w);
}

// A fixed frame told to the window manager as a dialog, with those buttons:
// never left minimised, and a small window kept over the story window.
void fixWith(Window& window, Qt::WindowFlags buttons, Qt::WindowModality modality, bool small = true) {
    widgetOf(window)->setWindowModality(modality);
    detail::setFixedFrameFlags(window, detail::titledFrameFlags(Qt::Dialog, buttons),
                               small ? markSmallAndNeverMinimised : detail::markAsNeverMinimised);
}

}  // namespace

void setClosableFixedFrame(Window& window) {
    fixWith(window, Qt::WindowCloseButtonHint, Qt::NonModal);
}

void setMovableModalFrame(Window& window) {
    fixWith(window, Qt::WindowCloseButtonHint, Qt::ApplicationModal);
}

void setFixedDialogFrame(Window& window, bool closeBox) {
    // A fixed frame: never taken for a story window.
    window.setFrame(Window::Frame::Fixed);
    fixWith(window, closeBox ? Qt::WindowCloseButtonHint : Qt::WindowFlags(), Qt::NonModal, false);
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
