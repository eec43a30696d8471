#pragma once
// Modal message boxes. A box belongs to the front story window, which has
// the keyboard again once it closes; however long its texts, it stays within
// the screen's available area (the texts scroll inside, the buttons stay in
// view). Escape and the close box answer the cancel button (the only button
// of a box of one). Tests install a handler that answers without a person,
// so no test ever blocks on a dialog.
#include <functional>
#include <string>
#include <vector>

namespace plat {

enum class MessageBoxIcon { None, Note, Caution, Stop };

// Every text of a box is shown as plain text, never as markup.
struct MessageBoxRequest {
    std::string title;        // the window's title; empty: the default title below
    bool untitled = false;    // no title at all, not even the default one
    MessageBoxIcon icon = MessageBoxIcon::None;
    std::string text;         // the message
    std::string explanation;  // a second, smaller paragraph; may be empty
    std::vector<std::string> buttons;  // captions; empty means one "OK"
    int defaultButton = 0;    // index into buttons
    int cancelButton = -1;    // index answered by Escape, -1 for none
};

// The title of every box that names none: the program's name for a person,
// set at start-up. Empty (the default): the platform's own title.
void setDefaultMessageBoxTitle(const std::string& title);

// Shows the box and answers the index of the button chosen.
int ShowMessageBox(const MessageBoxRequest& request);
// One text and an OK button.
void MsgBox(const std::string& text);
// One text, a title and an icon, and an OK button.
void MsgBox(const std::string& text, const std::string& title, MessageBoxIcon icon);

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
// Replaces the real boxes; an empty handler restores them.
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace plat
