#pragma once
// The picture field of a card ("mFDI"): a picture part (the document's
// picture editor) under the label, a square "i" button that asks for a
// picture file, and four stored values of its own. The field itself takes no
// clicks: its picture part, label part and button do, with the field as
// their owner.
//
// Stored keys, bound in this order: "CLASS", "POSITION", "ACCESSPATH",
// "PAN", "MODE&ANCHOR", "PICTURE", "LABEL", "LABEL_MINDIM", "LABELTAG".
// The x of "MODE&ANCHOR" is the display mode: not 0 draws the picture scaled
// into its box, 0 at its natural size, centred and cropped.
#include <cstdint>
#include <memory>
#include <string>

#include "cards/kivValueField.h"
#include "docframe/kivBitmapObjectPart.h"
#include "platform/gfx/GraphicsFwd.h"
#include "store/pPoint.h"

class kivFldImage;
using kivFldImageRef = std::shared_ptr<kivFldImage>;

class kivFldImage : public kivValueField<kivBitmapObjectPart> {
public:
    pPlainStringRef AccessPath;        // the text value; nil until bound
    pPointRef pan;                     // (0, 0), stored only
    pPointRef squeezANDsnap;           // x display mode, y anchor (stored only); (1, 0)

    static kivFldImageRef make() { return kivField::make<kivFldImage>(); }
    void Constructor() override;
    // A template field: label MU(tag) in the label style, the picture (none
    // in every template), locked sets dontEdit and dontSelect. size is unused.
    virtual void prepareNew(const std::string& tag, const someParamsRef& labelStyle, const plat::PictureRef& picture,
                            int32_t size, bool locked);

    // The picture part and the label part take their hit colours; the field none.
    void active() override;
    // A picture that arrived in the picture part (chosen, pasted, dropped,
    // brought back by undo or redo) gives the part its shape at the width
    // it has, before the card is laid out again.
    void internalChange(const uiEventRef& ev, const plat::Variant& changed) override;
    // The "i" button (number 0) and the picture part's double click ask for
    // a picture; a chosen one replaces the picture (undoably), the width stays.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    pClassIDRef myKind() override;
    void linkStuff() override;
    // A clone without its picture.
    kivFieldRef cloneTemplate() override;
    // Sizes the picture to the width (the height argument is not used), places
    // it, colours the buttons and the part from the palette; the box height.
    double moveAndResize(double x, double y, double width, double height) override;
    void setValue(const std::string& text) override;
    // The access path's text; "" before binding.
    std::string value() override;
    using kivField::becomes;
    void becomes(const kivObjectRef& other) override;
    // The requested size of the picture part for the width (0: its current
    // one): the picture's proportions, or with no picture (or one of width or
    // height 0) the larger of the least height and 5/4 of the width.
    virtual void resizeViewer(double width, double height);

protected:
    kivFieldRef newOfKind() override { return make(); }
    // The label's bounds count in the selection's even when it is not shown.
    bool labelInSelection() override { return true; }
};
