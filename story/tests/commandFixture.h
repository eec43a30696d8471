#pragma once
// The bench of the story window's menu commands and exports: a story whose
// manuscript zone shows a view with the exports the test gives it (a stand-in
// that can fail as no real view can be made to), whose other zones are the
// test views (no project sheet: the title is its placeholder), a progress
// display that notes its texts, the internal clipboard, and the command
// runner.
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

// The progress display the story's commands show their steps on: every
// text in order, with its time. No progress window is set, so nothing
// else shows or replaces it; the program's own window and display are
// tested in app/tests with a real story.
class ProgressTexts : public progressABLE {
public:
    void setText(const std::string& text) override {
        texts.push_back(text);
        textTimes.push_back(plat::Microseconds());
        if (onText) onText(text);
    }
    bool hasText(const std::string& text) const {
        for (const auto& t : texts)
            if (t == text) return true;
        return false;
    }
    // Forgets what was shown and becomes the progress display again (a
    // command's end lets the display go).
    void restart() {
        texts.clear();
        textTimes.clear();
        ui::theProgressDisplay = self.lock();
    }

    std::vector<std::string> texts;
    std::vector<double> textTimes;
    std::function<void(const std::string&)> onText;  // after each text is noted
    std::weak_ptr<ProgressTexts> self;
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
        docHooks::progressWindow = nullptr;
        progress = std::make_shared<ProgressTexts>();
        progress->self = progress;
        ui::theProgressDisplay.reset();
    }
    void TearDown() override {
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

    // A new story showing its manuscript zone; the progress display notes
    // what comes next.
    drelDocumentRef storyOnManuscript() {
        auto d = newStory();
        d->zoneGo(5);
        progress->restart();
        return d;
    }
    ExportViewRef exportView(const drelDocumentRef& d) { return std::dynamic_pointer_cast<ExportView>(d->editView); }
    std::shared_ptr<ProgressTexts> progress;
};

}  // namespace storyTest
