// Writes a story file for looking at the book layout: the story of
// bookStoryContent.h (three chapters, filled covers, a picture page, a
// stored Letter page setup at 600 dpi, a two-sided booklet with covers).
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
#include "app/demo/bookStoryContent.h"

namespace {

int make(const std::string& path) {
    if (globApp::documentList.empty()) return 1;
    auto story = std::dynamic_pointer_cast<drelDocument>(globApp::documentList.front());
    auto manuscript = story ? std::dynamic_pointer_cast<drelEditView>(story->editView) : nullptr;
    auto layout = story ? std::dynamic_pointer_cast<drelLayoutView>(story->layoutView) : nullptr;
    if (!manuscript || !manuscript->thePage || !layout) return 2;
    if (!bookStory::write(*story)) std::fprintf(stderr, "bookStory: a cover field is missing\n");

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
