#include "platform/gui/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/gui/Window_p.h"

namespace plat {
namespace {
MessageBoxHandler& messageBoxHandler() {
    static MessageBoxHandler h;
    return h;
}

// Texts can come from outside (a file name, a server's answer): no label of
// the box may read them as markup.
void showAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}
// The height of the text laid out as a text view lays it out in that width:
// lines broken between words, and a word wider than a line (a long path)
// broken anywhere.
int laidOutHeight(const QString& text, const QFont& font, int lineWidth) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            height += line.height();
        }
        layout.endLayout();
    }
    return int(std::ceil(height));
}

// However long its texts (an update's description, a file name, a damaged
// file's reason), the box stays within the screen's available height: each
// text that would not fit scrolls inside the box, and the buttons stay below.
void keepOnScreen(QMessageBox& box) {
    QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    std::vector<QLabel*> texts;
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"})
        if (auto* l = box.findChild<QLabel*>(QLatin1String(name)); l && !l->text().isEmpty()) texts.push_back(l);
    if (texts.empty()) return;
    // What the window manager adds (title bar, border), the buttons' row,
    // the margins and spacings of the box.
    constexpr int kFrameAllowance = 48;
    int buttons = 0;
    for (QAbstractButton* b : box.buttons()) buttons = std::max(buttons, b->sizeHint().height());
    const int overhead = kFrameAllowance + buttons + 4 * std::max(12, grid->spacing()) + 40;
    const int room = std::max(4 * box.fontMetrics().lineSpacing(), area.height() - overhead);
    // The width the box gives its texts at most.
    const int width = std::max(200, std::min(area.width() - 480, 1000) - 80);
    // A word wider than that (a long path) is broken anywhere: the label,
    // which breaks only between words, gives way to a wrapping view.
    const QFontMetrics metrics(texts.front()->font());
    auto hasLongWord = [&metrics, width](const QString& text) {
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > width) return true;
        return false;
    };
    std::vector<int> heights;
    std::vector<bool> longWord;
    int total = 0;
    for (QLabel* l : texts) {
        longWord.push_back(hasLongWord(l->text()));
        int h = 0;
        if (longWord.back()) {
            // As the view below lays it out, inside its document's margins
            // (and the caret's pixel): every line it makes is counted.
            QTextDocument margins;
            const int inside = width - 2 * int(std::ceil(margins.documentMargin())) - 2;
            h = laidOutHeight(l->text(), l->font(), inside);
        } else {
            const int wrapped = l->heightForWidth(width);
            h = wrapped > 0 ? wrapped : l->sizeHint().height();
        }
        heights.push_back(h);
        total += h;
    }
    const bool anyLongWord = std::find(longWord.begin(), longWord.end(), true) != longWord.end();
    if (total <= room && !anyLongWord) return;
    // Each text keeps what it needs up to an even share; the long ones share the rest.
    const int even = room / int(texts.size());
    int left = room;
    size_t longOnes = texts.size();
    for (size_t i = 0; i < texts.size(); ++i)
        if (heights[i] <= even) {
            left -= heights[i];
            --longOnes;
        }
    for (size_t i = 0; i < texts.size(); ++i) {
        QLabel* label = texts[i];
        const bool tall = heights[i] > even && total > room;
        if (!tall && !longWord[i]) continue;
        const int share = std::max(2 * box.fontMetrics().lineSpacing(), left / int(std::max<size_t>(1, longOnes)));
        // A plain text view that scrolls when it must, wraps anywhere (a
        // long word too) and looks like the label it replaces.
        auto* view = new QPlainTextEdit(&box);
        view->setObjectName(QStringLiteral("juxScrolledText"));
        view->setReadOnly(true);
        view->setPlainText(label->text());
        view->setFrameShape(QFrame::NoFrame);
        view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A text that fits is shown whole: no scroll bar takes its width.
        if (!tall) view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFont(label->font());
        QPalette palette = view->palette();
        palette.setColor(QPalette::Base, box.palette().color(QPalette::Window));
        view->setPalette(palette);
        view->setMinimumWidth(longWord[i] ? width : std::min(width, 60 * box.fontMetrics().averageCharWidth()));
        // The document's margins around the text.
        const int height = tall ? share : heights[i] + 2 * int(view->document()->documentMargin()) + 4;
        view->setMinimumHeight(height);
        view->setMaximumHeight(height);
        delete grid->replaceWidget(label, view);
        label->hide();
    }
}
}  // namespace

void setMessageBoxHandler(MessageBoxHandler h) { messageBoxHandler() = std::move(h); }

std::string& defaultTitle() {
    static std::string title;
    return title;
}

void setDefaultMessageBoxTitle(const std::string& title) { defaultTitle() = title; }

int ShowMessageBox(const MessageBoxRequest& given) {
    MessageBoxRequest request = given;
    if (request.title.empty() && !request.untitled) request.title = defaultTitle();
    if (messageBoxHandler()) {
        detail::countModalDialogShown();
        return messageBoxHandler()(request);
    }
    if (!qApp) {
        std::fprintf(stderr, "%s\n", request.text.c_str());
        return request.defaultButton;
    }
    detail::ModalDialogScope modal;
    QMessageBox box(modal.parent());
    // An empty title would show the application's name: a blank one shows none.
    if (request.untitled)
        box.setWindowTitle(QStringLiteral(" "));
    else if (!request.title.empty())
        box.setWindowTitle(QString::fromStdString(request.title));
    switch (request.icon) {
        case MessageBoxIcon::None: break;
        case MessageBoxIcon::Note: box.setIcon(QMessageBox::Information); break;
        case MessageBoxIcon::Caution: box.setIcon(QMessageBox::Warning); break;
        case MessageBoxIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    box.setText(QString::fromStdString(request.text));
    if (!request.explanation.empty()) box.setInformativeText(QString::fromStdString(request.explanation));
    std::vector<std::string> captions = request.buttons;
    if (captions.empty()) captions.push_back("OK");
    std::vector<QPushButton*> buttons;
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* b = box.addButton(QString::fromStdString(captions[i]), QMessageBox::ActionRole);
        buttons.push_back(b);
        if (int(i) == request.defaultButton) box.setDefaultButton(b);
        if (int(i) == request.cancelButton) box.setEscapeButton(b);
    }
    showAsPlainText(box);
    keepOnScreen(box);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return int(i);
    return request.cancelButton >= 0 ? request.cancelButton : request.defaultButton;
}

void MsgBox(const std::string& text) {
    MessageBoxRequest r;
    r.text = text;
    ShowMessageBox(r);
}

void MsgBox(const std::string& text, const std::string& title, MessageBoxIcon icon) {
    MessageBoxRequest r;
    r.text = text;
    r.title = title;
    r.icon = icon;
    ShowMessageBox(r);
}

}  // namespace plat
