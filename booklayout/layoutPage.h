#pragma once
// One page of the book, a stored object of class code "layP": its style (0
// text only, 1 to 3 text and picture sharing the page, 4 picture only), its
// text above or below its picture, the width of its picture's border, its
// picture, and the place in the flowed story where its text begins. From the
// book geometry it computes its text, picture and paper rectangles, relative
// to its top-left corner; from a text locator it takes its share of the story.
//
// Stored keys: "STYLE,TXTTOP,BORDER" (three whole numbers, read with their
// clamps: style 0..4, border 0..120) and "IMAGE" (the picture).
#include <cstdint>
#include <memory>

#include "booklayout/layoutInfo.h"
#include "docframe/kivObject.h"
#include "foundation/bGraphics.h"
#include "foundation/bRect.h"
#include "store/ddArray.h"
#include "store/ddSerializable.h"
#include "store/pBitmap.h"
#include "text/layout/textLocator.h"
#include "text/layout/textPresenter.h"

class kivView;
class layoutPage;
using layoutPageRef = std::shared_ptr<layoutPage>;

class layoutPage : public kivObject, public ddSerialNoticable {
public:
    static constexpr int32_t kMaxBorder = 120;
    static constexpr const char* kClassCode = "layP";
    static constexpr const char* kDataKey = "STYLE,TXTTOP,BORDER";

    bool isVerso = false;
    int32_t layStyle = 0;
    bool textOnTop = false;
    bRectRef txtR, imaR, pagR;
    double folioY = 0;
    int32_t curNo = 0;
    bRectRef bounds;
    int32_t withImaBorder = 15;  // tenths of a unit
    textLocatorRef myStart;
    pBitmapRef myImage;
    ddArrayRef dataID;

    explicit layoutPage(const std::shared_ptr<kivView>& view);
    static layoutPageRef make(const std::shared_ptr<kivView>& view) { return std::make_shared<layoutPage>(view); }

    bRectRef getBounds() override { return bounds; }
    pClassIDRef myKind() override;
    std::string myName() override;
    void linkStuff() override;
    kivObjectRef clone() override;
    // Rewrites the stored list from the fields just before it is written.
    void prepareSerialize(ddArray* value) override;

    // Stores the three values as given; callers follow it with prepareRect.
    virtual void setStyle(int32_t style, bool onTop, bool verso);
    virtual void prepareRect(const layoutInfoRef& info);
    // Notes where the page's text starts and moves the locator to where the
    // next page's starts (inactive when the page is full and text remains).
    // Nothing for a page without text area, presenter or locator.
    virtual void calcPage(const uiEventRef& ev, const textPresenterRef& text, const textLocatorRef& locator);
    // The page at (x, y) of the surface: on screen the paper (when asked),
    // the hit area, the selection marks; then the picture and its border,
    // the folio, and the page's text from a copy of myStart (a grey
    // placeholder without text or locator).
    virtual void drawPage(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg,
                          const textPresenterRef& text, const textLocatorRef& locator, int32_t x, int32_t y,
                          int32_t index, bool paper);
    // Where drawPage would put the page, without drawing it: its number, its
    // place and its bounds (a page out of sight keeps them current).
    void placeAt(int32_t x, int32_t y, int32_t index);
    // Whether the page at (x, y), its selection marks and its folio
    // included, meets the surface's view.
    bool meetsView(const bGraphicsRef& g, int32_t x, int32_t y) const;
    // The other page's style, text position, border and a copy of its
    // picture (not its side, rectangles, start or identity).
    virtual void becomes(const layoutPageRef& other);
    using kivObject::becomes;
    // Whether the page's picture value holds a picture.
    bool hasPicture() const { return myImage && myImage->pic; }
};
