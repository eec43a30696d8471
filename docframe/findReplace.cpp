/*
 * Runs find and replace on the front document window from one set of shared variables. A new text
 * or another window only raises the reset flag; the next search then has the document fix the
 * start of the pass, and later searches carry on from the running locator until the document
 * answers true. Replacing ignores the locators' positions and works on whatever the canvas's text
 * editor has selected.
 */
#include "docframe/findReplace.h"

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocuments.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "text/model/textObj.h"
#include "text/model/textUtils.h"

namespace kiv {

std::string theSearchString;
std::string theReplaceString;
SearchLocatorRef theSearchStartedAt;
SearchLocatorRef theSearchIsThere;
bool theSearchHasReset = false;
std::weak_ptr<kivDocumentWindow> theSearchDoc;

namespace {

// The front document window, held for the operation, with its document.
struct Front {
    kivDocumentRef doc;
    kivDocumentWindowRef window;
    uiEventRef ev;
    uiCanvas* canvas() const { return ev ? ev->stage : nullptr; }
};

// Each field depends on the one before it, so a missing window leaves the rest null; callers test
// the window and canvas before going on.
Front front() {
    Front f;
    kivDocumentWindow* w = frontDocWindow();
    f.doc = w ? w->theDocument() : nullptr;
    f.window = f.doc ? f.doc->theWindow() : nullptr;
    if (f.window) f.ev = f.window->evDraw();
    return f;
}

void focusBack(const Front& f) {
    if (uiCanvas* c = f.canvas()) c->bringIntoFocus();
}

}  // namespace

void findTextSetSearchString(const std::string& text) {
    theSearchString = text;
    findTextReset();
}

void findTextSetReplaceString(const std::string& text) {
    theReplaceString = text;
    findTextReset();
}

void findTextReset() {
    theSearchHasReset = true;
    // Both locators are made on first use and then reused. The real starting place is set later,
    // by findTextBegin, when the next search sees the flag.
    for (SearchLocatorRef* p : {&theSearchStartedAt, &theSearchIsThere}) {
        if (!*p) *p = SearchLocator::make();
        (*p)->ch = 1;
        (*p)->inactive = true;
    }
}

void findTextSearch() {
    Front f = front();
    if (!f.window || !f.canvas()) {
        ui::beepError();
        return;
    }
    // An expired or never set window locks to null and so differs from the front one: the first
    // search passes through here, which guarantees that the locators exist below.
    if (theSearchDoc.lock() != f.window) findTextReset();
    theSearchDoc = f.window;
    if (theSearchString.empty()) {
        ui::beepError();
        f.canvas()->drawRemote();
        focusBack(f);
        return;
    }
    if (theSearchHasReset) {
        f.doc->findTextBegin(f.ev, theSearchStartedAt, theSearchIsThere);
        trace::put("  *** FIND RESET : " + theSearchIsThere->toStr());
        theSearchHasReset = false;
    }
    if (f.doc->findTextSearch(f.ev, theSearchString, theSearchStartedAt, theSearchIsThere)) {
        ui::beepOK();
        trace::put("  %%% FIND finish!");
        focusBack(f);
        if (f.canvas()) f.canvas()->drawRemote();
        findTextReset();
    } else if (f.canvas()) {
        // A hit: the story's canvas shows it now, even while the find window
        // keeps the keyboard (the canvas's own redraws wait for its focus).
        f.canvas()->drawRemote();
    }
}

void findTextReplace() {
    Front f = front();
    if (!f.window || !f.canvas()) {
        ui::beepError();
        return;
    }
    if (!theSearchStartedAt || !theSearchIsThere) theSearchString.clear();
    // An empty replacement is refused as well, so replacing cannot serve to delete the selection.
    if (theSearchString.empty() || theReplaceString.empty()) {
        ui::beepError();
        focusBack(f);
        return;
    }
    auto editor = std::dynamic_pointer_cast<uiTextEditor>(f.canvas()->theEditor);
    if (!editor) {
        focusBack(f);
        return;
    }
    if (!editor->isSomethingSelected()) {
        ui::beepError();
        focusBack(f);
        return;
    }
    findTextReset();
    textObjRef text = textObj::make();
    // The style is taken from the editor before the insertion, while the text to be replaced is
    // still selected.
    text->becomesWith(textUtils::asUTF8(theReplaceString), editor->styleExtract(f.ev, nullptr));
    editor->directInsertReplace(f.ev, text);
    focusBack(f);
    f.canvas()->pleaseRedraw(2);
    f.canvas()->drawRemote();
}

void findTextForget() {
    theSearchString.clear();
    theReplaceString.clear();
    theSearchStartedAt.reset();
    theSearchIsThere.reset();
    theSearchHasReset = false;
    theSearchDoc.reset();
}

}  // namespace kiv
