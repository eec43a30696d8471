#pragma once
// The find window's and the statistics window's tests: the shell's fixture
// (real texts in either language, the menu bar and its handlers) with a
// story whose window's canvas can focus a text editor of given paragraphs,
// and that records the find engine's calls.
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/furniture/FindReplace.h"
#include "app/furniture/statistiquesWindow.h"
#include "canvas/uiCanvas.h"
#include "docframe/findReplace.h"
#include "editing/uiTextEditor.h"
#include "foundation/bPoint.h"
#include "platform/gui/Beep.h"
#include "text/layout/textPresenter.h"
#include "text/model/paragStyle.h"
#include "text/model/textObj.h"
#include "text/model/textStyle.h"

namespace shellTest {

// A story that answers the engine: the calls it got, and whether a search
// ends the pass.
class FindStory : public TestStory {
public:
    std::vector<std::string> calls;
    bool passOver = false;
    void findTextBegin(const uiEventRef&, const SearchLocatorRef&, const SearchLocatorRef&) override {
        calls.push_back("begin");
    }
    bool findTextSearch(const uiEventRef&, const std::string& text, const SearchLocatorRef&,
                        const SearchLocatorRef&) override {
        calls.push_back("search " + text);
        return passOver;
    }
};

class SmallWindowsFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        kiv::findTextForget();
        globApp::releaseFindReplaceWindow();
        globApp::releaseStatistiquesWindow();
    }
    void TearDown() override {
        if (story) {
            story->theCanvas()->activateEditor(story->theCanvas()->eventDraw, nullptr);
            story->theWindow()->hide();
        }
        if (globApp::statistiquesWindowExists()) globApp::theStatistiquesWindow()->hide();
        if (globApp::findReplaceWindowExists()) globApp::theFindReplaceWindow()->hide();
        globApp::releaseFindReplaceWindow();
        globApp::releaseStatistiquesWindow();
        // The windows closed meanwhile go now, with the application's objects.
        plat::testing::runEventLoopFor(1);
        story.reset();
        kiv::findTextForget();
        ShellFixture::TearDown();
    }
    std::shared_ptr<FindStory> openStory() {
        story = kivDocument::makeNew<FindStory>(1);
        story->theWindow()->show();
        return story;
    }
    // Focuses, in the story's canvas, an editor of those paragraphs.
    uiTextEditorRef focusText(const std::vector<std::string>& paragraphs) {
        auto t = textPresenter::make();
        for (const auto& p : paragraphs) {
            const int i = t->addPrep(nullptr);
            t->addQuickStr(i, p, textStyle::make());
        }
        t->recalcAfter(true);
        auto e = uiTextEditor::make(t, bPoint::make(0, 0), 1);
        owner = std::make_shared<uiSprite>();
        e->resp = owner;
        story->theCanvas()->activateEditor(story->theCanvas()->eventDraw, e->asFocusABLE());
        return e;
    }
    // Selects the characters from..to (1-based, to excluded) of the editor.
    static void select(const uiTextEditorRef& e, int32_t from, int32_t to) {
        e->chBegin->setCH(from);
        e->chEnd->setCH(to);
        e->chEnd->inactive = from == to;
        e->checkLocatorRefresh();
    }
    std::shared_ptr<FindStory> story;
    uiSpriteRef owner;
};

}  // namespace shellTest
