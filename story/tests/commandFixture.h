#pragma once
// The bench of the story window's menu commands and exports: a story whose
// manuscript zone shows a view with the exports the test gives it, whose
// project zone answers the title the test gives it, a progress window that
// logs what it is told, the internal clipboard, and the command runner.
#include <functional>
#include <string>
#include <vector>

#include "docframe/tests/DocframeTestSupport.h"
#include "editing/bClipboard.h"
#include "platform/core/Clock.h"
#include "platform/gui/Menus.h"
#include "product/globDrelWait.h"
#include "storyFixture.h"

namespace storyTest {

// The view of the manuscript zone: its exports are what the test sets; it
// notes when it was asked for a picture and whether a dialog had been shown.
class ExportView : public TestZoneView {
public:
    std::string txt, html;
    bool picture = true;
    // A content this wide, when set: wider than a picture can be.
    double contentWidth = 0;
    void recalcBounds() override {
        if (contentWidth > 0) bounds = bRect::make(0, 0, contentWidth, 100);
        else TestZoneView::recalcBounds();
    }
    bool throwing = false;
    int pictureRequests = 0;
    bool dialogBeforePicture = false;
    std::vector<std::string> htmlFiles;

    std::string exportAsTXT(const uiEventRef&) override {
        if (throwing) throw plat::IOException("export failed");
        return txt;
    }
    std::string exportAsHTML(const uiEventRef&, const plat::FolderItem& file) override {
        htmlFiles.push_back(file.NativePath());
        return html;
    }
    plat::PictureRef exportAsPNG(const uiEventRef&) override {
        ++pictureRequests;
        dialogBeforePicture = !plat::testing::shownFileDialogs().empty();
        if (throwing) throw plat::IOException("export failed");
        if (!picture) return nullptr;
        auto p = plat::Picture::NewPicture(30, 20, 24);
        p->Graphics()->setForeColor(plat::Color(200, 30, 30));
        p->Graphics()->FillRect(0, 0, 30, 20);
        return p;
    }
};
using ExportViewRef = std::shared_ptr<ExportView>;

// The project zone: the story's title.
class ProjectView : public TestZoneView, public projectSheetABLE {
public:
    std::string title;
    std::string findFieldValue(const std::string& key) override { return key == "tplTit" ? title : std::string(); }
    plat::PictureRef findFieldPicture(const std::string&) override { return nullptr; }
    uiSpriteRef findSheetField(const std::string&) override { return nullptr; }
    std::string fieldValue(const uiSpriteRef&) override { return {}; }
    void showCard(const uiEventRef&, int32_t) override {}
};

// The progress window: every call in order ("show", "hide", "title X",
// "text Y"), the time of every text, and whether it is shown.
class ProgressLog : public docHooks::progressWindowABLE {
public:
    class Display : public progressABLE {
    public:
        explicit Display(ProgressLog& log) : log_(log) {}
        void setText(const std::string& text) override {
            log_.calls.push_back("text " + text);
            log_.textTimes.push_back(plat::Microseconds());
            if (log_.onText) log_.onText(text);
        }

    private:
        ProgressLog& log_;
    };
    ProgressLog() : display(std::make_shared<Display>(*this)) {}
    void showAndWake() override {
        calls.push_back("show");
        shown = true;
    }
    void hideAndSleep() override {
        calls.push_back("hide");
        if (!ui::theProgressDisplay.lock()) shown = false;
    }
    progressABLERef progressDisplay() override { return display; }
    void setLittleTitle(const std::string& title) override { calls.push_back("title " + title); }

    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& c : calls)
            if (c.rfind("text ", 0) == 0) t.push_back(c.substr(5));
        return t;
    }
    bool hasText(const std::string& text) const {
        for (const auto& t : texts())
            if (t == text) return true;
        return false;
    }

    std::vector<std::string> calls;
    std::vector<double> textTimes;
    std::function<void(const std::string&)> onText;  // after each text is noted
    bool shown = false;
    std::shared_ptr<Display> display;
};

class CommandFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        kiv::theClipboard = bClipboard::make();
        zoneViews::setMaker("DREL_EDIT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
            auto v = kivView::make<ExportView>(id);
            v->key = "zon5";
            return v;
        });
        zoneViews::setMaker("DREL_PROJECT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
            auto v = kivView::make<ProjectView>(id);
            v->key = "zon1";
            return v;
        });
        progress = std::make_shared<ProgressLog>();
        docHooks::progressWindow = [this]() -> docHooks::progressWindowABLERef { return progress; };
        ui::theProgressDisplay.reset();
    }
    void TearDown() override {
        docHooks::progressWindow = nullptr;
        kiv::theClipboard.reset();
        StoryFixture::TearDown();
    }

    // Runs the window's handler of that item, as the menu does; the test
    // fails when the window has none.
    static bool command(DocumentWindow* w, const std::string& name, int index = -1) {
        const plat::MenuHandler* h = w->menuHandlers().find(name);
        EXPECT_NE(h, nullptr) << name;
        return h && (*h)(index);
    }

    // A new story showing its manuscript zone.
    drelDocumentRef storyOnManuscript() {
        auto d = newStory();
        d->zoneGo(5);
        return d;
    }
    ExportViewRef exportView(const drelDocumentRef& d) { return std::dynamic_pointer_cast<ExportView>(d->editView); }
    std::shared_ptr<ProjectView> projectView(const drelDocumentRef& d) {
        return std::dynamic_pointer_cast<ProjectView>(d->titleView);
    }

    std::shared_ptr<ProgressLog> progress;
};

}  // namespace storyTest
