#pragma once
// A numbered sticky note of the manuscript view: a small card with a header
// band and a styled text of its own, open or folded to a 52 x 26 tab. It
// stays where it was placed or dragged: it follows neither the story text
// nor the page. Its number comes from one counter for the whole run and is
// never stored; the view keeps its notes in number order, which gives the
// rank "i / n" of the header label and the order of the previous and next
// buttons.
//
// Stored under "mNOT": "POSITION" (the origin of the text: left edge of the
// column, first baseline), "TEXT" and "TEXT_MINDIM".
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/btnHandOverToTool.h"
#include "buttons/btnLiCircle.h"
#include "docframe/kivObject.h"
#include "docframe/kivTextObjectPart.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "story/helpContextABLE.h"

class drelPage;

// The note's text part. An empty typing record left open when the text
// loses the focus is dropped: it snapshots the view's selection, which holds
// the note, and the note holds its text part, so keeping it would keep the
// note (and its story) alive for ever.
class drelNoteTextPart : public kivTextObjectPart {
public:
    static std::shared_ptr<drelNoteTextPart> make() { return std::make_shared<drelNoteTextPart>(); }
    uiTextEditorRef clone() override;
    void focusLoosing(const uiEventRef& ev) override;
    // Drops the open record when it holds no text.
    void dropEmptyRecord();
};

class drelNote;
using drelNoteRef = std::shared_ptr<drelNote>;

class drelNote : public kivObject, public helpEditedABLE {
public:
    // Button indexes of the header.
    static constexpr int32_t kFold = 0, kNext = 1, kPrevious = 2, kSwap = 3;

    // A new open note of that view with the next note number; no text until
    // it is bound, not in the view's content yet.
    explicit drelNote(const std::shared_ptr<kivView>& view);
    static drelNoteRef make(const std::shared_ptr<kivView>& view);

    // ---- Sprite.
    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    // Escape folds an open note and is taken: the text keeps the focus and
    // the next typed character opens the note again.
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    // The text part's reports: an edit or a caret move opens a folded note.
    void internalChange(const uiEventRef& ev, const plat::Variant& value) override;
    // The releases of the four header buttons.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;

    // ---- Document object.
    pClassIDRef myKind() override;
    void moveTo(double x, double y) override;
    void recalcBounds() override;
    void styleApply(const uiEventRef& ev, const someParamsRef& request) override;
    someParamsRef styleExtract(const uiEventRef& ev, const someParamsRef& into) override;
    // "CLASS", "POSITION" (a non-finite point is put back beside the page),
    // "TEXT" and "TEXT_MINDIM"; the text takes the note style and is laid
    // out at the note's width.
    void linkStuff() override;
    // The rectangle of the current state, the object itself.
    bRectRef getBounds() override;
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef&) override { return myEditor; }
    // A new note of the same view (the next number, so last in the list)
    // with a copy of this one's text and place.
    kivObjectRef clone() override;
    void becomes(const kivObjectRef& other) override;
    bool focusGetting(const uiEventRef& ev) override;
    void focusLoosing(const uiEventRef& ev) override;

    // ---- The note's own.
    // Places a new note at a clicked point (pushed right of the page's text
    // column) and opens it.
    void prepareNew(double x, double y);
    void recalcBoundsMini();
    void recalcBoundsNote();
    // Open (true) or folded; the next, previous and swap buttons lose their
    // pressed look. Nothing is redrawn.
    void changeState(bool open);
    // A note never follows a host: both do nothing.
    void hostHasMoved() {}
    void hostAttach(const kivObjectRef&, bool) {}
    // The tab's text: the first paragraph among the first 15 characters.
    void recalcExtract();
    bRectRef getBoundsMini() { return bounds[0]; }
    // Exchanges the note's text with the page's selection (or inserts it at
    // the page's caret) as one undo step.
    void swapTextContent(const uiEventRef& ev, const std::shared_ptr<drelPage>& page);
    // The x allowed for a new note: at least the right end of the page's
    // text column in a manuscript view.
    double nxConstraint(double x, bool open);
    // "rank / count" from the view's note list.
    std::string label();
    // The help tells a note apart from the other edited texts.
    editedKind helpKind() const override { return editedKind::note; }

    std::array<bRectRef, 2> bounds;  // 0 the tab, 1 the open card
    std::shared_ptr<drelNoteTextPart> myEditor;
    bPointRef deltaLoc;
    bool maximized = true;
    bPointRef miniLoc;
    kivObjectRef host;  // always nil
    bPointRef hostDelta;
    std::array<btnLiCircleRef, 4> opener;
    bPointRef noteLoc;
    bPointRef hostLoc;
    std::string extract;
    bool tempOpened = false;
    int32_t uniqueNote = 0;
    btnHandOverToToolRef funkyHeader;
    std::array<std::string, 2> openLetter{"+", "-"};

private:
    // The buttons and the hand-over zone need the note's own reference.
    void makeParts();
};
