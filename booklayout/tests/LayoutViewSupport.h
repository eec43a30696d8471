#pragma once
// The book layout view's tests: a view on a store of its own, a canvas for
// the events, the story's text and project given by the test, a page setup
// of Letter paper at 96 dots per inch, and the size-following measures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BookTestSupport.h"
#include "foundation/mathAndGraphics.h"
#include "booklayout/drelLayoutView.h"
#include "booklayout/pLayoutInfo.h"
#include "canvas/tests/canvas_fixture.h"
#include "canvas/uiEvent.h"
#include "platform/core/PrinterSetup.h"
#include "product/globDrelTexts.h"
#include "store/ddDepot.h"
#include "store/ddUtils.h"
#include "store/storeValues.h"
#include "store/tests/StoreFileTestSupport.h"
#include "storedtext/textValues.h"

namespace booktest {

// Letter paper at 96 dots per inch: the paper is 816 x 1056 editing units,
// with half-inch strips unprintable.
inline plat::PrinterSetupRef letterSetup(int32_t dpi = 96) {
    auto s = plat::PrinterSetup::make();
    s->paper = plat::PrinterSetup::Paper::Letter;
    s->resolution = dpi;
    return s;
}

// A text of plain paragraphs, in the default styles (one 25-unit line each
// at the fake measures); "#title" paragraphs are chapters, "\f..." start
// with a page break.
inline textPresenterRef storyOf(const std::vector<std::string>& paragraphs) {
    auto t = textPresenter::make();
    auto chapter = paragStyle::make();
    chapter->name = "chapitre";
    auto body = paragStyle::make();
    body->name = "texte";
    for (const std::string& p : paragraphs) {
        const bool isChapter = !p.empty() && p[0] == '#';
        int i = t->addPrep(isChapter ? chapter : body);
        t->addQuickStr(i, isChapter ? p.substr(1) : p, nullptr);
    }
    return t;
}

inline std::vector<std::string> lines(int n, const std::string& word = "line") {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(word + std::to_string(i));
    return out;
}

class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override {
        storeValues::registerAll();
        textValues::registerAll();
        booklayoutValues::registerAll();
        static bool texts = [] { return globDrel::initGlobDrelTranslationDictionary(nullptr); }();
        ASSERT_TRUE(texts);
        globDrel::theApplicationLanguage = 0;
        canvas = openCanvas(1280, 800);
        story = storyOf(lines(10));
        project = std::make_shared<MapSource>();
        drelLayoutView::manuscriptTextOf = [this](const uiEventRef&) { return story; };
        drelLayoutView::coverSourceOfEvent = [this](const uiEventRef&) -> coverSourceABLERef { return project; };
        ddUtils::yieldHook = [this] { ++yields; };
        makeView();
    }
    void TearDown() override {
        drelLayoutView::manuscriptTextOf = nullptr;
        drelLayoutView::coverSourceOfEvent = nullptr;
        ddUtils::yieldHook = nullptr;
        if (canvas) canvas->theDocument = nullptr;
        globDrel::theApplicationLanguage = 0;
    }
    void makeView() {
        view = drelLayoutView::make(dd->asIDsystem("DREL_LAYOUT_VIEW"));
        // The setups the tests give stand for page setups confirmed for a
        // printer of their resolution.
        view->printerSettingsReviewed = true;
        canvas->theDocument = view;
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // The view with a page setup, entered and run to rest.
    void runToRest(const plat::PrinterSetupRef& setup = letterSetup()) {
        view->printerSettings = setup;
        view->viewEntering(event());
        settle();
    }
    // Ticks and drawings until the pipeline rests (at most 40 ticks).
    int settle() {
        int ticks = 0;
        auto ev = event();
        do {
            drawOnce();
            view->nextFrame(ev);
            ++ticks;
        } while ((view->phase != 1 || !view->finishedLoading) && ticks < 40);
        return ticks;
    }
    void drawOnce() {
        auto g = std::make_shared<RecordingSurface>();
        view->draw(event(), g, nullptr);
    }
    // The pages' styles and sides, "0r 0v ...".
    std::string sides() const {
        std::string s;
        for (int32_t i = 0; i <= view->pagesCount(); ++i)
            s += (i ? " " : "") + std::to_string(view->pages(i)->layStyle) + (view->pages(i)->isVerso ? "v" : "r");
        return s;
    }
    // The paragraph each page starts at.
    std::vector<int32_t> starts() const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i <= view->pagesCount(); ++i) out.push_back(view->pages(i)->myStart->pgiNo);
        return out;
    }

    SizedMeasuring measuring;
    ddDepotRef dd = ddDepot::make();
    uiCanvasRef canvas;
    drelLayoutViewRef view;
    textPresenterRef story;
    std::shared_ptr<MapSource> project;
    int yields = 0;
};

}  // namespace booktest
