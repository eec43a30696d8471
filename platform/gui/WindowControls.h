#pragma once
// The native controls of the application's small windows (find and replace,
// the word count), placed and kept to edges like the developer windows'
// controls (ConsoleControls.h): a label of one line or several, a one-line
// text field that tells every change of its text and every focus it gets, a
// push button (the bevel kind never takes the keyboard focus; the window's
// default button is pressed by Return or Enter) and a separator line.
//
// Every event they tell runs as a program handler (EventLoop.h). Tests drive
// them through the same Qt events the user's actions make (typeKey, click,
// tabInto, push), offscreen.
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/ConsoleControls.h"

namespace plat {

class TextLabel : public Control {
public:
    TextLabel(Window& window, const std::string& text, int left, int top, int width, int height);
    ~TextLabel() override;
    std::string text() const;
    void setText(const std::string& text);
    void setBold(bool bold);
    bool bold() const;
    // Several lines: the text wraps and starts at the top left; one line
    // (the default) is centred in the height.
    void setMultiline(bool multiline);
    // Lines pushed against the right edge (a column of figures), or back
    // against the left.
    void setRightAligned(bool right);
    bool rightAligned() const { return rightAligned_; }
    // The width in pixels of one line of text in the label's font, as the
    // label draws it.
    double textWidth(const std::string& text) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    bool rightAligned_ = false;
    bool multiline_ = false;
    void applyAlignment();
};

class TextField : public Control {
public:
    TextField(Window& window, int left, int top, int width, int height);
    ~TextField() override;
    std::string text() const;
    // Tells onTextChange, as typing does.
    void setText(const std::string& text);

    // After every change of the text: each key typed that changes it.
    std::function<void()> onTextChange;
    // Whenever the field gets the keyboard focus, whatever brought it there
    // (Tab, a click, the program). What the handler selects stays selected
    // through the click that gave the focus.
    std::function<void()> onGotFocus;
    // Every key typed in the field, before the field takes it: Return 13,
    // Enter 3, line feed 10 (Ctrl+J), else the key strings of Canvas::KeyDown.
    // True consumes the key (the field does nothing with it).
    std::function<bool(const std::string& key)> onKeyDown;

    void selectAll();
    // The selected range in characters from 0 (the caret when nothing is
    // selected, length 0).
    int selectionStart() const;
    int selectionLength() const;
    std::string selectedText() const;
    // Gives the field the keyboard focus (the window must be active for the
    // focus to arrive).
    void setFocus();
    bool hasFocus() const;

    // The user's input, as Qt events: a key typed in the field (the key
    // strings of onKeyDown, or text), a click in its middle, the focus moved
    // into it by Tab.
    void typeKey(const std::string& key);
    void click();
    void tabInto();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

class CommandButton : public Control {
public:
    // Push: an ordinary button. Bevel: never takes the keyboard focus, so the
    // focus stays in the window's fields.
    enum class Kind { Push, Bevel };
    CommandButton(Window& window, const std::string& caption, Kind kind, int left, int top, int width,
                  int height);
    ~CommandButton() override;
    std::string caption() const;
    Kind kind() const;
    bool takesFocus() const;
    // The window's default button: drawn as such, and pressed by Return or
    // Enter typed in its window when no control takes the key.
    void setDefault(bool isDefault);
    bool isDefault() const;

    std::function<void()> onAction;
    // The user pressing the button.
    void push();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A horizontal line across its bounds, centred in their height.
class SeparatorLine : public Control {
public:
    SeparatorLine(Window& window, int left, int top, int width, int height);
    ~SeparatorLine() override;
};

}  // namespace plat
