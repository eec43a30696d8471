// The manuscript's numbered notes: placing, geometry, binding and reloading,
// ranks and the header buttons, focus and folding, swapping texts with the
// story, copies, sorting by number, the note tool, the double-click, undo,
// Tab order and dragging.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ManuscriptTestSupport.h"
#include "docframe/docHooks.h"
#include "docframe/theTools.h"
#include "platform/gfx/MouseCursor.h"
#include "editing/undos.h"
#include "manuscript/drelNote.h"
#include "manuscript/toolNotetaker.h"
#include "store/ddDepot.h"
#include "platform/base/Strings.h"
#include "store/pPoint.h"

using namespace manuscriptTest;

namespace {

// The tests reach notes through two lists of the view: noteList gives their rank, while content
// holds the page at index 0 and the notes above it from the bottom of the pile to its top.
// Bringing a note forward changes the second order only. The helpers call the view, the editors
// and the buttons directly, with events from the base fixture.
class NotesTest : public ManuscriptFixture {
public:
    void SetUp() override {
        theTools::resetForTesting();
        // Set between the reset and initTheTools, so that the tool registered there is a real
        // toolNotetaker, which the note tool's test casts to.
        theTools::notetakerFactory = [] { return toolNotetaker::make(); };
        theTools::initTheTools();
        ManuscriptFixture::SetUp();
    }
    void TearDown() override {
        // The document goes first, while the tools still exist; the factory is static and would
        // otherwise stay set for later tests.
        ManuscriptFixture::TearDown();
        theTools::resetForTesting();
        theTools::notetakerFactory = nullptr;
    }
    // The view returns a more general reference; the cast gives null when no note was made, so
    // callers that depend on it assert first.
    drelNoteRef place(double x, double y) {
        return std::dynamic_pointer_cast<drelNote>(view->placeNewNoteThere(event(), x, y));
    }
    drelNoteRef noteAt(int32_t i) const { return std::dynamic_pointer_cast<drelNote>(view->noteList->get(i)); }
    void typeInto(const drelNoteRef& note, const std::string& text) {
        // The note gets the focus before the keys, and each character is sent as its own key
        // press, a "\r" included. The focus stays in the note afterwards.
        canvas->activateEditor(event(), note->myEditor->asFocusABLE());
        for (int32_t i = 1; i <= plat::Len(text); ++i) note->myEditor->keyDown(event(), plat::Mid(text, i, 1));
    }
    // A release of a header button of the note.
    void pressButton(const drelNoteRef& note, int32_t which) {
        // Calls the note's action directly and so bypasses the button's mouseDown, which is where
        // an inactive button refuses a press.
        auto ev = event();
        ev->sp = note->opener[size_t(which)];
        note->action(ev, note->opener[size_t(which)], plat::Variant());
    }
    focusABLERef focusOf(const drelNoteRef& note) const { return note->myEditor->asFocusABLE(); }
    void drawAll() {
        auto g = std::make_shared<RecordingGraphics>();
        for (int32_t i = 0; i <= view->noteList->uBound(); ++i) noteAt(i)->draw(event(), g, g);
    }
};

// A surface that keeps the size of the last text settings and the cropped strings.
class TextRecordingGraphics : public RecordingGraphics {
public:
    // The size is remembered and the call passed on, so that the next cropped string can be paired
    // with the size in force when it was drawn.
    void textSettings(const std::string& font, double size, bool bold, bool italic, bool underline) override {
        lastSize = size;
        RecordingGraphics::textSettings(font, size, bold, italic, underline);
    }
    void drawStringCropped(const std::string& t, double, double, double, double) override {
        cropped.push_back({t, lastSize});
    }
    double lastSize = 0;
    std::vector<std::pair<std::string, double>> cropped;
};

}  // namespace

TEST_F(NotesTest, ANewNoteStandsRightOfTheTextColumnAsAnOpenCardWithItsTab) {
    struct Case {
        double clickX, clickY, originX;
    };
    // A click left of 234 is pushed to 234, so 233.5 moves and 234 stays; further right the click
    // is kept. The height is never adjusted, even when negative.
    for (const Case& c : {Case{-100, 50, 234}, Case{233.5, -20, 234}, Case{234, 0, 234}, Case{400, 310, 400}}) {
        SCOPED_TRACE(c.clickX);
        drelNoteRef note = place(c.clickX, c.clickY);
        ASSERT_TRUE(note);
        EXPECT_DOUBLE_EQ(note->noteLoc->x, c.originX);
        EXPECT_DOUBLE_EQ(note->noteLoc->y, c.clickY);
        EXPECT_TRUE(note->maximized);
        // The stored place is the note's own point.
        auto stored = note->stuff->at("POSITION").objectAs<pPoint>();
        ASSERT_TRUE(stored);
        // The same object, not an equal copy: a change to noteLoc changes what will be saved. The
        // damaged place in the reopening test relies on this.
        EXPECT_EQ(stored.get(), note->noteLoc.get());
        const bRect& card = *note->getBounds();
        EXPECT_DOUBLE_EQ(card.w(), 200);
        EXPECT_DOUBLE_EQ(card.h(), 166);
        // The card reaches 8 beyond the text on each side, so the 200 of its width leave 184 for
        // the text. With the origin at 234 the card starts at 226.
        EXPECT_DOUBLE_EQ(card.x(), c.originX - 8);
        EXPECT_DOUBLE_EQ(card.y(), note->myEditor->topY - 8 - 17);
        const bRect& tab = *note->getBoundsMini();
        EXPECT_DOUBLE_EQ(tab.w(), 52);
        EXPECT_DOUBLE_EQ(tab.h(), 26);
        // The tab is centred on the note's point: for the click at 400, 310 it starts at 374, 297.
        EXPECT_DOUBLE_EQ(tab.x() + 26, c.originX);
        EXPECT_DOUBLE_EQ(tab.y() + 13, c.clickY);
    }
    // noteUBound is the last index, not a count: 3 means four notes, and -1 means none.
    EXPECT_EQ(view->noteUBound(), 3);
}

TEST_F(NotesTest, AStoredNoteReopensOpenWithItsTextAndFreshNumbersInStoredOrder) {
    drelNoteRef first = place(300, 40);
    typeInto(first, "Premier");
    drelNoteRef second = place(500, 300);
    typeInto(second, "Second");
    // The second note is saved folded, to show below that folding does not survive a reload.
    pressButton(second, drelNote::kFold);
    ASSERT_FALSE(second->maximized);
    const int32_t before = globNotes::numNote;
    saveAndReopen();
    ASSERT_EQ(view->noteUBound(), 1);
    EXPECT_EQ(noteAt(0)->myEditor->text(), "Premier");
    EXPECT_EQ(noteAt(1)->myEditor->text(), "Second");
    // Numbers are not read back from the store: loading draws new ones from the running counter,
    // in stored order.
    EXPECT_EQ(noteAt(0)->uniqueNote, before + 1);
    EXPECT_EQ(noteAt(1)->uniqueNote, before + 2);
    for (int32_t i : {0, 1}) {
        EXPECT_TRUE(noteAt(i)->maximized);
        // Laid out at the note's width at once.
        EXPECT_DOUBLE_EQ(noteAt(i)->myEditor->src->width, 184);
        EXPECT_DOUBLE_EQ(noteAt(i)->getBounds()->w(), 200);
    }
    EXPECT_DOUBLE_EQ(noteAt(1)->noteLoc->x, 500);
    EXPECT_DOUBLE_EQ(noteAt(1)->noteLoc->y, 300);
    // The page must remain the first object of the content, underneath the notes.
    EXPECT_EQ(view->content->getObj(0), view->thePage);

    // A damaged place comes back beside the page.
    noteAt(0)->noteLoc->becomes(std::numeric_limits<double>::infinity(), 5);
    saveAndReopen("damaged.jux");
    EXPECT_DOUBLE_EQ(noteAt(0)->noteLoc->x, 234);
    EXPECT_TRUE(std::isfinite(noteAt(0)->getBounds()->h()));
}

// A note brought to the front draws over the others, yet keeps its rank; and
// both its rank and the stacking are the same once the story is saved and
// opened again, whatever order the notes were brought forward in.
TEST_F(NotesTest, RanksAndStackingAreTheSameAfterSaveAndReopenWhateverWasBroughtToTheFront) {
    // Each inner list names ranks in the order they are brought forward. With {0, 2, 1} the pile
    // goes from Un, Deux, Trois to Deux, Trois, Un, then Deux, Un, Trois, and ends as Un, Trois,
    // Deux.
    const std::vector<std::vector<int32_t>> broughtForward = {{}, {0}, {1}, {0, 2, 1}, {2, 0}};
    for (const std::vector<int32_t>& order : broughtForward) {
        std::string name = "front";
        for (int32_t i : order) name += std::to_string(i);
        SCOPED_TRACE(name);
        // A fresh document for each order; otherwise the notes would add up and the "/ 3" of the
        // labels would be wrong.
        open(kivDocument::makeNew<ManuscriptDocument>(1));
        for (const char* text : {"Un", "Deux", "Trois"}) typeInto(place(300, 40), text);
        for (int32_t front : order) {
            // noteAt goes by rank, which bringing a note forward leaves alone, so the indexes keep
            // naming the same notes throughout the loop.
            view->selectAndOpenEditor(event(), noteAt(front), true);
            ASSERT_EQ(view->content->getObj(view->content->uBound()), noteAt(front));
        }
        auto labels = [this] {
            std::vector<std::string> r;
            for (int32_t i = 0; i <= view->noteUBound(); ++i) r.push_back(noteAt(i)->myEditor->text() + " " + noteAt(i)->label());
            return r;
        };
        // The notes from the bottom of the pile to its top.
        auto stacking = [this] {
            std::vector<std::string> r;
            // The page at index 0 fails the cast and is left out, so only notes enter the pile.
            for (int32_t i = 0; i <= view->content->uBound(); ++i)
                if (auto note = std::dynamic_pointer_cast<drelNote>(view->content->getObj(i)))
                    r.push_back(note->myEditor->text());
            return r;
        };
        const std::vector<std::string> ranks = {"Un 1 / 3", "Deux 2 / 3", "Trois 3 / 3"};
        EXPECT_EQ(labels(), ranks);
        const std::vector<std::string> pile = stacking();
        saveAndReopen(name + ".jux");
        EXPECT_EQ(labels(), ranks);
        EXPECT_EQ(stacking(), pile);
        EXPECT_EQ(view->content->getObj(0), view->thePage);
    }
}

// A story saved without the stacking list (as stories were before it)
// numbers and stacks its notes in the stored order, as it always did.
TEST_F(NotesTest, AStoryWithoutItsStackingReadsAsBefore) {
    for (const char* text : {"Un", "Deux", "Trois"}) typeInto(place(300, 40), text);
    // Leaves the pile as Deux, Trois, Un, different from the ranks. Without this the test could
    // not tell stored order from stacking order.
    view->selectAndOpenEditor(event(), noteAt(0), true);
    // Makes sure there is a stacking list to remove, so that the reopened story really reads
    // without one.
    ASSERT_TRUE(view->noteStackID);
    view->stuff->remove("NOTESTACK");
    saveAndReopen("old.jux");
    std::vector<std::string> ranked, pile;
    for (int32_t i = 0; i <= view->noteUBound(); ++i) ranked.push_back(noteAt(i)->myEditor->text());
    for (int32_t i = 0; i <= view->content->uBound(); ++i)
        if (auto note = std::dynamic_pointer_cast<drelNote>(view->content->getObj(i))) pile.push_back(note->myEditor->text());
    EXPECT_EQ(ranked, (std::vector<std::string>{"Un", "Deux", "Trois"}));
    EXPECT_EQ(pile, ranked);
}

TEST_F(NotesTest, NotesOfAContentWithoutAPageAreNotLoaded) {
    drelNoteRef note = place(300, 40);
    view->contentID->empty();
    // The content now lists the note alone, with no page before it. A second view is then built on
    // the same stored data.
    view->contentID->append(note->pID());
    auto again = drelEditView::make(view->privID);
    EXPECT_EQ(again->content->uBound(), 0);
    EXPECT_EQ(again->noteUBound(), -1);
}

TEST_F(NotesTest, LabelsGiveRankAndCountAndFollowARemoval) {
    for (int32_t i = 0; i < 5; ++i) place(300, 200.0 * i);
    drelNoteRef third = noteAt(2);
    EXPECT_EQ(third->label(), "3 / 5");
    // Removing the first of five moves the third up by one and lowers the count: "3 / 5" becomes
    // "2 / 4", with nothing renumbered by hand.
    view->actionRemove(event(), noteAt(0), "");
    EXPECT_EQ(third->label(), "2 / 4");
    // A note outside the list reads 0 as its rank.
    EXPECT_EQ(drelNote::make(view)->label(), "0 / 4");
}

TEST_F(NotesTest, NextAndPreviousWrapAroundAndASingleNoteReopensItself) {
    drelNoteRef only = place(300, 0);
    for (int32_t button : {drelNote::kNext, drelNote::kPrevious}) {
        // The focus is dropped before each press, so finding it in the note proves that the button
        // put it there.
        canvas->activateEditor(event(), nullptr);
        pressButton(only, button);
        EXPECT_EQ(canvas->theEditor, focusOf(only));
    }
    drelNoteRef second = place(300, 200);
    drelNoteRef third = place(300, 400);
    struct Case {
        drelNoteRef from;
        int32_t button;
        drelNoteRef to;
    };
    // Ranks are only, second, third. Next from the last wraps to the first and Previous from the
    // first wraps to the last; the other two are plain steps.
    for (const Case& c : {Case{third, drelNote::kNext, only}, Case{only, drelNote::kPrevious, third},
                          Case{only, drelNote::kNext, second}, Case{second, drelNote::kPrevious, only}}) {
        pressButton(c.from, c.button);
        EXPECT_EQ(canvas->theEditor, focusOf(c.to));
        EXPECT_EQ(view->selection->getObj(0), c.to);
        EXPECT_EQ(view->content->getObj(view->content->uBound()), c.to);  // brought to the front
    }
}

TEST_F(NotesTest, OnlyTheFrontNoteHasActiveNextPreviousAndSwapButtons) {
    drelNoteRef back = place(300, 0);
    drelNoteRef front = place(300, 300);
    // The buttons' states are read after both notes have been drawn. The front note is the one
    // placed last.
    drawAll();
    for (int32_t i : {drelNote::kNext, drelNote::kPrevious, drelNote::kSwap}) {
        EXPECT_TRUE(back->opener[size_t(i)]->inactif);
        EXPECT_FALSE(front->opener[size_t(i)]->inactif);
    }
    // Folding stays available on a note lying behind the others.
    EXPECT_FALSE(back->opener[drelNote::kFold]->inactif);
    // An inactive button takes no press.
    EXPECT_FALSE(back->opener[drelNote::kNext]->mouseDown(event()));
}

TEST_F(NotesTest, FocusOpensAFoldedNoteForItsLengthAndEscapeFoldsWithTheTextKeepingTheFocus) {
    drelNoteRef note = place(300, 0);
    drelNoteRef other = place(300, 300);
    // An open note stays open when its text loses the focus.
    canvas->activateEditor(event(), focusOf(note));
    canvas->activateEditor(event(), focusOf(other));
    EXPECT_TRUE(note->maximized);
    // A folded note whose text gets the focus opens, and folds back after.
    note->changeState(false);
    canvas->activateEditor(event(), focusOf(note));
    EXPECT_TRUE(note->maximized);
    // tempOpened marks a note that the focus opened. It is what separates this case from the one
    // above, where a note already open stays open when the focus leaves.
    EXPECT_TRUE(note->tempOpened);
    canvas->activateEditor(event(), focusOf(other));
    EXPECT_FALSE(note->maximized);

    // Escape folds and is taken; the text keeps the focus; the next key reopens.
    canvas->activateEditor(event(), focusOf(note));
    EXPECT_TRUE(canvas->KeyDown(std::string(1, char(27))));
    EXPECT_FALSE(note->maximized);
    EXPECT_EQ(canvas->theEditor, focusOf(note));
    // The folded text still has the focus, so the key reaches it: the note opens again and the
    // character is not lost.
    EXPECT_TRUE(canvas->KeyDown("a"));
    EXPECT_TRUE(note->maximized);
    EXPECT_EQ(note->myEditor->text(), "a");
}

TEST_F(NotesTest, FoldingDropsTheFocusFirstAndTheTabShowsFifteenCharactersAtSizeNine) {
    drelNoteRef note = place(300, 0);
    typeInto(note, "Une longue premiere ligne\rla suite");
    ASSERT_EQ(canvas->theEditor, focusOf(note));
    pressButton(note, drelNote::kFold);
    EXPECT_FALSE(note->maximized);
    // Folding with the button gives up the focus, unlike Escape, which folds but leaves it in the
    // text.
    EXPECT_FALSE(canvas->theEditor);
    auto g = std::make_shared<TextRecordingGraphics>();
    note->draw(event(), g, nullptr);
    ASSERT_EQ(g->cropped.size(), 1u);
    // Cut by character count: "Une", a space, "longue", a space and "prem" make 3 + 1 + 6 + 1 + 4
    // = 15. The second paragraph never shows.
    EXPECT_EQ(g->cropped[0].first, "Une longue prem");
    EXPECT_DOUBLE_EQ(g->cropped[0].second, 9);
    // The fold button unfolds it, with no focus taken.
    pressButton(note, drelNote::kFold);
    EXPECT_TRUE(note->maximized);
    // Opened by hand and not by the focus, so the note is not marked to fold again.
    EXPECT_FALSE(note->tempOpened);
}

TEST_F(NotesTest, SwappingWithTheStoryIsOneUndoStepInEachCase) {
    struct Case {
        const char* name;
        std::string noteText;
        int32_t from, to;  // the page's selection (equal: a caret)
        std::string story, note;
    };
    const std::string story = "Le chat dort.";
    // Positions count from 1 and the end is exclusive: 4 to 8 is "chat", 4 to 9 adds the space. A
    // selection trades places with the note's text; at a caret the text is inserted and the note
    // keeps its own; an empty note takes the selection and leaves nothing behind.
    for (const Case& c : {Case{"selection", "souris", 4, 8, "Le souris dort.", "chat"},
                          Case{"caret", "gros ", 4, 4, "Le gros chat dort.", "gros "},
                          Case{"empty note", "", 4, 9, "Le dort.", "chat "}}) {
        SCOPED_TRACE(c.name);
        typeStory({story});
        drelNoteRef note = place(300, 0);
        if (!c.noteText.empty()) typeInto(note, c.noteText);
        select(c.from, c.to);
        canvas->activateEditor(event(), page->myEditor->asFocusABLE());
        // Selected again once the page has the focus, so the swap meets this exact range whatever
        // focusing does to it.
        select(c.from, c.to);
        pressButton(note, drelNote::kSwap);
        EXPECT_EQ(page->story()->xtractData("\r"), c.story);
        EXPECT_EQ(note->myEditor->text(), c.note);
        // Each text lands in the style of its destination: the story's body
        // size 16 at the swapped place, the note's 14.
        EXPECT_DOUBLE_EQ(page->story()->styleExtract(nullptr, c.from, nullptr)->Value("size").doubleValue(), 16);
        if (!c.note.empty()) {
            EXPECT_DOUBLE_EQ(note->myEditor->src->styleExtract(nullptr, 1, nullptr)->Value("size").doubleValue(), 14);
        }
        // A single undo has to restore both texts, although the swap changed two editors.
        undos::doUndo(event());
        EXPECT_EQ(page->story()->xtractData("\r"), story);
        EXPECT_EQ(note->myEditor->text(), c.noteText);
        // Each case places its own note, so this one is removed before the next.
        view->actionRemove(event(), note, "");
    }
}

TEST_F(NotesTest, TypingAfterASwapIsItsOwnStep) {
    typeStory({"Le chat dort."});
    drelNoteRef note = place(300, 0);
    typeInto(note, "souris");
    canvas->activateEditor(event(), page->myEditor->asFocusABLE());
    select(4, 8);
    pressButton(note, drelNote::kSwap);
    canvas->activateEditor(event(), focusOf(note));
    note->myEditor->keyDown(event(), "!");
    ASSERT_EQ(note->myEditor->text(), "chat!");
    // One undo takes back only the "!": a key typed after the swap must not join the swap's step,
    // or the story would change back too.
    undos::doUndo(event());
    EXPECT_EQ(note->myEditor->text(), "chat");
    EXPECT_EQ(page->story()->xtractData("\r"), "Le souris dort.");
}

TEST_F(NotesTest, ACopyTakesTheNextNumberAndGoesLast) {
    drelNoteRef a = place(300, 0);
    typeInto(a, "texte");
    place(300, 300);
    auto copy = std::dynamic_pointer_cast<drelNote>(a->clone());
    ASSERT_TRUE(copy);
    // The copy draws its number from the counter as soon as it is cloned, before it belongs to the
    // view.
    EXPECT_EQ(copy->uniqueNote, globNotes::numNote);
    EXPECT_GT(copy->uniqueNote, noteAt(1)->uniqueNote);
    // The copy gets an ID of its own before it is inserted; insertion then places it behind the
    // two existing notes, at index 2.
    view->newIDforObject(copy);
    view->actionInsert(event(), copy, "");
    EXPECT_EQ(view->noteIndex(copy), 2);
    EXPECT_EQ(copy->myEditor->text(), "texte");
    EXPECT_DOUBLE_EQ(copy->noteLoc->x, a->noteLoc->x);
    // The copy's text is its own.
    copy->myEditor->src->paste(1, 0, "x", globNotes::sty);
    EXPECT_EQ(a->myEditor->text(), "texte");
}

TEST_F(NotesTest, SortingPacksTheIndexIntoTheKeyAndOrdersByNumber) {
    for (int32_t i = 0; i < 3; ++i) place(300, 200.0 * i);
    const std::array<int32_t, 3> numbers{7, 3, 5};
    for (int32_t i = 0; i < 3; ++i) noteAt(i)->uniqueNote = numbers[size_t(i)];
    view->sortNotes();
    EXPECT_DOUBLE_EQ(view->decimals2intNote, 100);
    // The key is the number plus the old index divided by the scale: 3 at index 1 gives 3.01, 5 at
    // index 2 gives 5.02 and 7 at index 0 gives 7.00. The fraction leads back to the note after
    // sorting.
    EXPECT_DOUBLE_EQ(view->noteINDEX[0], 3.01);
    EXPECT_DOUBLE_EQ(view->noteINDEX[1], 5.02);
    EXPECT_DOUBLE_EQ(view->noteINDEX[2], 7.00);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(noteAt(i)->uniqueNote, 3 + 2 * i);

    struct Case {
        int32_t count;
        double scale;
    };
    // The boundary of the scale: ten notes still use 100, the eleventh, with index 10, raises it
    // to 1000.
    for (const Case& c : {Case{10, 100}, Case{11, 1000}}) {
        while (view->noteUBound() + 1 < c.count) place(300, 0);
        // Reversed numbers: every index must come back exactly.
        for (int32_t i = 0; i < c.count; ++i) noteAt(i)->uniqueNote = 1000 - i;
        view->sortNotes();
        EXPECT_DOUBLE_EQ(view->decimals2intNote, c.scale);
        // With 11 notes the numbers run from 1000 down to 990, so after sorting index 0 holds 990
        // and index 10 holds 1000. An index decoded wrongly from its key would break the sequence.
        for (int32_t i = 0; i < c.count; ++i) EXPECT_EQ(noteAt(i)->uniqueNote, 1000 - (c.count - 1) + i);
    }
}

TEST_F(NotesTest, TheNoteToolPlacesANoteOnlyOnAManuscriptCanvas) {
    auto tool = std::dynamic_pointer_cast<toolNotetaker>(theTools::theNotetaking);
    ASSERT_TRUE(tool);
    EXPECT_EQ(theTools::isToolRegistered(tool), 11);
    EXPECT_EQ(theTools::toolAccel[11], "n");
    auto ev = event();
    // Left of the text column, so the note lands at 234 as with any other placing; the height is
    // used as given.
    ev->mousex = 100;
    ev->mousey = 120;
    EXPECT_TRUE(tool->mouseDown(ev));
    ASSERT_EQ(view->noteUBound(), 0);
    EXPECT_DOUBLE_EQ(noteAt(0)->noteLoc->x, 234);
    EXPECT_DOUBLE_EQ(noteAt(0)->noteLoc->y, 120);
    // The tool serves once: after placing, the editing tool is current again and the new note has
    // the focus, ready for typing.
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
    EXPECT_EQ(canvas->theEditor, focusOf(noteAt(0)));

    // Over the canvas the tool shows the note cursor.
    auto noteCursor = plat::MouseCursor::standard(plat::MouseCursor::Shape::Cross);
    // The lambda refers to a local variable, so the hook has to be cleared before the test ends.
    docHooks::cursorNamed = [&](const std::string& name) { return name == "cursNote" ? noteCursor : nullptr; };
    tool->mouseMove(event());
    EXPECT_EQ(canvas->lastCursor, noteCursor);
    docHooks::cursorNamed = nullptr;

    // A canvas whose document is another kind of layer makes the tool decline the press. The view
    // is put back afterwards, and the count below shows that no second note was made.
    canvas->theDocument = std::make_shared<uiLayer>();
    EXPECT_FALSE(tool->mouseDown(event()));
    canvas->theDocument = view;
    EXPECT_EQ(view->noteUBound(), 0);
}

TEST_F(NotesTest, ADoubleClickPlacesANoteOnlyOnEmptySpace) {
    drelNoteRef note = place(300, 0);
    canvas->activateEditor(event(), nullptr);
    struct Case {
        const char* name;
        uiSpriteRef sprite;
        int32_t notesAfter;
        bool noteFocused;
    };
    // The event's sprite decides: a note takes the focus, another sprite gets no note, and null
    // stands for empty space and adds one. The double-click counts as handled in all three cases.
    for (const Case& c : {Case{"on a note", note, 1, true}, Case{"on another sprite", std::make_shared<uiSprite>(), 1, false},
                          Case{"on empty space", nullptr, 2, false}}) {
        SCOPED_TRACE(c.name);
        auto ev = event();
        ev->sp = c.sprite;
        ev->mousex = 500;
        ev->mousey = 40;
        EXPECT_TRUE(view->toolDoubleClicEdit(ev));
        EXPECT_EQ(view->noteUBound() + 1, c.notesAfter);
        EXPECT_EQ(canvas->theEditor == focusOf(note), c.noteFocused);
        // Cleared so that the focus left by one case cannot satisfy the next.
        canvas->activateEditor(event(), nullptr);
    }
    EXPECT_DOUBLE_EQ(noteAt(1)->noteLoc->x, 500);
}

TEST_F(NotesTest, NewNoteIsUndoneAndRedoneWithItsNumber) {
    drelNoteRef note = place(300, 0);
    const int32_t number = note->uniqueNote;
    EXPECT_EQ(undos::doUndoGetText(event()), globDrel::MU("undoNewNot"));
    undos::doUndo(event());
    EXPECT_EQ(view->noteUBound(), -1);
    undos::doRedo(event());
    ASSERT_EQ(view->noteUBound(), 0);
    // Redo brings back the very same object, so its number is kept instead of a new one being
    // drawn.
    EXPECT_EQ(noteAt(0), note);
    EXPECT_EQ(noteAt(0)->uniqueNote, number);
}

TEST_F(NotesTest, NumbersRunOnAcrossTwoDocumentsOfOneRun) {
    drelNoteRef first = place(300, 0);
    auto other = kivDocument::makeNew<ManuscriptDocument>(2);
    open(other);
    drelNoteRef second = place(300, 0);
    // The counter is shared by all documents of the run, while the label counts within its own
    // document and so starts again at 1.
    EXPECT_EQ(second->uniqueNote, first->uniqueNote + 1);
    EXPECT_EQ(second->label(), "1 / 1");
}

TEST_F(NotesTest, TabGoesFromThePageThroughTheNotesInOrder) {
    auto tab = [this] { view->keyDown09tab(event(), "\t", 9); };
    drelNoteRef one = place(300, 0);
    canvas->activateEditor(event(), page->myEditor->asFocusABLE());
    // With one note the cycle has two stops: note, page, note. After the last note, Tab returns to
    // the page.
    for (const focusABLERef& expected : {focusOf(one), page->myEditor->asFocusABLE(), focusOf(one)}) {
        tab();
        EXPECT_EQ(canvas->theEditor, expected);
    }
    drelNoteRef two = place(300, 300);
    canvas->activateEditor(event(), page->myEditor->asFocusABLE());
    for (const focusABLERef& expected : {focusOf(one), focusOf(two), page->myEditor->asFocusABLE()}) {
        tab();
        EXPECT_EQ(canvas->theEditor, expected);
    }
    // Nothing focused: the page.
    canvas->activateEditor(event(), nullptr);
    tab();
    EXPECT_EQ(canvas->theEditor, page->myEditor->asFocusABLE());
}

TEST_F(NotesTest, ADraggedNoteOnlyMovesOnThePageOrOffIt) {
    typeStory({"Le chat dort."});
    drelNoteRef note = place(300, 0);
    const double pageX = page->loc->x;
    // The first drop is within reach of the page, the second away from it. In both the note's
    // point, its tab and its text follow, the page stays put, and the note gets no host.
    for (const bPoint& to : {bPoint(-100, 60), bPoint(700, 500)}) {
        note->moveTo(to.x, to.y);
        view->toolSelectDrop(event(), false);
        EXPECT_DOUBLE_EQ(note->noteLoc->x, to.x);
        EXPECT_DOUBLE_EQ(note->miniLoc->y, to.y);
        EXPECT_DOUBLE_EQ(note->myEditor->topX, to.x);
        EXPECT_DOUBLE_EQ(page->loc->x, pageX);
        EXPECT_FALSE(note->host);
    }
    // The view's extent takes the note in.
    view->recalcBounds();
    // 192 is the card's width of 200 less the 8 by which it starts left of its point: a note at
    // 700 ends at 892.
    EXPECT_GE(view->bounds->x() + view->bounds->w(), 700 + 192);
}

TEST_F(NotesTest, TheStoryPlacesAnIdeaCardsNoteThroughItsInterface) {
    manuscriptNotesABLE* notes = view.get();
    // The same rules apply through the interface: x 0 is pushed to 234, while the height, 4 - 8 =
    // -4, is kept although it lies above zero.
    auto note = std::dynamic_pointer_cast<drelNote>(notes->placeNewNoteThere(event(), 0, 4 - 8));
    ASSERT_TRUE(note);
    EXPECT_DOUBLE_EQ(note->noteLoc->x, 234);
    EXPECT_DOUBLE_EQ(note->noteLoc->y, -4);
    EXPECT_EQ(canvas->theEditor, note->myEditor->asFocusABLE());
    EXPECT_EQ(view->noteIndex(note), 0);
}
