#include "help/globBulle.h"

#include "canvas/menus/globDrelFont.h"
#include "canvas/uiHooks.h"
#include "foundation/mathAndGraphics.h"
#include "help/helpDirectory.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Picture.h"

namespace globBulle {

bBitmapRef bulleBackgroundImage;
bBitmapRef bulleBtnIndexImage;
int32_t bulleWidthAvailable = 0;
helpCatalogRef bullePages;

void initBulleLibrary() {
    bulleBackgroundImage = uiHooks::callGetAppBmp("fond bulle");
    bulleBtnIndexImage = uiHooks::callGetAppBmp("btn indexbulle");
    // The help cannot be shown without its background: the start-up stops.
    const plat::PictureRef& background = plat::require(plat::require(bulleBackgroundImage)->pic);
    bulleWidthAvailable = background->Width() - 32;
    bullePages = helpCatalog::make();
    initHelpStyles();
}

namespace {

struct paragRow {
    size_t index;
    const char* name;
    int32_t align;
    double dxFirst, dxLeft, dxRight, dyBefore, dyAfter, dyLine;
};

// In the order they are made.
const paragRow paragRows[] = {
    {0, "bulle TITRE", 2, 0, 0, 0, 0, 12, 0},
    {1, "bulle TEXTE", 1, 0, 0, 0, 0, 8, 4},
    {2, "bulle LISTE", 1, -8, 8, 0, 0, 4, 4},
    {10, "bulle LISTEc", 1, -8, 8, 0, 0, 4, 4},
    {3, "bulle VOIRAUSSI", 1, 0, 0, 0, 0, 4, 4},
    {4, "bulle TITRE-INDEX", 1, 0, 12, 12, 4, 4, 0},
    {5, "bulle TITLIGNVID", 1, 0, 0, 0, 0, 0, 0},
    {6, "bulle GRDLIGNVID", 1, 0, 0, 0, 0, 20, 0},
    {7, "bulle RETRAIT", 1, 0, 20, 0, 0, 8, 4},
    {8, "bulle LISTE2", 1, -8, 8, 0, 0, 2, 0},
    {9, "bulle RETRAIT2", 1, 0, 20, 0, 0, 1, 4},
};

enum class hue { blue, dark, green, purple };

struct charRow {
    int32_t size;
    bool bold, italic, underline;
    hue colour;
};

// Indexes 0 to 15.
const charRow charRows[helpCatalog::charStyleCount] = {
    {14, true, false, false, hue::blue},     // page title
    {13, false, false, false, hue::dark},    // body text
    {13, false, false, true, hue::blue},     // page link in a list
    {11, false, false, true, hue::blue},     // page link in a link paragraph or a list
    {11, false, false, false, hue::dark},    // list item text
    {13, false, true, false, hue::dark},     // italic text
    {13, true, false, false, hue::dark},     // bold text
    {13, false, false, true, hue::green},    // view link inside a sentence
    {10, false, false, false, hue::dark},    // spacers
    {14, true, false, true, hue::blue},      // page link of an index page entry
    {11, false, false, true, hue::purple},   // PDF link in a link paragraph
    {13, true, false, true, hue::blue},      // page link of a top page entry
    {11, false, false, true, hue::green},    // view link at the end of a list item
    {13, false, false, true, hue::purple},   // PDF link in a sentence, PDF index pages
    {14, false, false, false, hue::dark},    // label before an index entry's link
    {11, true, false, false, hue::dark},     // small bold text
};

plat::Color colourOf(hue h) {
    switch (h) {
        case hue::blue: return mathAndGraphics::HSB(213, 90, 65);
        case hue::dark: return mathAndGraphics::HSB(213, 90, 35);
        case hue::green: return mathAndGraphics::HSB(132, 80, 40);
        case hue::purple: return mathAndGraphics::HSB(296, 80, 40);
    }
    return plat::Color(0, 0, 0);
}

}  // namespace

void initHelpStyles() {
    helpCatalog& catalog = *plat::require(bullePages);
    for (const paragRow& row : paragRows) {
        paragStyleRef style = paragStyle::make();
        catalog.ps[row.index] = style;
        style->name = row.name;
        style->set(row.dxFirst, row.dxLeft, row.dxRight, row.dyBefore, row.dyAfter, row.dyLine, row.align, false);
    }
    // The interface font as it stands now, at start-up.
    const std::string font = globDrel::theFontSystem;
    for (size_t i = 0; i < helpCatalog::charStyleCount; ++i) {
        const charRow& row = charRows[i];
        textStyleRef style = textStyle::make();
        catalog.ts[i] = style;
        style->set(font, row.size, row.bold, row.italic, row.underline, colourOf(row.colour));
    }
}

hyperPresenterRef initHelpPage(const std::string& code) {
    const helpPageEntry* entry = findPageEntry(code);
    if (!entry || !entry->builder) return nullptr;
    return entry->builder();
}

}  // namespace globBulle
