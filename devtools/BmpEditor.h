#pragma once
// "App Library - Bitmaps": the developer window that edits the application's
// picture library (kiv::appLibrary's store) in place. It lists the library's
// pictures (object "BMP", name = property), shows the chosen one three times
// (the composite as the interface draws it, its colour image, its mask),
// reads out the colour under the mouse, and adds, replaces, renames, trims
// and deletes pictures; "Save Library" writes the library back through the
// store file's safe save, "Save All in PNG" writes a copy, "appLib2.vPref",
// into the application's write folder. Nothing reaches the library file
// until "Save Library"; closing the window saves nothing.
//
// One window at a time: instance() makes it (hidden) when none is open; the
// console's "applib" shows it. Closed, it goes, and the next call makes a
// new one.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/ColumnList.h"
#include "platform/gui/ConsoleControls.h"
#include "platform/gui/PaintedCanvas.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/ReadoutField.h"
#include "platform/gui/Window.h"
#include "store/ddDepot.h"
#include "store/ddRef.h"

class BmpEditor : public plat::Window {
public:
    BmpEditor();
    ~BmpEditor() override;

    // The one editor window, made (hidden, its list filled) when none is open.
    static BmpEditor* instance();
    // The open editor window, or null.
    static BmpEditor* ifOpen();
    // Forgets the editor window (tests).
    static void resetForTesting();

    // ---- What the window edits.
    plat::PictureRef picImage;  // the colour image, shown by CVPicImage
    plat::PictureRef picMask;   // the mask, shown by CVpicMask (none without one)
    // The current picture canvas (CVPicImage or CVpicMask, framed in blue),
    // null until one of them took the focus or a click.
    plat::PaintedCanvas* whichCanvas = nullptr;
    ddRefRef listOfBitmap;  // the library's picture records behind the list
    int32_t privateViewShown = 0;
    plat::PictureRef picTotal;  // the composite: the library's picture itself

    // ---- Controls, in their creation (and tab) order.
    std::unique_ptr<plat::PaintedCanvas> CVcomplet, CVPicImage, CVpicMask;
    std::unique_ptr<plat::ColumnList> BMPList;
    std::unique_ptr<plat::StaticLabel> noLine;
    std::unique_ptr<plat::PushButton> SaveLibraryButton, TrimBMPbutton, NewBMPButton, SaveBMPButton, trimAllSave,
        deleteBMP, saveInPNG;
    std::unique_ptr<plat::ReadoutField> showcolor;

    // ---- Operations.
    // Fills the list from the library's "BMP" records, newest record first.
    void loadListBMP();
    // Adds the pictures being edited as a new picture with an empty name,
    // at the bottom of the list, and starts editing its name.
    void newBMP();
    // Gives the row's picture the name its "Name" cell holds.
    void changeNameBMP(int32_t row);
    // Stores the pictures being edited into the shown picture's record.
    void changeBMP();
    // Shows the row's picture; a row outside the list shows none.
    void showBMP(int32_t row);
    void setViewShown(int32_t row);
    int32_t viewShown() const { return privateViewShown; }
    // Writes the library file (appLib.vPref, where it was read).
    void saveAppLibrary();
    // The picture less a one-pixel border all round; none for none or for a
    // picture 2 pixels or less wide or high.
    static plat::PictureRef trimPicture(const plat::PictureRef& picture);
    // Deletes the shown picture's record and its row, at once.
    void delBMP();
    // Marks every listed picture to be written as PNG and writes the
    // library's copy "appLib2.vPref" into the write folder.
    void saveAllPNGLibrary();
    // The hue, saturation and brightness of the colour under the mouse
    // into showcolor.
    void displayHSBcolor();
    // "H°, S%, B%" of a colour, each rounded to a whole number.
    static std::string hsbText(plat::Color colour);

    // ---- Menu commands (always handled).
    bool _EditClear_Action();
    bool _EditPaste_Action();
    bool _FileSave_Action();
    bool _EditCopy_Action();
    // While the window is in front: FileSave, EditPaste, EditClear,
    // EditCopy and EditCut enabled.
    void EnableMenuItems();

    // The library's store; null when no library is loaded.
    static ddDepotRef libraryStore();

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Open();

    void paintComposite(const plat::GraphicsRef& g);
    void paintPicture(plat::PaintedCanvas& canvas, const plat::GraphicsRef& g);
    void pictureCanvasUp(plat::PaintedCanvas& canvas);
    void pictureCanvasFocus(plat::PaintedCanvas& canvas);
    void trimCurrent();
    void trimBothAndSave();
    void listChanged();
    void redrawAll();
    // The picture that the Edit commands work on, and its canvas.
    plat::PictureRef& currentPicture();
    plat::PaintedCanvas& currentCanvas();
    int32_t recordOfRow(int32_t row) const;
    bool rowInList(int32_t row) const;

    // The canvas the mouse last moved over, and where.
    plat::PaintedCanvas* moveCanvas_ = nullptr;
    int moveX_ = 0, moveY_ = 0;
};
