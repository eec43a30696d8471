// Writes a story file for looking at the book layout: three chapters of the
// manuscript, a page of text and picture among the book's pages, and a
// stored Letter page setup (600 dpi) on the layout view.
// Usage: bookStory <file.jux> [english]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/documentRegistry.h"
#include "app/globAppEvents.h"
#include "app/globAppStartup.h"
#include "booklayout/drelLayoutView.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/Application.h"
#include "platform/FileDialogs.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/PrinterSetup.h"
#include "store/fileTypes.h"
#include "story/drelDocument.h"

namespace {

const char* const kChapters[3] = {"The Forest", "The Owl", "The Book"};

std::string paragraph(int chapter, int n) {
    static const char* const words[] = {"the",  "wolf", "walked", "under", "tall", "trees", "and",   "a",
                                        "bird", "sang", "softly", "while", "rain", "fell",  "on",    "leaves",
                                        "he",   "was",  "looking", "for",  "someone", "who", "could", "read"};
    std::string s;
    for (int w = 0; w < 60; ++w) {
        if (w) s += " ";
        std::string word = words[(w * 7 + n * 5 + chapter * 3) % 24];
        if (w == 0) word[0] = char(word[0] - 'a' + 'A');
        s += word;
    }
    return s + ".";
}

plat::PictureRef landscape() {
    auto p = plat::Picture::NewPicture(800, 600, 32);
    auto g = p->Graphics();
    g->setForeColor(plat::Color(150, 200, 240));
    g->FillRect(0, 0, 800, 600);
    g->setForeColor(plat::Color(255, 207, 38));
    g->FillOval(560, 60, 130, 130);
    g->setForeColor(plat::Color(98, 179, 106));
    g->FillOval(-200, 360, 800, 600);
    g->setForeColor(plat::Color(70, 150, 80));
    g->FillOval(260, 420, 800, 600);
    return p;
}

int make(const std::string& path) {
    if (globApp::documentList.empty()) return 1;
    auto story = std::dynamic_pointer_cast<drelDocument>(globApp::documentList.front());
    auto manuscript = story ? std::dynamic_pointer_cast<drelEditView>(story->editView) : nullptr;
    auto layout = story ? std::dynamic_pointer_cast<drelLayoutView>(story->layoutView) : nullptr;
    if (!manuscript || !manuscript->thePage || !layout) return 2;
    drelPageRef page = manuscript->thePage;
    std::string all;
    std::vector<int> headings;
    int index = 0;
    for (int c = 0; c < 3; ++c) {
        all += (index ? "\r" : "") + std::string(kChapters[c]);
        headings.push_back(index++);
        for (int n = 0; n < 12; ++n, ++index) all += "\r" + paragraph(c, n);
    }
    auto text = page->story();
    text->paste(1, text->length(), all, page->styles[0]);
    for (int h : headings) text->wholeStyle(1, h, h, page->styles[2]);
    page->myEditor->recalcIntern();

    auto setup = plat::PrinterSetup::make();
    setup->paper = plat::PrinterSetup::Paper::Letter;
    setup->resolution = 600;
    layout->printerSettings = setup;
    layout->printerSettingsSaved->text = setup->setupString();
    // Three pages: two of text, the third text below a picture.
    for (int i = 0; i < 3; ++i) layout->gimmeFreshPage();
    layoutPageRef picturePage = layout->pages(2);
    picturePage->setStyle(2, false, false);
    picturePage->myImage->pic = landscape();
    layout->infoLayout->pagesBySheet = 1;

    plat::setFileDialogHandler([path](const plat::FileDialogRequest&) -> std::optional<plat::FolderItem> {
        return plat::FolderItem(path);
    });
    return story->saveAs() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bookStory <file.jux>\n");
        return 2;
    }
    const std::string path = argv[1];
    FileTypes::_Initialize();
    int plainLaunch = 1;  // the file is not a document to open at launch
    plat::Application app(plainLaunch, argv);
    globApp::installApplicationEvents();
    int rc = 1;
    plat::Application::whenStarted([&] {
        if (globApp::Open()) rc = make(path);
        plat::Application::quit();
    });
    plat::Application::exec();
    // A tool run: the file is written; the windows need no orderly teardown.
    std::fflush(nullptr);
    std::_Exit(rc);
}
