#pragma once
// The window of a story: one canvas filling it, the application's menu bar
// (when the application has one), least 750 by 550, and the enabling of the story's menu items before a menu opens. It finds
// for every command the drawing event (evDraw), the current view (theView)
// and the target of the clipboard and selection commands (theClipable),
// which is never null: the editor with the keyboard (in the view, or in a
// dialog shown over it), else the view, else an editor that has nothing
// selected and nothing to select. While a dialog's
// one-line field has the keyboard, the Edit menu's text commands act on it.
#include <cstdint>
#include <memory>

#include "docframe/kivDocumentWindow.h"
#include "docframe/kivView.h"
#include "editing/uiEditor.h"
#include "story/storyMenus.h"

class DocumentWindow;
class uiField;
using DocumentWindowRef = std::shared_ptr<DocumentWindow>;

class DocumentWindow : public kivDocumentWindow {
public:
    static constexpr int kWidth = 756, kHeight = 560;
    static constexpr int kLeastWidth = 750, kLeastHeight = 550;
    static constexpr int kLargest = 32000;

    DocumentWindow();

    // The canvas's document layer when it is a view, else null.
    kivViewRef theView() const;
    clipABLERef theClipable();
    // Applies the alignment to the current view; false without a view.
    bool setAlignment(int32_t alignment);
    // A wheel turn that reaches the window outside its canvas: traced only.
    bool mouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    // True keeps the window open; the same answer whether or not the
    // application is quitting.
    bool cancelClose(bool appQuitting);
    using kivDocumentWindow::cancelClose;
    // Sets the story's items (after the application has set its own).
    void enableMenuItems(menuItemsABLE& items);
    // The story's 34 menu commands, registered by item name. Each answers
    // handled (true) but Close when the document refuses and Import when its
    // dialog is cancelled.
    virtual void addMenuHandlers();

    // ---- The commands that do more than call one target.
    // Closes at once when the story may close; false keeps the window open.
    virtual bool fileClose();
    // Imports the character, place and object sheets (index 0) or the
    // vocabulary and strategy sheets (1) of a story chosen in the open
    // dialog; false when the dialog is cancelled. The story is marked
    // changed only when the other story was read.
    virtual bool fileImportRecords(int32_t index);
    // Shows the view of the zone button at that index; the tip and any
    // dialog go, the canvas takes the keyboard focus back.
    virtual bool zoneGo(int32_t index);
    // The four commands of the manuscript page; nothing unless the page's
    // text editor has the focus.
    virtual bool pageCommand(int32_t styleIndex);  // 0..2 a style, -1 the page break
    // The current view's whole text export, or a picture of its whole
    // content, on the system clipboard through the internal clipboard.
    virtual bool copySpecialText();
    virtual bool copySpecialImage();
    // Closes as a document window does, then lets the document go only once
    // the close event is over (the document owns this window).
    void closed() override;

    uiEditorRef phonyCliper;

protected:
    // The window's canvas's drawing event, null without a canvas.
    uiEventRef commandEvent();

private:
    void hidePopup();
    // A dialog other than the help bubble is shown on the canvas.
    bool otherDialogShown() const;
    // The one-line field (of a dialog, a strip) that has the keyboard; null
    // without one.
    std::shared_ptr<uiField> fieldWithKeyboard() const;
    // The Edit menu's items for that field, while a dialog is shown.
    void enableFieldItems(menuItemsABLE& items, uiCanvas* canvas);
};
