// Writes a story file for looking at the book layout: the story of
// bookStoryContent.h (three chapters, filled covers, a picture page, a
// stored landscape page setup at 600 dpi on a new story's paper, a
// two-sided booklet with covers, two pages a sheet), in the build's edition.
// Usage: bookStory <file.jux> [paragraphs per chapter] [plain | photos=<picture file>]
// (plain: the story keeps no page setup, so entering its book asks for one,
// and its book is one-sided, a page a sheet, without covers; photos: the
// project card's two pictures and three pages' pictures are that picture
// file, read five times, as five photos a child chose).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/documentRegistry.h"
#include "app/globAppEvents.h"
#include "app/globAppStartup.h"
#include "booklayout/drelLayoutView.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/gui/Application.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/core/PrinterSetup.h"
#include "store/fileTypes.h"
#include "store/textHook.h"
#include "story/drelDocument.h"
#include "app/demo/bookStoryContent.h"

namespace {

int make(const std::string& path, int paragraphs, bool plain, const std::string& photo) {
    if (globApp::documentList.empty()) return 1;
    auto story = std::dynamic_pointer_cast<drelDocument>(globApp::documentList.front());
    auto manuscript = story ? std::dynamic_pointer_cast<drelEditView>(story->editView) : nullptr;
    auto layout = story ? std::dynamic_pointer_cast<drelLayoutView>(story->layoutView) : nullptr;
    if (!manuscript || !manuscript->thePage || !layout) return 2;
    if (!bookStory::write(*story, paragraphs)) std::fprintf(stderr, "bookStory: a cover field is missing\n");
    if (!photo.empty()) {
        std::vector<plat::PictureRef> photos;
        for (int i = 0; i < 5; ++i) {
            photos.push_back(plat::OpenPictureFile(plat::FolderItem(photo)).picture);
            if (!photos.back()) return 4;
            photos.back()->prepareEncoding();
        }
        bookStory::fillField(*story, "tplIMA1", "", photos[0]);
        bookStory::fillField(*story, "tplIMA3", "", photos[1]);
        for (int i = 0; i < 3; ++i) {
            layoutPageRef page = layout->pages(i);
            if (!page) return 4;
            page->setStyle(2, true, false);
            page->myImage->pic = photos[size_t(2 + i)];
        }
    }
    if (plain) {
        layout->printerSettings = nullptr;
        layout->printerSettingsSaved->text = "";
        layout->infoLayout->pagesBySheet = 1;
        layout->infoLayout->rectoVerso = false;
        layout->infoLayout->withCover = layout->infoLayout->withBack = false;
    }

    // The save dialog answered as the real one hands back a name: a whole
    // path, asking nothing about a file that exists. The file named on the
    // command line is the one wanted: the program's question about replacing
    // it is answered Replace; any other box is said on stderr, its default
    // taken.
    const std::filesystem::path whole = std::filesystem::absolute(path);
    plat::setFileDialogHandler([whole](const plat::FileDialogRequest&) -> std::optional<plat::FolderItem> {
        return plat::FolderItem(whole);
    });
    plat::setMessageBoxHandler([](const plat::MessageBoxRequest& box) {
        if (box.text.ends_with(fileUtils::MU("fileExistsReplace"))) return 0;
        std::fprintf(stderr, "bookStory: %s\n", box.text.c_str());
        return box.defaultButton;
    });
    return story->saveAs() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bookStory <file.jux> [paragraphs per chapter] [plain | photos=<picture file>]\n");
        return 2;
    }
    const std::string path = argv[1];
    const int paragraphs = argc > 2 ? std::max(1, std::atoi(argv[2])) : bookStory::kParagraphsPerChapter;
    const bool plain = argc > 3 && std::string(argv[3]) == "plain";
    const std::string photo = argc > 3 && std::string(argv[3]).starts_with("photos=") ? std::string(argv[3]).substr(7) : "";
    FileTypes::_Initialize();
    int plainLaunch = 1;  // the file is not a document to open at launch
    plat::Application app(plainLaunch, argv);
    globApp::installApplicationEvents();
    int rc = 1;
    plat::Application::whenStarted([&] {
        if (globApp::Open()) rc = make(path, paragraphs, plain, photo);
        plat::Application::quit();
    });
    plat::Application::exec();
    // A tool run: the file is written; the windows need no orderly teardown.
    std::fflush(nullptr);
    std::_Exit(rc);
}
