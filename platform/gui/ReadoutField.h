#pragma once
// A read-only one-line field of the developer windows, placed in a Window
// like the other controls (ConsoleControls.h): plain text in chosen colours,
// with or without a border, the platform's focus ring while it has the
// focus, and a selection the program sets. A press may be taken by the
// program before the field handles it. Tests press it with press().
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/gui/ConsoleControls.h"

namespace plat {

class ReadoutField : public Control {
public:
    ReadoutField(Window& window, int left, int top, int width, int height);
    ~ReadoutField() override;

    std::string text() const;
    void setText(const std::string& text);
    void setBorder(bool on);
    bool hasBorder() const;
    void setColors(Color text, Color background);
    Color backgroundColor() const;
    // The selection, counted in characters from 0; a length past the end
    // stops at the end.
    void setSelection(int start, int length);
    int selectionStart() const;
    int selectionLength() const;

    // A press in the field (field pixels): true takes it, so the field's
    // own click handling does not run.
    std::function<bool(int x, int y)> onMouseDown;
    // The user pressing the field.
    void press(int x, int y);

private:
    struct ReadoutImpl;
    std::unique_ptr<ReadoutImpl> d_;
};

}  // namespace plat
