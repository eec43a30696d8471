#pragma once
// A canvas showing a story's random-idea dialog over a plain stand-in view,
// with the banks and bitmap library beside the program: the list, or the
// cards of one bank drawn. Shared by the demo program and the benchmark.
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "docframe/appLibrary.h"
#include "docframe/globDrelView.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "ideas/globDrelHazard.h"
#include "ideas/hazDialogBuild.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "store/storeValues.h"
#include "text/model/textUtils.h"

namespace ideasDemo {

// A story that traces what it is handed.
class TracingStory : public hazardable {
public:
    void hazardHasHappened(int32_t viewNo, const std::string& fieldTag, const hazCardRef& picked,
                           const hazCardRef&) override {
        std::string texts;
        for (int32_t i = 0; picked && i <= picked->uBoundText(); ++i) texts += " [" + picked->text(i) + "]";
        trace::put("story handed: view " + std::to_string(viewNo) + " tag " + fieldTag + texts);
    }
};

// The light page colour the story's views stand on.
class PlainView : public uiLayer {
public:
    void draw(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) override {
        g->setForeColor(globDrel::tableColor);
        g->fillRect(0, 0, g->width(), g->height());
    }
};

// Texts, library and banks; false when a part is missing.
inline bool startUp(int32_t language) {
    globDrel::theApplicationLanguage = language;
    static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
    textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(measuring, nullptr);
    storeValues::registerAll();
    if (!globDrel::initGlobDrelTranslationDictionary(nullptr)) return false;
    globDrel::initGlobDrel();
    if (!kiv::initAppLibrary()) return false;
    uiHooks::getAppBmp = [](const std::string& name) -> bBitmapRef { return kiv::getAppBmp(name); };
    globDrel::initHasardSystem();
    globDrel::topPanelHeight = 56;
    globDrel::botPanelHeight = 40;
    return true;
}

struct Scene {
    std::shared_ptr<TracingStory> story = std::make_shared<TracingStory>();
    hazDialogRef dialog;
};

// Opens the dialog on the canvas and passes its first frame; with a list
// index of a bank, draws a card from it.
inline Scene build(const uiCanvasRef& canvas, int listIndex) {
    Scene s;
    canvas->theDocument = std::make_shared<PlainView>();
    s.dialog = hazDialogBuild::make(s.story.get(), ideaBankTable::storyBanks(), ideaBankTable::storySections());
    auto ev = canvas->eventDraw;
    s.dialog->screenGrabControl(ev);
    canvas->drawRemote();
    s.dialog->nextFrame(ev);
    canvas->drawRemote();
    if (listIndex >= 0 && size_t(listIndex) < s.dialog->choices.size() && s.dialog->choices[size_t(listIndex)]) {
        auto bank = s.dialog->choices[size_t(listIndex)];
        bank->action(ev, bank, {});
        for (int k = 0; k < 8; ++k) {
            canvas->drawRemote();
            s.dialog->nextFrame(ev);
        }
    }
    return s;
}

}  // namespace ideasDemo
