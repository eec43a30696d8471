// The picture library editor's menu commands: the Edit commands work on the
// current picture (the image when its canvas is current, else the mask);
// File > Save only reminds that the library is saved by its own button.
#include "devtools/BmpEditor.h"

#include "foundation/trace.h"
#include "platform/gui/Clipboard.h"
#include "platform/base/Strings.h"

// Connects the menu commands to the picture being edited. Each command goes through
// currentPicture() and currentCanvas(), which choose by whichCanvas, so the picture changed and
// the canvas redrawn belong together. Clear and Paste change only the window's working pictures;
// the library's record keeps its own until changeBMP() or newBMP() stores them.
void BmpEditor::AddMenuHandlers() {
    addMenuHandler("EditClear", [this](int) { return _EditClear_Action(); });
    addMenuHandler("EditPaste", [this](int) { return _EditPaste_Action(); });
    addMenuHandler("FileSave", [this](int) { return _FileSave_Action(); });
    addMenuHandler("EditCopy", [this](int) { return _EditCopy_Action(); });
    onEnableMenuItems([this] { EnableMenuItems(); });
}

void BmpEditor::EnableMenuItems() {
    plat::MenuBarRef bar = menuBar();
    if (!bar) return;
    for (const char* name : {"FileSave", "EditPaste", "EditClear", "EditCopy", "EditCut"})
        if (plat::MenuItemRef item = bar->find(name)) item->setEnabled(true);
}

// Returns a reference to the member itself, so that Clear and Paste can replace the picture by
// assigning to it. With no canvas chosen yet, it is the mask.
plat::PictureRef& BmpEditor::currentPicture() { return whichCanvas == CVPicImage.get() ? picImage : picMask; }

plat::PaintedCanvas& BmpEditor::currentCanvas() {
    return whichCanvas == CVPicImage.get() ? *CVPicImage : *CVpicMask;
}

bool BmpEditor::_EditClear_Action() {
    currentPicture() = nullptr;
    currentCanvas().redraw();
    return true;
}

bool BmpEditor::_EditPaste_Action() {
    plat::Clipboard clip;
    if (clip.PictureAvailable()) {
        // A clipboard that announces a picture but yields none leaves the current one in place.
        if (plat::PictureRef pic = clip.Picture().picture) {
            currentPicture() = pic;
            trace::put("Pasted Picture Have WIDTH,HEIGHT = " + plat::Str(pic->Width()) + "," +
                       plat::Str(pic->Height()));
            currentCanvas().redraw();
        }
    }
    clip.Close();
    return true;
}

bool BmpEditor::_FileSave_Action() {
    trace::put("Should save Library??");
    return true;
}

bool BmpEditor::_EditCopy_Action() {
    const plat::PictureRef& pic = currentPicture();
    // An empty picture ends the command here, before the clipboard is opened, so its contents
    // stay.
    if (!pic) {
        trace::put("NO picture to copy...");
        return true;
    }
    trace::put("Coping picture.  w,h=" + plat::Str(pic->Width()) + "," + plat::Str(pic->Height()));
    plat::Clipboard clip;
    clip.setPicture(pic);
    clip.Close();
    return true;
}
