/*
 * Loads three window pictures on demand and keeps each in its own static reference. The public
 * getters differ only in the reference and file name they hand to readOnce.
 */
#include "app/furniture/windowPictures.h"

#include <string>

#include "foundation/trace.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"

namespace globApp {

namespace {

plat::PictureRef keptCredits, keptSplash, keptProgress;

// kept is the caller's static itself, so a successful read fills it for later calls; a failed one
// leaves it nil and writes a trace line at each attempt.
plat::PictureRef readOnce(plat::PictureRef& kept, const std::string& name) {
    if (kept) return kept;
    plat::FolderItem file = plat::FolderItem::applicationFolder().Child("windows").Child(name);
    kept = plat::OpenPictureFile(file).picture;
    if (!kept) trace::put("<error> the window picture cannot be read: " + file.NativePath());
    return kept;
}

}  // namespace

plat::PictureRef generiquePic() { return readOnce(keptCredits, "credits.svg"); }
plat::PictureRef splashPic() { return readOnce(keptSplash, "splash.svg"); }
plat::PictureRef progressPic() { return readOnce(keptProgress, "progress.svg"); }

void forgetWindowPictures() {
    keptCredits = nullptr;
    keptSplash = nullptr;
    keptProgress = nullptr;
}

}  // namespace globApp
