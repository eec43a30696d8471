#pragma once
// The front cover of the book, composed from the narrative project on one
// page's paper (paperPageWidth x paperPageHeight, editing units): the
// author's name in a coloured band, the title in a white box under it, the
// cover picture filling the page below, the type of narrative in a small
// label, the logo at the bottom. prepareRect reads the project and places
// everything; drawPage draws it on screen (with a click zone over each
// element) or on paper, as often as asked.
#include <array>
#include <cstdint>
#include <memory>

#include "booklayout/btnJumpAndEditField.h"
#include "booklayout/coverSource.h"
#include "booklayout/layoutInfo.h"
#include "canvas/uiEvent.h"
#include "foundation/bGraphics.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/gfx/Picture.h"
#include "text/label/textMetrics.h"
#include "text/layout/textPresenter.h"

class layoutCover;
using layoutCoverRef = std::shared_ptr<layoutCover>;

class layoutCover {
public:
    bRectRef autR, imaR, titR, genR;
    textMetricsRef autMet;
    textPresenterRef titPres;
    plat::PictureRef image;
    int32_t withImaBorder = 2;
    bPointRef autLoc, titLoc;
    plat::PictureRef editorLogo;
    bool autBig = false;
    bRectRef pagR;
    double inWidth = 0;
    std::array<int32_t, 9> marge{};
    bRectRef ediR;
    // The edition's name written over the logo picture, fitted to its frame.
    textMetricsRef ediMet;
    textMetricsRef genMet;
    bRectRef imaSrcR;
    bPointRef genLoc;
    double contourCadre = 1.5;
    // Author band, genre label, title box, picture frame.
    std::array<btnJumpAndEditFieldRef, 4> jumpers{};

    layoutCover();
    virtual ~layoutCover() = default;
    static layoutCoverRef make() { return std::make_shared<layoutCover>(); }

    // Reads the project and arranges every element; absent arguments raise
    // plat::NilObjectException.
    virtual void prepareRect(const layoutInfoRef& info, const drelDocumentRef& doc);
    virtual void prepareRect(const layoutInfoRef& info, const coverSourceABLERef& source);
    // One element each, in this order; each relies on the ones before.
    virtual void arrange1Author(const layoutInfoRef& info);
    virtual void arrange2Title(const layoutInfoRef& info);
    virtual void arrange3Logo(const layoutInfoRef& info);
    virtual void arrange4Image(const layoutInfoRef& info);
    virtual void arrange5Genre(const layoutInfoRef& info);
    // The cover with its top-left corner at (x, y). The paper (on screen
    // only, when asked), the outline of a missing picture, the box of an
    // empty genre and the click zones (hit surface) are never printed.
    virtual void drawPage(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg, int32_t x,
                          int32_t y, bool paper);

    // The pixels of the shown part of the picture scaled to a frame size,
    // kept for the last size asked (a redraw at the same zoom scales nothing).
    plat::PictureRef scaledImage(int32_t w, int32_t h);

private:
    plat::PictureRef scaled_;
    const plat::Picture* scaledFrom_ = nullptr;
    int32_t scaledW_ = 0, scaledH_ = 0;
};
