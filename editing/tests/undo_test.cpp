// The undo stack and the undo commands: bounded history, redo, merged
// records, and the document's changed mark against the state last saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "editing/tests/EditingTestSupport.h"
#include "editing/undoStack.h"
#include "editing/undos.h"
#include "platform/core/Exceptions.h"

namespace {

using editingTest::TestDocument;

// A text of letters kept in alphabetical order, one letter per edit, so that
// records reverse in any order. A record either added its letter (undo
// removes it) or removed it (undo puts it back); each reversal answers the
// opposite record.
class LetterText : public undoABLE, public std::enable_shared_from_this<LetterText> {
public:
    // The description names the edit, not its reversal. Undoing "add c" leaves a record called
    // "remove c" on the redo stack, and that is the text redoGetText and dump show.
    struct Record : undoContext {
        Record(const undoABLERef& r, char c, bool added) : undoContext(r), letter(c), wasAdded(added) {
            undoDescription = std::string(added ? "add " : "remove ") + c;
        }
        char letter;
        bool wasAdded;
    };
    // The event is not used, so tests that drive a stack directly can pass nullptr for it.
    undoContextRef undo(const uiEventRef&, const undoContextRef& record) override {
        auto* r = dynamic_cast<Record*>(record.get());
        // The sign tells what the reversal did to the text: a letter added, undone and redone logs
        // "-a+a".
        log += (r->wasAdded ? "-" : "+") + std::string(1, r->letter);
        if (r->wasAdded) {
            size_t at = text.find(r->letter);
            EXPECT_NE(at, std::string::npos);
            // EXPECT_NE reports a missing letter but lets the test run on, and erase at npos would
            // throw, hence the second check.
            if (at != std::string::npos) text.erase(at, 1);
        } else {
            text += r->letter;
            // A letter put back may belong before ones still there, so the order is made again;
            // records can then be reversed in any order and give the same text.
            std::sort(text.begin(), text.end());
        }
        // The letter has been reversed by now; only the opposite record is withheld, which leaves
        // the stack nothing to move to its other side.
        if (giveNoInverse) return nullptr;
        // shared_from_this needs an object owned by a shared_ptr, so each test makes its text with
        // make_shared; type() depends on this too.
        return std::make_shared<Record>(shared_from_this(), r->letter, !r->wasAdded);
    }
    // Makes the edit first and returns its record, as the caller still has to add it to a stack.
    // No sort is needed because the tests type letters in rising order.
    undoContextRef type(char c) {
        text += c;
        return std::make_shared<Record>(shared_from_this(), c, true);
    }
    std::string text;
    std::string log;
    bool giveNoInverse = false;
};

// One row: the steps run on a new document made with the given limit, then the expected text, the
// sizes of both stacks and the changed mark. A document starts unchanged, so undoing all edits
// without a save ends with changed false.
struct Sequence {
    const char* name;
    int32_t limit;
    // '+' types the next letter (a, b, c ...), '<' undo, '>' redo, 'S' save, 'M' merge.
    const char* steps;
    const char* text;
    size_t undos;
    size_t redos;
    bool changed;
};

// A limit of 8 keeps nine records. In "older records fell off" eleven letters a to k are typed
// with the save after c, so the records of a and b drop out; eight undos remove k to d and reach
// the saved "abc" with the record of c left. One more undo passes the save and sets the changed
// mark. Once a new branch or a merge has swallowed the saved position, no undo or redo brings it
// back.
const Sequence kSequences[] = {
    {"three edits undone", 8, "+++<<<", "", 0, 3, false},
    {"ten edits keep nine; the tenth undo does nothing", 8, "++++++++++<<<<<<<<<<", "a", 0, 9, true},
    {"past the bound the first state is never reached", 8, "S++++++++++<<<<<<<<<", "a", 0, 9, true},
    {"nine edits all undone", 8, "+++++++++<<<<<<<<<", "", 0, 9, false},
    {"a limit of 0 keeps two", 0, "+++<<<", "a", 0, 2, true},
    {"a limit of 1 keeps two", 1, "+++<<<", "a", 0, 2, true},
    {"an add after undo empties the redo stack", 8, "+++<<++", "ade", 3, 0, true},
    {"two undos, two redos", 8, "+++<<>>", "abc", 3, 0, true},
    {"redo on empty does nothing", 8, "++>", "ab", 2, 0, true},
    {"undo on empty after saving", 8, "S<", "", 0, 0, false},
    {"saved, one of several undone", 8, "+++S<", "ab", 2, 1, true},
    {"saved, undone, redone back to the save", 8, "+++S<>", "abc", 3, 0, false},
    {"saved in the middle, everything undone", 8, "++S++<<<<", "", 0, 4, true},
    {"saved in the middle, undone back to it", 8, "++S++<<", "ab", 2, 2, false},
    {"saved, then a new branch replaces the saved state", 8, "+++S<<+<>", "ad", 2, 0, true},
    {"saved, branch, undo to the fork", 8, "+++S<<+<", "a", 1, 1, true},
    {"older records fell off, undone back to the save", 8, "+++S++++++++<<<<<<<<", "abc", 1, 8, false},
    {"older records fell off, undone past the save", 8, "+++S++++++++<<<<<<<<<", "ab", 0, 9, true},
    {"merge: one undo reverses both", 8, "+++M<", "a", 1, 1, true},
    {"merge undone and redone", 8, "+++M<>", "abc", 2, 0, true},
    {"merge of one record does nothing", 8, "+M<", "", 0, 1, false},
    {"merge empties the redo stack", 8, "+++<M", "ab", 1, 0, true},
    {"saved before the merged pair", 8, "+S++M<", "a", 1, 1, false},
    {"saved between the merged records", 8, "++S+M<", "a", 1, 1, true},
    {"saved after the merged pair", 8, "++S<+M<>", "ac", 1, 0, true},
    {"saved at the top, merged: still saved", 8, "+++SM", "abc", 2, 0, false},
};

class UndoSequences : public ::testing::TestWithParam<Sequence> {};

// Plays the steps one at a time and checks the stack's invariants after each, so a state broken
// halfway fails even if the end looks right.
TEST_P(UndoSequences, EndInTheExpectedState) {
    const Sequence& s = GetParam();
    auto doc = TestDocument::make(s.limit);
    auto text = std::make_shared<LetterText>();
    uiEventRef ev = doc->event();
    // Never goes back on an undo, so a new branch gets letters of its own: "+++<<++" leaves a,
    // then adds d and e, giving "ade".
    char next = 'a';
    for (const char* p = s.steps; *p; ++p) {
        switch (*p) {
            case '+': undos::doAdd(ev, text->type(next++)); break;
            case '<': undos::doUndo(ev); break;
            case '>': undos::doRedo(ev); break;
            case 'S': doc->save(); break;
            case 'M': undos::doMerge(ev); break;
        }
        // Only now may be active (an undo or redo with nothing to do clears
        // its mark and leaves it); now is nil or the last record.
        const undoStackRef& st = doc->stack;
        int active = 0;
        // Counts the marked records on the undo stack; together with the checks below, a marked
        // record can only be now itself, and now must be the last one.
        for (const auto& r : st->undoStack_) active += r->undoActive ? 1 : 0;
        for (const auto& r : st->redoStack) EXPECT_FALSE(r->undoActive);
        EXPECT_LE(active, st->now ? 1 : 0);
        if (st->now && st->now->undoActive) {
            EXPECT_EQ(active, 1);
        }
        if (st->now) {
            EXPECT_EQ(st->now, st->undoStack_.back());
        }
        // maxSize may differ from the limit asked for: with a limit of 0 two records are kept,
        // which passes only if maxSize is at least 1.
        EXPECT_LE(st->undoStack_.size(), size_t(st->maxSize) + 1);
    }
    EXPECT_EQ(text->text, s.text);
    EXPECT_EQ(doc->stack->undoStack_.size(), s.undos);
    EXPECT_EQ(doc->stack->redoStack.size(), s.redos);
    // Compared with the saved state, not with the text: "+++S<<+<" ends in "a" and is changed
    // because the save held "abc".
    EXPECT_EQ(doc->changed(), s.changed);
    EXPECT_EQ(undos::doIsUndoPossible(ev), s.undos > 0);
    EXPECT_EQ(undos::doIsRedoPossible(ev), s.redos > 0);
}

INSTANTIATE_TEST_SUITE_P(Stack, UndoSequences, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                             std::string n;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and they must be unique, so two rows may not differ in
                             // punctuation alone. The cast keeps isalnum within the range it is
                             // defined for.
                             for (const char* c = info.param.name; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// One document goes through add, save, undo and redo, with the mark checked on the way; the save
// is made with "ab" in the text.
TEST(UndoStack, TheChangedMarkFollowsEveryCommand) {
    auto doc = TestDocument::make();
    auto text = std::make_shared<LetterText>();
    uiEventRef ev = doc->event();
    EXPECT_FALSE(doc->changed());
    undos::doAdd(ev, text->type('a'));
    EXPECT_TRUE(doc->changed());
    undos::doAdd(ev, text->type('b'));
    doc->save();
    // Leaves "a" against the saved "ab".
    undos::doUndo(ev);
    EXPECT_TRUE(doc->changed());   // differs from what was saved
    undos::doRedo(ev);
    EXPECT_FALSE(doc->changed());  // back to the saved text
    undos::doRedo(ev);             // nothing to redo: still the saved state
    EXPECT_FALSE(doc->changed());
    undos::doUndo(ev);
    undos::doUndo(ev);
    EXPECT_EQ(text->text, "");
    EXPECT_TRUE(doc->changed());   // nothing left to undo, but the file holds "ab"
}

// forgetSavedState() drops the saved position, so neither redo, add, merge nor undo can clear the
// mark until save() sets a new one.
TEST(UndoStack, AChangeWithoutARecordStaysChangedUntilTheNextSave) {
    auto doc = TestDocument::make();
    auto text = std::make_shared<LetterText>();
    uiEventRef ev = doc->event();
    undos::doAdd(ev, text->type('a'));
    doc->save();
    undos::doUndo(ev);
    EXPECT_TRUE(doc->changed());
    // An import or a setting changed the document without an undo record.
    doc->stack->forgetSavedState();
    undos::doRedo(ev);  // back to the text that was saved, but not to the document
    EXPECT_EQ(text->text, "a");
    EXPECT_TRUE(doc->changed());
    undos::doAdd(ev, text->type('b'));
    // Joins the records of a and b, so the single undo that follows empties the text; the mark
    // must stay set through that as well.
    undos::doMerge(ev);
    undos::doUndo(ev);
    EXPECT_TRUE(doc->changed());
    // The next save makes the present state the saved one again.
    undos::doAdd(ev, text->type('c'));
    doc->save();
    EXPECT_TRUE(doc->stack->isAtSavedState());
    // The saved text is now "c": one undo leaves it and one redo returns to it, so the mark works
    // again after the save.
    undos::doUndo(ev);
    EXPECT_TRUE(doc->changed());
    undos::doRedo(ev);
    EXPECT_FALSE(doc->changed());
}

// The owner holds the stack and the stack holds the record. If the record held the owner strongly,
// that would close a ring and watch would never expire.
TEST(UndoStack, RecordsDoNotKeepTheirResponderAlive) {
    // A responder that owns the stack holding its records, as a document does.
    struct Owner : LetterText {
        undoStackRef stack = undoStack::make(8);
    };
    auto owner = std::make_shared<Owner>();
    std::weak_ptr<Owner> watch = owner;
    owner->stack->add(owner->type('a'));
    // Replaces the typed record by its inverse, so the test covers a record made during an undo
    // too.
    owner->stack->undo(nullptr);
    // Keeps the stack alive beyond its owner, so that a redo can meet a record whose responder is
    // gone.
    undoStackRef stack = owner->stack;
    EXPECT_EQ(stack->redoStack.size(), 1u);
    owner.reset();
    EXPECT_TRUE(watch.expired());
    stack->redo(nullptr);  // its responder is gone: the record reverses nothing
    // The record left the redo stack although nothing was reversed, and with no inverse returned
    // nothing went onto the undo stack.
    EXPECT_FALSE(stack->redoPossible());
    EXPECT_FALSE(stack->undoPossible());
}

// Follows one letter there and back. Each step consumes its record and stores the one the
// responder returned, so after the redo the stack holds an equal record but not the same object.
TEST(UndoStack, UndoThenRedoLeavesTheInverseOfTheInverse) {
    auto st = undoStack::make(8);
    auto text = std::make_shared<LetterText>();
    undoContextRef first = text->type('a');
    st->add(first);
    EXPECT_TRUE(first->undoActive);
    EXPECT_EQ(st->now, first);
    st->undo(nullptr);
    EXPECT_FALSE(first->undoActive);
    EXPECT_EQ(st->now, nullptr);
    EXPECT_EQ(st->redoGetText(nullptr), "remove a");
    st->redo(nullptr);
    ASSERT_EQ(st->undoStack_.size(), 1u);
    EXPECT_NE(st->undoStack_[0], first);
    EXPECT_FALSE(st->undoStack_[0]->undoActive);  // redo does not mark it
    EXPECT_EQ(st->now, nullptr);
    // now is nil here and the text is still found, so the undo text comes from the top of the
    // stack and not from now.
    EXPECT_EQ(st->undoGetText(nullptr), "add a");
    EXPECT_EQ(text->log, "-a+a");
}

// A null inverse is a valid answer: the undo uses up its record and leaves both stacks empty. A
// null record passed to add() is refused with an exception.
TEST(UndoStack, AResponderWithoutInverseConsumesTheRecord) {
    auto st = undoStack::make(8);
    auto text = std::make_shared<LetterText>();
    st->add(text->type('a'));
    text->giveNoInverse = true;
    st->undo(nullptr);
    EXPECT_FALSE(st->undoPossible());
    EXPECT_FALSE(st->redoPossible());
    EXPECT_THROW(st->add(nullptr), plat::NilObjectException);
}

// Checks a merge made by doMerge first, then one built by hand, whose spy responder shows the
// order of the calls and the flag during each.
TEST(UndoStack, MergedRecordsReverseTheOlderPartFirstWithTheFlagSet) {
    auto doc = TestDocument::make();
    auto text = std::make_shared<LetterText>();
    uiEventRef ev = doc->event();
    undos::doAdd(ev, text->type('a'));
    undos::doAdd(ev, text->type('b'));
    ASSERT_EQ(doc->stack->undoStack_.size(), 2u);
    undoContextRef a = doc->stack->undoStack_[0];
    undoContextRef b = doc->stack->undoStack_[1];
    undos::doMerge(ev);
    ASSERT_EQ(doc->stack->undoStack_.size(), 1u);
    auto m = std::dynamic_pointer_cast<undoMerged>(doc->stack->undoStack_[0]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->u1, a);
    EXPECT_EQ(m->u2, b);
    EXPECT_EQ(m->undoDescription, "add a, add b");
    EXPECT_EQ(doc->stack->now, m);
    EXPECT_TRUE(m->undoActive);
    EXPECT_FALSE(a->undoActive);
    // A merged record is its own responder: undoing it calls its own undo(), which passes the call
    // on to u1 and then u2.
    EXPECT_EQ(m->undoResp().get(), static_cast<undoABLE*>(m.get()));
    std::weak_ptr<undoMerged> weak = m;

    // A responder that notes the flag and the order.
    struct Spy : undoABLE {
        std::string log;
        // Reads the flag during the call, since it is false again by the time joined->undo()
        // returns.
        undoContextRef undo(const uiEventRef&, const undoContextRef& r) override {
            log += r->undoDescription + (undos::undoDUOinProgress ? "(in)" : "(out)") + ";";
            // Made without a responder, as the inverses are only looked at here and never
            // reversed.
            auto inv = undoContext::make(nullptr);
            inv->undoDescription = "inv " + r->undoDescription;
            return inv;
        }
    };
    // Held until the end of the test because records do not keep their responder alive.
    auto spy = std::make_shared<Spy>();
    auto older = undoContext::make(spy);
    older->undoDescription = "older";
    auto newer = undoContext::make(spy);
    newer->undoDescription = "newer";
    auto joined = undoMerged::make();
    joined->undoDescription = "both";
    joined->u1 = older;
    joined->u2 = newer;
    // Called without a stack. The inverse keeps the two parts in their places, inv older in u1 and
    // inv newer in u2, so a redo also starts with the older part; the two must therefore not
    // depend on reverse order.
    undoContextRef inverse = joined->undo(ev, joined);
    EXPECT_EQ(spy->log, "older(in);newer(in);");
    EXPECT_FALSE(undos::undoDUOinProgress);
    auto mi = std::dynamic_pointer_cast<undoMerged>(inverse);
    ASSERT_NE(mi, nullptr);
    EXPECT_EQ(mi->undoDescription, "both");
    EXPECT_EQ(mi->u1->undoDescription, "inv older");
    EXPECT_EQ(mi->u2->undoDescription, "inv newer");

    // m and the stack hold the last strong references to the merged record; a and b hold just its
    // parts. With both released, weak can stay alive only if the record owned itself.
    m.reset();
    doc->stack->clearAll();
    EXPECT_TRUE(weak.expired());  // a merged record does not keep itself alive
}

// The commands find their stack through the event's canvas and the registration of its window.
// Without a stack they do nothing, and the text queries answer "<unknown?>"; a stack that is
// merely empty answers "".
TEST(UndoCommands, ACanvasOutsideADocumentWindowFindsNoStack) {
    plat::Window plain("plain", 100, 100);
    uiCanvasRef canvas = uiCanvas::make(&plain);
    uiEventRef ev = uiEvent::make(canvas.get());
    auto text = std::make_shared<LetterText>();
    undos::doAdd(ev, text->type('a'));
    undos::doUndo(ev);
    // The letter was typed but its record went nowhere, so the undo had nothing to reverse.
    EXPECT_EQ(text->log, "");
    EXPECT_FALSE(undos::doIsUndoPossible(ev));
    EXPECT_FALSE(undos::doIsRedoPossible(ev));
    EXPECT_EQ(undos::doUndoGetText(ev), "<unknown?>");
    EXPECT_EQ(undos::doRedoGetText(ev), "<unknown?>");

    auto doc = TestDocument::make();
    uiEventRef dev = doc->event();
    EXPECT_EQ(undos::doUndoGetText(dev), "");
    EXPECT_EQ(undos::doRedoGetText(dev), "");
    // The document is still alive here, so it is the registration that decides whether a stack is
    // found.
    undos::unregisterDocumentWindow(doc->window.get());
    EXPECT_EQ(undos::doUndoGetText(dev), "<unknown?>");

    // The window is held weakly: a gone document is not found any more.
    auto gone = std::make_shared<TestDocument>();
    // The event made before this registration finds the new document, as the lookup is done anew
    // at each call.
    undos::registerDocumentWindow(&plain, gone);
    EXPECT_EQ(undos::doUndoGetText(ev), "");
    gone.reset();
    EXPECT_EQ(undos::doUndoGetText(ev), "<unknown?>");
}

// After c is undone its inverse waits for redo, and the marked row is b, the record the next undo
// would reverse. Between them the rows run from the newest edit to the oldest.
TEST(UndoStack, DumpListsRedoThenUndoNewestFirst) {
    auto st = undoStack::make(8);
    auto text = std::make_shared<LetterText>();
    st->add(text->type('a'));
    st->add(text->type('b'));
    st->add(text->type('c'));
    st->undo(nullptr);
    // Made after the edits, just before the dump whose lines it is to catch.
    editingTest::TraceCatcher t;
    st->dump();
    std::vector<std::string> expected = {"------dump of UNDO STACK-----------", "   redo: remove c", ">>>UNDO: add b",
                                         "   undo: add a", "-----------------------------------", ""};
    EXPECT_EQ(t.lines, expected);
}

}  // namespace
