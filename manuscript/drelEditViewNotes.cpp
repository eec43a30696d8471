// The manuscript view's notes: making and placing them, keeping noteList in
// step with the content and in note-number order, their ranks, and the
// order of objects for Tab (page, then the notes in order).
#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "foundation/bPoint.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "text/model/textUtils.h"

drelEditView::~drelEditView() {
    // Notes are shared objects and can outlive the view, so their editors' cancel is cleared while
    // the list is still there. The list may be null if the view was not set up.
    if (!noteList) return;
    for (int32_t i = 0; i <= noteList->uBound(); ++i)
        if (auto note = std::dynamic_pointer_cast<drelNote>(noteList->get(i)))
            if (note->myEditor) note->myEditor->cancel = nullptr;
}

void drelEditView::contentObjectInsertPostProcessing(const kivObjectRef& object, int32_t index) {
    drelView::contentObjectInsertPostProcessing(object, index);
    elastickerInserted(object);
    auto note = std::dynamic_pointer_cast<drelNote>(object);
    if (!note) return;
    // Added without regard to note number; contentPostProcessing puts the list in order through
    // sortNotes.
    noteList->add(note);
    if (!note->view()) trace::put("HUH? note.myView == NIL ???");
    // Set even when the trace above has fired, so the note ends up with this view in either case.
    // shared_from_this requires that the view is already owned by a shared pointer.
    note->myView = std::static_pointer_cast<kivView>(shared_from_this());
}

void drelEditView::contentObjectRemovePreProcessing(const kivObjectRef& object) {
    drelView::contentObjectRemovePreProcessing(object);
    elastickerRemoving(object);
    auto note = std::dynamic_pointer_cast<drelNote>(object);
    if (!note) return;
    note->hostAttach(nullptr, false);
    noteList->remove(note);
}

void drelEditView::contentPostProcessing(const std::vector<kivObjectRef>& objects, bool inserted) {
    drelView::contentPostProcessing(objects, inserted);
    // Elastickers are handled first, then the notes are sorted again, after insertions and
    // removals alike.
    elastickersAfterChange();
    sortNotes();
}

void drelEditView::selectReplace(const kivListRef& list) {
    // Objects no longer in the content are filtered out, so a list kept from before a removal
    // cannot select them. A null list gives an empty selection.
    kivListRef shown = kivList::make();
    if (list)
        for (int32_t i = 0; i <= list->uBound(); ++i)
            if (kivObjectRef o = list->getObj(i); o && content && content->has(o) >= 0) shown->addBlindly(o);
    drelView::selectReplace(shown);
}

drelNoteRef drelEditView::newNoteObject(const uiEventRef&, double x, double y) {
    drelNoteRef note = drelNote::make(std::static_pointer_cast<kivView>(shared_from_this()));
    // The note gets its identifier here but is not in the content yet; placeNewNoteThere inserts
    // it.
    newIDforObject(note);
    note->prepareNew(x, y);
    return note;
}

void drelEditView::placeNewNote(const uiEventRef& ev) {
    if (!ev) return;
    // The place in world units; the event keeps its pixels, since the note's
    // text part takes the same event as its press and converts it itself.
    bPointRef at = bPoint::make(ev->mousex, ev->mousey);
    // Without a context the pixel position is used unconverted.
    if (ctx) mathAndGraphics::mouse2world(at, ctx);
    placeNewNoteThere(ev, at->x, at->y);
}

kivObjectRef drelEditView::placeNewNoteThere(const uiEventRef& ev, double x, double y) {
    // Holds the view while the insertion and the opening of the editor run.
    auto keep = shared_from_this();
    drelNoteRef note = newNoteObject(ev, x, y);
    // Insertion comes before selection, since selectReplace keeps only objects that are already in
    // the content.
    actionInsert(ev, note, globDrel::MU("undoNewNot"));
    selectAndOpenEditor(ev, note, false);
    return note;
}

// Sorts by packing the note number and the present index into one double: the number is the whole
// part, the index the fraction. If the last index prints as the two characters "11", the scale is
// 1000, and note 7 at index 3 becomes 7.003. The extra factor of ten keeps the fraction well below
// 1. Equal numbers keep their earlier order, because the index then decides.
void drelEditView::sortNotes() {
    const int32_t n = noteList->uBound();
    if (n < 0) return;
    decimals2intNote = std::pow(10.0, double(plat::Len(plat::Str(int64_t(n))) + 1));
    noteINDEX.assign(size_t(n) + 1, 0.0);
    for (int32_t i = 0; i <= n; ++i) {
        auto note = std::dynamic_pointer_cast<drelNote>(noteList->get(i));
        noteINDEX[size_t(i)] = (note ? note->uniqueNote : 0) + i / decimals2intNote;
        textUtils::yield();
    }
    std::sort(noteINDEX.begin(), noteINDEX.end());
    // noteK answers positions in the list as it was before sorting, so a copy is needed once
    // noteList is emptied. After the refill a note's rank is simply its index in noteList.
    auto before = uiList::make();
    before->becomes(noteList);
    noteList->removeAll();
    for (int32_t i = 0; i <= n; ++i) {
        noteList->addBlindly(before->get(noteK(i)));
        textUtils::yield();
    }
}

void drelEditView::prepareSerialize(ddArray* list) {
    // Which stored list is being prepared is told by comparing pointers. This one takes the notes
    // in content order, which is their stacking; contentID cannot keep it, since its notes are put
    // in rank order below.
    if (list && list == noteStackID.get()) {
        noteStackID->empty();
        for (int32_t i = 0; i <= content->uBound(); ++i)
            if (auto note = std::dynamic_pointer_cast<drelNote>(content->getObjBlindly(i)); note && note->pID())
                if (const int32_t n = note->pID()->no(); n != 0) noteStackID->append(n);
        return;
    }
    drelView::prepareSerialize(list);
    if (!list || list != contentID.get() || !noteList) return;
    ddNumbers& stored = contentID->a;
    auto listed = [&stored](int32_t n) { return std::find(stored.begin(), stored.end(), n) != stored.end(); };
    // The notes in rank order, and the places of the stored list they hold.
    std::vector<int32_t> ranked;
    for (int32_t i = 0; i <= noteList->uBound(); ++i)
        if (auto note = std::dynamic_pointer_cast<drelNote>(noteList->get(i)); note && note->pID())
            if (const int32_t n = note->pID()->no(); n != 0 && listed(n)) ranked.push_back(n);
    std::vector<size_t> places;
    for (size_t k = 0; k < stored.size(); ++k)
        if (std::find(ranked.begin(), ranked.end(), stored[k]) != ranked.end()) places.push_back(k);
    // Only places held by notes are rewritten; other objects stay where they are. With 5, 9, 3, 8
    // stored and the notes ranked 8, 5, the places are 0 and 3 and the result is 8, 9, 3, 5. Both
    // sizes are tested because a number stored twice would give more places than notes.
    for (size_t k = 0; k < places.size() && k < ranked.size(); ++k) stored[places[k]] = ranked[k];
}

void drelEditView::restoreNoteStacking() {
    if (!noteStackID || noteStackID->uBound() < 0) return;
    // Each listed note to the front in turn: the last listed ends frontmost.
    for (int32_t k = 0; k <= noteStackID->uBound(); ++k) {
        // A stored number that matches no note is passed over.
        const int32_t n = noteStackID->get(k);
        for (int32_t i = 0; i <= noteList->uBound(); ++i)
            if (auto note = std::dynamic_pointer_cast<drelNote>(noteList->get(i));
                note && note->pID() && note->pID()->no() == n) {
                // Only the content is reordered; noteList, which is being searched, keeps its rank
                // order.
                content->orderToFrontInList(note);
                break;
            }
    }
}

int32_t drelEditView::noteK(int32_t i) const {
    const double v = noteINDEX.at(size_t(i));
    // Undoes the packing of sortNotes: 7.003 less 7, times 1000, is about 3. Rounding is needed
    // because the fraction is seldom exact in binary. An index outside noteINDEX makes at() throw.
    return plat::RoundInt((v - std::floor(v)) * decimals2intNote);
}

int32_t drelEditView::noteIndex(const drelNoteRef& note) const {
    if (!noteList) return -1;
    // The index is the note's rank once sortNotes has run; a note not in the list gives a negative
    // answer.
    return noteList->has(note);
}

int32_t drelEditView::noteUBound() const { return noteList ? noteList->uBound() : -1; }

// A closed round: with three notes it goes page, 0, 1, 2 and back to the page. A current object
// that is neither the page nor a listed note leads to the first note, or to the page when there is
// just one.
kivObjectRef drelEditView::getNextObject(const uiEventRef&, const kivObjectRef& current) {
    if (!current || noteList->uBound() < 0) return thePage;
    if (current == thePage) return std::dynamic_pointer_cast<kivObject>(noteList->get(0));
    if (noteList->uBound() == 0) return thePage;
    const int32_t k = noteList->has(current);
    if (k < 0) return std::dynamic_pointer_cast<kivObject>(noteList->get(0));
    if (k == noteList->uBound()) return thePage;
    return std::dynamic_pointer_cast<kivObject>(noteList->get(k + 1));
}
