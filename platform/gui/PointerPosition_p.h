#pragma once
// Inside platform/ only: where a mouse event happened in a widget, floored
// to the widget's pixel at the precision of the device.
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace plat::detail {

// The pixel of the widget under the pointer for this mouse event. On a
// screen of a pixel ratio other than 1 the window hears the event at the
// device's precision (a device pixel is half a pixel at ratio 2), but Qt
// rounds it to the nearest whole pixel before the widget hears it; the
// pixel under the point is the one it lies in: floored. The event's own
// position where the window's cannot be matched to it (an event made by
// the program or a test, not the system).
QPoint pointerPixel(const QWidget& widget, const QMouseEvent& event);

// Makes the window-level mouse events heard (once, for the whole program).
void trackPointerPositions();

}  // namespace plat::detail
