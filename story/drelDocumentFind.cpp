// Finding text in the current view: a pass goes once through the text
// editors of the view's objects, in the view's own order, from the focused
// text or the first object with text, and never changes the view. Letters
// compare case-blind, character by character.
//
// A pass always ends: the walk takes at most one lap of the view's order
// (the objects its order gives before one repeats); back in the start object,
// a hit at or after the pass's first hit there, or none, ends the pass; and
// a change of the story since the pass began (an edit, a deletion) begins a
// new pass from where the writer is.
#include <algorithm>

#include "canvas/ui.h"
#include "docframe/SearchLocator.h"
#include "docframe/kivObject.h"
#include "editing/uiTextEditor.h"
#include "editing/undoStack.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/base/TextSearch.h"
#include "story/drelDocument.h"

namespace {

uiTextEditorRef textEditorOf(const kivObjectRef& object, const uiEventRef& ev) {
    return object ? std::dynamic_pointer_cast<uiTextEditor>(object->hasEditor(ev)) : nullptr;
}

bool isFocused(uiCanvas* canvas, const uiTextEditorRef& editor) {
    return canvas && editor && canvas->theEditor.get() == static_cast<focusABLE*>(editor.get());
}

}  // namespace

void drelDocument::findNoteStoryState(const SearchLocatorRef& mark) {
    undoStackRef u = undoMem();
    findPass.undoNow = u ? u->now.get() : nullptr;
    findPass.undoCount = u ? u->undoStack_.size() : 0;
    findPass.redoCount = u ? u->redoStack.size() : 0;
    uiTextEditorRef start = mark ? mark->editor() : nullptr;
    findPass.startText = start ? start->text() : std::string();
    findPass.hadStartObject = mark && mark->object();
}

bool drelDocument::findStoryChanged(const SearchLocatorRef& mark) {
    if (!findPass.begun) return false;
    undoStackRef u = undoMem();
    if ((u ? u->now.get() : nullptr) != findPass.undoNow) return true;
    if ((u ? u->undoStack_.size() : 0) != findPass.undoCount || (u ? u->redoStack.size() : 0) != findPass.redoCount)
        return true;
    if (findPass.hadStartObject && !mark->object()) return true;
    uiTextEditorRef start = mark->editor();
    return start && start->text() != findPass.startText;
}

void drelDocument::findTextBegin(const uiEventRef& ev, const SearchLocatorRef& position, const SearchLocatorRef& mark) {
    plat::require(position);
    plat::require(mark);
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    auto focused = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor) : nullptr;
    if (focused) {
        mark->becomes(focused, focused->chBegin);
        mark->pgiNo = focused->chBegin->ch;
        trace::put("Starting search - with an editor OPENED (search will end at) = " + mark->toStr());
    } else {
        kivViewRef v = view();
        kivObjectRef first = v ? v->getNextObject(ev, nullptr) : nullptr;
        uiTextEditorRef found;
        std::vector<kivObject*> seen;
        for (kivObjectRef o = first; o && !found;) {
            if (plat::userCancelled()) break;
            found = textEditorOf(o, ev);
            if (found) break;
            seen.push_back(o.get());
            plat::yieldToEventLoop();
            o = v->getNextObject(ev, o);
            if (o == first || (o && std::find(seen.begin(), seen.end(), o.get()) != seen.end())) break;
        }
        if (!found) {
            if (canvas) canvas->takeKeyboardFocus();
            return;
        }
        mark->ch = 1;
        mark->pgiNo = -999;
        mark->setEditorAndObj(found);
        trace::put("Starting search - with editor = NIL (search will end at) = " + mark->toStr());
    }
    position->ch -= 1;
    position->thisEd = mark->thisEd;
    position->thisObj = mark->thisObj;
    position->inactive = false;
    mark->inactive = true;
    findPass = findPassState();
    findPass.begun = true;
    findNoteStoryState(mark);
    if (canvas) canvas->takeKeyboardFocus();
}

bool drelDocument::findTextSearch(const uiEventRef& ev, const std::string& text, const SearchLocatorRef& position,
                                  const SearchLocatorRef& mark) {
    plat::require(position);
    plat::require(mark);
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    auto focusBack = [canvas] {
        if (canvas) canvas->takeKeyboardFocus();
    };
    // Held for the length of the search: the walk yields.
    kivViewRef v = view();
    if (findStoryChanged(mark)) {
        trace::put("  *** FIND: the story changed, a new pass");
        position->ch = 1;
        mark->ch = 1;
        findTextBegin(ev, position, mark);
    }
    uiTextEditorRef ed = position->editor();
    kivObjectRef obj = position->object();
    if (!ed || !v) {
        ui::beepError();
        focusBack();
        if (canvas) canvas->pleaseRedraw(2);
        return true;
    }
    const std::u32string what = plat::foldedCharacters(text);
    const int32_t length = int32_t(what.size());
    int32_t h = plat::findFolded(plat::foldedCharacters(ed->text()), what, position->ch + 1);
    bool over = false;
    kivObjectRef start = mark->object();
    for (;;) {
        if (plat::userCancelled()) {
            focusBack();
            return true;
        }
        if (mark->inactive) {
            mark->ch = h;
            mark->inactive = false;
        } else if (findPass.lapped && obj == start && (h == 0 || h >= mark->ch)) {
            over = true;
        }
        if (h > 0 && !over) break;
        if (over) break;
        // The next text of the view's order; one lap at most.
        uiTextEditorRef next;
        kivObjectRef o = obj;
        for (;;) {
            if (plat::userCancelled()) {
                focusBack();
                return true;
            }
            o = v->getNextObject(ev, o);
            plat::yieldToEventLoop();
            if (!o) break;
            const bool repeated =
                std::find_if(findPass.seen.begin(), findPass.seen.end(), [&](const std::weak_ptr<kivObject>& s) {
                    return s.lock() == o;
                }) != findPass.seen.end();
            if (repeated && (o != start || findPass.lapped)) {
                over = true;  // a whole lap without coming back to a new hit
                break;
            }
            findPass.seen.push_back(o);
            if (o == start) findPass.lapped = true;
            next = textEditorOf(o, ev);
            if (next || o == start) break;
        }
        if (over) break;
        if (!next) {
            ui::beepError();
            focusBack();
            return true;
        }
        position->setEditorAndObj(next);
        ed = next;
        obj = o;
        position->ch = 0;
        h = plat::findFolded(plat::foldedCharacters(ed->text()), what, 1);
        plat::yieldToEventLoop();
    }

    if (!over) {
        v->selectAddAlone(obj);
        if (canvas && !isFocused(canvas, ed)) canvas->activateEditor(ev, ed->asFocusABLE());
        position->ch = h;
        ed->chBegin->setCH(h);
        ed->chEnd->setCH(h + length);
        ed->selectText(ev, ed->chBegin, ed->chEnd);
    } else {
        uiTextEditorRef back = mark->editor();
        if (mark->pgiNo == -999 || !back) {
            v->selectClear(ev);
            if (canvas) canvas->activateEditor(ev, nullptr);
        } else {
            ed = back;
            if (kivObjectRef o = mark->object()) v->selectAddAlone(o);
            if (canvas && !isFocused(canvas, ed)) canvas->activateEditor(ev, ed->asFocusABLE());
            ed->chBegin->setCH(mark->pgiNo);
            ed->chEnd->setCH(mark->pgiNo);
            ed->chEnd->inactive = true;
        }
        findPass.begun = false;
    }
    if (ed) {
        ed->checkLocatorRefresh();
        v->scrollForEditor(ev, nullptr, ed);
    }
    focusBack();
    if (canvas) canvas->pleaseRedraw(2);
    if (!over) findNoteStoryState(mark);
    return over;
}
