// The picture library editor's operations on the library's store: the list,
// showing, adding, renaming, replacing and deleting a picture, trimming,
// saving the library and its PNG copy, and the colour readout.
#include "devtools/BmpEditor.h"

#include "docframe/appLibrary.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "fileboxes/fileBoxes.h"
#include "store/ddFile.h"
#include "store/pBitmap.h"

namespace {

// Carries out the editor's work on the library's store, with the list as the way to the records: a
// row's second column holds the record number, which recordOfRow() reads back. showBMP() puts the
// composite in picTotal and working copies in picImage and picMask; changeBMP() and newBMP() build
// a new pBitmap from those copies. viewShown() is the row that changing and deleting apply to, so
// each operation that alters what is shown must set it. These changes stay in the store until
// saveAppLibrary() writes it.
constexpr int kNumberColumn = 0, kRecordColumn = 1, kNameColumn = 2;

void noLineSelected() { trace::put("NO LINE SELECTED"); }

}  // namespace

ddDepotRef BmpEditor::libraryStore() { return kiv::appLibrary ? kiv::appLibrary->depot() : nullptr; }

bool BmpEditor::rowInList(int32_t row) const { return row >= 0 && row < BMPList->ListCount(); }

int32_t BmpEditor::recordOfRow(int32_t row) const {
    return plat::toInt32(plat::Val(BMPList->Cell(row, kRecordColumn)));
}

void BmpEditor::loadListBMP() {
    listOfBitmap = ddRef::make();
    BMPList->DeleteAllRows();
    ddDepotRef store = libraryStore();
    if (!store) return;
    // The columns are set whatever the library holds: the first picture of
    // an empty library must get its name too.
    BMPList->setColumnAlignment(kNumberColumn, plat::ColumnList::Align::Right);
    BMPList->setColumnAlignment(kRecordColumn, plat::ColumnList::Align::Center);
    BMPList->setColumnAlignment(kNameColumn, plat::ColumnList::Align::Left);
    BMPList->setColumnEditable(kNumberColumn, false);
    BMPList->setColumnEditable(kRecordColumn, false);
    BMPList->setColumnEditable(kNameColumn, true);
    const int32_t n = store->search(nullptr, listOfBitmap, plat::Variant(store->asIDsystem("BMP")), 0,
                                    plat::Variant(), 0, plat::Variant());
    if (n == 0) return;
    // The first column shows the position among the records found, not the row. If record 1 of 3
    // holds no pBitmap, the rows read 0 and 2, which is why the record number is kept in a column
    // of its own.
    for (int32_t k = 0; k < listOfBitmap->count(); ++k) {
        const int32_t r = listOfBitmap->subsetAt(k);
        if (!store->getV(r).objectAs<pBitmap>()) continue;  // counted, not listed
        const ddIDRef& p = store->getP(r);
        BMPList->AddRow({plat::Str(k), plat::Str(r), p ? p->name() : std::string()});
    }
    setViewShown(-1);
}

void BmpEditor::showBMP(int32_t row) {
    ddDepotRef store = libraryStore();
    // A row outside the list, such as -1, gives no picture, and the code below then empties all
    // three views.
    pBitmapRef v = store && rowInList(row) ? store->getV(recordOfRow(row)).objectAs<pBitmap>() : nullptr;
    if (!rowInList(row)) noLineSelected();
    picTotal = v ? v->pic : nullptr;
    if (picTotal && picTotal->hasMask()) {
        // The image and the mask are edited as duplicates, so work on them does not touch the
        // library's picture that picTotal refers to.
        picImage = mathAndGraphics::duplicatePictureNoMask(picTotal);
        picMask = mathAndGraphics::duplicatePicture(picTotal->Mask());
    } else {
        picImage = mathAndGraphics::duplicatePicture(picTotal);
        picMask = nullptr;
    }
    CVPicImage->redraw();
    CVpicMask->redraw();
    CVcomplet->redraw();
    setViewShown(row);
}

void BmpEditor::newBMP() {
    ddDepotRef store = libraryStore();
    if (!store || !listOfBitmap) return;
    ddIDRef o = store->asIDsystem("BMP");
    ddIDRef p = store->asIDsystem("");
    pBitmapRef v = pBitmap::make();
    v->setBitmap(picImage);
    if (picMask) v->addMask(picMask);
    // Taken after the mask was added, so the composite shows image and mask together.
    picTotal = v->pic;
    CVcomplet->redraw();
    listOfBitmap->recordInsert(o, p, plat::Variant(v));
    const int32_t u = listOfBitmap->count() - 1;
    // The new record stands first in the set while its row goes to the bottom of the list. With
    // three records before, the row is numbered 3 but its record is read at position 0.
    const int32_t r = listOfBitmap->subsetAt(0);
    BMPList->AddRow({plat::Str(u), plat::Str(r), ""});
    const int32_t row = BMPList->ListCount() - 1;
    setViewShown(row);
    BMPList->editCell(row, kNameColumn);
}

void BmpEditor::changeNameBMP(int32_t row) {
    ddDepotRef store = libraryStore();
    if (!store) return;
    const int32_t r = recordOfRow(row);
    const std::string name = BMPList->Cell(row, kNameColumn);
    const ddIDRef& old = store->getP(r);
    if (plat::EqualsText(name, old ? old->name() : std::string())) return;
    ddIDRef i = store->asIDsystem(name);
    // Only the property is handed over, the object and the value being left empty; changeBMP()
    // does the reverse and passes only the value.
    if (!store->directUpdate(r, nullptr, i, plat::Variant())) trace::put("ChangeNameBMP failed!?");
    else kiv::appLibraryRecordsChanged();
    setViewShown(row);
}

void BmpEditor::changeBMP() {
    const int32_t row = viewShown();
    ddDepotRef store = libraryStore();
    if (!store || !rowInList(row)) return noLineSelected();
    const int32_t r = recordOfRow(row);
    pBitmapRef v = pBitmap::make();
    v->setBitmap(picImage);
    if (picMask) v->addMask(picMask);
    // A record the store will not change keeps its picture, and so does
    // the composite that shows it.
    if (!store->directUpdate(r, nullptr, nullptr, plat::Variant(v))) {
        trace::put("changeBMP failed!?");
        return;
    }
    kiv::appLibraryRecordsChanged();
    picTotal = v->pic;
    CVcomplet->redraw();
}

void BmpEditor::delBMP() {
    const int32_t row = viewShown();
    ddDepotRef store = libraryStore();
    if (!store || !rowInList(row)) return noLineSelected();
    // The number is read before the row goes, since RemoveRow() takes the cell with it and the
    // trace below still needs it.
    const int32_t r = recordOfRow(row);
    if (store->directDelete(r)) {
        kiv::appLibraryRecordsChanged();
        BMPList->RemoveRow(row);
    }
    trace::put("Deleting object no:" + plat::Str(r));
    trace::put("Deleting list row:" + plat::Str(row));
    picImage = picMask = picTotal = nullptr;
    CVPicImage->redraw();
    CVpicMask->redraw();
    CVcomplet->redraw();
    // Leaves no row chosen, so a further change or deletion stops at the check of the row.
    setViewShown(-1);
}

void BmpEditor::setViewShown(int32_t row) {
    privateViewShown = row;
    noLine->setText(plat::Str(row));
}

void BmpEditor::saveAppLibrary() {
    // Without a loaded library or its file nothing is written, and the trace reports 0 lines.
    const int32_t n = kiv::appLibrary && kiv::appLibrary->ddf ? kiv::appLibrary->write() : 0;
    trace::put("appLibrary WRITE() => " + plat::Str(n) + " lines.");
}

plat::PictureRef BmpEditor::trimPicture(const plat::PictureRef& picture) {
    if (!picture || picture->Width() <= 2 || picture->Height() <= 2) return nullptr;
    const int32_t w = picture->Width() - 2, h = picture->Height() - 2;
    plat::PictureRef out = plat::Picture::NewPicture(w, h, 32);
    if (!out) return nullptr;
    // Copies from (1, 1) in the source to (0, 0): a picture of 10 by 8 becomes 8 by 6. The check
    // above keeps both sizes at 1 or more.
    out->Graphics()->DrawPicture(picture, 0, 0, w, h, 1, 1, w, h);
    return out;
}

void BmpEditor::saveAllPNGLibrary() {
    ddDepotRef store = libraryStore();
    int32_t c = 0;
    if (listOfBitmap && store) {
        listOfBitmap->rewind();
        // The count goes up for each record passed, including one that holds no pBitmap and is not
        // marked.
        for (int32_t k = 0; k < listOfBitmap->count(); ++k, ++c)
            if (pBitmapRef v = store->getV(listOfBitmap->subsetAt(k)).objectAs<pBitmap>()) v->saveAsPng = true;
    }
    trace::put("<qty of images to save as PNG> " + plat::Str(c));
    bool written = false;
    if (store) {
        ddFile copy(store);
        const plat::FolderItem file = plat::FolderItem::applicationWriteFolder().Child("appLib2.vPref");
        // The file is written only if the link succeeded, and it counts as written only if at
        // least one line came out.
        written = copy.linkDirect(file, "application/kivPref", ".vPref") && copy.write() > 0;
        fileMessages::show(copy.writeFailure());
    }
    // Said done only once the copy is on disk (a failed write has shown its box).
    trace::put(written ? "<done.>" : "<appLib2.vPref not written.>");
}

// Hue, saturation and value are fractions of 1, so a hue of 0.5 reads as 180° and a saturation of
// 0.25 as 25%.
std::string BmpEditor::hsbText(plat::Color colour) {
    return plat::Str(plat::RoundInt(colour.hue() * 360)) + "°, " + plat::Str(plat::RoundInt(colour.saturation() * 100)) +
           "%, " + plat::Str(plat::RoundInt(colour.value() * 100)) + "%";
}

void BmpEditor::displayHSBcolor() {
    plat::Color c;
    // The screen's pixel where the platform lets us read it; else the pixel
    // of the editor's canvas under the mouse.
    if (!plat::screenPixelUnderMouse(c) && !(moveCanvas_ && moveCanvas_->pixelAt(moveX_, moveY_, c))) return;
    showcolor->setText(hsbText(c));
}
