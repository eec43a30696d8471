#pragma once
// A story window with the help character on its zone panel and the help
// engine started on the story bench's flat library pictures; a test page
// of known links; presses, releases and redraws on the window's canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/helpPageBuilder.h"
#include "../../story/tests/storyFixture.h"
#include "../../text/tests/TextTestSupport.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "help/hyperString.h"
#include "platform/gui/Beep.h"

namespace helptest {

// The help engine as a story window's help character meets it: the
// character made by the story, the bubble's library started, no help asked
// for yet, and the printable help sheets' folder taken as missing (so that
// a page's links do not depend on this machine). Gives back what it
// changed of the folder, for stopBubbles.
inline bool startBubbles() {
    const bool savedPDF = helpPageBuilder::pdfFolderPresent;
    helpPageBuilder::pdfFolderPresent = false;
    storyHooks::helperBoy = []() -> btnToolRef { return btnHelperBoy::make(); };
    globBulle::initBulleLibrary();
    globBulle::helpForView.clear();
    globBulle::helpForEditedObject = 0;
    return savedPDF;
}

// Forgets what startBubbles and the bubbles set.
inline void stopBubbles(bool savedPDF) {
    globBulle::bulleBackgroundImage = nullptr;
    globBulle::bulleBtnIndexImage = nullptr;
    globBulle::bulleWidthAvailable = 0;
    globBulle::bullePages = nullptr;
    globBulle::helpForView.clear();
    globBulle::helpForEditedObject = 0;
    helpPageBuilder::pdfFolderPresent = savedPDF;
}

// A zone view that records the wheel turns it is offered.
class WheelView : public storyTest::TestZoneView {
public:
    int wheels = 0;
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override {
        ++wheels;
        return true;
    }
};

class BubbleFixture : public storyTest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        savedPDF = startBubbles();
    }
    void TearDown() override {
        stories.clear();
        stopBubbles(savedPDF);
        StoryFixture::TearDown();
    }

    // A story whose zone views record the wheel; kept to the end of the test.
    drelDocumentRef story() {
        zoneViews::setMaker("DREL_WP2_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs& a) {
            auto v = kivView::make<WheelView>(id);
            v->key = "zon6";
            v->args = a;
            return v;
        });
        drelDocumentRef d = newStory(int32_t(stories.size()) + 1);
        stories.push_back(d);
        return d;
    }
    static btnHelperBoyRef helperOf(const drelDocumentRef& d) {
        return std::dynamic_pointer_cast<btnHelperBoy>(d->helperBoy);
    }
    static bulleBoyRef bubbleOf(const drelDocumentRef& d) { return helperOf(d)->bulle; }
    static uiEventRef drawEvent(const drelDocumentRef& d) { return d->theCanvas()->eventDraw; }

    // Replaces the page of the code with one paragraph a link: a page link
    // to "C1-26", a view link to "Zon1", two PDF links to one sheet in two
    // letter cases, one to a missing sheet, and a web link.
    static hyperPresenterRef testPage(const std::string& code = "C1-25", int32_t extraLines = 0) {
        helpCatalog& c = *globBulle::bullePages;
        hyperPresenterRef p = c.pageNew(code, 0, "IG-3");
        p->setWidth(globBulle::bulleWidthAvailable);
        p->setWrap(true);
        p->defaultStyle(c.ps[1], c.ts[1]);
        p->addQuick("Une page d’essai", c.ps[0], c.ts[0]);
        const std::vector<std::pair<int32_t, std::string>> links = {{helpLink::page, "C1-26"},
                                                                    {helpLink::view, "Zon1"},
                                                                    {helpLink::pdf, "G3-2 Lecteurs.PDF"},
                                                                    {helpLink::pdf, "g3-2 Lecteurs.pdf"},
                                                                    {helpLink::pdf, "F9 Absente.pdf"},
                                                                    {helpLink::web, "https://example.org/aide"}};
        for (const auto& [mode, dest] : links) {
            const int32_t i = p->addPrep(c.ps[1]);
            p->addQuickStr(i, "Voir ", nullptr);
            p->addQuickTxt(i, hyperString::make(mode, dest, dest, c.ts[3]));
        }
        for (int32_t i = 0; i < extraLines; ++i) p->addQuick("Encore une ligne.", c.ps[1], c.ts[1]);
        p->recalcWrapOrWidth();
        return p;
    }

    // The centre of the link to that destination where the bubble drew it.
    static std::pair<int32_t, int32_t> linkCentre(const bulleBoyRef& b, const std::string& dest) {
        for (const auto& l : b->drawnLinks)
            if (l.run->dest == dest && l.zone.defined)
                return {int32_t(l.zone.x + l.zone.w / 2), int32_t(l.zone.y + l.zone.h / 2)};
        ADD_FAILURE() << "no drawn link to " << dest;
        return {-1, -1};
    }
    static void redraw(const drelDocumentRef& d) { d->theCanvas()->drawRemote(); }
    static void press(const drelDocumentRef& d, std::pair<int32_t, int32_t> down, std::pair<int32_t, int32_t> up) {
        d->theCanvas()->MouseDown(down.first, down.second);
        d->theCanvas()->MouseUp(up.first, up.second);
    }
    static void click(const drelDocumentRef& d, std::pair<int32_t, int32_t> at) { press(d, at, at); }
    // The middle of the rest picture in canvas pixels.
    static std::pair<int32_t, int32_t> characterCentre(const drelDocumentRef& d) {
        auto h = helperOf(d);
        const auto& rest = h->icon[0];
        return {rest->left() + h->bulle->locLast->xi() + rest->width() / 2,
                rest->top() + h->bulle->locLast->yi() + rest->height() / 2};
    }

    std::vector<drelDocumentRef> stories;
    bool savedPDF = false;
};

}  // namespace helptest
