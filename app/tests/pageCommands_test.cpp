// The manuscript page's commands of a real story, in both editions: the
// three paragraph styles and the page break reach the manuscript page's
// editor only; with no editor, with a card field's editor, or with no view
// (the clipboard's target is then the substitute editor) they change nothing.
// The application's menu bar offers them only while the page's editor holds
// the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IdeaStoryFixture.h"
#include "app/drelMenubar.h"
#include "testkit/MenuPicking.h"
#include "manuscript/drelPage.h"
#include "platform/gui/Menus.h"
#include "story/DocumentWindow.h"
#include "text/layout/textPresenter.h"

using namespace ideaStoryTest;

namespace {

class PageCommands : public IdeaStory {
protected:
    void TearDown() override {
        closeStory(story);
        IdeaStory::TearDown();
    }
    // Runs the window's handler of that item, as the menu does.
    bool command(const std::string& name) {
        auto* w = dynamic_cast<DocumentWindow*>(story->theWindow().get());
        const plat::MenuHandler* h = w ? w->menuHandlers().find(name) : nullptr;
        EXPECT_NE(h, nullptr) << name;
        return h && (*h)(-1);
    }
    // The manuscript current, its page's editor holding the keyboard with
    // the caret in the first paragraph.
    void focusPage() {
        drelEditViewRef m = manuscript(story);
        story->viewActivate(m->viewInfo(), nullptr, nullptr, nullptr);
        auto e = m->thePage->myEditor;
        story->theCanvas()->activateEditor(eventOf(story), e->asFocusABLE());
        e->chBegin->setCH(3);
        e->chEnd->setCH(3);
        e->chEnd->inactive = true;
        e->checkLocatorRefresh();
    }
    // The first paragraph's style and the page's text.
    std::string pageState() {
        auto page = manuscript(story)->thePage;
        auto first = page->story()->chops.at(0);
        return (first->pStyle ? first->pStyle->name : std::string("<none>")) + "|" + page->myEditor->text();
    }
    drelDocumentRef story;
};

TEST_P(PageCommands, ReachOnlyTheManuscriptPagesEditor) {
    story = newStory();
    ASSERT_TRUE(story);
    auto page = manuscript(story)->thePage;
    auto text = page->story();
    text->paste(1, text->length(), "Il était une fois\rUn loup", page->styles[0]);
    text->touchRESETALL();
    page->myEditor->recalcIntern();
    const std::string names[3] = {"texte", "extrait", "chapitre"};
    struct Case {
        const char* item;
        int32_t style;  // -1: the page break
    };
    const Case cases[] = {{"EditApplyStyleMainText", 0},
                          {"EditApplyStyleCitation", 1},
                          {"EditApplyStyleChapter", 2},
                          {"EditInsertPageBreak", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The paragraph starts in a style other than the command's.
        focusPage();
        page->styleApplySpecial(eventOf(story), c.style < 0 ? 1 : (c.style + 1) % 3);
        const std::string before = pageState();
        if (c.style >= 0) {
            ASSERT_NE(before.rfind(names[c.style] + "|", 0), 0u) << before;
        }

        // No editor.
        story->theCanvas()->activateEditor(eventOf(story), nullptr);
        EXPECT_TRUE(command(c.item));
        EXPECT_EQ(pageState(), before);

        // The project sheet's title field holding the keyboard.
        story->zoneGo(1);
        auto field = project(story)->findField("tplTit");
        ASSERT_TRUE(field);
        field->setValue("Le dragon");
        project(story)->selectAndOpenEditor(eventOf(story), field, true);
        auto fieldEditor = std::dynamic_pointer_cast<uiTextEditor>(story->theCanvas()->theEditor);
        ASSERT_TRUE(fieldEditor);
        ASSERT_NE(fieldEditor, page->myEditor);
        EXPECT_TRUE(command(c.item));
        EXPECT_EQ(fieldEditor->text(), "Le dragon");
        EXPECT_EQ(field->value(), "Le dragon");
        EXPECT_EQ(pageState(), before);

        // The page's editor: the paragraph takes the style, or the break
        // goes in at the caret.
        focusPage();
        EXPECT_TRUE(command(c.item));
        const std::string after = pageState();
        if (c.style >= 0) {
            EXPECT_EQ(after, names[c.style] + "|Il était une fois\rUn loup");
        } else {
            EXPECT_NE(after, before);
            EXPECT_NE(page->myEditor->text().find('\f'), std::string::npos) << page->myEditor->text();
        }

        // No view: the page stays as it is.
        story->theCanvas()->theDocument = nullptr;
        EXPECT_TRUE(command(c.item));
        EXPECT_EQ(pageState(), after);
        story->theCanvas()->theDocument = story->editView;
        // The page's text back as it was.
        text->paste(1, text->length(), "Il était une fois\rUn loup", page->styles[0]);
        text->touchRESETALL();
        page->myEditor->recalcIntern();
    }
}

// The story window in the application's menu bar, as the program shows it.
class PageCommandsInTheMenu : public PageCommands {
protected:
    void SetUp() override {
        PageCommands::SetUp();
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
    }
    void TearDown() override {
        PageCommands::TearDown();
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
    // The page's commands that the menu bar offers, as it prepares its
    // menus for the story's window.
    std::vector<std::string> offered() {
        std::vector<std::string> on;
        for (const char* item : {"EditInsertPageBreak", "EditApplyStyleChapter", "EditApplyStyleCitation",
                                 "EditApplyStyleMainText", "FormatModifyStyles"})
            if (plat::testing::menuItemEnabled(item, -1, story->theWindow().get())) on.push_back(item);
        return on;
    }
};

TEST_P(PageCommandsInTheMenu, AreOfferedOnlyWithThePagesEditor) {
    story = newStory();
    ASSERT_TRUE(story);
    auto page = manuscript(story)->thePage;
    page->story()->paste(1, page->story()->length(), "Il était une fois", page->styles[0]);
    page->story()->touchRESETALL();
    page->myEditor->recalcIntern();
    const std::vector<std::string> all = {"EditInsertPageBreak", "EditApplyStyleChapter", "EditApplyStyleCitation",
                                          "EditApplyStyleMainText", "FormatModifyStyles"};
    const std::vector<std::string> none;

    {
        SCOPED_TRACE("the manuscript, no editor");
        story->zoneGo(5);
        story->theCanvas()->activateEditor(eventOf(story), nullptr);
        EXPECT_EQ(offered(), none);
    }
    {
        SCOPED_TRACE("the page's editor");
        focusPage();
        EXPECT_EQ(offered(), all);
        // The commands that any editor offers are on too.
        for (const char* item : {"StyleBold", "StyleItalic", "StyleUnderline", "CompterLesMots", "EditSelectAll"})
            EXPECT_TRUE(plat::testing::menuItemEnabled(item, -1, story->theWindow().get())) << item;
    }
    {
        SCOPED_TRACE("the project sheet's title field");
        story->theCanvas()->activateEditor(eventOf(story), nullptr);
        story->zoneGo(1);
        auto field = project(story)->findField("tplTit");
        ASSERT_TRUE(field);
        project(story)->selectAndOpenEditor(eventOf(story), field, true);
        auto fieldEditor = std::dynamic_pointer_cast<uiTextEditor>(story->theCanvas()->theEditor);
        ASSERT_TRUE(fieldEditor);
        ASSERT_NE(fieldEditor, manuscript(story)->thePage->myEditor);
        EXPECT_EQ(offered(), none);
        EXPECT_TRUE(plat::testing::menuItemEnabled("StyleBold", -1, story->theWindow().get()));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, PageCommandsInTheMenu, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param ? "French" : "English"; });

INSTANTIATE_TEST_SUITE_P(Editions, PageCommands, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param ? "French" : "English"; });

}  // namespace
