#pragma once
// The manuscript's tests: the shipped text table and product constants in
// one language, a real measuring surface, and a document whose link step
// makes the manuscript view, in a window whose canvas gives the events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/tests/DocframeTestSupport.h"
#include "foundation/bGraphics.h"
#include "manuscript/drelEditView.h"
#include "manuscript/manuscriptHooks.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "product/productConstants.h"
#include "product/globChars.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/globLiDB.h"
#include "product/globNotes.h"
#include "product/globPlan.h"
#include "product/tests/productTestSupport.h"
#include "storedtext/textValues.h"
#include "text/model/textUtils.h"

namespace manuscriptTest {

// The shipped text table, the language, a real measuring surface and the
// product's constants (the product's hooks stay as they are).
inline void startProduct(int32_t language) {
    productTest::loadShippedTable();
    if (::testing::Test::HasFatalFailure()) return;
    globDrel::theApplicationLanguage = language;
    productTest::bindMeasuringSurface();
    globDrel::initProductConstants();
}

// The story's side of a fixture's start, after the framework's: the text
// values, the manuscript's hooks unset, the product in `language` and the
// store's messages in the product's texts.
inline void startStory(int32_t language) {
    textValues::registerAll();
    manuscriptHooks::reset();
    startProduct(language);
    fileUtils::textHook = [](const std::string& key) { return globDrel::MU(key); };
    fileUtils::languageHook = [] { return globDrel::theApplicationLanguage; };
}

// A story document reduced to its manuscript: the view over "DREL_EDIT_VIEW".
class ManuscriptDocument : public kivDocument {
public:
    void linkStuff() override {
        view = drelEditView::make(depot->asIDsystem("DREL_EDIT_VIEW"));
        view->setNameOfView(globDrel::MU("zon5"));
    }
    drelEditViewRef view;
};
using ManuscriptDocumentRef = std::shared_ptr<ManuscriptDocument>;

class ManuscriptFixture : public docframeTest::DocframeFixture {
public:
    void SetUp() override {
        DocframeFixture::SetUp();
        startStory(language);
        open(kivDocument::makeNew<ManuscriptDocument>(1));
    }
    void TearDown() override {
        if (canvas) canvas->theDocument = nullptr;
        globDrel::theApplicationLanguage = 0;
        DocframeFixture::TearDown();
    }
    void open(const ManuscriptDocumentRef& d) {
        if (canvas) canvas->theDocument = nullptr;
        doc = d;
        canvas = doc->theCanvas();
        view = doc->view;
        page = view->thePage;
        canvas->theDocument = view;
    }
    // Saves the document into the scratch folder and opens it again.
    void saveAndReopen(const std::string& name = "story.jux") {
        auto reopened = savedAndOpenedAgain(doc, name);
        ASSERT_TRUE(reopened && reopened->view);
        open(reopened);
    }
    uiEventRef event(bool command = false, bool mouseDown = false) {
        auto ev = uiEvent::make(canvas.get());
        ev->commandDown = command;
        ev->mousedown = mouseDown;
        return ev;
    }
    // The story becomes these paragraphs in the body style.
    void typeStory(const std::vector<std::string>& paragraphs) {
        std::string all;
        for (size_t i = 0; i < paragraphs.size(); ++i) all += (i ? "\r" : "") + paragraphs[i];
        auto text = page->story();
        text->paste(1, text->length(), all, page->styles[0]);
        // As the page does after each change it passes on.
        text->touchRESETALL();
        page->myEditor->recalcIntern();
        page->recalcBounds();
    }
    void select(int32_t from, int32_t to) {
        auto e = page->myEditor;
        e->char2Loc(from, e->chEnd);
        e->char2Loc(to, e->chBegin);
        e->chEnd->inactive = from == to;
    }
    std::string nameOf(int32_t paragraph) const {
        auto p = page->story()->chops.at(size_t(paragraph));
        return p->pStyle ? p->pStyle->name : std::string("<none>");
    }

    int32_t language = 0;
    ManuscriptDocumentRef doc;
    uiCanvasRef canvas;
    drelEditViewRef view;
    drelPageRef page;
};

// A drawing surface that records what is drawn, in world units. It has no
// edges: everything is in sight.
class RecordingGraphics : public bGraphics {
public:
    bool inView(double, double, double, double) const override { return true; }
    struct Op {
        std::string kind;
        double x, y, w, h;
        plat::Color colour;
        std::string text;
    };
    void fillRect(double x, double y, double w, double h, bool) override { ops.push_back({"fill", x, y, w, h, colour_, ""}); }
    void drawRect(double x, double y, double w, double h, bool) override { ops.push_back({"rect", x, y, w, h, colour_, ""}); }
    void drawLine(double x1, double y1, double x2, double y2) override { ops.push_back({"line", x1, y1, x2, y2, colour_, ""}); }
    void drawString(const std::string& t, double x, double y, double) override { ops.push_back({"text", x, y, 0, 0, colour_, t}); }
    void setForeColor(plat::Color c) override { colour_ = c; }
    plat::Color foreColor() const override { return colour_; }
    std::vector<Op> of(const std::string& kind, plat::Color c) const {
        std::vector<Op> r;
        for (const Op& o : ops)
            if (o.kind == kind && o.colour == c) r.push_back(o);
        return r;
    }
    std::vector<Op> ops;

private:
    plat::Color colour_;
};

}  // namespace manuscriptTest
