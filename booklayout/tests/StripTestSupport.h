#pragma once
// The book layout view on a canvas of a window registered with the undo
// commands (a stand-in document holding an undo stack), so that the view's
// records are pushed, undone and redone as in a story; a book of a given
// number of pages; the beeps and the records pushed. What the records do to
// a real story (its changed mark, the Edit menu's names of them) is tested
// in app/tests.
#include <memory>
#include <string>

#include "LayoutViewSupport.h"
#include "booklayout/undoLayout.h"
#include "editing/undoStack.h"
#include "editing/undos.h"
#include "platform/gui/Beep.h"
#include "platform/gui/Window.h"
#include "store/textHook.h"

namespace booktest {

class StackDocument : public undoDocumentABLE {
public:
    undoStackRef stack = undoStack::make(20);
    bool changedFlag = false;
    undoStackRef undoMem() override { return stack; }
    bool changed() override { return changedFlag; }
    void setChanged(bool flag) override { changedFlag = flag; }
};

class StripFixture : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // The generic view's record texts, as the program's start-up sets them.
        fileUtils::textHook = [](const std::string& key) { return globDrel::MU(key); };
        fileUtils::languageHook = [] { return int(globDrel::theApplicationLanguage); };
        window = std::make_unique<plat::Window>("book", 1280, 800);
        canvas = uiCanvas::make(window.get());
        canvas->setSize(1280, 800);
        canvas->open();
        document = std::make_shared<StackDocument>();
        undos::registerDocumentWindow(window.get(), document);
        makeView();
    }
    void TearDown() override {
        if (canvas) canvas->activateEditor(event(), nullptr);
        undos::unregisterDocumentWindow(window.get());
        fileUtils::textHook = nullptr;
        fileUtils::languageHook = nullptr;
        LayoutFixture::TearDown();
        view = nullptr;
        canvas = nullptr;
        window.reset();
    }
    // A book of n pages of 35 one-word lines, at rest with a page setup.
    void book(int pages, int32_t perSheet = 1, bool twoSided = false) {
        view->infoLayout->pagesBySheet = perSheet;
        view->infoLayout->rectoVerso = twoSided;
        story = storyOf(lines(35 * pages, "w"));
        runToRest(letterSetup(150));
        ASSERT_EQ(view->pagesCount() + 1, pages);
    }
    // The records on the undo stack, newest last.
    size_t records() const { return document->stack->undoStack_.size(); }
    undoLayoutRef newest() const {
        return document->stack->undoStack_.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<undoLayout>(document->stack->undoStack_.back());
    }
    std::string newestText() const {
        return document->stack->undoStack_.empty() ? "" : document->stack->undoStack_.back()->undoDescription;
    }
    void select(std::initializer_list<int32_t> indexes) {
        view->selectClear(event());
        for (int32_t i : indexes) view->kivView::selectAdd(view->pages(i));
    }
    std::string styles() const {
        std::string s;
        for (int32_t i = 0; i <= view->pagesCount(); ++i)
            s += std::to_string(view->pages(i)->layStyle) + (view->pages(i)->textOnTop ? "t" : "");
        return s;
    }

    std::unique_ptr<plat::Window> window;
    std::shared_ptr<StackDocument> document;
};

}  // namespace booktest
