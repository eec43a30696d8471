#pragma once
// What the document framework asks of the application shell, set by the
// shell at start-up. Unset, each hook does nothing (the count is 0).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"
#include "platform/base/DateTime.h"
#include "platform/gfx/MouseCursor.h"

class kivDocument;
using kivDocumentRef = std::shared_ptr<kivDocument>;

namespace docHooks {

// The progress window that shows a document being read or written.
class progressWindowABLE {
public:
    virtual ~progressWindowABLE() = default;
    // Shows the window and wakes its canvas's frame timer.
    virtual void showAndWake() = 0;
    // Puts the frame timer to sleep and hides the window, unless another
    // operation has made a progress display current meanwhile.
    virtual void hideAndSleep() = 0;
    // The window's progress display (made current while a document is read
    // or written).
    virtual progressABLERef progressDisplay() = 0;
    // The small title line above the progress text.
    virtual void setLittleTitle(const std::string& title) = 0;
};
using progressWindowABLERef = std::shared_ptr<progressWindowABLE>;

// The number of documents in the shell's open-document list.
extern std::function<int32_t()> documentCount;
// The document's file or name changed (Save As): the shell lists the file
// among the recent files and renames the document's Window-menu item.
extern std::function<void(const kivDocumentRef&)> documentChangeName;
// The document's window closed: the shell drops it from its list.
extern std::function<void(const kivDocumentRef&)> documentUnregister;
// The one progress window, made on first use; null when there is none.
extern std::function<progressWindowABLERef()> progressWindow;
// The text-edit tool, which a view takes when it is first entered; unset,
// the tool registry's (tests set their own).
extern std::function<uiSpriteRef()> textEditTool;

// The application's cursor of that name ("cursFleche", "cursTexte",
// "cursGrid", "cursPris", "cursPrends", "cursZoomIn", "cursZoomOut",
// "curs4arrows", "cursCenter", "cursDoigt"), set by the shell's cursor
// loader. Unset, or nil for a name: the platform's drawn shape for it.
extern std::function<plat::MouseCursorRef(const std::string& name)> cursorNamed;

// The day printed in the header of a view's pages; unset, today.
extern std::function<plat::Date()> printDate;

int32_t callDocumentCount();
void callDocumentChangeName(const kivDocumentRef& document);
void callDocumentUnregister(const kivDocumentRef& document);
progressWindowABLERef callProgressWindow();
uiSpriteRef callTextEditTool();
// The cursor of that name, never nil.
plat::MouseCursorRef callCursorNamed(const std::string& name);
plat::Date callPrintDate();

}  // namespace docHooks
