// The text editor's clipboard commands, styles and direct edits.
#include <algorithm>

#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/hasEditorABLE.h"
#include "editing/uiTextEditor.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "text/model/paragObj.h"
#include "text/model/textUtils.h"

namespace {

bClipboard& textClipboard() { return *plat::require(kiv::theClipboard, "the internal clipboard is not made"); }

// Gives the editor a set of its own, so later changes to the caller's request do not reach
// ephemereStyle. A null request yields an empty set, not null.
someParamsRef copyOf(const someParamsRef& request) {
    someParamsRef p = someParams::make();
    if (request) p->merge(request);
    return p;
}

}  // namespace

void uiTextEditor::clipCopy(const uiEventRef& ev) {
    if (chEnd->inactive) return;
    bClipboard& clip = textClipboard();
    clip.open(ev);
    clip.cText = text_().copy(selectionStart(), selectionLength());
    clip.close();
}

void uiTextEditor::clipCut(const uiEventRef& ev) {
    if (!chEnd->inactive) clipCutOrClear(ev, false);
}

void uiTextEditor::clipClear(const uiEventRef& ev) {
    if (!chEnd->inactive) clipCutOrClear(ev, true);
}

void uiTextEditor::clipDuplicate(const uiEventRef&) {}

// Cut and clear share every step but the clipboard: both take the selection out, hand the removed
// text to the undo hooks and leave the caret, with no selection, where the selection began.
void uiTextEditor::clipCutOrClear(const uiEventRef& ev, bool clear) {
    if (chEnd->inactive) return;
    textPresenter& t = text_();
    // Read before anything moves: both values are computed from chBegin and chEnd, and the caret
    // is put back at start further down.
    const int32_t start = selectionStart(), n = selectionLength();
    textObjRef removed;
    if (clear) {
        removed = t.cut(start, n);
    } else {
        bClipboard& clip = textClipboard();
        clip.open(ev);
        clip.cText = t.cut(start, n);
        // The undo hooks never get the clipboard's own text.
        removed = textObj::make();
        removed->becomes(clip.cText);
        clip.close();
    }
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    cancelPrepare(ev, start);
    cancelSetDeleted(ev, removed);
    cancelClose(ev, clear ? 5 : 1);
    // A new step is prepared at once at the caret's resting place, so that what follows does not
    // join the closed one.
    cancelPrepare(ev, start);
    chBegin->setCH(start);
    blinkRestart();
    chEnd->inactive = true;
    recalc(ev);
    mustRedraw(ev, 0);
}

// Looks for a source in a fixed order: styled text, then a plain string, then the texts of copied
// objects. Whichever is found becomes one text object that directInsertReplace puts in; a failure
// before that beeps and leaves the text and the selection as they were.
void uiTextEditor::clipPaste(const uiEventRef& ev) {
    textObjRef pasted = textObj::make();
    pasted->singleLineOnly = singleLineOnly;
    trace::put("uiTextEditor.clipPaste()");
    bClipboard& clip = textClipboard();
    if (clip.cText) {
        focusABLERef from = clip.editor();
        // The cast brings both sides to the same base type, so the addresses can be compared. Text
        // copied from this very editor keeps its styles whole.
        if (from && from.get() == static_cast<focusABLE*>(this)) {
            pasted->becomes(clip.cText);
        } else if (styleRestrictions) {
            pasted->becomes(clip.cText);
            pasted->styleRestrict(src, styleRestrictions);
        } else {
            // Only the characters are taken over. They get the style found at the caret or at the
            // selection's start, which must be read now, while the selection is still in place.
            pasted->becomesWith(clip.cText->xtractData(""), styleExtract(ev, nullptr));
        }
    } else if (!clip.cString.empty()) {
        pasted->becomesWith(clip.cString, styleExtract(ev, nullptr));
    } else {
        if (clip.cObj.empty()) {
            ui::beepError();
            return;
        }
        std::string joined;
        bool any = false;
        const std::vector<plat::Variant> objects = clip.cObj;  // the clipboard may change while we yield
        for (const plat::Variant& v : objects) {
            if (auto* holder = dynamic_cast<hasEditorABLE*>(v.objectValue().get())) {
                auto editor = std::dynamic_pointer_cast<uiTextEditor>(holder->hasEditor(ev));
                if (editor && editor->src) {
                    std::string s = editor->text();
                    if (!s.empty()) {
                        // The CR goes only between texts that are not empty: "ab", "" and "c" give
                        // "ab\rc", with no blank paragraph for the middle one.
                        if (any) joined += "\r";
                        joined += s;
                        any = true;
                    }
                }
            }
            textUtils::yield();
        }
        if (!any) {
            ui::beepError();
            return;
        }
        pasted->becomesWith(joined, styleExtract(ev, nullptr));
    }
    // What another program copied may hold control characters that no text
    // shows: they never enter the story.
    if (pasted->dropControlCharacters()) {
        trace::put("   control characters left out of the paste");
        if (pasted->length() == 0) {
            ui::beepError();
            return;
        }
    }
    directInsertReplace(ev, pasted);
}

// Replaces the selection, or inserts at the caret when there is none. The inserted text must not
// be null.
void uiTextEditor::directInsertReplace(const uiEventRef& ev, const textObjRef& inserted) {
    plat::require(inserted);
    textPresenter& t = text_();
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    const bool selected = !chEnd->inactive;
    int32_t p = selected ? selectionStart() : chBegin->ch;
    const int32_t n = selected ? selectionLength() : 0;
    // The selection's characters count as already gone. With a maximum of 10, a text of 8 and 3
    // selected, inserting 5 gives 10 and passes; 6 gives 11 and is refused whole, before the text
    // is touched. A maximum of 0 or less sets no limit.
    if (fieldMaximumLength > 0 && t.length() + inserted->length() - n > fieldMaximumLength) {
        ui::beepError();
        return;
    }
    cancelPrepare(ev, p);
    if (n > 0) cancelSetDeleted(ev, t.cut(p, n));
    t.paste(p, 0, inserted);
    cancelSetInserted(ev, inserted);
    cancelClose(ev, 3);
    // The caret ends just after the insertion: 3 characters put in at 4 leave it at 7.
    p += inserted->length();
    chBegin->setCH(p);
    chEnd->inactive = true;
    blinkRestart();
    cancelPrepare(ev, p);
    recalc(ev);
    mustRedraw(ev, 0);
}

// Returns null when nothing is selected, so callers must test the result. The clipboard is not
// involved.
textObjRef uiTextEditor::directCopy() {
    if (chEnd->inactive) return nullptr;
    return text_().copy(selectionStart(), selectionLength());
}

void uiTextEditor::changeSrc(const textPresenterRef& presenter) {
    if (!presenter) return;
    src = presenter;
    // Positions count from 1, so the caret goes after the last character: a text of 5 puts it at
    // 6.
    chBegin->setCH(presenter->length() + 1);
    chEnd->inactive = true;
    blink = 0;
    blinkCycle = 3;
    blinkVisible = true;
    recalcIntern();
}

// Has three cases. With focus and no selection the text stays as it is and the style waits in
// ephemereStyle for the next typed characters; with focus and a selection the selected characters
// are restyled; without focus the whole text is, whatever is selected.
void uiTextEditor::styleApply(const uiEventRef& ev, const someParamsRef& request) {
    textPresenter& t = text_();
    const bool selected = !chEnd->inactive;
    if (inEdition && !selected) {
        cancelClose(ev, 0);
        cancelPrepare(ev, chBegin->ch);
        ephemereStyle = copyOf(request);
    } else if (inEdition) {
        cancelClose(ev, 0);
        ephemereStyle = nullptr;
    } else {
        ephemereStyle = nullptr;
        t.pasteStyle(1, t.length(), request);
    }
    chBegin->pleaseRefresh = 1;
    chEnd->pleaseRefresh = 1;
    if (!(inEdition && selected)) return;
    const int32_t start = selectionStart(), n = selectionLength();
    cancelPrepare(ev, start);
    // Restyling removes no characters, so the same range is copied before and after the change and
    // given to the hooks as deleted and inserted text.
    cancelSetDeleted(ev, t.copy(start, n));
    t.pasteStyle(start, n, request);
    cancelSetInserted(ev, t.copy(start, n));
    cancelClose(ev, 6);
    cancelPrepare(ev, start);
    recalc(ev);
    mustRedraw(ev, 2);
    blinkRestart();
}

// A waiting ephemereStyle wins over the style in the text. When into is given, it is filled in
// place and returned.
someParamsRef uiTextEditor::styleExtract(const uiEventRef& ev, const someParamsRef& into) {
    if (ephemereStyle) {
        someParamsRef p = into ? into : someParams::make();
        p->merge(ephemereStyle);
        return p;
    }
    // Without a selection the style comes from the character before the caret: a caret at 5 reads
    // 4, and one at 1 reads 0.
    const int32_t position = !chEnd->inactive ? selectionStart() : std::max(0, chBegin->ch - 1);
    return text_().styleExtract(ev, position, into);
}

// Works on whole paragraphs: all of them, the caret's, or those from the selection's start to its
// end.
void uiTextEditor::styleForce(const uiEventRef& ev, const someParamsRef& request, bool whole) {
    textPresenter& t = text_();
    // This is the last paragraph's index, not the count; -1 means there are none.
    const int32_t n = int32_t(t.chops.size()) - 1;
    int32_t first = 0, last = n;
    if (whole) {
        ephemereStyle = nullptr;
    } else if (chEnd->inactive) {
        // A local copy, because findChop changes the position it is given; passing chBegin->ch
        // itself would move the caret.
        int32_t at = chBegin->ch;
        first = last = t.findChop(at);
        ephemereStyle = copyOf(request);
    } else {
        int32_t a = selectionStart(), b = std::max(chBegin->ch, chEnd->ch);
        first = t.findChop(a);
        last = t.findChop(b);
        ephemereStyle = nullptr;
    }
    // From the first character of the first paragraph to the end of the
    // last, its closing CR left out.
    int32_t start = 1, length = 0;
    if (n < 0) {
        trace::put("OUPS! no chops in that text!!");
        first = 0;
        last = -1;
    } else {
        // With paragraphs of 4, 6 and 3 characters and only the second chosen, start is 1 + 4 = 5
        // and length is 6 - 1 = 5.
        for (int32_t i = 0; i < first; ++i) start += t.chops[size_t(i)]->length();
        for (int32_t i = first; i <= last; ++i) length += t.chops[size_t(i)]->length();
        length = std::max(0, length - 1);
    }
    if (inEdition) cancelClose(ev, 0);
    chBegin->pleaseRefresh = 1;
    chEnd->pleaseRefresh = 1;
    cancelPrepare(ev, start);
    cancelSetDeleted(ev, t.copy(start, length));
    if (n >= 0) t.wholeStyle(start, first, last, request);
    cancelSetInserted(ev, t.copy(start, length));
    cancelClose(ev, 6);
    cancelPrepare(ev, start);
    recalc(ev);
    mustRedraw(ev, 2);
    blinkRestart();
}
