/*
 * Gives a sticky note its behaviour: binding to stored data, place and rectangles, header buttons,
 * focus and keys, and copying. A note comes from make(), which builds the object and then the
 * parts that need a reference to it; linkStuff() then binds the stored point and text, and until
 * then the text part may have no text. Two points, noteLoc for the open card and miniLoc for the
 * tab, are kept at the same place, and loc refers to one of them according to maximized. Buttons,
 * focus and text edits all go through changeState() to open or fold, and callers ask for the
 * redraw themselves.
 */
#include "manuscript/drelNote.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/theTools.h"
#include "editing/undos.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "product/globNotes.h"
#include "store/pPoint.h"
#include "storedtext/pTextPresenter.h"

uiTextEditorRef drelNoteTextPart::clone() {
    auto c = drelNoteTextPart::make();
    c->becomes(selfText());
    return c;
}

void drelNoteTextPart::focusLoosing(const uiEventRef& ev) {
    kivTextObjectPart::focusLoosing(ev);
    dropEmptyRecord();
}

void drelNoteTextPart::dropEmptyRecord() {
    // A record that is registered, or has gathered added or deleted text, is kept; otherwise real
    // typing would be lost to undo.
    if (cancel && !cancel->registered && !cancel->added && !cancel->deled) cancel = nullptr;
}

drelNote::drelNote(const std::shared_ptr<kivView>& view) {
    category = 3;
    myView = view;
    noteLoc = bPoint::make(0, 0);
    deltaLoc = bPoint::make(-20, -20);
    // Each rectangle gets corner points of its own, so setting the tab's place cannot shift the
    // card's.
    for (bRectRef& r : bounds) r = std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0));
    miniLoc = bPoint::make(0, 0);
    hostDelta = bPoint::make(0, 0);
    hostLoc = bPoint::make(0, 0);
    myEditor = drelNoteTextPart::make();
    myEditor->singleLineOnly = false;
    uniqueNote = globNotes::nextNote();
    loc = noteLoc;
}

drelNoteRef drelNote::make(const std::shared_ptr<kivView>& view) {
    auto note = std::make_shared<drelNote>(view);
    note->makeParts();
    return note;
}

void drelNote::makeParts() {
    auto me = shared_from_this();
    myEditor->resp = me;
    const double d = globNotes::margeHead - 3;
    opener[kFold] = btnLiCircle::make(me, 1, d, openLetter[1], -1, -1);
    opener[kNext] = btnLiCircle::make(me, 1, d, ">", -2, -2);
    opener[kPrevious] = btnLiCircle::make(me, 1, d, "<", -1, -2);
    opener[kSwap] = btnLiCircle::make(me, 1, d, "\u2248", -1, -2);
    changeState(true);
    // Presses on the frame, the header and the tab go to the select tool;
    // before the tools exist (a note read by a tool-less program) there is none.
    if (theTools::theSelecting)
        funkyHeader = btnHandOverToTool::make(me, theTools::theSelecting);
    else
        trace::put("drelNote: no select tool yet; the note's frame takes no press");
}

pClassIDRef drelNote::myKind() {
    if (!kind) kind = pClassID::make("mNOT");
    return kind;
}

// ---- Binding

void drelNote::linkStuff() {
    kivObject::linkStuff();
    // The note's present place is the default, so a note without a stored position stays where
    // prepareNew() put it.
    plat::Variant stored = stuff->at("POSITION", plat::Variant(pPoint::make(noteLoc->x, noteLoc->y)));
    pPointRef where = stored.objectAs<pPoint>();
    if (!where) {
        trace::put("drelNote.linkStuff: the value under POSITION is no point; the note keeps its own place");
        where = pPoint::make(noteLoc->x, noteLoc->y);
        // The replacement is stored as well, so that noteLoc and the value under POSITION are one
        // object from here on.
        stuff->setAt("POSITION", plat::Variant(where));
    }
    if (!std::isfinite(where->x) || !std::isfinite(where->y)) {
        // A damaged file: the note comes back beside the page's text column.
        trace::put("drelNote.linkStuff: POSITION is not a finite point; the note goes beside the page");
        where->becomes(nxConstraint(0, true), 0);
    }
    // The note adopts the bound point itself rather than its numbers, so moveTo() later changes
    // that point in place. Assigning a fresh point to noteLoc elsewhere would cut this link.
    noteLoc = where;
    myEditor->linkStuff("TEXT", noteLoc);
    myEditor->active();
    textPresenterRef text = myEditor->src;
    text->becomesStyle(globNotes::sty);
    myEditor->styleRestrictions = globNotes::sty;
    if (text->length() == 0)
        text->pasteStyle(1, 0, globNotes::sty);
    else
        trace::put("Y a QQCHOSE dans mon textPresenter, pas besoin de lui forcer un pasteStyle()");
    myEditor->singleLineOnly = false;
    text->setLockStyle(1);
    // Width and wrapping have to be set before the layout below, which uses them.
    text->width = globNotes::startWidth;
    text->wrap = true;
    // Laid out at the note's width now, so that a stored note shows at its
    // own width at once rather than at whatever width its text was saved with.
    text->recalcWrapOrWidth();
    myEditor->recalcIntern();
    // The state does not change here: the call makes loc refer to the newly adopted noteLoc, as it
    // still referred to the point from the constructor.
    changeState(maximized);
    // Moving the note to its own place looks idle, but it brings miniLoc and the text part's loc
    // into line with the bound point.
    moveTo(noteLoc->x, noteLoc->y);
    recalcBounds();
}

// ---- Place and rectangles

void drelNote::prepareNew(double x, double y) {
    active();
    // Only x is limited. With the column's right end at 234, a click at x = 100 places the note at
    // 234, and a click at 300 leaves it at 300.
    const double cx = nxConstraint(x, false);
    nxConstraint(x, true);
    miniLoc->becomes(cx, y);
    noteLoc->becomes(cx, y);
    maximized = true;
    moveTo(cx, y);
    changeState(true);
}

// The flag has no effect on the result. Outside a manuscript view, or while the page or its place
// is missing, x comes back unchanged.
double drelNote::nxConstraint(double x, bool) {
    auto v = std::dynamic_pointer_cast<drelEditView>(view());
    if (!v || !v->thePage || !v->thePage->loc) return x;
    return std::max(x, v->thePage->loc->x + v->thePage->maxWidth);
}

// Keeps the three points equal, then lays out. The text part must recalculate before
// recalcBoundsNote(), which reads its topX, topY and topW; before binding there is no text, so
// that step is skipped.
void drelNote::moveTo(double x, double y) {
    noteLoc->becomes(x, y);
    miniLoc->becomes(x, y);
    myEditor->loc->becomes(x, y);
    if (myEditor->src) myEditor->recalcIntern();
    recalcBoundsNote();
    recalcBoundsMini();
}

void drelNote::recalcBounds() {
    recalcBoundsMini();
    recalcBoundsNote();
}

// The tab is centred on miniLoc, whereas the card hangs from the text's origin. At 52 x 26, a
// miniLoc of (300, 100) gives a rectangle starting at (274, 87).
void drelNote::recalcBoundsMini() {
    bRect& r = *bounds[0];
    r.setX(miniLoc->x - globNotes::miniW / 2.0);
    r.setY(miniLoc->y - globNotes::miniH / 2.0);
    r.setW(globNotes::miniW);
    r.setH(globNotes::miniH);
}

void drelNote::recalcBoundsNote() {
    const double textHeight = myEditor->src ? myEditor->src->height : 0.0;
    // The card grows with its text but never gets lower than startHeight. The height is cut to a
    // whole number: where the minimum is smaller, a text 200.7 high counts as 200.
    const double H = std::floor(std::max(textHeight, double(globNotes::startHeight)));
    const double m = globNotes::margeXY, head = globNotes::margeHead;
    bRect& r = *bounds[1];
    r.setX(myEditor->topX - m);
    r.setY(myEditor->topY - m - head);
    r.setW(myEditor->topW + 2 * m);
    r.setH(head + H + 2 * m);
}

bRectRef drelNote::getBounds() { return maximized ? bounds[1] : bounds[0]; }

void drelNote::changeState(bool open) {
    maximized = open;
    for (int32_t i : {kNext, kPrevious, kSwap})
        if (opener[size_t(i)]) opener[size_t(i)]->isDown = false;
    // loc shares the chosen point instead of copying it, so a later moveTo() shows through loc
    // with no further call.
    loc = open ? noteLoc : miniLoc;
}

void drelNote::recalcExtract() {
    extract = myEditor->src ? myEditor->src->peekAt(1, 15) : std::string();
}

// Turns zero-based indexes into a count from one: index 2 with a last index of 4 reads "3 / 5".
// Without a manuscript view both are -1, which reads "0 / 0".
std::string drelNote::label() {
    auto v = std::dynamic_pointer_cast<drelEditView>(view());
    const int32_t rank = v ? v->noteIndex(std::static_pointer_cast<drelNote>(shared_from_this())) : -1;
    const int32_t last = v ? v->noteUBound() : -1;
    return plat::Str(int64_t(rank + 1)) + " / " + plat::Str(int64_t(last + 1));
}

// ---- Header buttons

void drelNote::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    uiSpriteRef pressed = ev ? ev->sp : nullptr;
    auto at = std::find(opener.begin(), opener.end(), pressed);
    // The button is recognised by the event's sprite, not by the sender. A nil sprite is refused
    // explicitly, since it would match an empty slot in opener.
    if (!pressed || at == opener.end()) return;
    auto keep = shared_from_this();
    auto v = std::dynamic_pointer_cast<drelEditView>(view());
    switch (int32_t(at - opener.begin())) {
        case kFold:
            // Must be cleared before the focus is given up: if focusLoosing() folded the note
            // there, the toggle below would open it again. It also makes a note opened by this
            // button stay open when the focus leaves.
            tempOpened = false;
            // Folding first takes the focus from whichever text has it.
            if (maximized && ev->stage) ev->stage->activateEditor(ev, nullptr);
            changeState(!maximized);
            break;
        case kNext:
        case kPrevious: {
            if (!v || v->noteUBound() < 0) break;
            const drelNoteRef me = std::static_pointer_cast<drelNote>(keep);
            // The step wraps at both ends: with a last index of 4, next from 4 gives 5 and then 0,
            // and previous from 0 gives -1 and then 4. A single note leads back to itself.
            int32_t k = v->noteIndex(me) + (at - opener.begin() == kNext ? 1 : -1);
            if (k > v->noteUBound()) k = 0;
            if (k < 0) k = v->noteUBound();
            if (auto other = std::dynamic_pointer_cast<kivObject>(v->noteList->get(k)))
                v->selectAndOpenEditor(ev, other, true);
            break;
        }
        case kSwap:
            if (v) swapTextContent(ev, v->thePage);
            break;
        default: break;
    }
    mustRedraw(ev, 0);
}

void drelNote::swapTextContent(const uiEventRef& ev, const std::shared_ptr<drelPage>& page) {
    if (!page || !page->myEditor || !myEditor->src) return;
    auto keep = shared_from_this();
    const auto& pageText = page->myEditor;
    // Typing still gathering in either text is its own step, before the swap.
    pageText->cancelClose(ev, 0);
    myEditor->cancelClose(ev, 0);
    // Selecting everything serves twice: the copy takes the whole note, and the insertion further
    // down replaces the whole note.
    myEditor->selectAll(ev);
    textObjRef noteCopy = myEditor->directCopy();
    const std::string notePlain = noteCopy ? noteCopy->xtractData("\r") : std::string();
    // Both copies are taken before either text is changed, since the insertion into the page
    // replaces the selection copied here.
    textObjRef pageCopy = pageText->directCopy();
    auto intoPage = textObj::make();
    // Only plain characters cross over; they take the style found at the destination, here the
    // page's, and below the note's.
    intoPage->becomesWith(notePlain, pageText->styleExtract(ev, nullptr));
    pageText->directInsertReplace(ev, intoPage);
    // With nothing copied from the page, the swap ends as a plain insertion: the note keeps its
    // text, and a single replacement needs no merging.
    if (!pageCopy) return;
    auto intoNote = textObj::make();
    intoNote->becomesWith(pageCopy->xtractData("\r"), myEditor->styleExtract(ev, nullptr));
    myEditor->directInsertReplace(ev, intoNote);
    undos::doMerge(ev);
}

// ---- Focus and keys

bool drelNote::focusGetting(const uiEventRef& ev) {
    // A note that an undo took out of the view keeps its view for a redo, but
    // takes no keystrokes: they would go into a note nobody sees.
    std::shared_ptr<kivView> v = view();
    if (!v || !v->content || v->content->has(shared_from_this()) < 0) return false;
    // Has to be read before changeState(true), which sets maximized and would make this always
    // false.
    tempOpened = !maximized;
    changeState(true);
    v->scrollForEditor(ev, bounds[1], myEditor);
    return true;
}

void drelNote::focusLoosing(const uiEventRef&) {
    // Only a note that was folded when the focus arrived folds again; one that was already open
    // stays open.
    if (tempOpened) changeState(false);
}

bool drelNote::keyDown(const uiEventRef& ev, const std::string& key) {
    // The empty check comes first because Asc needs a character to read. On a folded note Escape
    // is not taken, and the method returns false.
    const bool escape = !key.empty() && plat::Asc(key) == 27;
    const bool folds = escape && maximized;
    if (folds) changeState(false);
    mustRedraw(ev, 0);
    return folds;
}

void drelNote::internalChange(const uiEventRef& ev, const plat::Variant&) {
    auto keep = shared_from_this();
    if (!maximized) {
        changeState(true);
        mustRedraw(ev, 0);
    }
    // An edit may have changed the text's height, so the card is measured again before the view
    // scrolls to the text.
    recalcBoundsNote();
    if (auto v = view())
        if (v->scrollForEditor(ev, nullptr, myEditor)) mustRedraw(ev, 0);
}

void drelNote::styleApply(const uiEventRef& ev, const someParamsRef& request) { myEditor->styleApply(ev, request); }

someParamsRef drelNote::styleExtract(const uiEventRef& ev, const someParamsRef& into) {
    return myEditor->styleExtract(ev, into);
}

// ---- Copies

kivObjectRef drelNote::clone() {
    std::shared_ptr<kivView> v = view();
    if (!v) trace::put("drelNote.clone() BUT myView == NIL???");
    drelNoteRef copy = drelNote::make(v);
    copy->becomes(std::static_pointer_cast<kivObject>(shared_from_this()));
    return copy;
}

// Copies content, place and state but not uniqueNote, so a clone keeps the number it drew when it
// was made.
void drelNote::becomes(const kivObjectRef& other) {
    kivObject::becomes(other);
    auto o = std::dynamic_pointer_cast<drelNote>(other);
    if (!o) return;
    for (size_t i = 0; i < bounds.size(); ++i) bounds[i]->becomes(o->bounds[i]);
    if (auto copied = std::dynamic_pointer_cast<drelNoteTextPart>(o->myEditor->clone())) {
        myEditor = copied;
        // makeParts() set resp only on the text part being replaced; without this line the copied
        // part's edits would not reach this note.
        myEditor->resp = shared_from_this();
    }
    deltaLoc->becomes(*o->deltaLoc);
    miniLoc->becomes(*o->miniLoc);
    noteLoc->becomes(*o->noteLoc);
    hostDelta->becomes(*o->hostDelta);
    hostLoc->becomes(*o->hostLoc);
    host = o->host;
    // Comes last so that loc ends up on one of this note's own points, already filled in above.
    changeState(o->maximized);
}
