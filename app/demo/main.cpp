// Writes a story file for looking at the book layout: the story of
// bookStoryContent.h (three chapters, filled covers, a picture page, a
// stored Letter page setup at 600 dpi, a two-sided booklet with covers).
// Usage: bookStory <file.jux> [paragraphs per chapter] [plain]
// (plain: the story keeps no page setup, so entering its book asks for one,
// and its book is one-sided, a page a sheet, without covers).
#include <algorithm>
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
#include "app/demo/bookStoryContent.h"

namespace {

int make(const std::string& path, int paragraphs, bool plain) {
    if (globApp::documentList.empty()) return 1;
    auto story = std::dynamic_pointer_cast<drelDocument>(globApp::documentList.front());
    auto manuscript = story ? std::dynamic_pointer_cast<drelEditView>(story->editView) : nullptr;
    auto layout = story ? std::dynamic_pointer_cast<drelLayoutView>(story->layoutView) : nullptr;
    if (!manuscript || !manuscript->thePage || !layout) return 2;
    if (!bookStory::write(*story, paragraphs)) std::fprintf(stderr, "bookStory: a cover field is missing\n");
    if (plain) {
        layout->printerSettings = nullptr;
        layout->printerSettingsSaved->text = "";
        layout->infoLayout->pagesBySheet = 1;
        layout->infoLayout->rectoVerso = false;
        layout->infoLayout->withCover = layout->infoLayout->withBack = false;
    }

    plat::setFileDialogHandler([path](const plat::FileDialogRequest&) -> std::optional<plat::FolderItem> {
        return plat::FolderItem(path);
    });
    return story->saveAs() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bookStory <file.jux> [paragraphs per chapter] [plain]\n");
        return 2;
    }
    const std::string path = argv[1];
    const int paragraphs = argc > 2 ? std::max(1, std::atoi(argv[2])) : bookStory::kParagraphsPerChapter;
    const bool plain = argc > 3 && std::string(argv[3]) == "plain";
    FileTypes::_Initialize();
    int plainLaunch = 1;  // the file is not a document to open at launch
    plat::Application app(plainLaunch, argv);
    globApp::installApplicationEvents();
    int rc = 1;
    plat::Application::whenStarted([&] {
        if (globApp::Open()) rc = make(path, paragraphs, plain);
        plat::Application::quit();
    });
    plat::Application::exec();
    // A tool run: the file is written; the windows need no orderly teardown.
    std::fflush(nullptr);
    std::_Exit(rc);
}
