/*
 * Shows read-only text in a Qt line edit and offers the program each ordinary press before Qt acts
 * on it. The inner widget reads the owner's onMouseDown through a pointer, so a handler assigned
 * at any later time takes effect without a setter. A press the handler takes also keeps its moves
 * and release from the line edit; otherwise they all follow Qt's normal path.
 */
#include "platform/gui/ReadoutField.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

#include "platform/loop/EventLoop.h"
#include "platform/gui/PointerPosition_p.h"

namespace plat {

namespace {
class ReadoutWidget : public QLineEdit {
public:
    std::function<bool(int, int)>* mouseDown = nullptr;
    bool pressTaken = false;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        bool taken = false;
        // While another handler runs, the press is not offered to the program and goes straight to
        // the line edit.
        if (mouseDown && *mouseDown && handlerDepth() == 0) {
            const QPoint at = detail::pointerPixel(*this, *e);
            // Called on a copy, so the handler may replace or clear onMouseDown while it runs.
            auto fn = *mouseDown;
            runHandler([&] { taken = fn(at.x(), at.y()); });
        }
        // Set on every press, so a refused one also clears what an earlier press left.
        pressTaken = taken;
        if (taken) {
            e->accept();
            return;
        }
        QLineEdit::mousePressEvent(e);
    }
    // The release of a press the program took is the program's too.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (pressTaken) {
            pressTaken = false;
            e->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A drag after a taken press must not move the cursor or change the selection the program
        // set.
        if (pressTaken) return e->accept();
        QLineEdit::mouseMoveEvent(e);
    }
};
}  // namespace

struct ReadoutField::ReadoutImpl {
    ReadoutWidget* line = nullptr;
};

ReadoutField::ReadoutField(Window& window, int left, int top, int width, int height)
    : Control(window, new ReadoutWidget, left, top, width, height), d_(std::make_unique<ReadoutImpl>()) {
    d_->line = static_cast<ReadoutWidget*>(nativeHandle());
    d_->line->mouseDown = &onMouseDown;
    d_->line->setReadOnly(true);
    d_->line->setFocusPolicy(Qt::StrongFocus);
    d_->line->setAttribute(Qt::WA_MacShowFocusRect, true);
}

ReadoutField::~ReadoutField() {
    // onMouseDown is destroyed before the Control base, so a widget still alive must not keep its
    // address.
    if (nativeHandle()) d_->line->mouseDown = nullptr;
}

std::string ReadoutField::text() const { return d_->line->text().toStdString(); }
void ReadoutField::setText(const std::string& text) {
    d_->line->setText(QString::fromStdString(text));
    d_->line->setCursorPosition(0);  // the text shown from its start
}
void ReadoutField::setBorder(bool on) { d_->line->setFrame(on); }
bool ReadoutField::hasBorder() const { return d_->line->hasFrame(); }

void ReadoutField::setColors(Color text, Color background) {
    QPalette p = d_->line->palette();
    p.setColor(QPalette::Text, QColor(text.r, text.g, text.b));
    p.setColor(QPalette::Base, QColor(background.r, background.g, background.b));
    d_->line->setPalette(p);
    d_->line->setAutoFillBackground(true);
}

Color ReadoutField::backgroundColor() const {
    const QColor c = d_->line->palette().color(QPalette::Base);
    return Color(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
}

void ReadoutField::setSelection(int start, int length) {
    const int n = int(d_->line->text().size());
    const int from = std::clamp(start, 0, n);
    // With 10 characters, start 8 and length 5 select 2; start -3 becomes 0 and leaves the length
    // as given.
    d_->line->setSelection(from, std::clamp(length, 0, n - from));
}

int ReadoutField::selectionStart() const {
    // Qt reports -1 when nothing is selected, so the cursor's place stands in.
    return d_->line->hasSelectedText() ? d_->line->selectionStart() : d_->line->cursorPosition();
}
int ReadoutField::selectionLength() const { return d_->line->selectionLength(); }

// Both events are delivered synchronously, so onMouseDown has run by the time this returns, unless
// a handler was already running.
void ReadoutField::press(int x, int y) {
    QLineEdit* w = d_->line;
    const QPointF at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

}  // namespace plat
