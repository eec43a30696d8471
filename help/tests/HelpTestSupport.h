#pragma once
// The help engine over a fake bitmap library and a fixed-width measuring
// surface, with its module state reset around each test.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "canvas/menus/globDrelFont.h"
#include "canvas/uiHooks.h"
#include "foundation/bBitmap.h"
#include "help/globBulle.h"
#include "help/hyperPresenter.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"
#include "help/helpPageBuilder.h"
#include "text/tests/LayoutTestSupport.h"

namespace helptest {

inline bBitmapRef pictureOfWidth(int32_t width, int32_t height = 40) {
    bBitmapRef b = bBitmap::make();
    b->pic = plat::Picture::NewPicture(width, height, 32);
    return b;
}

// Resets the help engine's module state and the hooks it reads; puts them
// back when it goes.
class HelpState {
public:
    // The fake library's pictures by name; a missing name answers nil.
    std::map<std::string, bBitmapRef> library;

    HelpState()
        : savedHook_(uiHooks::getAppBmp), savedFont_(globDrel::theFontSystem), savedPDF_(helpPageBuilder::pdfFolderPresent) {
        library["fond bulle"] = pictureOfWidth(300, 200);
        library["btn indexbulle"] = pictureOfWidth(40, 20);
        uiHooks::getAppBmp = [this](const std::string& name) -> bBitmapRef {
            auto it = library.find(name);
            return it == library.end() ? nullptr : it->second;
        };
        globDrel::theFontSystem = "Verdana";
        helpPageBuilder::pdfFolderPresent = false;
        clear();
        plat::testing::clearMessageBoxes();
    }
    ~HelpState() {
        clear();
        uiHooks::getAppBmp = savedHook_;
        globDrel::theFontSystem = savedFont_;
        helpPageBuilder::pdfFolderPresent = savedPDF_;
    }
    static void clear() {
        globBulle::bulleBackgroundImage = nullptr;
        globBulle::bulleBtnIndexImage = nullptr;
        globBulle::bulleWidthAvailable = 0;
        globBulle::bullePages = nullptr;
    }

private:
    decltype(uiHooks::getAppBmp) savedHook_;
    std::string savedFont_;
    bool savedPDF_;
};

// A started help engine: fake measuring, fake library, catalogue and styles.
class HelpFixture : public ::testing::Test {
protected:
    texttest::FakeMeasuring measuring;
    HelpState state;
    void SetUp() override { globBulle::initBulleLibrary(); }
    paragStyleRef ps(size_t i) const { return globBulle::bullePages->ps[i]; }
    textStyleRef ts(size_t i) const { return globBulle::bullePages->ts[i]; }
};

}  // namespace helptest
