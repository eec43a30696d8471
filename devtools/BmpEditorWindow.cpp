// The picture library editor's window: its attributes, its controls and
// their edges, and what each control's events do.
#include "devtools/BmpEditor.h"

#include "devtools/devWindowMenus.h"
#include "docframe/appLibrary.h"
#include "platform/gfx/Graphics.h"

namespace {

// Holds the one editor window and owns it. The slot is null until instance() fills it; closing the
// window or calling resetForTesting() empties it and destroys the window.
std::unique_ptr<BmpEditor>& theEditor() {
    static std::unique_ptr<BmpEditor> w;
    return w;
}

const plat::Color kImageBackground = plat::Color::fromInt(0x004444);
const plat::Color kMaskBackground = plat::Color::fromInt(0x444400);
const plat::Color kCurrentFrame = plat::Color::fromInt(0x0022BB);
const plat::Color kLabelGrey = plat::Color::fromInt(0x717171);

}  // namespace

// The order matters: Layout() gives the window its menu bar before the controls are placed, and
// Open() redraws canvases that exist only once CreateControls() has run.
BmpEditor::BmpEditor() : plat::Window("App Library - Bitmaps", 521, 632) {
    Layout();
    CreateControls();
    AddMenuHandlers();
    Open();
}

BmpEditor::~BmpEditor() = default;

// Makes the window on the first call and hands out the same one until it is closed. The slot is
// filled only after the constructor returns, so code run during construction still gets null from
// ifOpen(). The pointer is borrowed and dangles once the window closes, so ask again rather than
// keep it.
BmpEditor* BmpEditor::instance() {
    if (!theEditor()) theEditor() = std::make_unique<BmpEditor>();
    return theEditor().get();
}

// Unlike instance(), never creates the window; null means that none is open.
BmpEditor* BmpEditor::ifOpen() { return theEditor().get(); }

void BmpEditor::resetForTesting() { theEditor().reset(); }

void BmpEditor::Layout() {
    // The menu bar first, so that the controls sit below it.
    devtools::giveMenuBar(*this);
    setTitle("App Library - Bitmaps");
    setFrame(Frame::DocumentNoMaximise);
    // At least 500 wide: the colour readout, kept to the right edge, then
    // stays right of the row number and inside the window.
    setMinimumSize(500, 522);
    setMaximumSize(1000, 32000);
    // The coordinates in CreateControls() are written for this width of 521: the mask canvas (373
    // + 124) and the list (14 + 483) both end at 497, leaving a margin of 24 on the right.
    resize(521, 632);
    move(40, 100);
}

void BmpEditor::CreateControls() {
    using namespace plat;
    CVcomplet = std::make_unique<PaintedCanvas>(*this, 14, 48, 211, 92);
    CVcomplet->setAnchors(EdgeLeft | EdgeTop | EdgeRight);
    CVPicImage = std::make_unique<PaintedCanvas>(*this, 237, 16, 124, 124);
    CVpicMask = std::make_unique<PaintedCanvas>(*this, 373, 16, 124, 124);
    // Both picture canvases take the focus, which is what lets onGotFocus make one of them current
    // without a click.
    for (PaintedCanvas* c : {CVPicImage.get(), CVpicMask.get()}) {
        c->setAnchors(EdgeTop | EdgeRight);
        c->setTakesFocus(true);
    }
    BMPList = std::make_unique<ColumnList>(*this, 14, 185, 483, 406);
    BMPList->setAnchors(EdgeLeft | EdgeTop | EdgeRight | EdgeBottom);
    BMPList->setColumns({" ", "Record", "Name"});
    BMPList->setColumnWidths({20, 50});
    BMPList->setFontPixels("System", 10);
    noLine = std::make_unique<StaticLabel>(*this, "<no>", 14, 15, 69, 21);
    noLine->setAnchors(EdgeLeft | EdgeTop);
    noLine->setFontPixels("System", 10);
    noLine->setTextColor(kLabelGrey);
    SaveLibraryButton = std::make_unique<PushButton>(*this, "Save Library", 393, 599, 104, 20);
    SaveLibraryButton->setAnchors(EdgeRight | EdgeBottom);
    TrimBMPbutton = std::make_unique<PushButton>(*this, "Trim", 237, 153, 45, 20);
    TrimBMPbutton->setAnchors(EdgeTop | EdgeRight);
    NewBMPButton = std::make_unique<PushButton>(*this, "New", 14, 153, 66, 20);
    NewBMPButton->setAnchors(EdgeLeft | EdgeTop);
    SaveBMPButton = std::make_unique<PushButton>(*this, "Save", 409, 153, 88, 20);
    SaveBMPButton->setAnchors(EdgeTop | EdgeRight);
    trimAllSave = std::make_unique<PushButton>(*this, "Trim both + save", 294, 153, 108, 20);
    trimAllSave->setAnchors(EdgeTop | EdgeRight);
    deleteBMP = std::make_unique<PushButton>(*this, "DELETE", 17, 599, 66, 20);
    deleteBMP->setAnchors(EdgeLeft | EdgeBottom);
    saveInPNG = std::make_unique<PushButton>(*this, "Save All in PNG", 112, 599, 130, 20);
    saveInPNG->setAnchors(EdgeLeft | EdgeBottom);
    for (PushButton* b : {SaveLibraryButton.get(), TrimBMPbutton.get(), NewBMPButton.get(), SaveBMPButton.get(),
                          deleteBMP.get(), saveInPNG.get()})
        b->setFontPixels("System", 12);
    trimAllSave->setFontPixels("System", 10);
    // At the minimum width of 500 the window is 21 narrower than laid out, so this field moves
    // from 107 to 86, just right of the row number, which ends at 14 + 69 = 83.
    showcolor = std::make_unique<ReadoutField>(*this, 107, 5, 118, 17);
    showcolor->setAnchors(EdgeTop | EdgeRight);
    showcolor->setText("120°, 100%, 100%");
    showcolor->setBorder(false);
    showcolor->setColors(Color(0, 0, 0), Color(255, 255, 255));
    showcolor->setFontPixels("System", 10);

    // Their events.
    CVcomplet->onPaint = [this](const GraphicsRef& g) { paintComposite(g); };
    // displayHSBcolor() takes no arguments, so the canvas and the point are left in the members
    // before it is called. The lambda copies the pointer c because the loop variable is gone by
    // the time the event comes.
    for (PaintedCanvas* c : {CVcomplet.get(), CVPicImage.get(), CVpicMask.get()}) {
        c->onMouseMove = [this, c](int x, int y) {
            moveCanvas_ = c;
            moveX_ = x;
            moveY_ = y;
            displayHSBcolor();
        };
    }
    for (PaintedCanvas* c : {CVPicImage.get(), CVpicMask.get()}) {
        c->onPaint = [this, c](const GraphicsRef& g) { paintPicture(*c, g); };
        // Dropped pictures are taken over the canvas, and change nothing.
        c->acceptDrops({"image/x-pict"});
        // The press only answers true; making the canvas current waits for the release, in
        // pictureCanvasUp().
        c->onMouseDown = [](int, int) { return true; };
        c->onMouseUp = [this, c](int, int) { pictureCanvasUp(*c); };
        c->onGotFocus = [this, c] { pictureCanvasFocus(*c); };
    }
    BMPList->onChange = [this] { listChanged(); };
    // Columns count from 0 here, so 2 is "Name"; leaving a cell of another column changes nothing.
    BMPList->onCellLostFocus = [this](int row, int column) {
        if (column == 2) changeNameBMP(row);
    };
    NewBMPButton->onAction = [this] { newBMP(); };
    SaveBMPButton->onAction = [this] { changeBMP(); };
    TrimBMPbutton->onAction = [this] { trimCurrent(); };
    trimAllSave->onAction = [this] { trimBothAndSave(); };
    deleteBMP->onAction = [this] { delBMP(); };
    saveInPNG->onAction = [this] { saveAllPNGLibrary(); };
    SaveLibraryButton->onAction = [this] { saveAppLibrary(); };
    showcolor->onMouseDown = [this](int, int) {
        // 999 is far more than the length of a readout such as the starting text, which has 16
        // characters.
        showcolor->setSelection(1, 999);
        return true;
    };

    // Closed, the window goes; the next "applib" makes a new one.
    onClosed([] { theEditor().reset(); });
}

// Without an application library the window still opens, with its list left unfilled.
void BmpEditor::Open() {
    for (plat::PaintedCanvas* c : {CVcomplet.get(), CVPicImage.get(), CVpicMask.get()}) c->redraw();
    if (kiv::appLibrary) loadListBMP();
}

void BmpEditor::paintComposite(const plat::GraphicsRef& g) {
    const int w = CVcomplet->width(), h = CVcomplet->height();
    // The background goes first because picTotal is drawn at its own size from the top left corner
    // and may cover only part of the canvas, or be null.
    g->setForeColor(CVcomplet->windowBackground());
    g->FillRect(0, 0, w, h);
    if (picTotal) g->DrawPicture(picTotal, 0, 0, picTotal->Width(), picTotal->Height());
}

// Serves both picture canvases: the address of the canvas decides between image and mask, and with
// it the picture and the background colour. The picture keeps its own size at an offset of 5, so
// in a canvas of 124 one up to 114 wide has a margin on both sides.
void BmpEditor::paintPicture(plat::PaintedCanvas& canvas, const plat::GraphicsRef& g) {
    const bool image = &canvas == CVPicImage.get();
    const plat::PictureRef& picture = image ? picImage : picMask;
    const int w = canvas.width(), h = canvas.height();
    g->setPenWidth(1);
    g->setPenHeight(1);
    g->setForeColor(image ? kImageBackground : kMaskBackground);
    g->FillRect(0, 0, w, h);
    if (picture) g->DrawPicture(picture, 5, 5, picture->Width(), picture->Height());
    // The frame of the current canvas is drawn last so that the picture cannot cover it. The pen
    // then goes back to 1, leaving the graphics as the start of this method set them.
    if (whichCanvas == &canvas) {
        g->setPenWidth(2);
        g->setPenHeight(2);
        g->setForeColor(kCurrentFrame);
        g->DrawRect(0, 0, w, h);
        g->setPenWidth(1);
        g->setPenHeight(1);
    }
}

void BmpEditor::redrawAll() {
    CVcomplet->redraw();
    CVPicImage->redraw();
    CVpicMask->redraw();
}

// Makes the clicked canvas the current one. whichCanvas is cleared before the old canvas is
// redrawn, so a paint at that moment finds no current canvas and draws no frame; the new one is
// set before redrawAll() for the same reason.
void BmpEditor::pictureCanvasUp(plat::PaintedCanvas& canvas) {
    plat::PaintedCanvas* previous = whichCanvas;
    whichCanvas = nullptr;
    if (previous) previous->redraw();
    whichCanvas = &canvas;
    redrawAll();
    takeFocus();
}

// Marks the canvas as current when the focus reaches it. Nothing here clears whichCanvas when the
// focus leaves, so a press on "Trim" still knows which picture was meant.
void BmpEditor::pictureCanvasFocus(plat::PaintedCanvas& canvas) {
    whichCanvas = &canvas;
    redrawAll();
}

// Replaces the member picture and redraws its own canvas only; picTotal is not rebuilt here.
void BmpEditor::trimCurrent() {
    // Without a current canvas the image is trimmed, and its canvas shows it.
    if (whichCanvas == CVpicMask.get()) {
        picMask = trimPicture(picMask);
        CVpicMask->redraw();
    } else {
        picImage = trimPicture(picImage);
        CVPicImage->redraw();
    }
}

// Both members are replaced before changeBMP(), the same method that "Save" runs, so it works on
// the trimmed pictures. Which canvas is current plays no part.
void BmpEditor::trimBothAndSave() {
    picMask = trimPicture(picMask);
    picImage = trimPicture(picImage);
    CVpicMask->redraw();
    CVPicImage->redraw();
    changeBMP();
}

void BmpEditor::listChanged() {
    const int32_t row = BMPList->ListIndex();
    // A change event for the row already on view is ignored, so showBMP() runs only when the row
    // really differs.
    if (row != viewShown()) showBMP(row);
}
