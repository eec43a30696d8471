#include "platform/gui/KeyString_p.h"

#include <QKeyEvent>
#include <QString>

namespace plat {

std::string keyString(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Backspace: return "\x08";
    case Qt::Key_Delete: return "\x7F";
    case Qt::Key_Return: return "\r";
    case Qt::Key_Enter: return "\x03";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\t";
    case Qt::Key_Escape: return "\x1B";
    case Qt::Key_Left: return "\x1C";
    case Qt::Key_Right: return "\x1D";
    case Qt::Key_Up: return "\x1E";
    case Qt::Key_Down: return "\x1F";
    case Qt::Key_Home: return "\x01";
    case Qt::Key_End: return "\x04";
    // The page keys: the canvas gives them through PageKeyDown, so that
    // Page Down (chr 12) never types a page break into an editor.
    case Qt::Key_PageUp: return "\x0B";
    case Qt::Key_PageDown: return "\x0C";
    default: break;
    }
    if ((k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) {
        char c = char('a' + (k->key() - Qt::Key_A));
        if (k->modifiers() & Qt::ShiftModifier) c = char(c - 'a' + 'A');
        return std::string(1, c);
    }
    // Every other key without text is not a key of the program.
    QString text = k->text();
    if (text.isEmpty()) return {};
    for (QChar ch : text)
        if (ch.unicode() < 32 || ch.unicode() == 127) return {};
    return text.toStdString();
}

}  // namespace plat
