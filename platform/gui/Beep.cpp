/*
 * Counts alert requests and sounds them through Qt.
 */
#include "platform/gui/Beep.h"

#include <QApplication>

namespace plat {
namespace {
int gBeeps = 0;
}
void Beep() {
    ++gBeeps;
    // Without a QApplication object, only the count changes.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}
int beepCount() { return gBeeps; }
}  // namespace plat
