/*
 * Replaces English texts in Qt's dialogs with those of one table shared by the whole program. The
 * table has to be filled before a DialogTextsScope is made, as a scope that finds it empty
 * installs nothing. While a scope lives, its application-wide filter looks up a widget's texts at
 * the moment it shows; translateDialogTexts does the same at once for a whole tree of widgets.
 */
#include "platform/print/PrintDialogTexts_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

namespace plat {

namespace {

PrintDialogTexts& texts() {
    static PrintDialogTexts t;
    return t;
}

// The edition's text for the dialog's own, compared without the shortcut
// mark; null when it has none.
const std::string* editionText(const QString& shown) {
    if (shown.isEmpty()) return nullptr;
    QString plain = shown;
    // "&Print" and "Print" find the same entry. The replacement is set as given, so it has a
    // shortcut mark only if the edition's text brings one.
    plain.remove('&');
    const std::string english = plain.toStdString();
    // A pair of equal texts is passed over, which leaves the widget's own text and shortcut mark
    // alone. The pointer returned leads into the shared table and holds only until the texts are
    // set again.
    for (const auto& [from, to] : texts())
        if (from == english && from != to) return &to;
    return nullptr;
}

void translateOne(QWidget* w) {
    auto put = [](const QString& shown, const auto& set) {
        if (const std::string* t = editionText(shown)) set(QString::fromStdString(*t));
    };
    if (w->isWindow()) put(w->windowTitle(), [w](const QString& t) { w->setWindowTitle(t); });
    if (auto* b = qobject_cast<QAbstractButton*>(w)) put(b->text(), [b](const QString& t) { b->setText(t); });
    if (auto* l = qobject_cast<QLabel*>(w)) put(l->text(), [l](const QString& t) { l->setText(t); });
    if (auto* g = qobject_cast<QGroupBox*>(w)) put(g->title(), [g](const QString& t) { g->setTitle(t); });
    if (auto* c = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) put(c->itemText(i), [c, i](const QString& t) { c->setItemText(i, t); });
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            put(tabs->tabText(i), [tabs, i](const QString& t) { tabs->setTabText(i, t); });
}

}  // namespace

void setPrintDialogTexts(PrintDialogTexts given) { texts() = std::move(given); }
const PrintDialogTexts& printDialogTexts() { return texts(); }

std::string printDialogText(const std::string& english) {
    for (const auto& [from, to] : texts())
        if (from == english) return to;
    return english;
}

namespace detail {

void translateDialogTexts(QWidget* root) {
    if (!root || texts().empty()) return;
    translateOne(root);
    for (QWidget* w : root->findChildren<QWidget*>()) translateOne(w);
}

class DialogTextsScope::Filter : public QObject {
public:
    // Events of the application's other objects pass through here too, hence the tests before the
    // cast; returning false lets the widget still receive its event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each widget is shown on its own as its window or its tab shows.
        if (event->type() == QEvent::Show && watched->isWidgetType()) translateOne(static_cast<QWidget*>(watched));
        return false;
    }
};

DialogTextsScope::DialogTextsScope() {
    if (texts().empty() || !QCoreApplication::instance()) return;
    filter_ = new Filter;
    QCoreApplication::instance()->installEventFilter(filter_);
}

DialogTextsScope::~DialogTextsScope() {
    // The filter has no parent object, so the scope must delete it, even when the application is
    // already gone.
    if (!filter_) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(filter_);
    delete filter_;
}

}  // namespace detail

}  // namespace plat
