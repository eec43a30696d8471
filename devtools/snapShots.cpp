// Screenshots of a canvas: a PNG file beside the application, or a copy on
// the clipboard.
#include "devtools/snapShots.h"

#include <cstdio>

#include "canvas/ui.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "fileboxes/pngSave.h"
#include "platform/gui/MessageBox.h"
#include "store/textHook.h"

namespace fileUtils {

std::function<bool(const plat::PictureRef&)> clipboardPictureHook;

namespace {
std::string screenName(int32_t n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Screen %04d.PNG", int(n));
    return buf;
}
}  // namespace

void takeSnapShot(const plat::PictureRef& picture, bool toClipboard) {
    // Screenshots go where the program may write beside the application.
    plat::FolderItem folder = plat::FolderItem::applicationWriteFolder();
    int32_t n = ui::snapshots;
    plat::FolderItem child;
    do {
        child = folder.Child(screenName(n));
        ++n;
    } while (child.Exists() && n <= 999);
    if (child.Exists()) {
        ui::beepError();
    } else if (toClipboard) {
        if (clipboardPictureHook && picture) clipboardPictureHook(mathAndGraphics::duplicatePicture(picture));
        else trace::put("takeSnapShot: no clipboard to receive the picture");
        plat::MsgBox(MU("copyScreenShot"));
    } else {
        saveAsPNG(child, picture, -999);
        plat::MsgBox(MU("saveScreenShot") + child.Name());
    }
    ui::snapshots = n;
}

}  // namespace fileUtils
