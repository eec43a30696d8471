#pragma once
// The book layout view's undo record, of one of three kinds: a settings
// record (a separate copy of the whole layout information, and the depth
// the pipeline restarts at), a pages record (the live pages concerned with
// their styles and text positions) or a picture record (one live page and
// a value sharing its picture). Applying one puts the recorded state back
// and gives the record of the opposite command.
#include <cstdint>
#include <memory>
#include <vector>

#include "booklayout/layoutInfo.h"
#include "booklayout/layoutPage.h"
#include "docframe/undoKIV.h"
#include "foundation/bBitmap.h"

class undoLayout;
using undoLayoutRef = std::shared_ptr<undoLayout>;

class undoLayout : public undoKIV {
public:
    enum class Kind { Settings, Pages, Picture };

    using undoKIV::undoKIV;
    static undoLayoutRef make(const undoABLERef& responder) { return std::make_shared<undoLayout>(responder); }

    // Settings when layInfo is set, else picture when ima is set, else pages.
    Kind kind() const { return layInfo ? Kind::Settings : ima ? Kind::Picture : Kind::Pages; }

    layoutInfoRef layInfo;
    std::vector<layoutPageRef> pg;
    std::vector<int32_t> layStyle;
    std::vector<bool> txtTop;
    int32_t phase = 0;
    bBitmapRef ima;
};
