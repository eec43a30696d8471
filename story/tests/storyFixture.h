#pragma once
// The story document's test bench: the real text table in the language the
// test asks, a bitmap library of flat pictures at the sizes of the library's
// table, zone views made by test makers that log what they are told, a
// progress display that counts its steps, and the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/tests/StepCounter.h"
#include "canvas/ui.h"
#include "canvas/uiHooks.h"
#include "docframe/docHooks.h"
#include "docframe/kiv.h"
#include "docframe/tests/DocframeTestSupport.h"
#include "docframe/theTools.h"
#include "foundation/bBitmap.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "store/textHook.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"
#include "story/DocumentWindow.h"
#include "story/drelDocument.h"
#include "story/storyHooks.h"
#include "story/zoneViews.h"
#include "text/model/textUtils.h"

namespace storyTest {

// Everything a zone view was told, in order, across all views.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// A zone view that keeps its content in the store like any view and notes
// what it is told.
class TestZoneView : public kivView {
public:
    std::string key;
    zoneViewArgs args;
    std::vector<std::pair<int32_t, int32_t>> translations;
    void translateContent(int32_t from, int32_t to) override { translations.push_back({from, to}); }
    void viewEntering(const uiEventRef& ev) override {
        journal().push_back("enter " + key);
        kivView::viewEntering(ev);
    }
    void viewLeaving(const uiEventRef& ev) override {
        journal().push_back("leave " + key);
        kivView::viewLeaving(ev);
    }
    int32_t page = 0;
    int32_t currentPage() override { return page; }
    void setCurrentPage(int32_t p) override {
        journal().push_back("page " + key + " " + std::to_string(p));
        page = p;
    }
    void selectReplace(const kivListRef& list) override {
        journal().push_back("select " + key);
        kivView::selectReplace(list);
    }
};
using TestZoneViewRef = std::shared_ptr<TestZoneView>;

// The picture sizes of the library's table (name, width, height).
inline const std::map<std::string, std::pair<int, int>>& librarySizes() {
    static const std::map<std::string, std::pair<int, int>> sizes = [] {
        std::map<std::string, std::pair<int, int>> m;
        std::ifstream in((std::filesystem::path(JUX_TEST_DATA_DIR) / "../../../assets/bitmaps/libraryNames.tsv").lexically_normal());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream s(line);
            std::string name, w, h;
            if (std::getline(s, name, '\t') && std::getline(s, w, '\t') && std::getline(s, h, '\t'))
                m[name] = {std::stoi(w), std::stoi(h)};
        }
        return m;
    }();
    return sizes;
}

class StoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        storeValues::registerAll();
        textValues::registerAll();
        static bool math = [] {
            mathAndGraphics::initMath();  // the placeholder views place their boxes at random
            return true;
        }();
        (void)math;
        plat::testing::clearMessageBoxes();
        static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
        if (!textUtils::PRIVbGraphics) textUtils::PRIVbGraphics = bGraphics::make();
        textUtils::PRIVbGraphics->use(measuring, nullptr);
        setLanguage(0);
        scratch = std::make_unique<plat::testing::ScratchAppFolder>();
        fileUtils::textHook = [](const std::string& key) { return globDrel::MU(key); };
        fileUtils::languageHook = [] { return int(globDrel::theApplicationLanguage); };
        kiv::documentFileExtension = ".jux";
        kiv::documentFileType = "document/jux";
        kiv::duringApplicationQuitting = false;
        uiHooks::getAppBmp = [this](const std::string& name) { return picture(name); };
        docHooks::documentUnregister = [this](const kivDocumentRef& d) { unregistered.push_back(d); };
        counter = std::make_shared<canvasTest::StepCounter>();
        ui::theProgressDisplay = counter;
        ui::theProgressToReach = 0;
        journal().clear();
        storyHooks::reset();
        installMakers();
        theTools::resetForTesting();
        theTools::buttonMaker = [](const std::string& icon, const ActionnABLERef& responder) -> toolButtonABLERef {
            return btnTool::makeForTool(icon, responder, -1, nullptr, "");
        };
        theTools::initTheTools();
    }
    void TearDown() override {
        theTools::resetForTesting();
        theTools::buttonMaker = nullptr;
        zoneViews::clearMakers();
        storyHooks::reset();
        uiHooks::getAppBmp = nullptr;
        fileUtils::textHook = nullptr;
        fileUtils::languageHook = nullptr;
        docHooks::documentUnregister = nullptr;
        kiv::documentFileExtension.clear();
        kiv::documentFileType.clear();
        kiv::duringApplicationQuitting = false;
        ui::theProgressDisplay.reset();
        plat::testing::clearMessageBoxes();
        globDrel::topPanelHeight = globDrel::botPanelHeight = 0;
        if (globDrel::theApplicationLanguage != 0) setLanguage(0);
        scratch.reset();
    }

    // The texts (read once, from beside the program, before the scratch
    // folder stands in for its folder) and the constants of that language.
    static void setLanguage(int32_t language) {
        static bool loaded = globDrel::initGlobDrelTranslationDictionary(nullptr);
        ASSERT_TRUE(loaded);
        globDrel::theApplicationLanguage = language;
        globDrel::initGlobDrel();
    }

    // A test maker for every zone, but the ones left out.
    void installMakers(const std::vector<std::string>& without = {}) {
        zoneViews::clearMakers();
        for (const auto& z : zoneViews::table()) {
            if (std::find(without.begin(), without.end(), z.viewKey) != without.end()) continue;
            const std::string zone = z.zoneKey;
            zoneViews::setMaker(z.viewKey, [zone](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs& a) {
                auto v = kivView::make<TestZoneView>(id);
                v->key = zone;
                v->args = a;
                return v;
            });
        }
    }

    // A flat picture of the library's size for the name; none for a name the
    // library lacks.
    bBitmapRef picture(const std::string& name) {
        auto it = librarySizes().find(name);
        if (it == librarySizes().end()) return nullptr;
        auto b = bBitmap::make();
        b->pic = plat::Picture::NewPicture(it->second.first, it->second.second, 32);
        return b;
    }

    drelDocumentRef newStory(int32_t number = 1) { return kivDocument::makeNew<drelDocument>(number); }
    drelDocumentRef openStory(const std::filesystem::path& p) {
        return kivDocument::makeOpen<drelDocument>(plat::FolderItem(p));
    }
    // Saves the story as that file of the scratch folder; a file of that
    // name is replaced (the program's own question answered Replace).
    std::filesystem::path saveAs(const drelDocumentRef& d, const std::string& name) {
        const std::filesystem::path p = scratch->file(name);
        plat::testing::answerNextFileDialogs({plat::FolderItem(p)});
        if (std::filesystem::exists(p)) plat::testing::answerNextMessageBoxes({0});
        EXPECT_TRUE(d->saveAs());
        return p;
    }
    TestZoneViewRef zoneView(const drelDocumentRef& d, int32_t index) {
        return std::dynamic_pointer_cast<TestZoneView>(d->views.at(size_t(index)));
    }
    DocumentWindow* window(const drelDocumentRef& d) { return dynamic_cast<DocumentWindow*>(d->theWindow().get()); }

    std::unique_ptr<plat::testing::ScratchAppFolder> scratch;
    std::shared_ptr<canvasTest::StepCounter> counter;
    std::vector<kivDocumentRef> unregistered;
};

}  // namespace storyTest
