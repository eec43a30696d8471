/*
 * Wraps Qt's label, line edit, push button and frame as plain controls placed in a Window, and
 * turns their Qt events into the program's callbacks. A key typed in a field goes first to the
 * field's key handler and then, if not taken, to Qt's own editing. A Return or Enter that travels
 * on up to the window presses the default button through an event filter. Callbacks reached by Qt
 * events run inside runHandler, and key presses arriving while one runs are dropped, so key
 * handlers do not nest. The same Qt events can be made by the program with typeKey, click and
 * tabInto.
 */
#include "platform/gui/WindowControls.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "platform/loop/EventLoop.h"
#include "platform/gui/KeyString_p.h"
#include "platform/gui/Window.h"

namespace plat {

namespace {

// The key a field's handler sees: a line feed is Ctrl+J (or a line feed
// committed as text); everything else as the canvas names it.
std::string fieldKey(const QKeyEvent* e) {
    // Tested by key code before the text is looked at, so Ctrl+J gives a line feed whatever text
    // the event carries.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_J) return "\n";
    if (e->text() == QStringLiteral("\n")) return "\n";
    return keyString(e);
}

// The key event that typing the program's key string makes.
QKeyEvent keyEventFor(const std::string& key) {
    const QString text = QString::fromStdString(key);
    if (key == "\r") return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Enter carries the same text as Return; the key code and the keypad modifier tell them apart.
    if (key == "\x03") return QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    if (key == "\n") return QKeyEvent(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    if (key == "\x08") return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    if (key == "\t") return QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    if (key == "\x1B") return QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    // For ASCII letters and digits Qt's key code is the upper-case character: "a" gives 65
    // (Qt::Key_A), "7" gives 55 (Qt::Key_7). Anything else, such as an accented letter or several
    // characters, keeps code 0 and is carried by its text alone.
    int code = 0;
    if (text.size() == 1 && text[0].isLetterOrNumber() && text[0].unicode() < 128)
        code = text[0].toUpper().unicode();
    return QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text);
}

// The line edit behind TextField. It offers keys and focus to its owner's callbacks, and swallows
// the one mouse press that brought the focus, through to its release.
class FieldWidget : public QLineEdit {
public:
    // Null once the TextField is destroyed; the widget may still get events after that, so each
    // use tests it.
    TextField* owner = nullptr;
    // The press that brought the focus: neither it nor its drag moves the
    // caret, so what the focus handler selected stays.
    bool focusByPress = false;
    // True from a swallowed press until its release, so that the drag between them is swallowed
    // too.
    bool ignoringPress = false;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (handlerDepth() > 0) {  // input that falls while a handler runs
            // Ignored rather than accepted, so Qt passes the key on to the parent.
            // DefaultKeyFilter tests the handler depth as well, so a Return passed up this way
            // presses nothing.
            e->ignore();
            return;
        }
        const std::string key = fieldKey(e);
        if (!key.empty() && owner && owner->onKeyDown) {
            bool taken = false;
            auto fn = owner->onKeyDown;  // the handler may let the field go
            runHandler([&] { taken = fn(key); });
            if (taken) {
                e->accept();
                return;
            }
        }
        // A line feed has no place in a one-line field.
        if (key == "\n") {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        // Qt's own handling comes first because it may select the whole text (on Tab, for
        // instance); the owner's handler then has the last word on the selection.
        QLineEdit::focusInEvent(e);
        // Set before the handler runs: should the handler move the focus elsewhere, focusOutEvent
        // clears it again.
        focusByPress = e->reason() == Qt::MouseFocusReason;
        if (owner && owner->onGotFocus) {
            auto fn = owner->onGotFocus;
            runHandler(fn);
        }
    }
    void focusOutEvent(QFocusEvent* e) override {
        // Without this, a mouse focus whose press never arrived would leave the flag set, and a
        // later ordinary click would be swallowed.
        focusByPress = false;
        QLineEdit::focusOutEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Qt gives the focus before it delivers the press. The first click into an unfocused field
        // therefore ends here, while a second click finds the flag false and moves the caret as
        // usual.
        if (focusByPress) {
            focusByPress = false;
            ignoringPress = true;
            e->accept();
            return;
        }
        QLineEdit::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (ignoringPress) {
            e->accept();
            return;
        }
        QLineEdit::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (ignoringPress) {
            ignoringPress = false;
            e->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
    }
};

// Presses its button when Return or Enter reaches the button's window (a
// key no control took, or typed with no control focused).
class DefaultKeyFilter : public QObject {
public:
    // The button is also passed as the parent, so the filter is deleted with it and Qt takes it
    // off the window.
    DefaultKeyFilter(QObject* parent, QPushButton* button) : QObject(parent), button_(button) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Returning false lets the event go on to the window. Each button installs its own filter,
        // so one that is not the default must stand aside here.
        if (e->type() != QEvent::KeyPress || !button_ || !button_->isDefault()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        if (!button_->isVisible() || !button_->isEnabled() || watched != button_->window()) return false;
        if (handlerDepth() > 0) return true;  // dropped, as every input during a handler
        button_->click();
        return true;
    }

private:
    QPointer<QPushButton> button_;
};

}  // namespace

// ---- Label.

struct TextLabel::Impl {
    // Becomes null by itself when Qt deletes the widget; the methods test it and then answer an
    // empty string, 0 or false.
    QPointer<QLabel> label;
};

TextLabel::TextLabel(Window& window, const std::string& text, int left, int top, int width, int height)
    : Control(window, new QLabel, left, top, width, height), d_(std::make_unique<Impl>()) {
    d_->label = static_cast<QLabel*>(nativeHandle());
    // Otherwise Qt guesses the format, and text that looks like markup would be drawn as rich
    // text.
    d_->label->setTextFormat(Qt::PlainText);
    d_->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setText(text);
}

TextLabel::~TextLabel() = default;
std::string TextLabel::text() const { return d_->label ? d_->label->text().toStdString() : std::string(); }
void TextLabel::setText(const std::string& text) {
    if (d_->label) d_->label->setText(QString::fromStdString(text));
}
void TextLabel::setBold(bool bold) {
    if (!d_->label) return;
    QFont f = d_->label->font();
    f.setBold(bold);
    d_->label->setFont(f);
}
bool TextLabel::bold() const { return d_->label && d_->label->font().bold(); }
void TextLabel::setMultiline(bool multiline) {
    multiline_ = multiline;
    if (!d_->label) return;
    d_->label->setWordWrap(multiline);
    applyAlignment();
}
void TextLabel::setRightAligned(bool right) {
    rightAligned_ = right;
    applyAlignment();
}
void TextLabel::applyAlignment() {
    if (!d_->label) return;
    // setAlignment replaces both directions at once, so both remembered flags are combined each
    // time: right-aligned and multiline gives AlignRight with AlignTop.
    d_->label->setAlignment((rightAligned_ ? Qt::AlignRight : Qt::AlignLeft) |
                            (multiline_ ? Qt::AlignTop : Qt::AlignVCenter));
}
double TextLabel::textWidth(const std::string& text) const {
    if (!d_->label) return 0;
    return QFontMetricsF(d_->label->font()).horizontalAdvance(QString::fromStdString(text));
}

// ---- One-line field.

struct TextField::Impl {
    QPointer<FieldWidget> line;
};

TextField::TextField(Window& window, int left, int top, int width, int height)
    : Control(window, new FieldWidget, left, top, width, height), d_(std::make_unique<Impl>()) {
    d_->line = static_cast<FieldWidget*>(nativeHandle());
    d_->line->owner = this;
    d_->line->setFocusPolicy(Qt::StrongFocus);
    // Qt emits textChanged for setText as well as for typing, but not when the text stays the
    // same. A handler that sets a different text is therefore entered again, nested.
    QObject::connect(d_->line, &QLineEdit::textChanged, d_->line, [this] {
        if (onTextChange) {
            auto fn = onTextChange;
            runHandler(fn);
        }
    });
}

TextField::~TextField() {
    // Control's destructor runs after this one. Events the widget still gets by then must find
    // neither an owner nor the slot that captured this.
    if (d_->line) {
        d_->line->owner = nullptr;
        QObject::disconnect(d_->line, &QLineEdit::textChanged, d_->line, nullptr);
    }
}

std::string TextField::text() const { return d_->line ? d_->line->text().toStdString() : std::string(); }
void TextField::setText(const std::string& text) {
    if (d_->line) d_->line->setText(QString::fromStdString(text));
}
void TextField::selectAll() {
    if (d_->line) d_->line->selectAll();
}
int TextField::selectionStart() const {
    if (!d_->line) return 0;
    const QString t = d_->line->text();
    // Qt counts UTF-16 units, and its selectionStart is -1 without a selection, hence the caret
    // instead. Converting the text before that point to UCS-4 counts characters: with the caret
    // after "a" and one emoji, 3 units become 2.
    const int utf16 = d_->line->hasSelectedText() ? d_->line->selectionStart() : d_->line->cursorPosition();
    return int(t.left(utf16).toUcs4().size());
}
int TextField::selectionLength() const {
    return d_->line ? int(d_->line->selectedText().toUcs4().size()) : 0;
}
std::string TextField::selectedText() const {
    return d_->line ? d_->line->selectedText().toStdString() : std::string();
}
void TextField::setFocus() {
    if (d_->line) d_->line->setFocus(Qt::OtherFocusReason);
}
bool TextField::hasFocus() const { return d_->line && d_->line->hasFocus(); }

void TextField::typeKey(const std::string& key) {
    if (!d_->line) return;
    QKeyEvent press = keyEventFor(key);
    // Delivered at once and straight to the widget, whether or not it has the focus. While a
    // handler runs, keyPressEvent drops it like any other key.
    QApplication::sendEvent(d_->line, &press);
}

void TextField::click() {
    if (!d_->line) return;
    // A copy, because a focus handler may destroy this TextField and d_ with it; after each step
    // that can run handlers only this local is looked at.
    QPointer<FieldWidget> line = d_->line;
    const QPointF at(line->width() / 2.0, line->height() / 2.0);
    const QPointF global = line->mapToGlobal(at);
    // As the application does with a press from the system: the focus
    // first, then the press.
    if (!line->hasFocus() && (line->focusPolicy() & Qt::ClickFocus)) line->setFocus(Qt::MouseFocusReason);
    if (!line) return;
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &press);
    if (!line) return;
    // Qt's buttons argument is the state after the event: the left button is held at the press,
    // none at the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(line, &release);
}

void TextField::tabInto() {
    // The Tab reason makes Qt select the whole text and leaves focusByPress false, so the next
    // click is an ordinary one.
    if (d_->line) d_->line->setFocus(Qt::TabFocusReason);
}

// ---- Push button.

struct CommandButton::Impl {
    QPointer<QPushButton> button;
    Kind kind = Kind::Push;
};

CommandButton::CommandButton(Window& window, const std::string& caption, Kind kind, int left, int top, int width,
                             int height)
    : Control(window, new QPushButton, left, top, width, height), d_(std::make_unique<Impl>()) {
    auto* top_ = static_cast<QWidget*>(window.nativeHandle());
    d_->button = static_cast<QPushButton*>(nativeHandle());
    d_->kind = kind;
    d_->button->setText(QString::fromStdString(caption));
    // In a dialog, Qt's auto-default lets a focused button act as the default; with it off,
    // setDefault alone decides.
    d_->button->setAutoDefault(false);
    if (kind == Kind::Bevel) d_->button->setFocusPolicy(Qt::NoFocus);
    top_->installEventFilter(new DefaultKeyFilter(d_->button, d_->button));
    // The click supplies the handler around the action; push() called directly runs the action
    // without entering one.
    QObject::connect(d_->button, &QPushButton::clicked, d_->button, [this] { runHandler([this] { push(); }); });
}

CommandButton::~CommandButton() {
    // The slot captured this, so it must go before the button object does, in case the widget
    // lives on.
    if (d_->button) QObject::disconnect(d_->button, &QPushButton::clicked, d_->button, nullptr);
}

std::string CommandButton::caption() const { return d_->button ? d_->button->text().toStdString() : std::string(); }
CommandButton::Kind CommandButton::kind() const { return d_->kind; }
bool CommandButton::takesFocus() const { return d_->button && d_->button->focusPolicy() != Qt::NoFocus; }
void CommandButton::setDefault(bool isDefault) {
    if (d_->button) d_->button->setDefault(isDefault);
}
bool CommandButton::isDefault() const { return d_->button && d_->button->isDefault(); }

void CommandButton::push() {
    if (onAction) {
        std::function<void()> action = onAction;  // the action may let the button go
        action();
    }
}

// ---- Separator.

SeparatorLine::SeparatorLine(Window& window, int left, int top, int width, int height)
    : Control(window, new QFrame, left, top, width, height) {
    auto* line = static_cast<QFrame*>(nativeHandle());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}

SeparatorLine::~SeparatorLine() = default;

}  // namespace plat
