#pragma once
// The panels' test bench: a real story document (the story layer's bench,
// with zone views that log what they are told) whose manuscript is the real
// manuscript view, and whose buttons and palette are the panels' own, made
// through the hooks the story and the manuscript declare. Helpers drive the
// story window's canvas and find a sprite's pixels in its hit picture.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "canvas/tests/canvas_driver.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kiv.h"
#include "editing/bClipboard.h"
#include "manuscript/drelEditView.h"
#include "manuscript/manuscriptHooks.h"
#include "panels/btnBoldItalicUnderline.h"
#include "panels/btnDrelSectionsGRP.h"
#include "panels/btnPrintNow.h"
#include "panels/btnRewo.h"
#include "panels/btnZoomscale.h"
#include "panels/rewoDialog.h"
#include "panels/viewMenuButtons.h"
#include "platform/loop/EventLoop.h"
#include "product/linkingWords.h"
#include "story/tests/storyFixture.h"

namespace panelsTest {

class PanelsFixture : public storyTest::StoryFixture, public CanvasDriver {
public:
    void SetUp() override {
        StoryFixture::SetUp();
        uiEvent::clock = [this] { return now; };
        auto tips = [](const uiSpriteRef& d) { return std::dynamic_pointer_cast<rollOverDisplay>(d); };
        storyHooks::zoneButton = [](const drelDocumentRef& doc, const zoneButtonEntry& e) -> btnToolRef {
            const auto& ids = e.viewIDs;
            if (ids.size() == 3) return btnDrelSectionsGRP::make(doc, e.iconKey, e.shadowKey, ids[0], ids[1], ids[2], e.tip);
            if (ids.size() == 2) return btnDrelSectionsGRP::make(doc, e.iconKey, e.shadowKey, ids[0], ids[1], e.tip);
            return btnDrelSections::make(doc, e.iconKey, ids[0], e.tip);
        };
        storyHooks::textStyleButton = [](const rollOverDisplayRef& d) -> btnToolRef { return btnBoldItalicUnderline::make(d); };
        storyHooks::printButton = [](const rollOverDisplayRef& d) -> btnToolRef { return btnPrintNow::make(d); };
        storyHooks::zoomButton = [](const rollOverDisplayRef& d) -> btnToolRef { return btnZoomscale::make(d); };
        manuscriptHooks::reset();
        manuscriptHooks::linkingWordsButton = [tips](const drelEditViewRef& v, const uiSpriteRef& d) -> uiSpriteRef {
            return btnRewo::make(v, tips(d));
        };
        manuscriptHooks::linkingWordsPalette = [](const drelEditViewRef& v) -> uiSpriteRef { return rewoDialog::make(v); };
        manuscriptHooks::elastickerMenuButton = [tips](const drelEditViewRef& v, const uiSpriteRef& d) -> uiSpriteRef {
            return btnMenuElastickers::make(v, tips(d));
        };
        manuscriptHooks::styleMenuButton = [tips](const drelEditViewRef& v, const uiSpriteRef& d) -> uiSpriteRef {
            return btnMenuStyles::make(v, tips(d));
        };
        zoneViews::setMaker("DREL_EDIT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
            return std::static_pointer_cast<kivView>(drelEditView::make(id));
        });
        // The linking words of the language, with flat section pictures.
        globDrel::linkingWordsYield = nullptr;
        globDrel::linkingWordsPicture = [this](const std::string& name) { return picture(name); };
        globDrel::initRelationWords(globDrel::theApplicationLanguage);
        savedClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
    }
    void TearDown() override {
        if (story && story->theCanvas()) story->theCanvas()->showDialog(nullptr);
        story.reset();
        manuscriptHooks::reset();
        globDrel::linkingWordsPicture = nullptr;
        globDrel::linkingWordsYield = &plat::yieldToEventLoop;
        for (auto& s : globDrel::rewoPage) s.reset();
        kiv::theClipboard = savedClipboard;
        uiEvent::clock = nullptr;
        plat::setInputStateForTesting(nullptr);
        StoryFixture::TearDown();
    }

    // A new story, its canvas driven by the helpers; its first view current.
    void openStory(int32_t language = 0) {
        if (language != globDrel::theApplicationLanguage) {
            setLanguage(language);
            globDrel::initRelationWords(language);
        }
        story = newStory();
        canvas = story->theCanvas();
        redraw();
    }
    void redraw() { canvas->drawRemote(); }
    uiEventRef ev() { return canvas->eventDraw; }
    drelEditViewRef manuscript() { return std::dynamic_pointer_cast<drelEditView>(story->editView); }
    // Makes the story's view current (a zone view, or the manuscript).
    void show(const kivViewRef& view) {
        story->viewActivate(bVContext::make(view->pID(), bVContext::kKeepPage), nullptr, nullptr, nullptr);
        redraw();
    }
    template <class T>
    std::shared_ptr<T> zoneButtonAt(size_t index) {
        return std::dynamic_pointer_cast<T>(story->zoneBtnAccess.at(index));
    }

    // The middle of the sprite's pixels in the canvas's hit picture; none
    // when nothing of it can be hit.
    std::optional<std::pair<int, int>> pointOf(const uiSpriteRef& sprite, int step = 2) {
        long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < canvas->Height(); y += step)
            for (int x = 0; x < canvas->Width(); x += step)
                if (canvas->locateInFinder(x, y) == sprite) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        if (n == 0) return std::nullopt;
        return std::make_pair(int(sx / n), int(sy / n));
    }

    drelDocumentRef story;
    bClipboardRef savedClipboard;
};

}  // namespace panelsTest
