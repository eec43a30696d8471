#pragma once
// The back cover of the book, composed from the narrative project on one
// page's paper: the author's photo at the top left, the biography beside it,
// and the summary in a framed box filling the page below them, cut at the
// last whole line that fits (and before a page break or a chapter that
// follows ordinary text). Drawn on screen with a click zone over each
// element, and on paper.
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
#include "text/layout/textLocator.h"
#include "text/layout/textPresenter.h"

class layoutBack;
using layoutBackRef = std::shared_ptr<layoutBack>;

class layoutBack {
public:
    bRectRef pagR;
    plat::PictureRef image;
    bRectRef imaR;
    textPresenterRef bioPres;
    bRectRef bioR;
    bPointRef bioLoc;
    bRectRef resR;
    textPresenterRef resPres;
    bPointRef resLoc;
    std::array<int32_t, 9> marge{};
    bool withBio = false;
    bool withResume = false;
    double resY = 0;
    textLocatorRef drawPtr;
    double resLimH = 0;
    double contourCadre = 1.5;
    // Photo frame, biography zone, summary box.
    std::array<btnJumpAndEditFieldRef, 3> jumpers{};

    layoutBack();
    virtual ~layoutBack() = default;
    static layoutBackRef make() { return std::make_shared<layoutBack>(); }

    // Reads the project and arranges the three elements; absent arguments
    // raise plat::NilObjectException. A biography that became empty is
    // emptied here too and takes no part in the summary box's top.
    virtual void prepareRect(const layoutInfoRef& info, const drelDocumentRef& doc);
    virtual void prepareRect(const layoutInfoRef& info, const coverSourceABLERef& source);
    virtual void arrange1Image(const layoutInfoRef& info);
    virtual void arrange2Bio(const layoutInfoRef& info);
    virtual void arrange3Resume(const layoutInfoRef& info);
    // The back cover with its top-left corner at (x, y). The paper (on
    // screen, when asked), the outline of an absent biography and the click
    // zones are never printed.
    virtual void drawPage(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg, int32_t x,
                          int32_t y, bool paper);
};
