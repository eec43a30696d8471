/*
 * Holds the shell's hooks and the functions through which the framework calls them. Calling an
 * empty std::function throws, so each wrapper tests its hook first and otherwise falls back: to a
 * count of 0, null, today's date, the registry's tool or a drawn cursor.
 */
#include "docframe/docHooks.h"

#include "docframe/theTools.h"

namespace docHooks {

std::function<int32_t()> documentCount;
std::function<void(const kivDocumentRef&)> documentChangeName;
std::function<void(const kivDocumentRef&)> documentUnregister;
std::function<progressWindowABLERef()> progressWindow;
std::function<uiSpriteRef()> textEditTool;
std::function<plat::MouseCursorRef(const std::string&)> cursorNamed;
std::function<plat::Date()> printDate;

plat::Date callPrintDate() { return printDate ? printDate() : plat::Today(); }

int32_t callDocumentCount() { return documentCount ? documentCount() : 0; }
void callDocumentChangeName(const kivDocumentRef& document) {
    if (documentChangeName) documentChangeName(document);
}
void callDocumentUnregister(const kivDocumentRef& document) {
    if (documentUnregister) documentUnregister(document);
}
progressWindowABLERef callProgressWindow() { return progressWindow ? progressWindow() : nullptr; }
// The registry's tool is read at each call, so a tool registered or replaced later is the one
// returned.
uiSpriteRef callTextEditTool() { return textEditTool ? textEditTool() : theTools::theEditing; }

plat::MouseCursorRef callCursorNamed(const std::string& name) {
    // The shell's cursor comes first; a null answer for one name falls through to the shapes
    // below.
    if (cursorNamed)
        if (plat::MouseCursorRef c = cursorNamed(name)) return c;
    using plat::MouseCursor;
    using Shape = MouseCursor::Shape;
    if (name == "cursTexte") return MouseCursor::textBeam();
    if (name == "cursPris") return MouseCursor::draggingHand();
    if (name == "cursPrends") return MouseCursor::openHand();
    if (name == "curs4arrows") return MouseCursor::fourArrows();
    if (name == "cursDoigt") return MouseCursor::pointingFinger();
    if (name == "cursGrid" || name == "cursCenter" || name == "cursZoomIn" || name == "cursZoomOut")
        return MouseCursor::standard(Shape::Cross);
    // Serves "cursFleche" and also any name not listed above.
    return MouseCursor::standard(Shape::Arrow);
}

}  // namespace docHooks
