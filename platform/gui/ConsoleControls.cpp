/*
 * Wraps Qt widgets as pixel-placed controls inside a Window. A derived constructor makes the
 * widget and hands it to Control, which reparents, places and shows it; the derived class then
 * keeps a typed pointer to that same widget. Positions live in Control::Impl in content
 * coordinates, and an event filter on the window's widget recomputes them on resize from the gaps
 * that setBounds and setAnchors record. Real key presses and clicks reach the same std::function
 * members as typeKey and push.
 */
#include "platform/gui/ConsoleControls.h"

#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

#include "platform/loop/EventLoop.h"
#include "platform/gfx/Fonts.h"
#include "platform/gui/Window.h"

namespace plat {

namespace {

// Keeps one control at its distances to the chosen edges of the window's
// content area whenever the window widget is resized.
class EdgeKeeper : public QObject {
public:
    // Being a child of the control's widget, the filter is deleted with it, and Qt then drops it
    // from the window's widget.
    EdgeKeeper(QWidget* control, Control::Impl* impl) : QObject(control), impl_(impl) {}
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Control::Impl* impl_;
};

}  // namespace

struct Control::Impl {
    Window* window = nullptr;
    // Both are QPointers because Qt deletes child widgets with their parent: they turn null if the
    // window's widget goes before the control does.
    QPointer<QWidget> widget;
    QPointer<QWidget> parent;
    int l = 0, t = 0, w = 0, h = 0;
    int rightGap = 0, bottomGap = 0;
    int edges = EdgeLeft | EdgeTop;

    // What the parent widget has beyond the window's content height lies above the content. With a
    // parent 430 high and a content height of 400, a control at t = 10 is placed at y = 40.
    int contentTop() const { return parent ? parent->height() - window->height() : 0; }
    int contentWidth() const { return parent ? parent->width() : 0; }
    int contentHeight() const { return window ? window->height() : 0; }
    void place() {
        if (widget) widget->setGeometry(l, t + contentTop(), w, h);
    }
    void remember() {
        rightGap = contentWidth() - (l + w);
        bottomGap = contentHeight() - (t + h);
    }
    // Works from the gaps and never records them anew, so a control squeezed to width 0 gets its
    // size back when the window grows. With l = 10, w = 200 and a content width of 300, rightGap
    // is 90; at width 400, left and right together give w = 300, right alone gives l = 110.
    void follow() {
        const int cw = contentWidth(), ch = contentHeight();
        if ((edges & EdgeRight) && (edges & EdgeLeft)) w = std::max(0, cw - l - rightGap);
        else if (edges & EdgeRight) l = cw - w - rightGap;
        if ((edges & EdgeBottom) && (edges & EdgeTop)) h = std::max(0, ch - t - bottomGap);
        else if (edges & EdgeBottom) t = ch - h - bottomGap;
        place();
    }
};

bool EdgeKeeper::eventFilter(QObject* watched, QEvent* e) {
    // Returning false below lets the window's widget handle the resize itself as well.
    if (e->type() == QEvent::Resize && watched == impl_->parent) impl_->follow();
    return false;
}

Control::Control(Window& window, void* widget, int left, int top, int width, int height)
    : c_(std::make_unique<Impl>()) {
    auto* parent = static_cast<QWidget*>(window.nativeHandle());
    auto* w = static_cast<QWidget*>(widget);
    w->setParent(parent);
    c_->window = &window;
    c_->widget = w;
    c_->parent = parent;
    parent->installEventFilter(new EdgeKeeper(w, c_.get()));
    // Needs the window, widget and parent set above, since it measures the gaps and moves the
    // widget.
    setBounds(left, top, width, height);
    // setParent hides a widget, so it has to be shown again.
    w->show();
}

Control::~Control() {
    // Null when the window's widget has already deleted it. Otherwise it is deleted here, while
    // the Impl that its EdgeKeeper points to still exists.
    if (c_->widget) delete c_->widget.data();
}


int Control::left() const { return c_->l; }
int Control::top() const { return c_->t; }
int Control::width() const { return c_->w; }
int Control::height() const { return c_->h; }

void Control::setBounds(int left, int top, int width, int height) {
    c_->l = left;
    c_->t = top;
    c_->w = width;
    c_->h = height;
    c_->remember();
    c_->place();
}

void Control::setAnchors(int edges) {
    c_->edges = edges;
    // The gaps are measured from the present bounds, so changing the edges moves nothing until the
    // next resize.
    c_->remember();
}

void Control::setFont(const std::string& name, int points) {
    if (!c_->widget) return;
    QFont f(QString::fromStdString(resolveFontFamily(name)));
    // Qt refuses sizes of zero or less, hence the floor of 1.
    f.setPointSize(std::max(1, points));
    // Tests the name asked for, not the resolved family; the hint steers Qt to a fixed-width font
    // if that family is missing.
    if (name == "Monaco") f.setStyleHint(QFont::Monospace);
    c_->widget->setFont(f);
}

void Control::setFontPixels(const std::string& name, int pixels) {
    if (!c_->widget) return;
    QFont f(QString::fromStdString(resolveFontFamily(name)));
    f.setPixelSize(std::max(1, pixels));
    if (name == "Monaco") f.setStyleHint(QFont::Monospace);
    c_->widget->setFont(f);
}

void Control::setTextColor(Color colour) {
    if (!c_->widget) return;
    QPalette p = c_->widget->palette();
    const QColor c(colour.r, colour.g, colour.b);
    // Labels draw with WindowText, fields and lists with Text, buttons with ButtonText. All three
    // are set alike, so textColor can read just one.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    c_->widget->setPalette(p);
}

void* Control::nativeHandle() const { return c_->widget.data(); }

Color Control::textColor() const {
    if (!c_->widget) return Color();
    const QColor c = c_->widget->palette().color(QPalette::WindowText);
    return Color(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
}

std::string Control::fontFamily() const { return c_->widget ? c_->widget->font().family().toStdString() : ""; }

// QFont::pixelSize is -1 for a font sized in points; QFontInfo gives the size really used.
int Control::fontPixels() const { return c_->widget ? QFontInfo(c_->widget->font()).pixelSize() : 0; }

// ---- List box.

struct ListBox::ListImpl {
    QTreeWidget* tree = nullptr;
    bool scrollPending = false;
};

ListBox::ListBox(Window& window, int left, int top, int width, int height)
    : Control(window, new QTreeWidget, left, top, width, height), d_(std::make_unique<ListImpl>()) {
    d_->tree = static_cast<QTreeWidget*>(c_->widget.data());
    d_->tree->setColumnCount(1);
    d_->tree->setRootIsDecorated(false);
    d_->tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Makes the scroll bar count rows instead of pixels, which setScrollPosition and
    // ScrollPosition rely on.
    d_->tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    d_->tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d_->tree->setFocusPolicy(Qt::NoFocus);
    d_->tree->header()->setSectionResizeMode(QHeaderView::Fixed);
    // Otherwise the only column would stretch to the list's width and ignore setColumnWidth.
    d_->tree->header()->setStretchLastSection(false);
}

ListBox::~ListBox() = default;

void ListBox::setHeading(const std::string& text) { d_->tree->setHeaderLabel(QString::fromStdString(text)); }
std::string ListBox::heading() const { return d_->tree->headerItem()->text(0).toStdString(); }
void ListBox::setColumnWidth(int pixels) { d_->tree->setColumnWidth(0, pixels); }
int ListBox::columnWidth() const { return d_->tree->columnWidth(0); }

void ListBox::AddRow(const std::string& text) {
    // Constructing the item with the tree as its parent appends it and gives the tree ownership.
    auto* item = new QTreeWidgetItem(d_->tree);
    item->setText(0, QString::fromStdString(text));
}

int ListBox::ListCount() const { return d_->tree->topLevelItemCount(); }

std::string ListBox::Cell(int row) const {
    QTreeWidgetItem* item = d_->tree->topLevelItem(row);
    return item ? item->text(0).toStdString() : std::string();
}

void ListBox::DeleteAllRows() { d_->tree->clear(); }

void ListBox::setScrollPosition(int row) {
    QScrollBar* bar = d_->tree->verticalScrollBar();
    // A row beyond the last scroll position stops there: with a maximum of 90, row 500 gives 90
    // and row -3 gives 0.
    bar->setValue(std::clamp(row, 0, std::max(0, bar->maximum())));
}

int ListBox::ScrollPosition() const { return d_->tree->verticalScrollBar()->value(); }

void ListBox::keepLastRowInView() {
    // Once the rows added meanwhile are laid out: a flood of rows asks for
    // one scroll, not one each.
    if (d_->scrollPending) return;
    d_->scrollPending = true;
    QPointer<QTreeWidget> tree = d_->tree;
    ListImpl* d = d_.get();
    // The tree is the timer's context, so the call is dropped if the tree goes first. In an empty
    // list the index is -1, topLevelItem returns null and nothing scrolls.
    QTimer::singleShot(0, tree, [tree, d] {
        if (!tree) return;
        d->scrollPending = false;
        if (QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1))
            tree->scrollToItem(last, QAbstractItemView::EnsureVisible);
    });
}

bool ListBox::rowInView(int row) const {
    QTreeWidgetItem* item = d_->tree->topLevelItem(row);
    if (!item) return false;
    QRect r = d_->tree->visualItemRect(item);
    // Wholly in view from top to bottom; the row may be wider than the list.
    return !r.isEmpty() && r.top() >= 0 && r.bottom() < d_->tree->viewport()->height();
}

// ---- One-line field.

namespace {
class LineWidget : public QLineEdit {
public:
    // Points at the owner's onKeyDown member, so a handler assigned or replaced later is used
    // without being passed on.
    std::function<bool(const std::string&)>* keyDown = nullptr;
    static std::string keyOf(QKeyEvent* e) {
        switch (e->key()) {
            case Qt::Key_Return: return "\r";
            case Qt::Key_Enter: return std::string(1, char(3));
            default: return e->text().toStdString();
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        const std::string key = keyOf(e);
        bool taken = false;
        // Keys without text, such as the arrows, skip the handler and go straight to the field.
        if (!key.empty() && keyDown && *keyDown) runHandler([&] { taken = (*keyDown)(key); });
        if (taken) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};
}  // namespace

struct EditLine::LineImpl {
    LineWidget* line = nullptr;
};

EditLine::EditLine(Window& window, int left, int top, int width, int height)
    : Control(window, new LineWidget, left, top, width, height), d_(std::make_unique<LineImpl>()) {
    d_->line = static_cast<LineWidget*>(c_->widget.data());
    d_->line->keyDown = &onKeyDown;
}

EditLine::~EditLine() {
    // onKeyDown is destroyed before the base class deletes the widget, so the widget must stop
    // pointing at it first.
    if (d_->line && c_->widget) d_->line->keyDown = nullptr;
}

std::string EditLine::text() const { return d_->line->text().toStdString(); }
void EditLine::setText(const std::string& text) { d_->line->setText(QString::fromStdString(text)); }

void EditLine::typeKey(const std::string& key) {
    // Same order as a real key press: the handler first, then the field's own editing if the key
    // was not taken.
    if (onKeyDown && onKeyDown(key)) return;
    // Return, line feed and Enter put no text into a one-line field.
    if (key == "\r" || key == "\n" || key == std::string(1, char(3))) return;
    if (key == std::string(1, char(8))) {
        d_->line->backspace();
        return;
    }
    // Goes in at the cursor and replaces any selected text, as typing does.
    d_->line->insert(QString::fromStdString(key));
}

// ---- Label.

struct StaticLabel::LabelImpl {
    QLabel* label = nullptr;
};

StaticLabel::StaticLabel(Window& window, const std::string& text, int left, int top, int width, int height)
    : Control(window, new QLabel, left, top, width, height), d_(std::make_unique<LabelImpl>()) {
    d_->label = static_cast<QLabel*>(c_->widget.data());
    // Text that looks like markup is shown as written.
    d_->label->setTextFormat(Qt::PlainText);
    d_->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setText(text);
}

StaticLabel::~StaticLabel() = default;
std::string StaticLabel::text() const { return d_->label->text().toStdString(); }
void StaticLabel::setText(const std::string& text) { d_->label->setText(QString::fromStdString(text)); }
void StaticLabel::setDimmed(bool dimmed) { d_->label->setEnabled(!dimmed); }
// Also true while the window's widget is disabled, since Qt disables children with their parent.
bool StaticLabel::dimmed() const { return !d_->label->isEnabled(); }

// ---- Push button.

struct PushButton::ButtonImpl {
    QPushButton* button = nullptr;
};

PushButton::PushButton(Window& window, const std::string& caption, int left, int top, int width, int height)
    : Control(window, new QPushButton, left, top, width, height), d_(std::make_unique<ButtonImpl>()) {
    d_->button = static_cast<QPushButton*>(c_->widget.data());
    d_->button->setText(QString::fromStdString(caption));
    // Keeps Return in a dialog from pressing this button merely because it has the focus.
    d_->button->setAutoDefault(false);
    QObject::connect(d_->button, &QPushButton::clicked, d_->button, [this] { runHandler([this] { push(); }); });
}

PushButton::~PushButton() = default;
std::string PushButton::caption() const { return d_->button->text().toStdString(); }

void PushButton::push() {
    // Calling an empty std::function would throw, so a button without an action does nothing.
    if (onAction) {
        std::function<void()> action = onAction;  // the action may let the button go
        action();
    }
}

}  // namespace plat
