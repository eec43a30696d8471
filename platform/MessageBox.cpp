/*
 * Shows a modal box and answers the index of the button chosen. An installed handler gets the
 * whole request instead, and without an application the text goes to stderr and the default button
 * is answered. Both MsgBox forms fill a request and take this same path, dropping the answer.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace plat {
namespace {
MessageBoxHandler& handler() {
    static MessageBoxHandler h;
    return h;
}
}  // namespace

void setMessageBoxHandler(MessageBoxHandler h) { handler() = std::move(h); }

int ShowMessageBox(const MessageBoxRequest& request) {
    if (handler()) return handler()(request);
    if (!qApp) {
        std::fprintf(stderr, "%s\n", request.text.c_str());
        return request.defaultButton;
    }
    QMessageBox box;
    if (!request.title.empty()) box.setWindowTitle(QString::fromStdString(request.title));
    switch (request.icon) {
        case MessageBoxIcon::None: break;
        case MessageBoxIcon::Note: box.setIcon(QMessageBox::Information); break;
        case MessageBoxIcon::Caution: box.setIcon(QMessageBox::Warning); break;
        case MessageBoxIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    box.setText(QString::fromStdString(request.text));
    if (!request.explanation.empty()) box.setInformativeText(QString::fromStdString(request.explanation));
    std::vector<std::string> captions = request.buttons;
    // A box without captions gets one button, index 0.
    if (captions.empty()) captions.push_back("OK");
    std::vector<QPushButton*> buttons;
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* b = box.addButton(QString::fromStdString(captions[i]), QMessageBox::ActionRole);
        buttons.push_back(b);
        // With captions Save and Cancel, default 0 and cancel 1, Return answers 0 and Escape 1. An
        // index outside the list marks no button.
        if (int(i) == request.defaultButton) box.setDefaultButton(b);
        if (int(i) == request.cancelButton) box.setEscapeButton(b);
    }
    box.exec();
    // For custom buttons exec() gives no usable index, so the clicked pointer is looked up.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return int(i);
    // Reached when no listed button was clicked; a negative cancelButton falls back to the
    // default.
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
