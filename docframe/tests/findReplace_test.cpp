// The find-and-replace driver: when a new pass starts, how a pass ends,
// empty texts, and replacing the focused text editor's selection as one paste.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "canvas/uiHooks.h"
#include "docframe/findReplace.h"
#include "docframe/kivTextEditor.h"
#include "editing/undoStack.h"
#include "platform/gui/Beep.h"
#include "platform/gfx/Picture.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace docframeTest {
namespace {

// A document whose search records its calls and ends a pass when told.
class FindDocument : public ViewDocument {
public:
    void findTextBegin(const uiEventRef&, const SearchLocatorRef&, const SearchLocatorRef&) override { ++begins; }
    bool findTextSearch(const uiEventRef&, const std::string& text, const SearchLocatorRef&,
                        const SearchLocatorRef&) override {
        searched.push_back(text);
        return passOver;
    }
    int begins = 0;
    std::vector<std::string> searched;
    bool passOver = false;
};

class Find : public DocframeFixture {
public:
    void SetUp() override {
        DocframeFixture::SetUp();
        kiv::findTextForget();
        previous = textUtils::PRIVbGraphics;
        auto m = bGraphics::make();
        m->use(plat::Picture::NewPicture(1, 1, 8), nullptr);
        textUtils::PRIVbGraphics = m;
    }
    void TearDown() override {
        for (auto& d : docs) {
            d->theCanvas()->activateEditor(d->theCanvas()->eventDraw, nullptr);
            d->theCanvas()->theDocument = nullptr;
            d->theWindow()->hide();
        }
        docs.clear();
        kiv::findTextForget();
        textUtils::PRIVbGraphics = previous;
        DocframeFixture::TearDown();
    }
    std::shared_ptr<FindDocument> shown() {
        auto d = kivDocument::makeNew<FindDocument>(int32_t(docs.size() + 1));
        d->theCanvas()->theDocument = d->view;
        d->theWindow()->show();
        docs.push_back(d);
        return d;
    }
    std::vector<std::shared_ptr<FindDocument>> docs;
    bGraphicsRef previous;
};

TEST_F(Find, EachChangeStartsANewPassAndAGenericDocumentNeverEndsOne) {
    auto d = shown();
    kiv::findTextSetSearchString("loup");
    kiv::findTextSearch();
    kiv::findTextSearch();
    EXPECT_EQ(d->begins, 1);  // one pass, going on
    EXPECT_EQ(d->searched, (std::vector<std::string>{"loup", "loup"}));
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the find text", [] { kiv::findTextSetSearchString("loup"); }},
        {"the replacement text", [] { kiv::findTextSetReplaceString("chien"); }},
        {"a change of view", [] { kiv::findTextReset(); }},
    };
    int begins = d->begins;
    for (const auto& c : cases) {
        c.change();
        kiv::findTextSearch();
        EXPECT_EQ(d->begins, ++begins) << c.what;
    }
    // Another window: a new pass there.
    auto e = shown();
    kiv::findTextSearch();
    EXPECT_EQ(e->begins, 1);
    EXPECT_EQ(d->begins, begins);
    // The end of a pass: no audible beep, and the next search starts anew.
    const int beeps = plat::beepCount();
    e->passOver = true;
    TraceCatcher traces;
    kiv::findTextSearch();
    EXPECT_TRUE(traces.has("  %%% FIND finish!"));
    e->passOver = false;
    kiv::findTextSearch();
    EXPECT_EQ(e->begins, 2);
    EXPECT_EQ(plat::beepCount(), beeps);
}

TEST_F(Find, AnEmptyFindTextOrNoWindowOnlyBeeps) {
    int beeps = plat::beepCount();
    kiv::findTextSetSearchString("loup");
    kiv::findTextSearch();  // no document window
    kiv::findTextReplace();
    EXPECT_EQ(plat::beepCount(), beeps += 2);
    auto d = shown();
    kiv::findTextSetSearchString("");
    // A full redraw of the canvas starts the profiler's redraw track.
    static int redraws;
    redraws = 0;
    uiHooks::profilerStart = [](int32_t track, const std::string&) { redraws += track == 5 ? 1 : 0; };
    kiv::findTextSearch();
    uiHooks::profilerStart = nullptr;
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(plat::beepCount(), ++beeps);
    EXPECT_TRUE(d->searched.empty());
    EXPECT_EQ(d->begins, 0);
}

TEST_F(Find, ReplaceIsOnePasteOfWhateverIsSelected) {
    auto d = shown();
    auto t = textPresenter::make();
    t->addQuickStr(t->addPrep(nullptr), "Le loup", nullptr);
    t->setWrapAndWidth(300, true);
    t->recalcAfter(true);
    auto editor = kivTextEditor::make(t, bPoint::make(10, 30), 1);
    uiCanvasRef canvas = d->theCanvas();
    auto ev = canvas->eventDraw;
    int beeps = plat::beepCount();
    // Before any reset the find text counts as empty.
    kiv::theSearchString = "loup";
    kiv::theReplaceString = "chien";
    kiv::findTextReplace();
    EXPECT_EQ(plat::beepCount(), ++beeps);
    kiv::findTextSetSearchString("zèbre");  // no occurrence: replaced all the same
    kiv::findTextSetReplaceString("chien");
    // No text editor focused: nothing, no beep.
    kiv::findTextReplace();
    EXPECT_EQ(plat::beepCount(), beeps);
    canvas->activateEditor(ev, editor->asFocusABLE());
    // Nothing selected: the beep.
    kiv::findTextReplace();
    EXPECT_EQ(plat::beepCount(), ++beeps);
    editor->selectAll(ev);
    kiv::findTextReplace();
    EXPECT_EQ(editor->text(), "chien");
    ASSERT_EQ(d->undoMem()->undoStack_.size(), 1u);
    EXPECT_TRUE(kiv::theSearchHasReset);
    undos::doUndo(ev);
    EXPECT_EQ(editor->text(), "Le loup");
    canvas->activateEditor(ev, nullptr);
}

}  // namespace
}  // namespace docframeTest
