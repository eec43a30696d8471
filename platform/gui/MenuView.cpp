#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/EventLoop_p.h"
#include "platform/gui/MenuView_p.h"
#include "platform/gui/Window.h"

namespace plat::detail {

namespace {

QString captionOf(const MenuItem& item) { return QString::fromStdString(item.text()); }

// The widest caption an item shortened in the middle shows: a third of the
// screen's free width, so that its submenu opens beside the menu it hangs
// from and never over it.
int widestShortenedCaption(const QWidget& menu) {
    const QScreen* screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
    const int free = screen ? screen->availableGeometry().width() : 1024;
    return std::max(120, free / 3);
}

QString shortenedCaption(const QMenu& menu, const QString& caption) {
    // An access-key mark "&&" shows as one character; measured as shown.
    QString shown = caption;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    const QFontMetrics metrics(menu.font());
    const int widest = widestShortenedCaption(menu);
    if (metrics.horizontalAdvance(shown) <= widest) return caption;
    QString cut = metrics.elidedText(shown, Qt::ElideMiddle, widest);
    return cut.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// "Cmd+Shift+Z" as this platform writes it: "Ctrl+Shift+Z".
QString shortcutLabel(const std::string& shortcut) {
    QString s = QString::fromStdString(canonicalShortcut(shortcut));
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    s.replace(QStringLiteral("Option+"), QStringLiteral("Alt+"));
    s.replace(QStringLiteral("Control+"), QStringLiteral("Meta+"));
    return s;
}

// A key press in our notation, "" when it is no shortcut (no Cmd or Control).
std::string shortcutOfKey(const QKeyEvent* e) {
    Qt::KeyboardModifiers m = e->modifiers();
    if (!(m & (Qt::ControlModifier | Qt::MetaModifier))) return {};
    int key = e->key();
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_unknown || key == 0)
        return {};
    std::string name;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) name = std::string(1, char('A' + (key - Qt::Key_A)));
    else if (key >= Qt::Key_0 && key <= Qt::Key_9) name = std::string(1, char('0' + (key - Qt::Key_0)));
    else name = QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
    if (name.empty()) return {};
    std::string out;
    if (m & Qt::ControlModifier) out += "Cmd+";
    if (m & Qt::MetaModifier) out += "Control+";
    if (m & Qt::AltModifier) out += "Option+";
    if (m & Qt::ShiftModifier) out += "Shift+";
    return out + name;
}

bool stillOpen(Window* window) {
    const std::vector<Window*> all = Window::frontToBack();
    return std::find(all.begin(), all.end(), window) != all.end();
}

// The chosen item runs once no handler runs: a command chosen while another
// still runs (Ctrl+W typed right after Ctrl+N, while the new story opens) is
// the writer's next command and waits for that one to end; none is lost.
// What is typed or clicked after it waits for it (detail::CommandAhead):
// held until the command begins, given back once it has run.
void chooseWhenNoHandlerRuns(std::function<void()> choose) {
    auto ahead = std::make_shared<detail::CommandAhead>();
    auto run = [choose = std::move(choose), ahead]() mutable {
        // The keys the display already sent are taken first, and held: a
        // letter typed right after Ctrl+W was sent to the story Ctrl+W
        // closes, and would be lost with its window.
        detail::takeInWhatTheDisplaySent([] {
            HandlerScope busy;  // nothing else runs meanwhile
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        });
        // The command's own dialogs take the keys typed into them; what
        // was held is given back once it has run.
        ahead->begins();
        choose();
        ahead.reset();
    };
    QTimer::singleShot(0, [run = std::move(run)]() mutable {
        if (handlerDepth() > 0) {
            whenHandlersDone(std::move(run));
            return;
        }
        run();
    });
}

// Runs a chosen item once the menu that chose it has closed: its handler
// may close the very window that shows the menu.
void chooseLater(Window* window, const MenuItemRef& item) {
    QPointer<QWidget> widget = window ? static_cast<QWidget*>(window->nativeHandle()) : nullptr;
    bool hadWindow = window != nullptr;
    std::weak_ptr<MenuItem> weak = item;
    chooseWhenNoHandlerRuns([window, widget, hadWindow, weak] {
        if (hadWindow && !widget) return;  // the window went meanwhile
        auto it = weak.lock();
        if (!it) return;
        runHandler([&] { chooseMenuItem(hadWindow ? window : nullptr, it); });
    });
}

std::vector<MenuBarView*>& views() {
    static std::vector<MenuBarView*> v;
    return v;
}

class ShortcutFilter;
ShortcutFilter* theFilter = nullptr;

}  // namespace

class MenuBarView : public QObject {
public:
    MenuBarView(Window* window, QWidget* widget, MenuItemRef bar)
        : QObject(widget), window_(window), model_(std::move(bar)) {
        qbar_ = new QMenuBar(widget);
        QLayout* layout = widget->layout();
        if (!layout) {
            layout = new QVBoxLayout(widget);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        layout->setMenuBar(qbar_);
        qbar_->installEventFilter(this);
        views().push_back(this);
        sync();
    }
    ~MenuBarView() override {
        auto& v = views();
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        if (QMenuBar* b = qbar_.data()) {
            b->removeEventFilter(this);
            delete b;
        }
    }

    Window* window() const { return window_; }
    QWidget* widget() const { return static_cast<QWidget*>(parent()); }
    int height() const {
        if (!qbar_) return 0;
        if (qbar_->isVisible()) return qbar_->height();
        int w = widget()->width();
        return qbar_->hasHeightForWidth() ? qbar_->heightForWidth(w) : qbar_->sizeHint().height();
    }

    // The titles of the bar follow the model; their menus are filled when
    // they open.
    void sync() {
        if (!qbar_) return;
        std::vector<MenuItem*> now;
        for (const auto& m : model_->items()) now.push_back(m.get());
        if (now != shown_) {
            qbar_->clear();
            titles_.clear();
            for (const auto& m : model_->items()) {
                QMenu* menu = qbar_->addMenu(captionOf(*m));
                std::weak_ptr<MenuItem> weak = m;
                connect(menu, &QMenu::aboutToShow, this, [this, menu, weak] {
                    auto item = weak.lock();
                    if (!item) return;
                    if (handlerDepth() == 0) runHandler([this] { prepareMenus(window_); });
                    fill(menu, *item);
                });
                // Escape closes the menu but leaves the bar holding the
                // keyboard (its titles walked by the arrows): the typing
                // would go nowhere. Once no menu is open any more, the bar
                // gives the keyboard back to the window's canvas.
                connect(menu, &QMenu::aboutToHide, this, [this] {
                    QTimer::singleShot(0, this, [this] {
                        QMenuBar* b = qbar_.data();
                        if (!b || QApplication::activePopupWidget() || !b->hasFocus()) return;
                        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                        QApplication::sendEvent(b, &esc);
                    });
                });
                titles_.push_back(menu->menuAction());
            }
            shown_ = now;
        }
        for (size_t i = 0; i < titles_.size(); ++i) {
            const MenuItem& m = *model_->items()[i];
            titles_[i]->setText(captionOf(m));
            titles_[i]->setEnabled(m.enabled());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A press on the bar: the titles' states are decided before it
        // opens a menu.
        if (e->type() == QEvent::MouseButtonPress && watched == qbar_.data() && e->type() == QEvent::MouseButtonPress && handlerDepth() == 0) {
            runHandler([this] { prepareMenus(window_); });
            sync();
        }
        return false;
    }

private:
    void fill(QMenu* menu, const MenuItem& model) {
        menu->clear();
        for (const auto& c : model.items()) {
            if (c->isSeparator()) {
                menu->addSeparator();
            } else if (c->count() > 0) {
                QMenu* sub = menu->addMenu(captionOf(*c));
                sub->setEnabled(c->enabled());
                fill(sub, *c);
            } else {
                QString text = captionOf(*c);
                if (c->shortenedInTheMiddle()) text = shortenedCaption(*menu, text);
                if (!c->keyboardShortcut().empty()) text += QLatin1Char('\t') + shortcutLabel(c->keyboardShortcut());
                QAction* a = menu->addAction(text);
                if (!c->tip().empty()) {
                    a->setToolTip(QString::fromStdString(c->tip()));
                    menu->setToolTipsVisible(true);
                }
                a->setEnabled(c->enabled());
                a->setCheckable(c->checked());
                a->setChecked(c->checked());
                std::weak_ptr<MenuItem> weak = c;
                connect(a, &QAction::triggered, this, [this, weak] {
                    if (auto it = weak.lock()) chooseLater(window_, it);
                });
            }
        }
    }

    Window* window_;
    MenuItemRef model_;
    QPointer<QMenuBar> qbar_;
    std::vector<MenuItem*> shown_;
    std::vector<QAction*> titles_;
};

namespace {

// The editing keys of a one-line field of the program's own windows.
bool isFieldEditingKey(QWidget* w, const QKeyEvent& k) {
    if (!qobject_cast<QLineEdit*>(w)) return false;
    for (QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                          QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (k.matches(key)) return true;
    return false;
}

// The window in front of the program's visible ones that show a menu bar.
Window* frontWindowWithMenus() {
    for (Window* w : Window::frontToBack()) {
        if (!w->isVisible()) continue;
        for (MenuBarView* v : views())
            if (v->window() == w) return w;
    }
    return nullptr;
}

// A shortcut typed ahead, while the program was still busy with an earlier
// command, goes where the keys go once that command is over: to the window
// in front then (the story that Ctrl+N just opened, for a Ctrl+W typed right
// after), matched again against its menus; to the window it was typed in
// while that one is still in front.
void chooseShortcutLater(Window* window, const std::string& shortcut) {
    chooseWhenNoHandlerRuns([window, shortcut] {
        Window* target = stillOpen(window) ? window : nullptr;
        if (Window* front = frontWindowWithMenus(); front && front != target) target = front;
        if (!target) return;
        MenuItemRef found;
        runHandler([&] { found = matchMenuShortcut(target, shortcut); });
        if (found) runHandler([&] { chooseMenuItem(target, found); });
    });
}

// The shortcuts of a window that shows a bar: a key press with Cmd (Ctrl)
// or Control (Meta) that matches an enabled item goes to that item and no
// further; any other key goes on to the canvas.
class ShortcutFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || handlerDepth() > 0) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        // An unaccepted key press travels on to the parents, through this
        // filter again: it is matched once.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->timestamp() == lastStamp_ && k->key() == lastKey_ && k->timestamp() != 0) return false;
        lastStamp_ = k->timestamp();
        lastKey_ = k->key();
        // A one-line field keeps its own editing keys (select all, copy,
        // undo...): they act on its text, not on the story behind.
        if (isFieldEditingKey(w, *k)) return false;
        QWidget* top = w->window();
        MenuBarView* view = nullptr;
        for (MenuBarView* v : views())
            if (v->widget() == top) view = v;
        if (!view) return false;
        std::string sc = shortcutOfKey(static_cast<QKeyEvent*>(e));
        if (sc.empty()) return false;
        MenuItemRef found;
        Window* window = view->window();
        runHandler([&] { found = matchMenuShortcut(window, sc); });
        if (!found) return false;
        chooseShortcutLater(window, sc);
        return true;
    }

private:
    quint64 lastStamp_ = 0;
    int lastKey_ = 0;
};

}  // namespace

void menuModelChanged() {
    static bool pending = false;
    if (pending || views().empty()) return;
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        for (MenuBarView* v : std::vector<MenuBarView*>(views())) v->sync();
    });
}

MenuBarView* makeMenuBarView(Window* window, QWidget* windowWidget, const MenuItemRef& bar) {
    if (!theFilter) {
        theFilter = new ShortcutFilter;
        qApp->installEventFilter(theFilter);
    }
    return new MenuBarView(window, windowWidget, bar);
}

void deleteMenuBarView(MenuBarView* view) { delete view; }

int menuBarHeight(const MenuBarView* view) { return view ? view->height() : 0; }

}  // namespace plat::detail
