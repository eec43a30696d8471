#pragma once
// The application's picture library: the store file "appLib.vPref" beside
// the application, read once at start-up. Every interface picture is taken
// from it by name; the pictures are the library's own objects, shared by all
// callers. Only the developers' library editor changes it (in memory, and
// in its file when asked).
#include <string>

#include "platform/gfx/GraphicsFwd.h"
#include "store/ddRef.h"
#include "store/pBitmap.h"
#include "docframe/kivFile.h"

namespace kiv {

inline constexpr const char* kAppLibraryName = "appLib";
// The folder beside the application that holds the pictures' drawings (SVG,
// one file per picture named as the picture): on a dense screen a picture
// is rendered from its drawing at the screen's pixel ratio.
inline constexpr const char* kAppDrawingsFolder = "bitmaps";

// The library's binding and its picture records (object "BMP"); null until
// initAppLibrary.
extern kivFileRef appLibrary;
extern ddRefRef appBMPLib;

// Loads the library (replacing one loaded before). A file present but
// unreadable has shown the store's read-error box: the library is then
// empty and the answer is true. A missing file shows the stop box
// "[appLib.vPref]" + MU("libError") titled MU("libError") and answers
// false: the application must quit before anything asks for a picture.
bool initAppLibrary();
// Lets the library go: its binding, its picture records and the index of
// their names, so that no picture of it stays alive (a test that loaded one
// calls it at its end; the program keeps its library to the end).
void releaseAppLibrary();

// The picture stored under that name (case-blind), or null. When several
// records carry the name, the first in the file wins. Lookups add nothing
// to the library's store.
pBitmapRef getAppBmp(const std::string& name);
// Its platform picture, or null.
plat::PictureRef getAppBmpPicture(const std::string& name);
// The library's picture records changed in the store (a picture replaced,
// renamed or deleted): lookups see the records known since the load as they
// are now. A record added since the load is found only after the next load.
void appLibraryRecordsChanged();

}  // namespace kiv
