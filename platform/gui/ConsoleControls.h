#pragma once
// Plain controls of the developer windows, placed in a Window at fixed
// pixel positions of its content area (below its menu bar) and kept to
// chosen edges as the window is resized: a list box with a heading, a
// one-line field, a label and a push button. Tests drive them through the
// same entry points the user's actions reach (typeKey, push), offscreen.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Color.h"

namespace plat {

class Window;

// Edges a control keeps its distance to; left and right together make it
// grow in width, top and bottom in height.
enum ControlEdges : int { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setBounds(int left, int top, int width, int height);
    void setAnchors(int edges);
    // Any name; drawn by the family of the font table ("Monaco", "Geneva"
    // and "System" too). Points as the size.
    void setFont(const std::string& name, int points);
    // The same with the size in pixels (a size in the design's screen points,
    // which are pixels).
    void setFontPixels(const std::string& name, int pixels);
    std::string fontFamily() const;
    // The height in pixels of the font the control draws with, whichever
    // way its size was given.
    int fontPixels() const;
    // The colour of the control's text.
    void setTextColor(Color colour);
    Color textColor() const;
    // The framework's widget (null once it is gone), for the other platform
    // classes only.
    void* nativeHandle() const;

    struct Impl;

protected:
    Control(Window& window, void* widget, int left, int top, int width, int height);
    std::unique_ptr<Impl> c_;
};

class ListBox : public Control {
public:
    ListBox(Window& window, int left, int top, int width, int height);
    ~ListBox() override;
    void setHeading(const std::string& text);
    std::string heading() const;
    void setColumnWidth(int pixels);
    int columnWidth() const;
    void AddRow(const std::string& text);
    int ListCount() const;
    std::string Cell(int row) const;
    void DeleteAllRows();
    // The first visible row.
    void setScrollPosition(int row);
    int ScrollPosition() const;
    // Scrolls, when needed, so that the last row is wholly in view.
    void keepLastRowInView();
    // Whether the row is wholly in view.
    bool rowInView(int row) const;

private:
    struct ListImpl;
    std::unique_ptr<ListImpl> d_;
};

class EditLine : public Control {
public:
    EditLine(Window& window, int left, int top, int width, int height);
    ~EditLine() override;
    std::string text() const;
    void setText(const std::string& text);
    // Every key typed in the field (Return 13, Enter 3, line feed 10, else
    // the typed text): true takes it, false lets the field edit its text.
    std::function<bool(const std::string& key)> onKeyDown;
    // The user typing a key.
    void typeKey(const std::string& key);

private:
    struct LineImpl;
    std::unique_ptr<LineImpl> d_;
};

class StaticLabel : public Control {
public:
    StaticLabel(Window& window, const std::string& text, int left, int top, int width, int height);
    ~StaticLabel() override;
    std::string text() const;
    void setText(const std::string& text);
    // Drawn dimmed, as a disabled control.
    void setDimmed(bool dimmed);
    bool dimmed() const;

private:
    struct LabelImpl;
    std::unique_ptr<LabelImpl> d_;
};

class PushButton : public Control {
public:
    PushButton(Window& window, const std::string& caption, int left, int top, int width, int height);
    ~PushButton() override;
    std::string caption() const;
    std::function<void()> onAction;
    // The user pressing the button.
    void push();

private:
    struct ButtonImpl;
    std::unique_ptr<ButtonImpl> d_;
};

}  // namespace plat
