// Finding text in the current view: the hits in order, the end of a pass,
// case-blind characters, the caret put back, and passes that always end.
#include "commandFixture.h"
#include "docframe/findReplace.h"
#include "editing/uiTextEditor.h"
#include "platform/gui/Beep.h"
#include "platform/base/Strings.h"
#include "text/layout/textPresenter.h"
#include "text/model/textStyle.h"

using namespace storyTest;

namespace {

// A document object with one text editor (a note, a page).
class TextObject : public kivObject {
public:
    uiTextEditorRef editor;
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef&) override { return editor; }
    static std::shared_ptr<TextObject> make(const std::vector<std::string>& paragraphs) {
        auto o = std::make_shared<TextObject>();
        auto t = textPresenter::make();
        for (const auto& p : paragraphs) {
            int i = t->addPrep(nullptr);
            t->addQuickStr(i, p, textStyle::make());
        }
        t->recalcAfter(true);
        o->editor = uiTextEditor::make(t, bPoint::make(0, 0), 1);
        o->editor->resp = o;
        return o;
    }
};
using TextObjectRef = std::shared_ptr<TextObject>;

// The manuscript zone with the objects the test gives, in the order the
// test gives: the first again after the last (as the manuscript gives its
// page after its notes), or, with loopsWithoutFirst, the others for ever.
class FindView : public TestZoneView {
public:
    std::vector<kivObjectRef> order;
    bool loopsWithoutFirst = false;
    kivObjectRef getNextObject(const uiEventRef&, const kivObjectRef& current) override {
        if (order.empty()) return nullptr;
        if (!current) return order[0];
        auto it = std::find(order.begin(), order.end(), current);
        if (it == order.end() || it + 1 == order.end()) return loopsWithoutFirst && order.size() > 1 ? order[1] : order[0];
        return *(it + 1);
    }
    void setObjects(const std::vector<kivObjectRef>& objects) {
        order = objects;
        auto self = std::static_pointer_cast<kivView>(shared_from_this());
        for (const auto& o : objects) {
            content->add(o);
            o->myView = self;
        }
    }
};

class StoryFind : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        kiv::findTextForget();
        zoneViews::setMaker("DREL_EDIT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
            auto v = kivView::make<FindView>(id);
            v->key = "zon5";
            return v;
        });
    }
    void TearDown() override {
        if (story) {
            story->theCanvas()->activateEditor(story->theCanvas()->eventDraw, nullptr);
            story->theWindow()->hide();
        }
        story.reset();
        kiv::findTextForget();
        CommandFixture::TearDown();
    }
    std::shared_ptr<FindView> shown(const std::vector<kivObjectRef>& objects) {
        story = storyOnManuscript();
        story->theWindow()->show();
        auto v = std::dynamic_pointer_cast<FindView>(story->editView);
        v->setObjects(objects);
        return v;
    }
    uiTextEditorRef focused() {
        return std::dynamic_pointer_cast<uiTextEditor>(story->theCanvas()->theEditor);
    }
    // The selection of the focused editor after a Find: its start, or 0
    // when no editor has the focus.
    int32_t find() {
        kiv::findTextSearch();
        uiTextEditorRef e = focused();
        if (!e) return 0;
        return e->chEnd->inactive ? -e->chBegin->ch : e->chBegin->ch;
    }
    drelDocumentRef story;
};

}  // namespace

TEST_F(StoryFind, HitsInOrderThenThePassEndsThenANewPass) {
    struct Case {
        std::vector<std::string> text;
        std::string what;
        std::vector<int32_t> starts;  // 0: the pass ended, no editor focused
    };
    const std::vector<Case> cases = {
        {{"hello"}, "l", {3, 4, 0, 3}},
        {{"ab", "cd"}, "c", {4, 0, 4}},
        {{"banana"}, "ana", {2, 4, 0, 2}},
        {{"Hello"}, "HELLO", {1, 0, 1}},
        {{"Été"}, "éTÉ", {1, 0}},
        {{"zèbre"}, "x", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = TextObject::make(c.text);
        shown({page});
        kiv::findTextSetSearchString(c.what);
        const int beeps = plat::beepCount();
        docframeTest::TraceCatcher traces;
        for (int32_t expected : c.starts) {
            const int32_t got = find();
            EXPECT_EQ(got, expected);
            if (got != expected) for (const auto& l : traces.lines) ADD_FAILURE() << "trace: " << l;
            if (expected > 0) {
                EXPECT_EQ(page->editor->chEnd->ch, expected + plat::Len(c.what));
            } else {
                EXPECT_TRUE(story->editView->selection->uBound() < 0);
            }
        }
        EXPECT_EQ(plat::beepCount(), beeps);
        story->theWindow()->hide();
    }
}

TEST_F(StoryFind, APassBegunInAFocusedNoteSearchesFromItsStartAndPutsTheCaretBack) {
    auto page = TextObject::make({"le loup"});
    auto note = TextObject::make({"un petit loup gris"});
    shown({page, note});
    auto canvas = story->theCanvas();
    canvas->activateEditor(canvas->eventDraw, note->editor->asFocusABLE());
    note->editor->chBegin->setCH(10);
    note->editor->chEnd->inactive = true;
    kiv::findTextSetSearchString("loup");
    EXPECT_EQ(find(), 10);  // the note, from its first character
    EXPECT_EQ(focused(), note->editor);
    EXPECT_EQ(find(), 4);   // then the page
    EXPECT_EQ(focused(), page->editor);
    EXPECT_EQ(find(), -10);  // back in the note: the caret at 10, no selection
    EXPECT_EQ(focused(), note->editor);
    EXPECT_TRUE(note->editor->chEnd->inactive);
}

TEST_F(StoryFind, AWalkTakesOneLapAtMost) {
    auto first = TextObject::make({"rien"});
    auto second = TextObject::make({"rien non plus"});
    auto third = TextObject::make({"toujours rien"});
    auto v = shown({first, second, third});
    v->loopsWithoutFirst = true;  // the order never comes back to the start
    kiv::findTextSetSearchString("loup");
    EXPECT_EQ(find(), 0);
    EXPECT_EQ(find(), 0);  // every Find answers
}

TEST_F(StoryFind, TheStartNoteDeletedOrEditedMidPass) {
    for (bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "edited");
        auto page = TextObject::make({"loup loup"});
        auto note = TextObject::make({"un loup"});
        auto v = shown({note, page});
        kiv::findTextSetSearchString("loup");
        EXPECT_EQ(find(), 4);
        if (deleted) {
            story->theCanvas()->activateEditor(story->theCanvas()->eventDraw, nullptr);
            v->order = {page};
            v->content->remove(note);
            note.reset();
        } else {
            note->editor->selectAll(story->theCanvas()->eventDraw);
            note->editor->keyDown(story->theCanvas()->eventDraw, "x");
        }
        for (int i = 0; i < 6; ++i) find();  // each answers
        EXPECT_NE(find(), -999);
        story->theWindow()->hide();
    }
}
