#pragma once
// The help engine's module state: the bubble's two pictures, the width every
// help page wraps at, and the one help catalogue.
#include <cstdint>
#include <string>

#include "canvas/uiEvent.h"
#include "foundation/bBitmap.h"
#include "help/helpCatalog.h"

namespace globBulle {

// "fond bulle", the bubble's background, and "btn indexbulle", its back and
// index buttons; nil before initBulleLibrary.
extern bBitmapRef bulleBackgroundImage;
extern bBitmapRef bulleBtnIndexImage;
// The width of "fond bulle" less 32: the wrap width of every help page.
extern int32_t bulleWidthAvailable;
// The one catalogue; nil before initBulleLibrary.
extern helpCatalogRef bullePages;

// Start-up of the help engine: takes the two pictures from the application
// bitmap library, sets the page width and makes the catalogue with its style
// sheet. Runs once, after the bitmap library is loaded and the product's
// interface font is set. A library without "fond bulle" (or a picture without
// its platform picture) raises NilObjectException: the start-up stops.
void initBulleLibrary();
// Fills the style sheet of bullePages.
void initHelpStyles();
// The page dispatcher: runs the builder of the code (compared without regard
// to case) and gives its page; nil for a code without a builder.
hyperPresenterRef initHelpPage(const std::string& code);

// ---- The page chosen from what the writer is doing.
// The zone key of the view shown at the last reading ("Zon3" and "Zon4"
// for the sheet groups; "" when the view has no key) and what was being
// edited there, by zone; "" and 0 until the first reading.
extern std::string helpForView;
extern int32_t helpForEditedObject;
// Reads the context of a story window's canvas event into the two values.
void contextualizeHelp(const uiEventRef& ev);
// The page code for the values last read; "I00" for any case the table
// does not name.
std::string getAppropriateHelp();

}  // namespace globBulle
