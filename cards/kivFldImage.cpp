/*
 * Holds a picture in a card field and keeps its box in the picture's proportions. The width leads
 * and the height follows: resizeViewer works it out when the field is laid out, when a picture is
 * chosen through action, and when the picture part reports a change to internalChange. The field's
 * text value is the access path, which is kept apart from the picture and is there once linkStuff
 * has bound it.
 */
#include "cards/kivFldImage.h"

#include "cards/cardsBinding.h"
#include <algorithm>

#include "canvas/uiEvent.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelTexts.h"
#include "product/globLiDB.h"
#include "product/globNotes.h"
#include "fileboxes/pictureDialog.h"
#include "store/pClassID.h"

using cardsBinding::boundValue;

void kivFldImage::Constructor() {
    category = 3;
    loc = pPoint::make(0, 0);
    pan = pPoint::make(0, 0);
    squeezANDsnap = pPoint::make(1, 0);
    makeParts();
    auto info = btnLiCircle::make(shared_from_this(), 0, globNotes::margeHead - 3, "i", 0, -1);
    info->isRound = false;
    btnLittle.push_back(info);
}

void kivFldImage::prepareNew(const std::string& tag, const someParamsRef& labelStyle, const plat::PictureRef& picture,
                             int32_t, bool locked) {
    active();
    dontEdit = locked;
    dontSelect = locked;
    myTag->text = tag;
    // A nil text leaves the label part as it is.
    if (auto text = globLiDB::pTP(globDrel::MU(tag), labelStyle)) {
        myLabel->changeSrc(text);
        myLabel->recalcIntern();
    }
    myValue->changeSrcData(picture);
    myValue->recalcIntern();
    recalcBounds();
}

void kivFldImage::active() {
    myValue->active();
    if (myLabel) myLabel->active();
}

void kivFldImage::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant&) {
    const bool fromButton = !btnLittle.empty() && btnLittle.front() && sender == btnLittle.front();
    // Both sides are compared as uiSprite pointers, so the same base address is meant.
    const bool fromPicture = sender && sender.get() == static_cast<uiSprite*>(myValue.get());
    if (!fromButton && !fromPicture) return;
    plat::PictureRef chosen = fileUtils::GetPictureDiaBox();
    if (!chosen) return;
    myValue->directInsertReplace(ev, chosen);
    // Width 0 keeps the present width; the height passed is ignored.
    resizeViewer(0, chosen->Height());
    myValue->recalc(ev);
    mustRedraw(ev, 2);
}

void kivFldImage::internalChange(const uiEventRef& ev, const plat::Variant& changed) {
    if (myValue && changed.objectValue().get() == static_cast<const plat::Object*>(myValue.get())) {
        const double w = myValue->viewerDim->x, h = myValue->viewerDim->y;
        resizeViewer(0, 0);
        // The box must have its new shape before the base looks for a change of the bounds. An
        // unchanged size skips the extra layout.
        if (myValue->viewerDim->x != w || myValue->viewerDim->y != h) myValue->recalcIntern();
    }
    kivField::internalChange(ev, changed);
}

pClassIDRef kivFldImage::myKind() {
    if (!kind) kind = pClassID::make(classCodes::kFieldImage);
    return kind;
}

void kivFldImage::linkStuff() {
    linkPosition();
    AccessPath = boundValue<pPlainString>(*this, "ACCESSPATH", pPlainString::make());
    pan = boundValue<pPoint>(*this, "PAN", pan);
    squeezANDsnap = boundValue<pPoint>(*this, "MODE&ANCHOR", squeezANDsnap);

    myValue->linkStuff("PICTURE", loc);
    // Read after "MODE&ANCHOR" is bound, so that the stored mode counts; the starting value (1, 0)
    // gives a squeezed picture.
    myValue->squeezed = plat::toInt32(squeezANDsnap->x) != 0;

    linkLabelAndTag();
}

kivFieldRef kivFldImage::cloneTemplate() {
    auto c = std::static_pointer_cast<kivFldImage>(clone());
    c->myValue->changeSrcData(nullptr);
    c->myValue->recalcIntern();
    return c;
}

void kivFldImage::resizeViewer(double width, double) {
    if (width == 0) width = myValue->viewerDim->x;
    plat::PictureRef pic = myValue->bitmap ? myValue->bitmap->pic : nullptr;
    double height;
    if (pic && pic->Width() > 0 && pic->Height() > 0) {
        // A 600 by 400 picture at width 300 gets height 200.
        height = plat::Round(width / pic->Width() * pic->Height());
    } else {
        // A picture of width or height 0 has no proportions: sized as none.
        height = std::max(myValue->minDim->y, plat::Round(width * 5 / 4));
    }
    // Without a picture, width 300 asks for height 375, or for the least height if that is larger.
    // This sets the requested size; action and internalChange lay the part out afterwards.
    myValue->viewerDim->becomes(width, height);
}

double kivFldImage::moveAndResize(double x, double y, double width, double height) {
    resizeViewer(width, height);
    moveTo(x, y);
    // The colours are taken anew at each layout, so a changed palette reaches the buttons and the
    // part with the next one. Nil buttons are gaps and are passed over.
    LiDBcolorPaletteRef p = palette();
    for (const btnLiCircleRef& b : btnLittle)
        if (b) p->colorBtnLiCircle(b);
    myValue->foreColor = p->cardColorDK;
    myValue->backColor = p->cardColorLT;
    return myValue->topH;
}

void kivFldImage::setValue(const std::string& text) {
    // Before binding there is no path object and the text is dropped. A new path does not change
    // the picture shown.
    if (AccessPath) AccessPath->text = text;
}

std::string kivFldImage::value() { return AccessPath ? AccessPath->text : std::string(); }

void kivFldImage::becomes(const kivObjectRef& other) {
    auto o = std::dynamic_pointer_cast<kivFldImage>(plat::require(other, "kivFldImage.becomes: no field"));
    // A field of another kind leaves this one as it was.
    if (!o) return;
    copyParts(*o);
    AccessPath = o->AccessPath;
}
